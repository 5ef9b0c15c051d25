#pragma once
// The console model with storage of its own, for tests and fuzzers: the
// program keeps its cells in fixed memory, a test in whatever size it needs.

#include <string>
#include <vector>

#include "console/model/output.hpp"
#include "console/model/renderer.hpp"
#include "console/model/screen.hpp"

// Constructed before the model that uses them.
template <typename Entry>
struct OwnedEntries {
    std::vector<Entry> entries;
};

inline std::size_t area(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

class TestScreen : private OwnedEntries<console::Cell>, public console::Screen {
  public:
    TestScreen(int width, int height, console::Attribute attribute)
        : OwnedEntries<console::Cell>{std::vector<console::Cell>(area(width, height))},
          console::Screen(entries, width, height, attribute) {}
};

class TestRenderer : private OwnedEntries<console::Shown>, public console::Renderer {
  public:
    TestRenderer(int width, int height, bool line_feeds_scroll = true)
        : OwnedEntries<console::Shown>{std::vector<console::Shown>(area(width, height))},
          console::Renderer(entries, width, height, line_feeds_scroll) {}

    using console::Renderer::render;

    // One frame, as the bytes the terminal is sent.
    std::string render(console::Screen& screen) {
        std::string sent;
        console::Output output(append, &sent);
        console::Renderer::render(screen, output);
        return sent;
    }

  private:
    static bool append(void* sent, std::string_view bytes, bool) {
        static_cast<std::string*>(sent)->append(bytes);
        return true;
    }
};
