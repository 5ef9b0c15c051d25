#include "console/dos/text_mode.hpp"

#include "console/dos/keys.hpp"
#include "console/dos/pc.hpp"

extern "C" void quiravel_ignore_break();  // start.S: an IRET

namespace console::dos {

namespace {

constexpr std::uint8_t ctrl_break = 0x1B;
constexpr std::uint8_t ctrl_c = 0x23;
pc::Vector ctrl_break_found{};
pc::Vector ctrl_c_found{};

// The timer ticks 1573040 (0x1800B0) times a day, about every 55 ms.
constexpr std::uint32_t ticks_a_day = 0x1800B0;
constexpr std::int64_t milliseconds_a_tick = 55;

bool text_mode(std::uint8_t mode) {
    return mode <= 3 || mode == 7;
}

std::size_t hand_over(const KeyBytes& key, std::span<std::uint8_t> into, std::size_t at) {
    for (std::size_t i = 0; i < key.size; ++i) into[at + i] = key.bytes[i];
    return at + key.size;
}

}  // namespace

TextMode::TextMode() {
    const pc::VideoState video = pc::video_state();
    mode_ = video.mode;
    page_ = video.page;
    columns_ = video.columns;
    const std::uint8_t last_row = pc::peek_byte(pc::bios_data, pc::last_row_at);
    rows_ = last_row == 0 ? 25 : last_row + 1;
    drawable_ = text_mode(mode_) && columns_ >= 1 && columns_ <= max_columns && rows_ <= max_rows;
    const std::uint16_t input = pc::device_information(pc::standard_input);
    keyboard_ = (input & pc::is_device) != 0 && (input & pc::is_console_input) != 0;
    last_ticks_ = pc::peek_dword(pc::bios_data, pc::ticks_at);
}

Size TextMode::window_size() {
    return {columns_, rows_};
}

Attribute TextMode::starting_attribute() {
    if (!drawable_) return light_grey_on_black;
    // Bit 7 blinks, or brightens the background: the texts take neither.
    return static_cast<Attribute>((pc::cell_under_cursor(page_) >> 8) & 0x7F);
}

bool TextMode::show(const Screen& screen, int first_row, int last_row) {
    if (!drawable_) return false;
    // The screen is the mode's size: its rows lie in video memory as its cells do.
    const std::uint16_t segment = pc::video_segment(mode_);
    const std::uint16_t page = pc::peek_word(pc::bios_data, pc::page_start_at);
    if (first_row <= last_row) {
        const auto row_bytes = static_cast<std::uint16_t>(columns_ * 2);
        pc::copy_out(segment, static_cast<std::uint16_t>(page + (first_row - 1) * row_bytes),
                     &screen.at({1, first_row}),
                     static_cast<std::uint16_t>((last_row - first_row + 1) * columns_));
    }
    const Position cursor = screen.cursor();
    pc::set_cursor(page_, {static_cast<std::uint8_t>(cursor.row - 1),
                           static_cast<std::uint8_t>(cursor.column - 1)});
    return true;
}

std::int64_t TextMode::now_milliseconds() {
    const std::uint32_t ticks = pc::peek_dword(pc::bios_data, pc::ticks_at);
    if (ticks < last_ticks_) past_midnights_ += ticks_a_day;
    last_ticks_ = ticks;
    return (static_cast<std::int64_t>(past_midnights_) + ticks) * milliseconds_a_tick;
}

Input TextMode::wait(int milliseconds, std::span<std::uint8_t> into) {
    // Nothing of a sequence comes after the Escape key: the wait for the
    // rest of one ends at once, and a look for more keys before it finds
    // none, so that the keys that follow are no part of it.
    if (escape_alone_ && milliseconds >= 0) {
        if (milliseconds > 0) escape_alone_ = false;
        return Input::silence();
    }
    escape_alone_ = false;
    if (!keyboard_) {
        // A file or a device: one byte at a time, so that nothing past the
        // word is taken from whoever reads the input next.
        std::uint8_t byte = 0;
        if (pc::read(pc::standard_input, &byte, 1) != 1) return Input::end();
        const KeyBytes key = from_character(byte);
        escape_alone_ = key.escape_key;
        return Input::keys(hand_over(key, into, 0));
    }
    const std::int64_t until = now_milliseconds() + milliseconds;
    for (;;) {
        std::size_t size = 0;
        // Each key's bytes whole: a key gives at most sizeof KeyBytes::bytes.
        while (size + sizeof KeyBytes::bytes <= into.size() && pc::key_ready()) {
            const KeyBytes key = from_keyboard(pc::read_key());
            size = hand_over(key, into, size);
            if (key.escape_key) {
                escape_alone_ = true;
                break;
            }
        }
        if (size > 0) return Input::keys(size);
        if (milliseconds >= 0 && now_milliseconds() >= until) return Input::silence();
    }
}

void TextMode::enter_raw() {
    if (breaks_taken_) return;
    ctrl_break_found = pc::interrupt_vector(ctrl_break);
    ctrl_c_found = pc::interrupt_vector(ctrl_c);
    const pc::Vector ignore{pc::offset_of(reinterpret_cast<const void*>(&quiravel_ignore_break)),
                            pc::own_segment()};
    pc::set_interrupt_vector(ctrl_break, ignore);
    pc::set_interrupt_vector(ctrl_c, ignore);
    breaks_taken_ = true;
}

void TextMode::restore_modes() {
    if (!breaks_taken_) return;
    pc::set_interrupt_vector(ctrl_break, ctrl_break_found);
    pc::set_interrupt_vector(ctrl_c, ctrl_c_found);
    breaks_taken_ = false;
    // Keys typed and not read are dropped rather than left to the shell.
    if (keyboard_)
        while (pc::key_ready()) pc::read_key();
}

}  // namespace console::dos
