#include "console/model/console.hpp"

#include <algorithm>

namespace console {

namespace {

// What of the window the screen takes: all of it, up to the largest screen.
Size screen_size(Size window) {
    return {std::clamp(window.columns, 1, max_columns), std::clamp(window.rows, 1, max_rows)};
}

}  // namespace

Console::Console(Platform& platform, Storage storage)
    : Console(platform, storage, platform.window_size()) {}

Console::Console(Platform& platform, Storage storage, Size window)
    : Console(platform, storage, window, screen_size(window)) {}

Console::Console(Platform& platform, Storage storage, Size window, Size size)
    : platform_(platform),
      storage_(storage),
      // Where the display cannot tell the colour under its cursor, light
      // grey on black, painted, so that the texts stay readable on any theme.
      starting_attribute_(platform.starting_attribute()),
      screen_(storage.cells, size.columns, size.rows, starting_attribute_),
      // A screen shorter than the window cannot scroll it with line feeds.
      renderer_(storage.shown, size.columns, size.rows, size.rows == window.rows),
      output_(to_display, this),
      phase_(Phase::left_alone) {
    // Started in the background, the terminal is left alone until the
    // program needs a key; then it waits to be brought to the foreground.
    handle(platform_.foreground() ? Happening::continued_foreground
                                  : Happening::continued_background);
}

bool Console::to_display(void* self, std::string_view bytes, bool ends_at_line_start) {
    Console& console = *static_cast<Console*>(self);
    const Written written = console.platform_.write(bytes, ends_at_line_start);
    if (written == Written::interrupted) console.interrupted_ = true;
    return written == Written::whole;
}

// --- The script's operations ------------------------------------------------

void Console::textcolor(int colour) {
    record({Operation::Kind::colour, colour, 0, {}});
}

void Console::clrscr() {
    record({Operation::Kind::clear, 0, 0, {}});
}

void Console::gotoxy(int x, int y) {
    record({Operation::Kind::move, x, y, {}});
}

void Console::cprintf(std::string_view text) {
    record({Operation::Kind::text, 0, 0, text});
}

void Console::record(const Operation& operation) {
    // Until the word is read, a new window size lays the screen out again
    // from the journal; after it, nothing needs to be.
    if (!word_read_) {
        if (operation_count_ < operations_.size())
            operations_[operation_count_++] = operation;
        else
            journal_whole_ = false;
    }
    apply(operation);
}

void Console::apply(const Operation& operation) {
    switch (operation.kind) {
        case Operation::Kind::colour:
            screen_.set_foreground(operation.x);
            break;
        case Operation::Kind::clear:
            screen_.clear();
            break;
        case Operation::Kind::move:
            screen_.move_to({operation.x, operation.y});
            break;
        case Operation::Kind::text:
            screen_.write(operation.text);
            break;
    }
}

// --- The word -----------------------------------------------------------------

void Console::cscanf(std::span<char> word, ContinuesPastBlank continues_past_blank) {
    word_ = word;
    continues_past_blank_ = continues_past_blank;
    key_count_ = 0;
    word_input_ = 0;
    reader_.emplace(screen_, word_, continues_past_blank_);
    std::array<std::uint8_t, 256> bytes;
    // What has arrived is taken before the screen is shown, and the screen
    // shown once for all of it: a look that finds nothing more ends a batch.
    // From a terminal, a read that left room took all there was; from a
    // pipe or a file the platform reads no further than the word can end,
    // so as to leave what follows it to the next reader: up to a blank, and
    // within what is read for a word.
    const bool reads_all_there_is = platform_.interactive();
    // The prompt shows before any key is read: a display that takes nothing
    // ends the program before it reads any word, leaving the keys to the
    // next reader.
    bool look = true;
    bool drawn = false;  // the last frame holds every key taken and happening seen
    while (!reader_->done()) {
        if (!drawn && (!look || !shown_once_)) {
            render();  // the prompt, or the echo of the last keys, shows before the wait
            // A display that took nothing: nobody would see the word typed.
            if (dead_) break;
            drawn = true;
        }
        handle(Happening::key_wanted);
        const int milliseconds = look                        ? 0
                                 : decoder_.awaits_silence() ? escape_wait_milliseconds
                                                             : -1;
        const std::size_t room = reads_all_there_is
                                     ? bytes.size()
                                     : std::min(bytes.size(), word_input_at_most - word_input_);
        const Input input = platform_.wait(milliseconds, std::span(bytes).first(room));
        switch (input.event) {
            case Event::bytes:
                drawn = false;
                take_bytes(std::span(bytes).first(input.count));
                look = !reads_all_there_is || input.count == bytes.size();
                break;
            case Event::silence:
                if (look) {
                    look = false;
                    break;
                }
                drawn = false;
                for (const std::uint8_t key : decoder_.silence()) take_key(key);
                break;
            case Event::happening:
                drawn = false;
                handle(*input.happening);
                look = true;
                break;
            case Event::end:
                for (const std::uint8_t key : decoder_.finish()) take_key(key);
                reader_->end_of_input();
                break;
        }
    }
    word_read_ = true;
    reader_.reset();
    // The echo of the keys that ended the word goes with the next frame,
    // which the script sends at once.
}

void Console::take_bytes(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (reader_->done()) {
            // Read past the word: kept for no one, but a paste's marks
            // among them say whether the paste is over.
            read_past_word_ += bytes.size() - i;
            note_pasted(bytes.subspan(i));
            return;
        }
        ++word_input_;
        const Keys keys = decoder_.feed(bytes[i]);
        note_paste(keys.paste);
        for (const std::uint8_t key : keys) take_key(key);
        // As much input as a word is read from, and still no end: it ends here.
        if (!reader_->done() && word_input_ == word_input_at_most) {
            for (const std::uint8_t key : decoder_.finish()) take_key(key);
            reader_->end_of_input();
        }
    }
    end_of_batch();
}

