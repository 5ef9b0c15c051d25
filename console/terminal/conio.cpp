#include "console/terminal/conio.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

#include "console/model/key_decoder.hpp"
#include "console/model/output.hpp"
#include "console/model/renderer.hpp"
#include "console/model/screen.hpp"
#include "console/terminal/terminal.hpp"

namespace console {

namespace {

// How long a lone Escape waits for the rest of a key's sequence: longer than
// a terminal takes to send one, shorter than a person notices.
constexpr int escape_wait_milliseconds = 50;

// The largest screen and what the terminal shows of it, in fixed memory:
// nothing is allocated, so nothing can fail once the terminal is raw.
Cell screen_cells[max_cells];
Shown shown_cells[max_cells];

bool to_display(void*, std::string_view bytes, bool ends_at_line_start) {
    return terminal::write(bytes, ends_at_line_start);
}

struct Console {
    Screen screen;
    Renderer renderer;
    Output output{to_display, nullptr};

    // Sends what changed.
    void flush() { renderer.render(screen, output); }
};

std::optional<Console> open_console;

Console make_console() {
    const terminal::Size window = terminal::window_size();
    const int width = std::min(window.columns, max_columns);
    const int height = std::min(window.rows, max_rows);
    // A terminal cannot tell the colour under its cursor; start from light
    // grey on black, painted, so the texts stay readable on any theme. A
    // screen shorter than the window cannot scroll it with line feeds.
    return Console{Screen{screen_cells, width, height, light_grey_on_black},
                   Renderer{shown_cells, width, height, height == window.rows}};
}

// Why the screen could not be written, as the user reads it.
std::string_view reason(int error) {
    switch (error) {
        case EBADF:
            return "a saída padrão está fechada";
        case ENOSPC:
            return "não há espaço no dispositivo";
        case EPIPE:
            return "quem lia a saída padrão a fechou";
        case EIO:
            return "erro de entrada e saída no terminal";
        default:
            return "o sistema recusou a escrita";
    }
}

void report_failure(int error) {
    char line[160];
    std::size_t size = 0;
    for (std::string_view part : {std::string_view("quiravel: não foi possível escrever a tela: "),
                                  reason(error), std::string_view("\n")})
        for (char byte : part)
            if (size < sizeof line) line[size++] = byte;
    // A closed standard error takes nothing; there is nowhere else to say it.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line, size);
}

}  // namespace

Session::Session() {
    open_console.emplace(make_console());
    terminal::open();
}

Session::~Session() {
    close();
}

int Session::close() {
    if (!open_console) return 0;
    Console& console = *open_console;
    // As a shell would, the prompt that follows starts on a line of its own.
    if (console.screen.cursor().column != 1) console.screen.write("\r\n");
    console.flush();
    const bool shown = terminal::close();
    open_console.reset();
    if (shown) return 0;
    report_failure(terminal::write_error());
    return 1;
}

}  // namespace console

void textcolor(int colour) {
    console::open_console->screen.set_foreground(colour);
}

void clrscr() {
    console::open_console->screen.clear();
}

void gotoxy(int x, int y) {
    console::open_console->screen.move_to({x, y});
}

void cprintf(const char* text) {
    console::open_console->screen.write(std::string_view(text));
}

void cscanf(std::span<char> word, console::ContinuesPastBlank continues_past_blank) {
    namespace terminal = console::terminal;
    console::Console& console = *console::open_console;
    console::KeyDecoder decoder;
    console::WordReader reader(console.screen, word, continues_past_blank);
    while (!reader.done()) {
        console.flush();  // the prompt, or the echo of the last key, shows before the wait
        const terminal::Input input =
            terminal::read(decoder.awaits_silence() ? console::escape_wait_milliseconds : -1);
        console::Keys keys;
        switch (input.event) {
            case terminal::Event::key_byte:
                keys = decoder.feed(input.byte);
                break;
            case terminal::Event::silence:
                keys = decoder.silence();
                break;
            case terminal::Event::continued:
                // Whatever the shell wrote while the program was stopped goes.
                console.renderer.forget();
                continue;
            case terminal::Event::end:
                keys = decoder.finish();
                break;
        }
        for (std::uint8_t key : keys)
            if (reader.key(key)) break;
        if (input.event == terminal::Event::end) reader.end_of_input();
    }
    console.flush();
}

void strlwr(char* text) {
    for (; *text != '\0'; ++text)
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}
