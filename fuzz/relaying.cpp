// Keys, silences and new window sizes in any order while the word is read,
// through the whole console over a played platform. Whatever comes, the
// screen after each new size is the screen of a consultation started at
// that size with the same keys, the word is the same, and a real terminal
// emulator that takes the same sizes, fed what the display took, shows it.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/model/console.hpp"
#include "consultation/tela.hpp"
#include "fuzz/terminal_bytes.hpp"
#include "tests/support/emulator.hpp"
#include "tests/support/played_platform.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

console::Size size_of(std::uint8_t columns, std::uint8_t rows) {
    return {1 + columns % 120, 1 + rows % 50};
}

// The console over a played platform, up to the word read; what comes
// after the word is never read.
struct Consultation {
    played::Storage storage;
    played::PlayedPlatform platform;
    console::Console console;
    char word[tela::tamanho_do_sonho];

    Consultation(console::Size size, const std::deque<played::Arrival>& arrivals)
        : platform(size), console(platform, storage.cells, storage.shown) {
        platform.arrivals = arrivals;
        played::lay_out(console);
        console.cscanf(word, nullptr);
        platform.arrivals.clear();
    }
};

// Marks in the input: what follows 0xFE is a new size; 0xFF is a silence.
constexpr std::uint8_t new_size = 0xFE;
constexpr std::uint8_t silence = 0xFF;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const console::Size first = size_of(data[0], data[1]);
    console::Size last = first;
    std::deque<played::Arrival> arrivals;
    std::deque<played::Arrival> without_resizes;
    std::string typed;
    auto end_keys = [&] {
        if (typed.empty()) return;
        arrivals.push_back(played::keys(typed));
        without_resizes.push_back(played::keys(typed));
        typed.clear();
    };
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == new_size && i + 2 < size) {
            end_keys();
            last = size_of(data[i + 1], data[i + 2]);
            arrivals.push_back(played::happening(console::Happening::resized, last));
            i += 2;
        } else if (data[i] == silence) {
            end_keys();
            arrivals.push_back({console::Event::silence, {}});
            without_resizes.push_back({console::Event::silence, {}});
        } else {
            typed += static_cast<char>(data[i]);
        }
    }
    end_keys();

    Consultation resized(first, arrivals);
    const console::Size laid_out{resized.console.screen().width(),
                                 resized.console.screen().height()};
    resized.console.close();
    fuzz::check_terminal_bytes(resized.platform.sent, false);
    Consultation fresh(laid_out, without_resizes);
    fresh.console.close();

    const console::Console& console = resized.console;
    const played::PlayedPlatform& platform = resized.platform;
    check(std::strcmp(resized.word, fresh.word) == 0);
    check(played::screen_differences(console.screen(), fresh.console.screen()).empty());
    // A terminal that took the window's sizes when the window did, fed what
    // the display took, shows the screen.
    Emulator emulator(first.columns, first.rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    std::size_t fed = 0;
    for (const auto& [at, new_size] : platform.resized_at) {
        emulator.feed(std::string_view(platform.sent).substr(fed, at - fed));
        emulator.resize(new_size.columns, new_size.rows);
        fed = at;
    }
    emulator.feed(std::string_view(platform.sent).substr(fed));
    check(emulator.differences(console.screen()).empty());
    return 0;
}