void Console::note_pasted(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) note_paste(decoder_.feed(byte).paste);
    end_of_batch();
}

void Console::note_paste(PasteMark mark) {
    // Bytes that came with an end mark, after it, came with the paste: a
    // mark inside the pasted text closed nothing.
    if (paste_end_pending_) {
        paste_end_pending_ = false;
        paste_depth_ = 1;
    }
    // A mark inside a paste opens one more, which an end mark must close too.
    if (mark == PasteMark::begins && paste_depth_ < max_paste_depth) ++paste_depth_;
    // An end mark with no paste open ends nothing.
    if (mark == PasteMark::ends && paste_depth_ > 0 && --paste_depth_ == 0)
        paste_end_pending_ = true;
}

void Console::end_of_batch() {
    // The end mark was the last of what arrived together: the paste is over.
    if (!paste_end_pending_) return;
    paste_end_pending_ = false;
    if (!reader_ || reader_->done()) marked_paste_over_ = true;
}

void Console::take_key(std::uint8_t key) {
    if (reader_->done()) return;
    if (key_count_ < storage_.keys.size())
        storage_.keys[key_count_++] = key;
    else
        journal_whole_ = false;
    reader_->key(key);
}

// --- The console's life -------------------------------------------------------

void Console::handle(Happening happening) {
    if (happening == Happening::continued_foreground ||
        happening == Happening::continued_background)
        stopped_ = false;
    // Stopped, the program runs again only once continued: no key is
    // wanted before the console has seen where it was continued.
    if (happening == Happening::key_wanted && stopped_) return;
    const Step next = step(phase_, happening);
    const Actions& actions = next.actions;
    phase_ = next.next;
    if (actions.restore_modes) platform_.restore_modes();
    if (actions.leave_alone) platform_.leave_alone();
    if (actions.enter_raw) {
        platform_.enter_raw();
        take_over_pending_ = true;
    }
    if (actions.stop_self || actions.wait_for_foreground) stopped_ = true;
    if (actions.stop_self) platform_.stop_self();
    if (actions.wait_for_foreground) platform_.wait_for_foreground();
    if (actions.close) platform_.close();
    // Once the word is read, the screen keeps the size it has: what a new
    // size would change is the terminal's own reflow of it, not the program's.
    if (happening == Happening::resized && word_read_) return;
    if (actions.lay_out_again && !word_read_) lay_out_again();
    if (actions.repaint) {
        renderer_.forget();
        screen_.touch_all();
    }
}

