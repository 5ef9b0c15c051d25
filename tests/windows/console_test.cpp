// The Win32 console itself, over a console played below its Win32 calls: a
// buffer of cells with its window, the key events of a keyboard, a pipe or
// a file for input, a display that is no console. What wine cannot show (a
// coloured console, a buffer taller than its window, the Escape key alone,
// the control handler with a display nobody reads, a console shared with a
// shell) is seen here.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "console/model/console.hpp"
#include "console/windows/console.hpp"
#include "console/windows/win32.hpp"
#include "testing/played_platform.hpp"

namespace {

using console::windows::Win32;
using console::windows::win32;
using console::windows::Win32Console;

HANDLE const keyboard_handle = reinterpret_cast<HANDLE>(0x10);
HANDLE const display_handle = reinterpret_cast<HANDLE>(0x20);
HANDLE const errors_handle = reinterpret_cast<HANDLE>(0x30);

// What the played system holds: a console's buffer and keyboard, or a file
// or pipe in their place.
struct System {
    // The display: a buffer of cells, the window shown of it, its cursor.
    bool display_is_console = true;
    DWORD display_type = FILE_TYPE_PIPE;  // when it is no console
    SHORT width = 80;
    SHORT height = 25;
    SMALL_RECT window{0, 0, 79, 24};
    std::vector<CHAR_INFO> cells = std::vector<CHAR_INFO>(std::size_t{200} * 100, {{L'#'}, 0x07});
    COORD cursor{0, 0};
    WORD attributes = 0x07;  // what text is written in
    std::vector<SMALL_RECT> areas_written;
    int cell_writes_before_refusing = -1;
    std::string bytes_written;  // to a display that is no console
    // A display nobody reads: a write waits until `release`, then fails as
    // the reader goes.
    bool writes_wait = false;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    int writes_waiting = 0;

    // The keyboard: batches of key events, one for each read; an empty
    // batch is a pause, as between a person's keys.
    bool keyboard_is_console = true;
    DWORD keyboard_type = FILE_TYPE_PIPE;  // when it is no console
    std::deque<std::vector<INPUT_RECORD>> batches;
    DWORD processes = 1;
    // Input that is no console: its bytes, how far they are read, whether
    // a pipe can be looked into.
    std::string input;
    std::size_t input_read = 0;
    bool peekable = true;
    int reads = 0;
    int peeks = 0;
    // Called as a key is read: what the console shows then.
    std::function<void()> on_key_read;

    PHANDLER_ROUTINE handler = nullptr;
    ULONGLONG now = 1000;

