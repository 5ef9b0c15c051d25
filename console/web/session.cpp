// The session in a web page: the console over the page's terminal, in fixed
// memory. The page's terminal takes every frame; there is no failure to
// explain.

#include <optional>

#include "console/model/session_console.hpp"
#include "console/web/browser.hpp"

namespace console {

namespace {

std::optional<web::Browser> the_browser;
std::optional<Console> the_console;

}  // namespace

session::Seat session::seat() {
    return {the_browser.emplace(), fixed_storage(), the_console};
}

}  // namespace console
