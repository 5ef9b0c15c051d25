// The console operations' session in a web page: the console over the
// page's terminal, in fixed memory, and the page told when it is done.

#include <optional>

#include "console/model/conio.hpp"
#include "console/model/console.hpp"
#include "console/web/browser.hpp"

namespace console {

namespace {

// The largest screen and what the page's terminal shows of it, in fixed memory.
Cell screen_cells[max_cells];
Shown shown_cells[max_cells];

std::optional<web::Browser> the_browser;
std::optional<Console> open_console;

}  // namespace

Session::Session() {
    the_browser.emplace();
    open_console.emplace(*the_browser, screen_cells, shown_cells);
    attach(&*open_console);
}

Session::~Session() {
    close();
}

int Session::close() {
    if (!open_console) return 0;
    // The page's terminal takes every frame; there is no failure to explain.
    const int status = open_console->close() ? 0 : 1;
    attach(nullptr);
    open_console.reset();
    web::tell_ended(status);
    return status;
}

}  // namespace console