    CHAR_INFO& at(int x, int y) { return cells[static_cast<std::size_t>(y) * 200 + x]; }
    // A row of the buffer (0 from the top) as text, and as attributes.
    std::wstring text(int y, int from = 0, int count = -1) {
        std::wstring out;
        for (int x = from; x < (count < 0 ? width : from + count); ++x)
            out += at(x, y).Char.UnicodeChar;
        return out;
    }
};

System* played = nullptr;

Win32 played_calls() {
    Win32 calls;
    calls.GetStdHandle = [](DWORD which) -> HANDLE {
        return which == STD_INPUT_HANDLE    ? keyboard_handle
               : which == STD_OUTPUT_HANDLE ? display_handle
                                            : errors_handle;
    };
    calls.GetFileType = [](HANDLE handle) -> DWORD {
        if (handle == keyboard_handle)
            return played->keyboard_is_console ? FILE_TYPE_CHAR : played->keyboard_type;
        return played->display_is_console ? FILE_TYPE_CHAR : played->display_type;
    };
    calls.GetConsoleMode = [](HANDLE handle, LPDWORD mode) -> BOOL {
        const bool console =
            handle == keyboard_handle ? played->keyboard_is_console : played->display_is_console;
        *mode = handle == keyboard_handle ? 0x1F7 : 0x3;
        if (!console) SetLastError(ERROR_INVALID_HANDLE);
        return console ? TRUE : FALSE;
    };
    calls.SetConsoleMode = [](HANDLE, DWORD) -> BOOL { return TRUE; };
    calls.GetConsoleScreenBufferInfo = [](HANDLE, PCONSOLE_SCREEN_BUFFER_INFO info) -> BOOL {
        if (!played->display_is_console) return FALSE;
        info->dwSize = {played->width, played->height};
        info->dwCursorPosition = played->cursor;
        info->wAttributes = played->attributes;
        info->srWindow = played->window;
        info->dwMaximumWindowSize = {played->width, played->height};
        return TRUE;
    };
    calls.GetConsoleCursorInfo = [](HANDLE, PCONSOLE_CURSOR_INFO info) -> BOOL {
        *info = {25, TRUE};
        return TRUE;
    };
    calls.SetConsoleCursorInfo = [](HANDLE, const CONSOLE_CURSOR_INFO*) -> BOOL { return TRUE; };
    calls.SetConsoleCursorPosition = [](HANDLE, COORD position) -> BOOL {
        played->cursor = position;
        return TRUE;
    };
    calls.SetConsoleTextAttribute = [](HANDLE, WORD attribute) -> BOOL {
        played->attributes = attribute;
        return TRUE;
    };
    calls.ReadConsoleOutputAttribute = [](HANDLE, LPWORD into, DWORD count, COORD from,
                                          LPDWORD read) -> BOOL {
        for (DWORD i = 0; i < count; ++i) into[i] = played->at(from.X + i, from.Y).Attributes;
        *read = count;
        return TRUE;
    };
    calls.WriteConsoleOutputW = [](HANDLE, const CHAR_INFO* cells, COORD size, COORD,
                                   PSMALL_RECT area) -> BOOL {
        played->areas_written.push_back(*area);
        if (played->cell_writes_before_refusing >= 0 &&
            played->cell_writes_before_refusing-- == 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        for (int y = 0; y < size.Y; ++y)
            for (int x = 0; x < size.X; ++x)
                played->at(area->Left + x, area->Top + y) = cells[y * size.X + x];
        return TRUE;
    };
    calls.WriteConsoleOutputCharacterW = [](HANDLE, LPCWSTR text, DWORD count, COORD from,
                                            LPDWORD written) -> BOOL {
        for (DWORD i = 0; i < count; ++i) played->at(from.X + i, from.Y).Char.UnicodeChar = text[i];
        *written = count;
        return TRUE;
    };
    calls.WriteConsoleOutputAttribute = [](HANDLE, const WORD* attributes, DWORD count, COORD from,
                                           LPDWORD written) -> BOOL {
        for (DWORD i = 0; i < count; ++i) played->at(from.X + i, from.Y).Attributes = attributes[i];
        *written = count;
        return TRUE;
    };
    calls.FillConsoleOutputCharacterW = [](HANDLE, WCHAR character, DWORD count, COORD from,
                                           LPDWORD written) -> BOOL {
        for (DWORD i = 0; i < count; ++i)
            played->at(from.X + i, from.Y).Char.UnicodeChar = character;
        *written = count;
        return TRUE;
    };
    calls.FillConsoleOutputAttribute = [](HANDLE, WORD attribute, DWORD count, COORD from,
                                          LPDWORD written) -> BOOL {
        for (DWORD i = 0; i < count; ++i) played->at(from.X + i, from.Y).Attributes = attribute;
        *written = count;
        return TRUE;
    };
    calls.FlushConsoleInputBuffer = [](HANDLE) -> BOOL { return TRUE; };
    calls.ReadConsoleInputW = [](HANDLE, PINPUT_RECORD into, DWORD room, LPDWORD read) -> BOOL {
        while (!played->batches.empty() && played->batches.front().empty())
            played->batches.pop_front();
        if (played->batches.empty()) return FALSE;
        if (played->on_key_read) played->on_key_read();
        std::vector<INPUT_RECORD>& batch = played->batches.front();
        DWORD count = 0;
        while (count < room && count < batch.size()) {
            into[count] = batch[count];
            ++count;
        }
        batch.erase(batch.begin(), batch.begin() + count);
        if (batch.empty()) played->batches.pop_front();
        *read = count;
        return TRUE;
    };
    calls.GetConsoleProcessList = [](LPDWORD, DWORD) -> DWORD { return played->processes; };
    calls.SetConsoleCtrlHandler = [](PHANDLER_ROUTINE handler, BOOL add) -> BOOL {
        if (add) played->handler = handler;
        return TRUE;
    };
    calls.WaitForSingleObject = [](HANDLE, DWORD milliseconds) -> DWORD {
        if (!played->batches.empty() && played->batches.front().empty()) {
            played->batches.pop_front();
            if (milliseconds != INFINITE) {
                played->now += milliseconds;
                return WAIT_TIMEOUT;
            }
        }
        if (!played->batches.empty()) return WAIT_OBJECT_0;
        if (milliseconds == INFINITE) return WAIT_FAILED;  // no more keys: the end
        played->now += milliseconds;
        return WAIT_TIMEOUT;
    };
    calls.ReadFile = [](HANDLE, LPVOID into, DWORD room, LPDWORD got, LPOVERLAPPED) -> BOOL {
        ++played->reads;
        const std::size_t left = played->input.size() - played->input_read;
        const std::size_t count = std::min<std::size_t>(room, left);
        played->input.copy(static_cast<char*>(into), count, played->input_read);
        played->input_read += count;
        *got = static_cast<DWORD>(count);
        if (count == 0 && played->keyboard_type == FILE_TYPE_PIPE) {
            SetLastError(ERROR_BROKEN_PIPE);
            return FALSE;
        }
        return TRUE;
    };
    calls.SetFilePointerEx = [](HANDLE, LARGE_INTEGER distance, PLARGE_INTEGER,
                                DWORD method) -> BOOL {
        if (played->keyboard_type != FILE_TYPE_DISK || method != FILE_CURRENT) return FALSE;
        played->input_read =
            static_cast<std::size_t>(static_cast<LONGLONG>(played->input_read) + distance.QuadPart);
        return TRUE;
    };
    calls.PeekNamedPipe = [](HANDLE, LPVOID into, DWORD room, LPDWORD got, LPDWORD available,
                             LPDWORD) -> BOOL {
        ++played->peeks;
        if (!played->peekable) {
            SetLastError(ERROR_NOT_SUPPORTED);
            return FALSE;
        }
        const std::size_t left = played->input.size() - played->input_read;
        if (left == 0) {
            SetLastError(ERROR_BROKEN_PIPE);
            return FALSE;
        }
        const std::size_t count = std::min<std::size_t>(room, left);
        if (into != nullptr)
            played->input.copy(static_cast<char*>(into), count, played->input_read);
        if (got != nullptr) *got = static_cast<DWORD>(into != nullptr ? count : 0);
        if (available != nullptr) *available = static_cast<DWORD>(left);
        return TRUE;
    };
    calls.WriteFile = [](HANDLE, LPCVOID bytes, DWORD count, LPDWORD written,
                         LPOVERLAPPED) -> BOOL {
        System* const self = played;  // the test may have ended when it returns
        if (self->writes_wait) {
            std::unique_lock lock(self->mutex);
            ++self->writes_waiting;
            self->released.wait(lock, [self] { return self->release; });
            --self->writes_waiting;
            self->released.notify_all();
            SetLastError(ERROR_NO_DATA);
            return FALSE;
        }
        played->bytes_written.append(static_cast<const char*>(bytes), count);
        *written = count;
        return TRUE;
    };
    calls.GetTickCount64 = []() -> ULONGLONG { return played->now; };
    calls.Sleep = [](DWORD milliseconds) { played->now += milliseconds; };
    return calls;
}

INPUT_RECORD key(wchar_t character, WORD virtual_key = 0) {
    INPUT_RECORD out{};
    out.EventType = KEY_EVENT;
    out.Event.KeyEvent.bKeyDown = TRUE;
    out.Event.KeyEvent.wRepeatCount = 1;
    out.Event.KeyEvent.wVirtualKeyCode = virtual_key;
    out.Event.KeyEvent.uChar.UnicodeChar = character;
    return out;
}

std::vector<INPUT_RECORD> typed(std::wstring_view keys) {
    std::vector<INPUT_RECORD> out;
    for (const wchar_t character : keys)
        out.push_back(key(character, character == L'\x1b' ? VK_ESCAPE : 0));
    return out;
}

INPUT_RECORD new_size() {
    INPUT_RECORD out{};
    out.EventType = WINDOW_BUFFER_SIZE_EVENT;
    return out;
}

class PlayedConsole : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = win32;
        win32 = played_calls();
        played = &system;
    }
    void TearDown() override {
        {
            // A write still waiting, on a thread of the handler's, ends first.
            std::unique_lock lock(system.mutex);
            system.release = true;
            system.released.notify_all();
            system.released.wait_for(lock, std::chrono::seconds(10),
                                     [this] { return system.writes_waiting == 0; });
        }
        win32 = saved_;
        played = nullptr;
    }

