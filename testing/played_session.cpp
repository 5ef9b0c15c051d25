// The session's seat over a played platform: the backend under the
// program's own script when a test or a fuzzer runs it.

#include "console/model/session_console.hpp"
#include "testing/played_platform.hpp"

// The script of consultation/main.cpp, its main renamed for this library.
int run_consultation();

namespace {

played::Consultation* running = nullptr;

}  // namespace

console::session::Seat console::session::seat() {
    return {running->platform, running->storage.spans(), running->console};
}

int played::Consultation::run() {
    running = this;
    status = run_consultation();
    running = nullptr;
    return status;
}
