// Typed bytes through key decoding and the word reading, rendered as the
// program renders them. Whatever is typed, the word stays within its buffer
// and terminated, the cursor on the screen, and the terminal gets no byte a
// person typed as a control of its own.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "keyboard.hpp"
#include "renderer.hpp"
#include "screen.hpp"
#include "terminal_bytes.hpp"
#include "word_reader.hpp"

namespace {

bool begins_arma(std::string_view word) {
    return word == "arma" || word == "arma de";
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the window, the rest is typing; 0xFF stands
    // for a silence after which a held Escape counts alone.
    const int width = 1 + data[0] % 100;
    const int height = 1 + data[1] % 60;
    console::Screen screen(width, height, console::light_grey_on_black);
    console::Renderer renderer(width, height);
    screen.set_foreground(15);
    screen.clear();
    screen.move_to({1, height > 7 ? 7 : height});

    constexpr char guard = 0x5A;
    std::array<char, 15 + 1> buffer;
    buffer.fill(guard);
    console::WordReader reader(screen, std::span<char>(buffer.data(), 15), begins_arma);
    console::KeyDecoder decoder;
    std::string out;
    for (std::size_t i = 2; i < size && !reader.done(); ++i) {
        const console::Keys keys = data[i] == 0xFF ? decoder.silence() : decoder.feed(data[i]);
        for (std::uint8_t key : keys)
            if (reader.key(key)) break;
        out.clear();
        renderer.render(screen, out);
        fuzz::check_terminal_bytes(out, false);
        const console::Position cursor = screen.cursor();
        check(cursor.column >= 1 && cursor.column <= width && cursor.row >= 1 &&
              cursor.row <= height);
    }
    if (!reader.done()) reader.end_of_input();
    check(buffer[15] == guard);
    check(std::memchr(buffer.data(), '\0', 15) != nullptr);
    check(reader.word().size() <= 14 && std::strlen(buffer.data()) == reader.word().size());
    return 0;
}
