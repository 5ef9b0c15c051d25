#include "console/windows/console.hpp"

#include <algorithm>
#include <atomic>

#include "codepage/cp850.hpp"
#include "console/windows/win32.hpp"

namespace console::windows {

namespace {

HANDLE keyboard = INVALID_HANDLE_VALUE;
HANDLE display = INVALID_HANDLE_VALUE;
// Each is a console's buffer, not a file or a pipe.
bool keyboard_is_console = false;
DWORD keyboard_type = FILE_TYPE_UNKNOWN;
bool display_is_console = false;
// A pipe that PeekNamedPipe cannot look into (wine's) is read a byte at a
// time; a key came from it already.
bool pipe_peekable = true;
bool key_read = false;

// What the console was found in, put back on every way out.
DWORD input_mode_found = 0;
DWORD output_mode_found = 0;
WORD attribute_found = 0;
// The cell's attribute under the cursor when the screen started: the
// console's own colours, its bright background (bit 7) too.
WORD starting_found = 0;
CONSOLE_CURSOR_INFO cursor_found{};
bool cursor_known = false;

// The part of the buffer the screen is written in: the visible window.
SMALL_RECT window{};

std::atomic<Phase> phase{Phase::left_alone};
// A write to a display that is no console is under way or failed: it may
// hold a cut escape sequence or character.
std::atomic<bool> mid_write{false};
// After the last whole write, the display's cursor stands in column 1.
std::atomic<bool> line_start{true};
DWORD first_write_error = 0;

// Key events read and not yet handed to the console: the console's wait
// returns after an Escape key, so that the Escape stands alone.
INPUT_RECORD records[128];
DWORD record_count = 0;
DWORD record_next = 0;
// Presses of one key still to hand over, when `into` had no room for all.
KeyBytes pending_key{};
WORD pending_repeats = 0;
KeyTranslator translator;
bool escape_alone = false;  // the last byte handed over was the Escape key
bool resized = false;
Size window_size_told{0, 0};

Size size_of(const SMALL_RECT& rect) {
    return {rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1};
}

bool read_window(SMALL_RECT& into) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!display_is_console || win32.GetConsoleScreenBufferInfo(display, &info) == 0) return false;
    into = info.srWindow;
    return true;
}

DWORD raw_input_mode() {
    return (input_mode_found &
            ~static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                ENABLE_VIRTUAL_TERMINAL_INPUT)) |
           ENABLE_WINDOW_INPUT;
}

void write_bytes(const char* bytes, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
        if (win32.WriteFile(display, bytes, chunk, &written, nullptr) == 0 || written == 0) {
            if (first_write_error == 0) {
                const DWORD error = GetLastError();
                first_write_error = error != 0 ? error : ERROR_WRITE_FAULT;
            }
            return;
        }
        bytes += written;
        size -= written;
    }
}

void write_hand_back() {
    const HandBack bytes = hand_back(mid_write.load(), line_start.load());
    write_bytes(bytes.bytes, bytes.size);
}

DWORD WINAPI hand_back_thread(void*) {
    write_hand_back();
    return 0;
}

// The modes, the attribute and the cursor as found; keys typed and not read
// are dropped rather than left to the shell. From the handler's thread, the
// hand-back to a display that is no console is written on a thread of its
// own and waited for a moment only: a pipe nobody reads, or the main flow
// stuck writing to it, must not keep the system from ending the program.
void put_back(bool from_handler) {
    if (keyboard_is_console) {
        win32.FlushConsoleInputBuffer(keyboard);
        win32.SetConsoleMode(keyboard, input_mode_found);
    }
    if (display_is_console) {
        win32.SetConsoleMode(display, output_mode_found);
        win32.SetConsoleTextAttribute(display, attribute_found);
        if (cursor_known) win32.SetConsoleCursorInfo(display, &cursor_found);
    } else if (!from_handler) {
        write_hand_back();
    } else if (HANDLE thread = CreateThread(nullptr, 0, hand_back_thread, nullptr, 0, nullptr)) {
        constexpr DWORD hand_back_wait_milliseconds = 100;
        WaitForSingleObject(thread, hand_back_wait_milliseconds);
        CloseHandle(thread);
    }
}

// Runs on a thread of its own, whatever the program is doing; returning
// FALSE lets the system's own handler end the program.
BOOL WINAPI on_control(DWORD control) {
    switch (control) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT: {
            // Only the first of the handler and the main flow to leave raw
            // mode puts the console back.
            Phase before = phase.load();
            while (!phase.compare_exchange_weak(before, Phase::closed)) {
            }
            if (step(before, Happening::ending_signal).actions.restore_modes) put_back(true);
            return FALSE;
        }
        default:
            return FALSE;
    }
}

