#pragma once
// The console of one session, whatever shows it: the screen and what the
// display shows of it, the reading of the word, and the console's life
// (lifecycle.hpp). A platform, one per backend under console/, only carries
// out what this decides: it hands bytes to the display, waits for keys and
// for what happens to the program, and acts on the lifecycle's actions.
//
// The console operations before the word is read are few, and their texts
// constant for the life of the program; the console keeps a journal of them
// and of the keys read so far, the keys in storage its owner hands over, so
// that a new window size lays the screen out again as if the consultation
// had started at that size with the same keys typed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "console/model/bounds.hpp"
#include "console/model/key_decoder.hpp"
#include "console/model/lifecycle.hpp"
#include "console/model/output.hpp"
#include "console/model/renderer.hpp"
#include "console/model/screen.hpp"
#include "console/model/word_reader.hpp"

namespace console {

struct Size {
    int columns;
    int rows;
};

// How a wait for input ended.
enum class Event : std::uint8_t {
    bytes,      // `count` bytes were read
    silence,    // the wait asked for ran out
    happening,  // something happened to the program: `happening`
    end,        // no more input will come
};
struct Input {
    Event event = Event::silence;
    std::size_t count = 0;                 // with bytes
    std::optional<Happening> happening{};  // with a happening, and only then

    static constexpr Input keys(std::size_t count) { return {Event::bytes, count, {}}; }
    static constexpr Input silence() { return {Event::silence, 0, {}}; }
    static constexpr Input of(Happening what) { return {Event::happening, 0, what}; }
    static constexpr Input end() { return {Event::end, 0, {}}; }
};

// How a hand-over to the display ended.
enum class Written : std::uint8_t {
    whole,        // every byte taken
    refused,      // the display failed: what it shows is not known
    interrupted,  // while the display took nothing, a happening came that the console must
                  // see at once (a stop); the rest was not sent
};

class Platform {
  public:
    // The window's size; 80 x 25 when the display tells none.
    virtual Size window_size() = 0;
    // Hands bytes to the display; `ends_at_line_start` says whether its
    // cursor stands in column 1 once they are shown.
    virtual Written write(std::string_view bytes, bool ends_at_line_start) = 0;
    // Waits at most `milliseconds` (negative: as long as it takes) for keys
    // or a happening; keys go to `into`, as many as are there at once. Keys
    // that are no person's (not interactive) are read no further than a
    // word can end, the first blank, so that the rest is the next reader's.
    virtual Input wait(int milliseconds, std::span<std::uint8_t> into) = 0;
    // Milliseconds from any fixed instant.
    virtual std::int64_t now_milliseconds() = 0;
    // The keys come from a person at a terminal, not from a pipe or a file.
    virtual bool interactive() = 0;
    // The display is the program's to write and its modes to set: it is
    // no terminal, or a terminal whose foreground is the program's.
    virtual bool foreground() = 0;

    // The lifecycle's actions (lifecycle.hpp), in this order when a step
    // asks for several; a display with no modes, or that nobody stops, has
    // nothing to do for them. A signal handler that puts the terminal back
    // knows from them where the console stands: raw from enter_raw until
    // restore_modes or leave_alone, closed from close on.
    //
    // The hand-back bytes (hand_back), then the modes found.
    virtual void restore_modes() {}
    // Another has the terminal, in modes of its own: touch it no more.
    virtual void leave_alone() {}
    // Raw mode: every key at once, unechoed, none with a meaning of its own.
    virtual void enter_raw() {}
    // Stops the process by the stop signal that asked; returns once it is
    // continued, or at once when nobody can continue it.
    virtual void stop_self() {}
    // Stops as a background reader of the terminal is stopped, until
    // brought to the foreground; returns at once when a continue is there.
    virtual void wait_for_foreground() {}
    // The console is done with the platform: its last call.
    virtual void close() {}

    // What a backend adds as its session ends (conio.hpp), the console
    // closed. The screen did not reach the display whole: the user is told
    // why, in the words of failure.hpp.
    virtual void explain_failure() {}
    // It did: a window of the program's own asks for a key before it closes.
    virtual void before_window_closes() {}

    // The attribute the screen starts in: what the display shows under its
    // cursor, where it can tell (a console's buffer). A terminal cannot.
    virtual Attribute starting_attribute() { return light_grey_on_black; }
    // A display of cells (a console's buffer) takes the screen's rows
    // `first_row` to `last_row` and its cursor in place of the renderer's
    // bytes. False when it did not take them all.
    virtual bool takes_cells() { return false; }
    virtual bool show(const Screen&, int /*first_row*/, int /*last_row*/) { return false; }

