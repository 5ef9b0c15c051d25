// The console operations' session in a web page: the console over the
// page's terminal, in fixed memory, and the page told when it is done.

#include <optional>

#include "console/model/conio.hpp"
#include "console/model/session_console.hpp"
#include "console/web/browser.hpp"

namespace console {

namespace {

std::optional<web::Browser> the_browser;

}  // namespace

Session::Session() {
    the_browser.emplace();
    session::open(*the_browser);
}

Session::~Session() {
    close();
}

int Session::close() {
    const std::optional<bool> shown = session::close();
    if (!shown) return 0;
    // The page's terminal takes every frame; there is no failure to explain.
    const int status = *shown ? 0 : 1;
    web::tell_ended(status);
    return status;
}

}  // namespace console
