#pragma once
// A platform that a test or a fuzzer plays: keys and happenings arrive at
// times of their own on a clock of the platform's, the bytes the display
// takes are kept, and so is every call of the lifecycle on the platform. A
// wait that runs out before the next arrival is due is a silence, so a quiet
// gap is told from a late arrival as on a terminal.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/model/console.hpp"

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

// One thing that a wait brings: keys, a happening or the end of input,
// `gap` milliseconds after the arrival before it (or the start).
struct Arrival {
    Event event;
    std::string bytes;
    std::optional<Happening> happening{};
    Size size_after{0, 0};  // with a resize: the window's new size
    int gap = 0;
    bool next_write_fails = false;
    // The next write finds the display stuck and is cut short by a stop,
    // which the next wait then brings.
    bool next_write_stopped = false;
};

inline Arrival keys(std::string bytes, int gap = 0) {
    return {Event::bytes, std::move(bytes), {}, {0, 0}, gap};
}
inline Arrival happening(Happening what, Size size_after = {0, 0}, int gap = 0) {
    return {Event::happening, {}, what, size_after, gap};
}
inline Arrival end_of_input(int gap = 0) {
    return {Event::end, {}, {}, {0, 0}, gap};
}

class PlayedPlatform final : public console::Platform {
  public:
    explicit PlayedPlatform(Size size) : size_(size) {}

    Size size_;
    std::deque<Arrival> arrivals;
    std::string sent;    // every byte the display took
    int hand_overs = 0;  // the writes the display took
    // Where in `sent` the window took each new size, and the size.
    std::vector<std::pair<std::size_t, Size>> resized_at;
    std::vector<int> waits;  // the wait asked for, each time
    std::vector<Call> calls;
    std::vector<std::size_t> sent_at_call;  // the size of `sent` at each call
    bool foreground_ = true;
    bool interactive_ = true;
    console::Attribute starting_attribute_ = console::light_grey_on_black;
    int failing_writes = 0;  // the next writes that fail
    bool stopping_write = false;
    bool every_write_fails = false;
    std::int64_t clock = 0;
    std::int64_t last_arrival = 0;  // when the last arrival came

    Size window_size() override { return size_; }
    Written write(std::string_view bytes, bool) override {
        if (every_write_fails) return Written::refused;
        if (stopping_write) {
            stopping_write = false;
            arrivals.push_front(happening(Happening::stop));
            return Written::interrupted;
        }
        if (failing_writes > 0) {
            --failing_writes;
            return Written::refused;
        }
        sent.append(bytes);
        ++hand_overs;
        return Written::whole;
    }
    Input wait(int milliseconds, std::span<std::uint8_t> into) override {
        waits.push_back(milliseconds);
        if (arrivals.empty()) {
            // Played to its end: nothing more will come.
            if (milliseconds < 0) return Input::end();
            clock += milliseconds;
            return Input::silence();
        }
        const std::int64_t due = last_arrival + arrivals.front().gap;
        if (milliseconds >= 0 && due > clock + milliseconds) {
            clock += milliseconds;
            return Input::silence();
        }
        clock = std::max(clock, due);
        last_arrival = clock;
        Arrival& arrival = arrivals.front();
        if (arrival.event == Event::bytes) {
            // As much as fits; the rest is there at once for the next wait.
            const std::size_t count = std::min(arrival.bytes.size() - taken_, into.size());
            for (std::size_t i = 0; i < count; ++i)
                into[i] = static_cast<std::uint8_t>(arrival.bytes[taken_ + i]);
            taken_ += count;
            arrival.gap = 0;
            if (taken_ == arrival.bytes.size()) {
                if (arrival.next_write_fails) failing_writes = 1;
                if (arrival.next_write_stopped) stopping_write = true;
                arrivals.pop_front();
                taken_ = 0;
            }
            return Input::keys(count);
        }
        const Arrival taken = arrival;
        arrivals.pop_front();
        if (taken.next_write_fails) failing_writes = 1;
        if (taken.next_write_stopped) stopping_write = true;
        if (taken.event != Event::happening) return Input::end();
        if (taken.size_after.columns > 0) {
            size_ = taken.size_after;
            resized_at.emplace_back(sent.size(), size_);
        }
        return Input::of(*taken.happening);
    }
    std::int64_t now_milliseconds() override { return clock; }
    bool interactive() override { return interactive_; }
    bool foreground() override { return foreground_; }
    console::Attribute starting_attribute() override { return starting_attribute_; }
    void restore_modes() override { note(Call::restore_modes); }
    void leave_alone() override { note(Call::leave_alone); }
    void enter_raw() override { note(Call::enter_raw); }
    void stop_self() override { note(Call::stop_self); }
    void wait_for_foreground() override { note(Call::wait_for_foreground); }
    void close() override { note(Call::close); }

  private:
    void note(Call call) {
        calls.push_back(call);
        sent_at_call.push_back(sent.size());
    }

    std::size_t taken_ = 0;  // bytes of the first arrival already read
};

// The cells of a played console's screen and of what its display shows, and
// its journal of keys, as long as the program's, so that any word the
// program reads is laid out again as it would be; left unwritten until keys
// are typed, as the program's is.
struct ScreenMemory {
    std::vector<console::Cell> cells = std::vector<console::Cell>(std::size_t{200} * 60);
    std::vector<console::Shown> shown = std::vector<console::Shown>(std::size_t{200} * 60);
    std::unique_ptr<std::uint8_t[]> keys =
        std::make_unique_for_overwrite<std::uint8_t[]>(console::Console::journal_keys);

    console::Storage spans() {
        return {cells, shown, {keys.get(), console::Console::journal_keys}};
    }
};

// The program's own consultation (consultation/main.cpp, its script as it
// is) over a played platform, from the opening of its session to the close.
// The console stays, closed, for the test to look at.
struct Consultation {
    ScreenMemory storage;
    PlayedPlatform platform;
    std::optional<console::Console> console;
    int status = -1;

    explicit Consultation(Size size, std::deque<Arrival> arrivals = {}) : platform(size) {
        platform.arrivals = std::move(arrivals);
    }
    Consultation(const Consultation&) = delete;
    Consultation& operator=(const Consultation&) = delete;
    ~Consultation() = default;

    // The exit status that the program's main returns.
    int run();
    const console::Screen& screen() const { return console->screen(); }
};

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