  protected:
    Platform() = default;
    ~Platform() = default;
    Platform(const Platform&) = default;
    Platform& operator=(const Platform&) = default;
};

// The memory a console keeps what it shows and what it read in, handed over
// by its owner: the screen's cells and what the display shows of them (at
// least max_cells each), and the journal of keys (Console::journal_keys; a
// shorter one lays a word out again at a new size only while its keys fit).
struct Storage {
    std::span<Cell> cells;
    std::span<Shown> shown;
    std::span<std::uint8_t> keys;
};

class Console {
  public:
    // A word is read from this many bytes of input at most, the edition's
    // bound (bounds.hpp): no key of the dictionary is longer than 14
    // characters, and a person's typing, corrections and the sequences of
    // arrow keys included, stays far below it; input that never ends the
    // word (a file of zeros, a paste with no blank) ends it there, as the
    // end of input would. The journal holds the keys of that much input, so
    // a new size lays out any word again.
    static constexpr std::size_t word_input_at_most = bounds::word_input_at_most;
    // The keys of a paste that go on arriving after the word are read and
    // dropped before the terminal is put back, so that none reaches the
    // shell. A paste the terminal marks (bracketed paste) is dropped up to
    // its end mark, waiting as long as a slow link takes between its pieces
    // but no longer than the second bound; an unmarked one until a quiet of
    // paste_quiet_milliseconds, and no longer than paste_at_most_milliseconds.
    static constexpr int marked_paste_quiet_milliseconds = 1000;
    static constexpr int marked_paste_at_most_milliseconds = 10000;
    static constexpr int paste_quiet_milliseconds = 30;
    static constexpr int paste_at_most_milliseconds = 500;
    // How long an Escape, or a key's sequence begun, waits for the rest of
    // it: longer than a terminal takes to send one, shorter than a person
    // notices.
    static constexpr int escape_wait_milliseconds = 50;
    static constexpr std::size_t journal_operations = 64;
    // A byte completes two keys at most: the journal holds every key of a word.
    static constexpr std::size_t journal_keys = 2 * word_input_at_most;

    // Lays out an empty screen of the window's size, in the storage given,
    // and enters raw mode when the terminal is the program's.
    Console(Platform& platform, Storage storage);
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console() = default;

    void textcolor(int colour);
    void clrscr();
    void gotoxy(int x, int y);
    void cprintf(std::string_view text);
    void cscanf(std::span<char> word, ContinuesPastBlank continues_past_blank);

    // Shows the last of the screen and puts the display back. False when
    // some frame did not reach the display whole.
    bool close();

    // Whether the display took every frame so far.
    bool shown_whole() const { return whole_; }
    const Screen& screen() const { return screen_; }
    Phase phase() const { return phase_; }

  private:
    struct Operation {
        enum class Kind : std::uint8_t { colour, clear, move, text } kind;
        int x = 0;
        int y = 0;
        std::string_view text{};
    };

    Console(Platform& platform, Storage storage, Size window);
    Console(Platform& platform, Storage storage, Size window, Size size);
    void record(const Operation& operation);
    void apply(const Operation& operation);
    void handle(Happening happening);
    void lay_out_again();
    void render();
    bool show();
    void take_bytes(std::span<const std::uint8_t> bytes);
    void take_key(std::uint8_t key);
    void note_paste(PasteMark mark);
    void note_pasted(std::span<const std::uint8_t> bytes);
    void end_of_batch();
    void drop_pasted_input();
    void show_through_stops();

    static bool to_display(void* self, std::string_view bytes, bool ends_at_line_start);
    bool interrupted_ = false;  // a write was cut short by a happening, not refused

    Platform& platform_;
    Storage storage_;
    Attribute starting_attribute_;
    Screen screen_;
    Renderer renderer_;
    Output output_;
    Phase phase_ = Phase::raw;
    bool stopped_ = false;  // asked the platform to stop, and not yet seen continued
    bool whole_ = true;
    bool shown_once_ = false;  // the display took a frame whole
    bool dead_ = false;        // the display took no frame: nobody sees the screen

    std::array<Operation, journal_operations> operations_{};
    std::size_t operation_count_ = 0;
    bool journal_whole_ = true;  // every operation and key so far is in the journal

    // While the word is read.
    KeyDecoder decoder_;
    std::optional<WordReader> reader_;
    bool word_read_ = false;
    std::span<char> word_{};
    ContinuesPastBlank continues_past_blank_ = nullptr;
    std::size_t key_count_ = 0;
    std::size_t word_input_ = 0;      // bytes taken for the word
    std::size_t read_past_word_ = 0;  // bytes read after the key that ended the word
    // Inside a paste the terminal marked: the marks open and not yet closed.
    static constexpr int max_paste_depth = 1000;
    int paste_depth_ = 0;
    bool paste_end_pending_ = false;  // an end mark closed it, and nothing came after it yet
    bool marked_paste_over_ = false;  // a marked paste ended after the word's end
    bool frame_cut_ = false;          // the last frame was cut short by a stop
    bool take_over_pending_ = false;  // the next frame begins with the modes of the display
};

}  // namespace console
