/*
 * Wraps one libvterm terminal: feed hands bytes to its parser, and the text, colour and blink
 * queries read the resulting cells back through cell. On top of them, differences turns each cell
 * of the model into the glyph and palette entries expected and reports mismatches as text.
 * Positions count from 1 outside and from 0 in libvterm; cell and cursor convert between the two.
 */
#include "testing/emulator.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "codepage/cp850.hpp"
#include "codepage/utf8.hpp"

namespace {

void append_utf8(std::string& out, std::uint32_t code_point) {
    const utf8::Encoded encoded = utf8::encode(code_point);
    out.append(encoded.bytes, encoded.size);
}

// The caller passes is_default because libvterm marks a default foreground and a default
// background with different flags.
Colour colour_of(const VTermColor& c, bool is_default) {
    if (is_default) return Colour::terminal_default();
    if (VTERM_COLOR_IS_INDEXED(&c)) return Colour::index(c.indexed.idx);
    return {Colour::Kind::rgb, (c.rgb.red << 16) | (c.rgb.green << 8) | c.rgb.blue};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    switch (colour.kind) {
        case Colour::Kind::by_default:
            return out << "default";
        case Colour::Kind::indexed:
            return out << "index " << colour.value;
        case Colour::Kind::rgb:
            break;
    }
    // A stream of its own keeps the hex base and the zero fill from sticking to the caller's
    // stream.
    std::ostringstream hex;
    hex << "rgb #" << std::hex << std::setw(6) << std::setfill('0') << colour.value;
    return out << hex.str();
}

std::ostream& console::operator<<(std::ostream& out, const Position& position) {
    return out << '(' << position.column << ", " << position.row << ')';
}

// Only the low four bits count, so a whole attribute may be passed: 1Eh gives 14, yellow, which is
// palette entry 11.
Colour shown_colour(int text_mode_colour) {
    // Text-mode order (black, blue, green, cyan, red, ...) in the ANSI palette.
    constexpr int index[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    return Colour::index(index[text_mode_colour & 0x0F]);
}

Emulator::Emulator(int columns, int rows, Answer answer, void* context)
    : columns_(columns),
      rows_(rows),
      answer_(answer),
      context_(context),
      vterm_(vterm_new(rows, columns)) {
    // Without this the bytes of an accented letter would not be decoded as one character.
    vterm_set_utf8(vterm_, 1);
    if (answer != nullptr) vterm_output_set_callback(vterm_, answer, context);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

void Emulator::resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    vterm_set_size(vterm_, rows, columns);
}

// Frees the screen too: screen_ belongs to vterm_.
Emulator::~Emulator() {
    vterm_free(vterm_);
}

void Emulator::feed(std::string_view bytes) {
    vterm_input_write(vterm_, bytes.data(), bytes.size());
}

// Starts a paste with the output diverted into a local string: libvterm writes a mark only while
// the mode is on. The callback must be put back before returning, since marks dies here.
bool Emulator::brackets_pastes() {
    std::string marks;
    vterm_output_set_callback(
        vterm_,
        [](const char* bytes, std::size_t size, void* into) {
            static_cast<std::string*>(into)->append(bytes, size);
        },
        &marks);
    vterm_keyboard_start_paste(vterm_);
    vterm_output_set_callback(vterm_, answer_, context_);
    return !marks.empty();
}

// The cell starts zeroed, so a position outside the terminal, which libvterm leaves unfilled,
// reads as a blank.
VTermScreenCell Emulator::cell(int column, int row) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
}

std::string Emulator::cell_text(int column, int row) const {
    const VTermScreenCell c = cell(column, row);
    if (c.chars[0] == 0) return " ";
    std::string text;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i)
        append_utf8(text, c.chars[i]);
    return text;
}

std::string Emulator::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) {
        text += cell_text(column, row);
        // A character two columns wide skips its second column. The max keeps a width of 0 from
        // moving the loop backwards.
        column += std::max(0, cell(column, row).width - 1);
    }
    // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

Colour Emulator::foreground(int column, int row) const {
    const VTermScreenCell c = cell(column, row);
    return colour_of(c.fg, VTERM_COLOR_IS_DEFAULT_FG(&c.fg));
}

Colour Emulator::background(int column, int row) const {
    const VTermScreenCell c = cell(column, row);
    return colour_of(c.bg, VTERM_COLOR_IS_DEFAULT_BG(&c.bg));
}

bool Emulator::blinks(int column, int row) const {
    return cell(column, row).attrs.blink != 0;
}

console::Position Emulator::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.col + 1, position.row + 1};
}

std::string Emulator::dump() const {
    std::ostringstream out;
    for (int row = 1; row <= rows_; ++row)
        out << std::setw(2) << row << " |" << row_text(row) << "|\n";
    out << "cursor " << cursor() << '\n';
    return out.str();
}

std::string Emulator::differences(const console::Screen& screen) const {
    std::ostringstream out;
    int found = 0;
    // Counts every mismatch but prints the first five: with seven, five lines and then the total.
    auto differ = [&](console::Position at, const char* what, const auto& want, const auto& got) {
        if (++found <= 5)
            out << what << " at " << at << ": " << got << ", the screen has " << want << '\n';
    };
    // The bounds are the model's, so rows a taller terminal has below are not compared.
    for (int row = 1; row <= screen.height(); ++row) {
        for (int column = 1; column <= screen.width(); ++column) {
            const console::Position at{column, row};
            const console::Cell want = screen.at(at);
            std::string glyph;
            append_utf8(glyph, cp850::glyph[want.character]);
            if (cell_text(column, row) != glyph)
                differ(at, "character", glyph, cell_text(column, row));
            // A cell left in the terminal's default colour differs from any palette entry, so an
            // unpainted cell is reported even where its text matches.
            if (foreground(column, row) != shown_colour(want.attribute))
                differ(at, "foreground", shown_colour(want.attribute), foreground(column, row));
            // Bits 4 to 6 are the background and bit 7 is blinking: 9Eh is background 1, palette
            // entry 4, with blinking on.
            if (background(column, row) != shown_colour((want.attribute >> 4) & 0x07))
                differ(at, "background", shown_colour((want.attribute >> 4) & 0x07),
                       background(column, row));
            if (blinks(column, row) != ((want.attribute & 0x80) != 0))
                differ(at, "blinking", (want.attribute & 0x80) != 0, blinks(column, row));
            // The screen has colours alone: whatever else an earlier program
            // left set must be gone.
            const VTermScreenCellAttrs attrs = cell(column, row).attrs;
            if (attrs.bold || attrs.underline || attrs.italic || attrs.reverse || attrs.strike)
                differ(at, "bold, underline, italic, reverse or strike", "none", "some");
        }
    }
    if (cursor() != screen.cursor()) differ(screen.cursor(), "cursor", screen.cursor(), cursor());
    if (found > 5) out << "... " << found << " differences in all\n";
    return out.str();
}