bool modifier_alone(WORD virtual_key) {
    return virtual_key == VK_SHIFT || virtual_key == VK_CONTROL || virtual_key == VK_MENU ||
           virtual_key == VK_CAPITAL || virtual_key == VK_NUMLOCK || virtual_key == VK_SCROLL ||
           virtual_key == VK_LWIN || virtual_key == VK_RWIN;
}

// Hands over what the next key events type, up to `into`'s room.
std::size_t take_keys(std::span<std::uint8_t> into) {
    std::size_t size = 0;
    for (;;) {
        while (pending_repeats > 0 && size + pending_key.size <= into.size()) {
            std::copy_n(pending_key.bytes, pending_key.size, into.data() + size);
            size += pending_key.size;
            --pending_repeats;
            if (pending_key.escape_key) {
                escape_alone = true;
                return size;
            }
        }
        if (pending_repeats > 0 || record_next == record_count) return size;
        const INPUT_RECORD& record = records[record_next++];
        if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            SMALL_RECT now{};
            if (read_window(now)) {
                const Size size_now = size_of(now);
                if (size_now.columns != window_size_told.columns ||
                    size_now.rows != window_size_told.rows)
                    resized = true;
            }
        } else if (record.EventType == KEY_EVENT) {
            pending_key = translator.translate(record.Event.KeyEvent);
            pending_repeats =
                pending_key.size == 0 ? 0 : std::max<WORD>(record.Event.KeyEvent.wRepeatCount, 1);
        }
    }
}

bool blank(std::uint8_t byte) {
    return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

// As many of `size` bytes as can be the word's: no word ends but at a blank,
// so what follows the first one is left to the next reader.
std::size_t up_to_a_blank(const std::uint8_t* bytes, std::size_t size) {
    const std::uint8_t* const end = std::find_if(bytes, bytes + size, blank);
    return end == bytes + size ? size : static_cast<std::size_t>(end - bytes) + 1;
}

Input read_bytes(std::span<std::uint8_t> into, std::size_t size) {
    DWORD got = 0;
    if (win32.ReadFile(keyboard, into.data(), static_cast<DWORD>(size), &got, nullptr) == 0 ||
        got == 0)
        return Input::end();
    key_read = true;
    return Input::keys(got);
}

// Keys from a file or a pipe, read as far as the word can end. A file is
// read in blocks and its position set back past the block's first blank; a
// pipe only as far as PeekNamedPipe shows it. A pipe whose writer has sent
// nothing yet: a bounded wait is a silence, as a terminal's would be, not a
// read that blocks. A pipe that cannot be looked into (wine's) is read a
// byte at a time: a look that asks for no wait is a silence before its
// first key, so that the screen shows before a slow writer's keys, and a
// read once keys come.
Input read_input(int milliseconds, std::span<std::uint8_t> into) {
    if (keyboard_type == FILE_TYPE_DISK) {
        DWORD got = 0;
        if (win32.ReadFile(keyboard, into.data(), static_cast<DWORD>(into.size()), &got, nullptr) ==
                0 ||
            got == 0)
            return Input::end();
        const std::size_t word = up_to_a_blank(into.data(), got);
        LARGE_INTEGER back{};
        back.QuadPart = -static_cast<LONGLONG>(got - word);
        if (word < got && win32.SetFilePointerEx(keyboard, back, nullptr, FILE_CURRENT) == 0)
            return Input::keys(got);  // read past the word, as the model counts it
        return Input::keys(word);
    }
    if (keyboard_type == FILE_TYPE_PIPE && pipe_peekable) {
        const std::int64_t until = win32.GetTickCount64() + std::max(milliseconds, 0);
        for (;;) {
            DWORD there = 0;
            if (win32.PeekNamedPipe(keyboard, into.data(), static_cast<DWORD>(into.size()), &there,
                                    nullptr, nullptr) == 0) {
                if (GetLastError() == ERROR_BROKEN_PIPE) return read_bytes(into, 1);  // the end
                pipe_peekable = false;
                break;
            }
            if (there > 0) return read_bytes(into, up_to_a_blank(into.data(), there));
            if (milliseconds < 0) return read_bytes(into, 1);
            if (static_cast<std::int64_t>(win32.GetTickCount64()) >= until) return Input::silence();
            win32.Sleep(1);
        }
    }
    if (keyboard_type == FILE_TYPE_PIPE && milliseconds == 0 && !key_read) return Input::silence();
    return read_bytes(into, 1);
}

}  // namespace

