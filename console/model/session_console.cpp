/*
 * Builds the console inside the backend's seat, and closing detaches it before one of two platform
 * hooks runs.
 */
#include "console/model/session_console.hpp"

#include "console/model/conio.hpp"

namespace console {

Session::Session() {
    const session::Seat seat = session::seat();
    platform_ = &seat.platform;
    console_ = &seat.console.emplace(seat.platform, seat.storage);
    attach(console_);
}

Session::~Session() {
    close();
}

int Session::close() {
    // After an explicit close the destructor's stops here, so neither hook runs twice.
    if (console_ == nullptr) return 0;
    const bool shown = console_->close();
    attach(nullptr);
    console_ = nullptr;
    if (shown)
        platform_->before_window_closes();
    else
        platform_->explain_failure();
    return shown ? 0 : 1;
}

}  // namespace console