    // A consultation's screen in short: a clear in red, a line of text, the
    // word read on row 7, an answer on row 10.
    std::string consult(Win32Console& platform, bool* shown = nullptr) {
        console::Console console(platform, storage_.spans());
        char word[16];
        console.textcolor(4);
        console.clrscr();
        console.cprintf("Quiravel");
        console.textcolor(15);
        console.gotoxy(1, 7);
        console.cscanf(word, nullptr);
        console.gotoxy(1, 10);
        console.cprintf("Maduro: prosperidade.");
        const bool whole = console.close();
        if (shown != nullptr) *shown = whole;
        return word;
    }

    System system;

  private:
    Win32 saved_;
    played::ScreenMemory storage_;
};

// A buffer taller than its window, scrolled down to row 10, in a console
// coloured light grey on blue: the screen goes in the window, the accented
// letter as its character, each cell in the attribute of its text.
TEST_F(PlayedConsole, TheScreenIsWrittenInTheWindowAsCells) {
    system.height = 50;
    system.window = {0, 10, 79, 34};
    system.cursor = {0, 12};
    system.attributes = 0x17;
    for (int x = 0; x < 80; ++x) system.at(x, 12).Attributes = 0x17;
    system.batches.push_back(typed(L"\u00e1gua\r"));
    Win32Console platform;
    bool shown = false;
    EXPECT_EQ(consult(platform, &shown), "\xA0gua");  // code page 850
    EXPECT_TRUE(shown);
    EXPECT_EQ(system.bytes_written, "") << "bytes sent to a console's buffer";
    EXPECT_EQ(system.text(10, 0, 9), L"Quiravel ");
    EXPECT_EQ(system.text(16, 0, 5), L"\u00e1gua ");
    EXPECT_EQ(system.text(19, 0, 21), L"Maduro: prosperidade.");
    EXPECT_EQ(system.at(0, 10).Attributes, 0x14) << "red on the console's blue";
    EXPECT_EQ(system.at(0, 16).Attributes, 0x1F) << "white on the console's blue";
    EXPECT_EQ(system.at(79, 34).Attributes, 0x14) << "the clear's red, to the window's end";
    EXPECT_EQ(system.text(9, 0, 3), L"###") << "above the window";
    EXPECT_EQ(system.text(35, 0, 3), L"###") << "below the window";
    // The answer's line of its own: column 1, row 11 of the window.
    EXPECT_EQ(system.cursor.X, 0);
    EXPECT_EQ(system.cursor.Y, 20);
}