void Console::lay_out_again() {
    // Nothing laid out yet: the screen was just made at the window's size.
    if (operation_count_ == 0 && !reader_) return;
    const Size window = platform_.window_size();
    const Size size = screen_size(window);
    // Past the journal's room the screen cannot be laid out again exactly;
    // it keeps its size, and is repainted as it stands.
    if (!journal_whole_ || (size.columns == screen_.width() && size.rows == screen_.height()))
        return;
    screen_ = Screen{storage_.cells, size.columns, size.rows, starting_attribute_};
    const bool rendered = renderer_.rendered();
    renderer_ = Renderer{storage_.shown, size.columns, size.rows, size.rows == window.rows};
    // What the display shows is written over, not cleared.
    if (rendered) renderer_.write_over();
    for (std::size_t i = 0; i < operation_count_; ++i) apply(operations_[i]);
    if (reader_) {
        reader_.emplace(screen_, word_, continues_past_blank_);
        for (std::size_t i = 0; i < key_count_; ++i) reader_->key(storage_.keys[i]);
    }
}

void Console::render() {
    // Away, the screen is not the program's to write; it is sent whole when
    // the program has the terminal again.
    if (dead_ || phase_ != Phase::raw) return;
    frame_cut_ = false;
    // A display of cells has no modes to set by bytes.
    if (take_over_pending_ && !platform_.takes_cells()) output_.put_in_place(take_over);
    take_over_pending_ = false;
    if (show()) {
        shown_once_ = true;
        return;
    }
    // Cut short by a stop: the next wait carries it out, and the continue
    // repaints it all.
    if (interrupted_) {
        interrupted_ = false;
        frame_cut_ = true;
        return;
    }
    whole_ = false;
    if (!shown_once_) dead_ = true;
}

bool Console::show() {
    if (!platform_.takes_cells()) return renderer_.render(screen_, output_);
    const Changes changes = screen_.take_changes();
    if (platform_.show(screen_, changes.first_row, changes.last_row)) return true;
    screen_.touch_all();  // what the display shows is not known
    return false;
}

void Console::drop_pasted_input() {
    // From a pipe or a file the rest of the input is the next reader's, and
    // was never read; nor is it when nobody saw the screen.
    if (!platform_.interactive() || phase_ != Phase::raw || dead_) return;
    // A marked paste that held the word's end is over: what comes after its
    // end mark is typing.
    if (marked_paste_over_ && paste_depth_ == 0) return;
    // Keys typed ahead of the first screen get the same wait: a paste may
    // have brought them.
    std::array<std::uint8_t, 256> bytes;
    const std::int64_t start = platform_.now_milliseconds();
    for (;;) {
        const bool marked = paste_depth_ > 0;
        const std::int64_t left =
            start + (marked ? marked_paste_at_most_milliseconds : paste_at_most_milliseconds) -
            platform_.now_milliseconds();
        if (left <= 0) return;
        const int quiet = marked ? marked_paste_quiet_milliseconds : paste_quiet_milliseconds;
        const Input input =
            platform_.wait(static_cast<int>(std::min<std::int64_t>(left, quiet)), bytes);
        if (input.event == Event::happening) {
            handle(*input.happening);
            if (phase_ != Phase::raw) return;
            render();
        } else if (input.event == Event::bytes) {
            note_pasted(std::span(bytes).first(input.count));
            // Its end mark seen, the paste is over.
            if (marked && paste_depth_ == 0) return;
        } else {
            return;
        }
    }
}

void Console::show_through_stops() {
    // A stop that cut the last frame short: once continued, the frame is
    // sent again, whole, before the display is handed back.
    std::array<std::uint8_t, 256> bytes;
    while (frame_cut_ && !dead_) {
        handle(Happening::key_wanted);  // away: waits to be brought back
        const Input input = platform_.wait(-1, bytes);
        if (input.event == Event::happening)
            handle(*input.happening);
        else if (input.event == Event::bytes)
            note_pasted(std::span(bytes).first(input.count));
        else
            return;
        render();  // at once while away: the frame waits for the continue
    }
}

bool Console::close() {
    if (phase_ == Phase::closed) return whole_;
    // As a shell would, the prompt that follows starts on a line of its own.
    if (screen_.cursor().column != 1) screen_.write("\r\n");
    render();
    show_through_stops();
    drop_pasted_input();
    handle(Happening::closing);
    return whole_;
}

}  // namespace console
