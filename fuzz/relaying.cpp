// Keys, silences and new window sizes in any order while the word is read,
// through the program's own consultation over a played platform. Whatever
// comes, the screen at the end is the screen of a consultation started at
// the size it was last laid out at with the same keys, and a real terminal
// emulator that takes the same sizes, fed what the display took, shows it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/model/console.hpp"
#include "fuzz/terminal_bytes.hpp"
#include "testing/emulator.hpp"
#include "testing/played_platform.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

console::Size size_of(std::uint8_t columns, std::uint8_t rows) {
    return {1 + columns % 120, 1 + rows % 50};
}

// Marks in the input: what follows 0xFE is a new size; 0xFF is a silence
// longer than any wait for the rest of a key.
constexpr std::uint8_t new_size = 0xFE;
constexpr std::uint8_t silence = 0xFF;
constexpr int long_gap = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const console::Size first = size_of(data[0], data[1]);
    console::Size last = first;
    std::deque<played::Arrival> arrivals;
    std::deque<played::Arrival> without_resizes;
    std::string typed;
    int gap = 0;
    auto end_keys = [&] {
        if (typed.empty()) return;
        arrivals.push_back(played::keys(typed, gap));
        without_resizes.push_back(played::keys(typed, gap));
        typed.clear();
        gap = 0;
    };
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == new_size && i + 2 < size) {
            end_keys();
            last = size_of(data[i + 1], data[i + 2]);
            arrivals.push_back(played::happening(console::Happening::resized, last));
            i += 2;
        } else if (data[i] == silence) {
            end_keys();
            gap += long_gap;
        } else {
            typed += static_cast<char>(data[i]);
        }
    }
    end_keys();

    // The word ends at the latest with the input: an end of input that came
    // long after every arrival (none of the keys is dropped as pasted).
    arrivals.push_back(played::end_of_input(long_gap));
    without_resizes.push_back(played::end_of_input(long_gap));
    played::Consultation resized(first, arrivals);
    resized.run();
    fuzz::check_terminal_bytes(resized.platform.sent, false);
    // The size the screen was last laid out at: the window's, unless the
    // word was read before the last new size.
    const console::Size laid_out{resized.screen().width(), resized.screen().height()};
    played::Consultation fresh(laid_out, without_resizes);
    fresh.run();

    const played::PlayedPlatform& platform = resized.platform;
    check(resized.status == fresh.status);
    check(played::screen_differences(resized.screen(), fresh.screen()).empty());
    // A terminal that took the window's sizes when the window did, fed what
    // the display took, shows the screen. A new size after the last byte
    // sent came after the word, and changed nothing that the program sends:
    // how a terminal reflows its rows then is its own affair.
    Emulator emulator(first.columns, first.rows);
    emulator.feed(Emulator::left_by_an_earlier_program);
    std::size_t fed = 0;
    for (const auto& [at, new_size] : platform.resized_at) {
        if (at == platform.sent.size()) break;
        emulator.feed(std::string_view(platform.sent).substr(fed, at - fed));
        emulator.resize(new_size.columns, new_size.rows);
        fed = at;
    }
    emulator.feed(std::string_view(platform.sent).substr(fed));
    check(emulator.differences(resized.screen()).empty());
    return 0;
}