// Bit 7 of a console's attribute brightens the background (Windows'
// consoles do not blink): bright white stays bright white.
TEST_F(PlayedConsole, ABrightBackgroundIsKept) {
    system.attributes = 0xF0;
    for (int x = 0; x < 80; ++x) system.at(x, 0).Attributes = 0xF0;
    system.batches.push_back(typed(L"abacate\r"));
    Win32Console platform;
    EXPECT_EQ(consult(platform), "abacate");
    EXPECT_EQ(system.at(0, 0).Attributes, 0xF4) << "red on bright white";
    EXPECT_EQ(system.at(0, 6).Attributes, 0xFF) << "white on bright white";
    EXPECT_EQ(system.at(79, 24).Attributes, 0xF4);
}

TEST_F(PlayedConsole, ANewWindowSizeIsLaidOutAgain) {
    system.batches.push_back(typed(L"aba"));
    // The window is made smaller as the buffer's size event comes.
    system.on_key_read = [this] {
        if (system.batches.front().front().EventType == WINDOW_BUFFER_SIZE_EVENT)
            system.window = {0, 0, 39, 11};
    };
    system.batches.push_back({new_size()});
    system.batches.push_back(typed(L"cate\r"));
    Win32Console platform;
    EXPECT_EQ(consult(platform), "abacate");
    const console::Size size = platform.window_size();
    EXPECT_EQ(size.columns, 40);
    EXPECT_EQ(size.rows, 12);
    EXPECT_EQ(system.text(0, 0, 9), L"Quiravel ");
    EXPECT_EQ(system.text(6, 0, 8), L"abacate ");
    EXPECT_EQ(system.text(9, 0, 21), L"Maduro: prosperidade.");
    EXPECT_EQ(system.at(39, 11).Attributes, 0x04) << "the clear's red to the new window's end";
}

