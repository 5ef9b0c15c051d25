// Any text written at any place in any colour on any window: the cursor
// stays on the screen and the terminal receives well-formed bytes.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "renderer.hpp"
#include "screen.hpp"
#include "terminal_bytes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = 1 + data[0] % 100;
    const int height = 1 + data[1] % 60;
    console::Screen screen(width, height, data[0]);
    console::Renderer renderer(width, height);
    std::string out;
    // Each following pair is an operation and its argument.
    for (std::size_t i = 2; i + 1 < size; i += 2) {
        const std::uint8_t argument = data[i + 1];
        switch (data[i] % 8) {
            case 0:
                screen.set_foreground(argument);
                break;
            case 1:
                screen.clear();
                break;
            case 2:
                screen.move_to({argument % 128 - 10, argument / 2 - 10});
                break;
            case 3:
                screen.erase_left();
                break;
            case 4:
                screen.draw(argument);
                break;
            case 5:
                out.clear();
                renderer.render(screen, out);
                fuzz::check_terminal_bytes(out, true);
                break;
            default:
                screen.write(argument);
                break;
        }
        const console::Position cursor = screen.cursor();
        if (cursor.column < 1 || cursor.column > width || cursor.row < 1 || cursor.row > height)
            std::abort();
    }
    out.clear();
    renderer.render(screen, out);
    fuzz::check_terminal_bytes(out, true);
    return 0;
}
