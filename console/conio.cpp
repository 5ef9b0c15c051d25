#include "conio.hpp"

#include <unistd.h>

#include <optional>
#include <string>

#include "keyboard.hpp"
#include "renderer.hpp"
#include "screen.hpp"
#include "terminal.hpp"

namespace console {

namespace {

// How long a lone Escape waits for the rest of a key's sequence: longer than
// a terminal takes to send one, shorter than a person notices.
constexpr int escape_wait_milliseconds = 50;

struct Console {
    Terminal terminal{STDIN_FILENO, STDOUT_FILENO};
    // A terminal cannot tell the colour under its cursor; start from light
    // grey on black, painted, so the texts stay readable on any theme.
    Screen screen{terminal.width(), terminal.height(), light_grey_on_black};
    Renderer renderer{terminal.width(), terminal.height()};
    std::string frame;

    // Sends what changed in one write.
    void flush() {
        frame.clear();
        renderer.render(screen, frame);
        if (frame.empty()) return;
        terminal.write(frame);
        terminal.note_line_start(screen.cursor().column == 1);
    }
};

std::optional<Console> open_console;

}  // namespace

Session::Session() {
    open_console.emplace();
}

Session::~Session() {
    Console& console = *open_console;
    // As a shell would, the prompt that follows starts on a line of its own.
    if (console.screen.cursor().column != 1) console.screen.write("\r\n");
    console.flush();
    console.terminal.restore();
    open_console.reset();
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

void cscanf(std::span<char> sonho, console::ContinuesPastBlank continues_past_blank) {
    using console::Terminal;
    console::Console& console = *console::open_console;
    console::KeyDecoder decoder;
    console::WordReader reader(console.screen, sonho, continues_past_blank);
    while (!reader.done()) {
        console.flush();  // the prompt, or the echo of the last key, shows before the wait
        const Terminal::Input input =
            console.terminal.read(decoder.pending() ? console::escape_wait_milliseconds : -1);
        const console::Keys keys = input.event == Terminal::Event::key_byte
                                       ? decoder.feed(input.byte)
                                   : input.event == Terminal::Event::silence ? decoder.silence()
                                                                             : decoder.finish();
        for (std::uint8_t key : keys)
            if (reader.key(key)) break;
        if (input.event == Terminal::Event::end) reader.end_of_input();
    }
    console.flush();
}

void strlwr(char* text) {
    for (; *text != '\0'; ++text)
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}