Win32Console::Win32Console() {
    // What an earlier console of this process left (a test makes several).
    record_count = record_next = 0;
    pending_repeats = 0;
    translator = KeyTranslator{};
    escape_alone = resized = false;
    mid_write = false;
    line_start = true;
    first_write_error = 0;
    pipe_peekable = true;
    key_read = false;
    keyboard = win32.GetStdHandle(STD_INPUT_HANDLE);
    display = win32.GetStdHandle(STD_OUTPUT_HANDLE);
    keyboard_is_console = win32.GetConsoleMode(keyboard, &input_mode_found) != 0;
    keyboard_type = keyboard_is_console ? FILE_TYPE_CHAR : win32.GetFileType(keyboard);
    display_is_console = win32.GetConsoleMode(display, &output_mode_found) != 0;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (display_is_console && win32.GetConsoleScreenBufferInfo(display, &info) != 0) {
        attribute_found = info.wAttributes;
        starting_found = attribute_found;
        window = info.srWindow;
    } else {
        display_is_console = false;
    }
    cursor_known = display_is_console && win32.GetConsoleCursorInfo(display, &cursor_found) != 0;
    phase = Phase::left_alone;
    win32.SetConsoleCtrlHandler(on_control, TRUE);
}

Size Win32Console::window_size() {
    SMALL_RECT now{};
    if (read_window(now)) window = now;
    const Size size = display_is_console ? size_of(window) : Size{80, 25};
    window_size_told = size;
    return size.columns > 0 && size.rows > 0 ? size : Size{80, 25};
}

bool Win32Console::interactive() {
    return keyboard_is_console;
}

std::int64_t Win32Console::now_milliseconds() {
    return static_cast<std::int64_t>(win32.GetTickCount64());
}

Attribute Win32Console::starting_attribute() {
    if (!display_is_console) return light_grey_on_black;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    WORD attribute = 0;
    DWORD read = 0;
    if (win32.GetConsoleScreenBufferInfo(display, &info) == 0 ||
        win32.ReadConsoleOutputAttribute(display, &attribute, 1, info.dwCursorPosition, &read) ==
            0 ||
        read != 1)
        attribute = attribute_found;
    starting_found = attribute;
    // The console's bit 7 brightens the background, the screen's would
    // blink: the screen starts without it, and each cell shown gets it back.
    return static_cast<Attribute>(attribute & 0x7F);
}

bool Win32Console::takes_cells() {
    return display_is_console;
}

bool Win32Console::show(const Screen& screen, int first_row, int last_row) {
    // Blocks of whole rows, each small enough for one write.
    static CHAR_INFO cells[8192];
    const int width = screen.width();
    const int rows_at_once = std::max(1, static_cast<int>(std::size(cells)) / width);
    for (int row = first_row; row <= last_row; row += rows_at_once) {
        const int rows = std::min(rows_at_once, last_row - row + 1);
        CHAR_INFO* cell = cells;
        for (int r = row; r < row + rows; ++r)
            for (int column = 1; column <= width; ++column, ++cell) {
                const Cell& shown = screen.at({column, r});
                cell->Char.UnicodeChar = static_cast<WCHAR>(cp850::glyph[shown.character]);
                cell->Attributes = static_cast<WORD>((shown.attribute & 0x7F) |
                                                     (starting_found & BACKGROUND_INTENSITY));
            }
        SMALL_RECT area{static_cast<SHORT>(window.Left), static_cast<SHORT>(window.Top + row - 1),
                        static_cast<SHORT>(window.Left + width - 1),
                        static_cast<SHORT>(window.Top + row + rows - 2)};
        if (win32.WriteConsoleOutputW(display, cells,
                                      {static_cast<SHORT>(width), static_cast<SHORT>(rows)}, {0, 0},
                                      &area) == 0) {
            if (first_write_error == 0) first_write_error = GetLastError();
            return false;
        }
    }
    const Position cursor = screen.cursor();
    if (win32.SetConsoleCursorPosition(display,
                                       {static_cast<SHORT>(window.Left + cursor.column - 1),
                                        static_cast<SHORT>(window.Top + cursor.row - 1)}) == 0) {
        if (first_write_error == 0) first_write_error = GetLastError();
        return false;
    }
    return true;
}

