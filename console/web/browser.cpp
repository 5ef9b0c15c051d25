#include "console/web/browser.hpp"

#include <emscripten.h>

// The page's half (console.js) sets Module.quiravel before the program starts.

// Columns in the high half, rows in the low.
EM_JS(int, quiravel_window_size, (), { return Module.quiravel.size(); });

EM_JS(int, quiravel_write, (const char* bytes, std::size_t size), {
    // A copy: the renderer's buffer is written again before the terminal
    // has parsed these bytes.
    return Module.quiravel.write(HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});

// The count of bytes copied into `into`, or -1 when the wait ran out, -2
// for a new size.
EM_ASYNC_JS(int, quiravel_wait, (int milliseconds, std::uint8_t* into, std::size_t size), {
    return await Module.quiravel.wait(milliseconds, HEAPU8.subarray(into, into + size));
});

EM_JS(void, quiravel_ended, (), { Module.quiravel.ended(); });

namespace console::web {

namespace {

constexpr int wait_ran_out = -1;
constexpr int wait_resized = -2;

}  // namespace

Size Browser::window_size() {
    const int size = quiravel_window_size();
    return {size >> 16, size & 0xFFFF};
}

Written Browser::write(std::string_view bytes, bool) {
    return quiravel_write(bytes.data(), bytes.size()) != 0 ? Written::whole : Written::refused;
}

Input Browser::wait(int milliseconds, std::span<std::uint8_t> into) {
    const int got = quiravel_wait(milliseconds, into.data(), into.size());
    if (got == wait_resized) return Input::of(Happening::resized);
    if (got == wait_ran_out) return Input::silence();
    return Input::keys(static_cast<std::size_t>(got));
}

std::int64_t Browser::now_milliseconds() {
    return static_cast<std::int64_t>(emscripten_get_now());
}

void Browser::close() {
    quiravel_ended();
}

}  // namespace console::web
