// Typed bytes through key decoding and the word reading, rendered as the
// program renders them. Whatever is typed, the word stays within its buffer
// and terminated, the cursor on the screen, the terminal gets no byte a
// person typed as a control of its own, and a real terminal emulator shows
// what the screen holds.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/model/key_decoder.hpp"
#include "console/model/word_reader.hpp"
#include "consultation/tela.hpp"
#include "fuzz/terminal_bytes.hpp"
#include "testing/emulator.hpp"
#include "testing/model_storage.hpp"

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
    TestScreen screen(width, height, console::light_grey_on_black);
    TestRenderer renderer(width, height);
    Emulator emulator(width, height);
    emulator.feed(Emulator::left_by_an_earlier_program);
    screen.set_foreground(15);
    screen.clear();
    screen.move_to({1, height > 7 ? 7 : height});

    constexpr std::size_t room = tela::tamanho_do_sonho;
    constexpr char guard = 0x5A;
    std::array<char, room + 1> buffer;
    buffer.fill(guard);
    console::WordReader reader(screen, std::span<char>(buffer.data(), room), begins_arma);
    console::KeyDecoder decoder;
    for (std::size_t i = 2; i < size && !reader.done(); ++i) {
        const console::Keys keys = data[i] == 0xFF ? decoder.silence() : decoder.feed(data[i]);
        for (std::uint8_t key : keys)
            if (reader.key(key)) break;
        const std::string out = renderer.render(screen);
        fuzz::check_terminal_bytes(out, false);
        emulator.feed(out);
        check(emulator.differences(screen).empty());
        const console::Position cursor = screen.cursor();
        check(cursor.column >= 1 && cursor.column <= width && cursor.row >= 1 &&
              cursor.row <= height);
    }
    if (!reader.done()) {
        for (std::uint8_t key : decoder.finish())
            if (reader.key(key)) break;
        reader.end_of_input();
    }
    check(buffer[room] == guard);
    check(std::memchr(buffer.data(), '\0', room) != nullptr);
    check(reader.word().size() < room && std::strlen(buffer.data()) == reader.word().size());
    return 0;
}
