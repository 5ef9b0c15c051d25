#pragma once
// A platform that a test or a fuzzer plays: keys and happenings come from a
// script, the bytes the display takes are kept, and so is every lifecycle
// step that reaches the platform. With the consultation's layout up to the
// word, for a console to run over it.

#include <algorithm>
#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "codepage/cp850_literal.hpp"
#include "console/model/console.hpp"
#include "consultation/tela.hpp"

namespace played {

using console::Event;
using console::Happening;
using console::Input;
using console::Size;
using console::Written;

// The lifecycle's calls on the platform.
enum class Call : std::uint8_t {
    restore_modes,
    leave_alone,
    enter_raw,
    stop_self,
    wait_for_foreground,
    close,
};

// One thing that a wait brings: keys, a happening, a silence or the end.
struct Arrival {
    Event event;
    std::string bytes;
    std::optional<Happening> happening{};
    Size size_after{0, 0};  // with a resize: the window's new size
    bool next_write_fails = false;
};

inline Arrival keys(std::string bytes) {
    return {Event::bytes, std::move(bytes)};
}
inline Arrival happening(Happening what, Size size_after = {0, 0}) {
    return {Event::happening, {}, what, size_after};
}

class PlayedPlatform final : public console::Platform {
  public:
    explicit PlayedPlatform(Size size) : size_(size) {}

    Size size_;
    std::deque<Arrival> arrivals;
    std::string sent;  // every byte the display took
    // Where in `sent` the window took each new size, and the size.
    std::vector<std::pair<std::size_t, Size>> resized_at;
    std::vector<int> waits;  // the wait asked for, each time
    std::vector<Call> calls;
    bool foreground_ = true;
    int failing_writes = 0;  // the next writes that fail
    bool every_write_fails = false;
    std::int64_t clock = 0;
    int milliseconds_per_arrival = 0;

    Size window_size() override { return size_; }
    Written write(std::string_view bytes, bool) override {
        if (every_write_fails) return Written::refused;
        if (failing_writes > 0) {
            --failing_writes;
            return Written::refused;
        }
        sent.append(bytes);
        return Written::whole;
    }
    Input wait(int milliseconds, std::span<std::uint8_t> into) override {
        waits.push_back(milliseconds);
        if (arrivals.empty()) {
            if (milliseconds < 0) return Input::end();
            clock += milliseconds;
            return Input::silence();
        }
        clock += milliseconds_per_arrival;
        Arrival arrival = arrivals.front();
        arrivals.pop_front();
        if (arrival.next_write_fails) failing_writes = 1;
        if (arrival.event == Event::happening) {
            if (arrival.size_after.columns > 0) {
                size_ = arrival.size_after;
                resized_at.emplace_back(sent.size(), size_);
            }
            return Input::of(*arrival.happening);
        }
        if (arrival.event != Event::bytes) return {arrival.event, 0, {}};
        const std::size_t count = std::min(arrival.bytes.size(), into.size());
        for (std::size_t i = 0; i < count; ++i)
            into[i] = static_cast<std::uint8_t>(arrival.bytes[i]);
        if (count < arrival.bytes.size()) arrivals.push_front(keys(arrival.bytes.substr(count)));
        return Input::keys(count);
    }
    std::int64_t now_milliseconds() override { return clock; }
    bool interactive() override { return true; }
    bool foreground() override { return foreground_; }
    void restore_modes() override { calls.push_back(Call::restore_modes); }
    void leave_alone() override { calls.push_back(Call::leave_alone); }
    void enter_raw() override { calls.push_back(Call::enter_raw); }
    void stop_self() override { calls.push_back(Call::stop_self); }
    void wait_for_foreground() override { calls.push_back(Call::wait_for_foreground); }
    void close() override { calls.push_back(Call::close); }
};

struct Storage {
    std::vector<console::Cell> cells = std::vector<console::Cell>(std::size_t{200} * 60);
    std::vector<console::Shown> shown = std::vector<console::Shown>(std::size_t{200} * 60);
};

// The consultation's screen up to the word, as the program lays it out.
inline void lay_out(console::Console& console) {
    console.textcolor(4);
    console.clrscr();
    console.cprintf(cp850::text_of<tela::titulo>);
    console.textcolor(2);
    console.gotoxy(1, 3);
    console.cprintf(cp850::text_of<tela::boas_vindas>);
    console.gotoxy(1, 4);
    console.cprintf(cp850::text_of<tela::ajuda>);
    console.textcolor(15);
    console.gotoxy(1, 6);
    console.cprintf(cp850::text_of<tela::pedido>);
    console.gotoxy(1, 7);
}

// A whole consultation with a fixed answer.
inline std::string consult(console::Console& console) {
    char word[tela::tamanho_do_sonho];
    lay_out(console);
    console.cscanf(word, nullptr);
    console.gotoxy(1, 9);
    console.cprintf(cp850::text_of<tela::cabecalho>);
    console.gotoxy(1, 10);
    console.cprintf(cp850::text_of<u8"Maduro: prosperidade. Verde: contrariedade.">);
    return word;
}

// The cells of two screens, row by row, where they differ.
inline std::string screen_differences(const console::Screen& got, const console::Screen& expected) {
    std::ostringstream faults;
    if (got.width() != expected.width() || got.height() != expected.height()) {
        faults << "size " << got.width() << " x " << got.height() << ", expected "
               << expected.width() << " x " << expected.height();
        return faults.str();
    }
    for (int row = 1; row <= got.height(); ++row)
        for (int column = 1; column <= got.width(); ++column)
            if (!(got.at({column, row}) == expected.at({column, row})))
                faults << "(" << column << ", " << row << ") ";
    if (!(got.cursor() == expected.cursor())) faults << "cursor";
    return faults.str();
}

}  // namespace played