// The layout whole, then the echo of "a" on row 7 alone; the keys that end
// the word go with the answer's frame, from their row 7 to the answer's
// row 10.
TEST_F(PlayedConsole, OnlyTheRowsThatChangedAreWritten) {
    system.batches = {{}, typed(L"a"), {}, typed(L"b\r")};
    Win32Console platform;
    consult(platform);
    std::vector<std::pair<int, int>> rows;
    for (const SMALL_RECT& area : system.areas_written) {
        EXPECT_EQ(area.Left, 0);
        EXPECT_EQ(area.Right, 79);
        if (rows.empty() || rows.back().second + 1 != area.Top + 1)
            rows.emplace_back(area.Top + 1, area.Bottom + 1);
        else
            rows.back().second = area.Bottom + 1;
    }
    const std::vector<std::pair<int, int>> expected{{1, 25}, {7, 7}, {7, 10}};
    EXPECT_EQ(rows, expected);
}

TEST_F(PlayedConsole, AfterARefusedWriteEveryRowIsWrittenAgain) {
    system.batches = {{}, typed(L"a"), {}, typed(L"b"), {}, typed(L"\r")};
    system.cell_writes_before_refusing = 1;  // the echo of "a"
    Win32Console platform;
    bool shown = true;
    consult(platform, &shown);
    ASSERT_GE(system.areas_written.size(), 3U);
    EXPECT_EQ(system.areas_written[2].Top, 0);
    EXPECT_EQ(system.areas_written[2].Bottom, 24);
    EXPECT_EQ(system.text(6, 0, 3), L"ab ");
    EXPECT_FALSE(shown) << "a refused write is a failure";
    EXPECT_EQ(platform.write_error(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// Nothing of a sequence follows the Escape key: the keys typed after it,
// even in the same read, are typed, not taken for an arrow's sequence.
struct EscapeCase {
    const char* name;
    std::vector<std::vector<INPUT_RECORD>> batches;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class EscapeKey : public PlayedConsole, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeKey, StandsAlone) {
    for (const auto& batch : GetParam().batches) system.batches.push_back(batch);
    Win32Console platform;
    EXPECT_EQ(consult(platform), "\x1b[Ab");
}

INSTANTIATE_TEST_SUITE_P(Console, EscapeKey,
                         ::testing::Values(EscapeCase{"in_one_read", {typed(L"\x1b[Ab\r")}},
                                           EscapeCase{"then_the_rest_at_once",
                                                      {typed(L"\x1b"), typed(L"[Ab\r")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alone in its console (started from the desktop) it asks for a key
// before the window closes; a console shared with a shell stays.
TEST_F(PlayedConsole, AloneInItsConsoleOnlyWhenNoOtherProcessSharesIt) {
    struct Case {
        DWORD processes;
        bool keyboard_is_console;
        bool alone;
    };
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{3, true, false},
                         Case{0, true, false}, Case{1, false, false}}) {
        system.processes = c.processes;
        system.keyboard_is_console = c.keyboard_is_console;
        Win32Console platform;
        EXPECT_EQ(platform.alone_in_console(), c.alone)
            << c.processes << " processes, keyboard a console: " << c.keyboard_is_console;
    }
}

// The request for a key on the window's last row, written over the clear's
// red, is in the console's own attribute; once a key is pressed the row is
// as the answer left it.
TEST_F(PlayedConsole, TheRequestForAKeyIsInTheConsolesOwnAttribute) {
    system.attributes = 0x1E;  // yellow on blue
    for (int x = 0; x < 80; ++x) system.at(x, 0).Attributes = 0x1E;
    system.batches.push_back(typed(L"abacate\r"));
    Win32Console platform;
    consult(platform);
    const std::wstring line = L"Tecle algo.";
    std::vector<WORD> while_asked;
    std::wstring text_asked;
    system.on_key_read = [&] {
        text_asked = system.text(24, 0, static_cast<int>(line.size()));
        for (int x = 0; x < 80; ++x) while_asked.push_back(system.at(x, 24).Attributes);
    };
    system.batches.push_back(typed(L"x"));
    platform.wait_for_key(line);
    EXPECT_EQ(text_asked, line);
    ASSERT_EQ(while_asked.size(), 80U);
    for (std::size_t x = 0; x < line.size(); ++x)
        EXPECT_EQ(while_asked[x], 0x1E) << "column " << x + 1;
    EXPECT_EQ(while_asked[line.size()], 0x14) << "the rest of the row as the clear left it";
    EXPECT_EQ(system.text(24, 0, 12), std::wstring(12, L' '));
    EXPECT_EQ(system.at(0, 24).Attributes, 0x14);
}

// Ctrl-Break, Ctrl-C, closing the window, logging off, shutting down: the
// handler puts the display back and lets the system end the program, even
// when nobody reads the display (a pipe that takes nothing more).
TEST_F(PlayedConsole, TheControlHandlerLetsTheSystemEndTheProgram) {
    for (const DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT,
                              CTRL_SHUTDOWN_EVENT}) {
        system.display_is_console = false;
        system.bytes_written.clear();
        Win32Console platform;
        platform.enter_raw();
        EXPECT_EQ(system.handler(event), FALSE) << "event " << event;
        EXPECT_TRUE(system.bytes_written.ends_with("\x1b]112;\x07"))
            << "event " << event << ": " << ::testing::PrintToString(system.bytes_written);
        // Only once.
        system.bytes_written.clear();
        EXPECT_EQ(system.handler(event), FALSE);
        EXPECT_EQ(system.bytes_written, "");
    }
}

TEST_F(PlayedConsole, TheControlHandlerDoesNotWaitForADisplayNobodyReads) {
    using namespace std::chrono_literals;
    system.display_is_console = false;
    system.writes_wait = true;
    Win32Console platform;
    platform.enter_raw();
    auto handled = std::async(std::launch::async, [&] { return system.handler(CTRL_BREAK_EVENT); });
    const bool returned = handled.wait_for(10s) == std::future_status::ready;
    if (!returned) {
        std::lock_guard lock(system.mutex);
        system.release = true;
        system.released.notify_all();
    }
    EXPECT_TRUE(returned) << "the handler waits for the display";
    EXPECT_EQ(handled.get(), FALSE);
}

// Keys from a file or a pipe: what follows the word is the next reader's,
// and it is read in blocks where the input can be looked into (a file, a
// pipe on Windows), a byte a call where it cannot (wine's pipes).
struct InputCase {
    const char* name;
    DWORD type;
    bool peekable;
};

void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class InputThatIsNoConsole : public PlayedConsole, public ::testing::WithParamInterface<InputCase> {
  protected:
    void SetUp() override {
        PlayedConsole::SetUp();
        system.keyboard_is_console = false;
        system.keyboard_type = GetParam().type;
        system.peekable = GetParam().peekable;
    }
};

TEST_P(InputThatIsNoConsole, LeavesWhatFollowsTheWord) {
    system.input = "abacate\nresto\n";
    Win32Console platform;
    EXPECT_EQ(consult(platform), "abacate");
    EXPECT_EQ(system.input.substr(system.input_read), "resto\n");
}

// A word of a mebibyte and more, after a blank: the word ends at the
// bound of what is read for it, and what follows stays.
TEST_P(InputThatIsNoConsole, ReadsALongWordWithFewCalls) {
    const std::size_t bound = console::Console::word_input_at_most;
    system.input = " " + std::string(bound, 'a') + "\nresto\n";
    Win32Console platform;
    EXPECT_EQ(consult(platform), std::string(15, 'a'));
    EXPECT_EQ(system.input.substr(system.input_read), system.input.substr(bound));
    if (GetParam().type == FILE_TYPE_DISK || GetParam().peekable) {
        EXPECT_LE(system.reads + system.peeks, 3 * static_cast<int>(bound / 256) + 16);
    } else {
        EXPECT_LE(system.reads, static_cast<int>(bound) + 16);
        EXPECT_LE(system.peeks, 2) << "a pipe that cannot be looked into, looked into again";
    }
}

INSTANTIATE_TEST_SUITE_P(Console, InputThatIsNoConsole,
                         ::testing::Values(InputCase{"file", FILE_TYPE_DISK, false},
                                           InputCase{"pipe", FILE_TYPE_PIPE, true},
                                           InputCase{"pipe_of_wine", FILE_TYPE_PIPE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
