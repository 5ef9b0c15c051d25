// Any text written at any place in any colour on any window, rendered at
// any moment: the terminal receives well-formed bytes, and a real terminal
// emulator fed them shows exactly what the screen holds, cursor included.

#include <cstdint>
#include <cstdlib>

#include "fuzz/terminal_bytes.hpp"
#include "testing/emulator.hpp"
#include "testing/model_storage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // The first bytes choose the window and whether it has rows below the
    // screen, as a window larger than the largest screen has.
    const int width = 1 + data[0] % 100;
    const int height = 1 + data[1] % 60;
    const int terminal_rows = height + (data[2] % 4 == 0 ? 1 + data[2] % 3 : 0);
    TestScreen screen(width, height, data[0]);
    TestRenderer renderer(width, height, terminal_rows == height);
    Emulator emulator(width, terminal_rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    auto render = [&] {
        const std::string out = renderer.render(screen);
        fuzz::check_terminal_bytes(out, true);
        emulator.feed(out);
        if (!emulator.differences(screen).empty()) std::abort();
    };
    // Each following pair is an operation and its argument.
    for (std::size_t i = 3; i + 1 < size; i += 2) {
        const std::uint8_t argument = data[i + 1];
        switch (data[i] % 9) {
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
                render();
                break;
            case 6:
                renderer.forget();
                break;
            default:
                screen.write(argument);
                break;
        }
        const console::Position cursor = screen.cursor();
        if (cursor.column < 1 || cursor.column > width || cursor.row < 1 || cursor.row > height)
            std::abort();
    }
    render();
    return 0;
}
