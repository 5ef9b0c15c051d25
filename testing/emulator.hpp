#pragma once
// A real terminal emulator (libvterm) fed the bytes a program sends, read
// back cell by cell as a user would see it, and compared with the console's
// screen model.

#include <vterm.h>

#include <ostream>
#include <string>
#include <string_view>

#include "console/model/screen.hpp"

// A cell colour as the emulator holds it: the terminal's default colour, an
// entry of the indexed palette (SGR 30-37/90-97, 38;5;n), or a direct colour.
struct Colour {
    enum class Kind { by_default, indexed, rgb };
    Kind kind = Kind::by_default;
    int value = 0;  // the palette index, or 0xRRGGBB

    static Colour index(int n) { return {Kind::indexed, n}; }
    static Colour terminal_default() { return {}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};
std::ostream& operator<<(std::ostream& out, const Colour& colour);

// The palette entry each text-mode colour (0 to 15) must show as.
Colour shown_colour(int text_mode_colour);

class Emulator {
  public:
    // `answer` takes the emulator's replies to the program's queries.
    using Answer = void (*)(const char* bytes, std::size_t size, void* context);

    Emulator(int columns, int rows, Answer answer = nullptr, void* context = nullptr);
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(std::string_view bytes);
    // The marks a terminal sends through `answer` around pasted text, when
    // the program asked for them (bracketed paste, CSI ? 2004 h); nothing
    // otherwise.
    void start_paste() { vterm_keyboard_start_paste(vterm_); }
    void end_paste() { vterm_keyboard_end_paste(vterm_); }
    // Whether a paste now would be marked.
    bool brackets_pastes();
    // A window of a new size, as a terminal that does not reflow keeps it:
    // the rows that fit stay, cut at the new width.
    void resize(int columns, int rows);

    // What a program before this one may leave set: bold, underline,
    // reverse video and strike-through, in magenta on cyan.
    static constexpr std::string_view left_by_an_earlier_program = "\x1b[1;4;7;9;35;46m";

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Screen contents, 1-based (column, row) as the program counts them.
    std::string row_text(int row) const;               // UTF-8, trailing blanks removed
    std::string cell_text(int column, int row) const;  // UTF-8, " " for an empty cell
    Colour foreground(int column, int row) const;
    Colour background(int column, int row) const;
    bool blinks(int column, int row) const;
    console::Position cursor() const;
    std::string dump() const;  // the whole screen, for failure messages

    // Where the emulator shows something else than the screen holds (every
    // character, colour, blinking and the cursor); empty when nothing.
    std::string differences(const console::Screen& screen) const;

  private:
    VTermScreenCell cell(int column, int row) const;

    int columns_, rows_;
    Answer answer_;
    void* context_;
    VTerm* vterm_;
    VTermScreen* screen_;
};

namespace console {
std::ostream& operator<<(std::ostream& out, const Position& position);
}
