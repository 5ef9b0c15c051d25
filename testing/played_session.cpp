// The console operations' session over a played platform: the backend under
// the program's own script when a test or a fuzzer runs it.

#include "console/model/conio.hpp"
#include "console/model/console.hpp"
#include "testing/played_platform.hpp"

// The script of consultation/main.cpp, its main renamed for this library.
int run_consultation();

namespace {

played::Consultation* running = nullptr;
bool open = false;

}  // namespace

namespace console {

Session::Session() {
    running->console.emplace(running->platform, running->storage.cells, running->storage.shown);
    attach(&*running->console);
    open = true;
}

Session::~Session() {
    close();
}

int Session::close() {
    if (!open) return 0;
    open = false;
    const bool shown = running->console->close();
    attach(nullptr);
    return shown ? 0 : 1;
}

}  // namespace console

int played::Consultation::run() {
    running = this;
    status = run_consultation();
    running = nullptr;
    return status;
}