Written Win32Console::write(std::string_view bytes, bool ends_at_line_start) {
    mid_write = true;
    const DWORD before = first_write_error;
    write_bytes(bytes.data(), bytes.size());
    if (first_write_error != before) return Written::refused;  // mid_write stays
    line_start = ends_at_line_start;
    mid_write = false;
    return Written::whole;
}

DWORD Win32Console::write_error() const {
    return first_write_error;
}

void Win32Console::restore_modes() {
    Phase expected = Phase::raw;
    if (phase.compare_exchange_strong(expected, Phase::left_alone)) put_back(false);
}

void Win32Console::enter_raw() {
    if (keyboard_is_console) win32.SetConsoleMode(keyboard, raw_input_mode());
    if (cursor_known) {
        // The reader sees where the word goes.
        CONSOLE_CURSOR_INFO visible = cursor_found;
        visible.bVisible = TRUE;
        win32.SetConsoleCursorInfo(display, &visible);
    }
    phase = Phase::raw;
}

void Win32Console::close() {
    phase = Phase::closed;
}

Input Win32Console::wait(int milliseconds, std::span<std::uint8_t> into) {
    if (!keyboard_is_console) return read_input(milliseconds, into);
    // Nothing of a sequence comes after the Escape key: the wait for the
    // rest of one ends at once, and a look for more keys before it finds
    // none, so that the keys typed next are no part of it.
    if (escape_alone && milliseconds >= 0) {
        if (milliseconds > 0) escape_alone = false;
        return Input::silence();
    }
    escape_alone = false;
    const std::int64_t until = now_milliseconds() + milliseconds;
    for (;;) {
        const std::size_t size = take_keys(into);
        if (size > 0) return Input::keys(size);
        if (resized) {
            resized = false;
            return Input::of(Happening::resized);
        }
        DWORD left = INFINITE;
        if (milliseconds >= 0)
            left = static_cast<DWORD>(std::max<std::int64_t>(until - now_milliseconds(), 0));
        const DWORD waited = win32.WaitForSingleObject(keyboard, left);
        if (waited == WAIT_TIMEOUT) return Input::silence();
        if (waited != WAIT_OBJECT_0) return Input::end();
        record_next = 0;
        if (win32.ReadConsoleInputW(keyboard, records, static_cast<DWORD>(std::size(records)),
                                    &record_count) == 0) {
            record_count = 0;
            return Input::end();
        }
    }
}

bool Win32Console::alone_in_console() {
    DWORD processes[2];
    return keyboard_is_console && display_is_console &&
           win32.GetConsoleProcessList(processes, 2) == 1;
}

void Win32Console::wait_for_key(std::wstring_view line) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (win32.GetConsoleScreenBufferInfo(display, &info) == 0) return;
    // Only a key pressed once the line is asked for counts.
    win32.SetConsoleMode(keyboard, raw_input_mode());
    win32.FlushConsoleInputBuffer(keyboard);
    const COORD last_row{info.srWindow.Left, info.srWindow.Bottom};
    // In the console's own colours, not in those the screen left on the row,
    // which are put back afterwards.
    WORD attributes[160];
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    const auto width = static_cast<DWORD>(std::max(columns, 0));
    const DWORD size = std::min(
        {static_cast<DWORD>(line.size()), width, static_cast<DWORD>(std::size(attributes))});
    DWORD kept = 0;
    if (win32.ReadConsoleOutputAttribute(display, attributes, size, last_row, &kept) == 0) kept = 0;
    DWORD done = 0;
    win32.FillConsoleOutputAttribute(display, starting_found, size, last_row, &done);
    win32.WriteConsoleOutputCharacterW(display, line.data(), size, last_row, &done);
    win32.SetConsoleCursorPosition(display, {static_cast<SHORT>(last_row.X + done), last_row.Y});
    for (;;) {
        INPUT_RECORD record{};
        DWORD read = 0;
        if (win32.ReadConsoleInputW(keyboard, &record, 1, &read) == 0 || read == 0) break;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            !modifier_alone(record.Event.KeyEvent.wVirtualKeyCode))
            break;
    }
    // A console that stays (one that another program shares after all)
    // shows the answer as it was, the cursor on its line of its own.
    win32.FlushConsoleInputBuffer(keyboard);
    win32.SetConsoleMode(keyboard, input_mode_found);
    win32.FillConsoleOutputCharacterW(display, L' ', done, last_row, &done);
    win32.WriteConsoleOutputAttribute(display, attributes, kept, last_row, &kept);
    win32.SetConsoleCursorPosition(display, info.dwCursorPosition);
}

}  // namespace console::windows
