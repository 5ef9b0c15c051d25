// The console over a display of cells, as a console's buffer is: it takes
// the screen's changed rows and its cursor instead of the renderer's bytes,
// and it tells the attribute the screen starts in.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/model/console.hpp"
#include "testing/played_platform.hpp"

namespace {

using console::Attribute;
using console::Cell;
using console::Happening;
using console::Position;
using console::Size;
using played::happening;
using played::keys;

// The keys and happenings of a played platform, over a grid of cells that
// holds what each show wrote, as a console's buffer would.
class CellDisplay final : public console::Platform {
  public:
    CellDisplay(Size size, Attribute starting) : played_(size), starting_(starting) {}

    played::PlayedPlatform played_;
    Attribute starting_;
    std::vector<Cell> grid = std::vector<Cell>(std::size_t{200} * 60, Cell{'#', 0x4F});
    int grid_width = 0;
    Position cursor{0, 0};
    std::vector<std::pair<int, int>> rows_shown;  // first and last row of each show
    int failing_shows = 0;
    int shows_before_failing = -1;  // the show that fails first, counted from 0

    Size window_size() override { return played_.window_size(); }
    console::Written write(std::string_view bytes, bool at_line_start) override {
        return played_.write(bytes, at_line_start);
    }
    console::Input wait(int milliseconds, std::span<std::uint8_t> into) override {
        return played_.wait(milliseconds, into);
    }
    std::int64_t now_milliseconds() override { return played_.now_milliseconds(); }
    bool interactive() override { return true; }
    bool foreground() override { return true; }
    void restore_modes() override {}
    void leave_alone() override {}
    void enter_raw() override {}
    // Stopped, whoever has the console writes over it.
    void stop_self() override { std::fill(grid.begin(), grid.end(), Cell{'$', 0x07}); }
    void wait_for_foreground() override {}
    void close() override {}
    Attribute starting_attribute() override { return starting_; }
    bool takes_cells() override { return true; }
    bool show(const console::Screen& screen, int first_row, int last_row) override {
        rows_shown.emplace_back(first_row, last_row);
        if (shows_before_failing >= 0 && shows_before_failing-- == 0) return false;
        grid_width = screen.width();
        for (int row = first_row; row <= last_row; ++row)
            for (int column = 1; column <= screen.width(); ++column)
                at({column, row}) = screen.at({column, row});
        cursor = screen.cursor();
        return true;
    }

    Cell& at(Position position) {
        return grid[static_cast<std::size_t>(position.row - 1) * 200 +
                    static_cast<std::size_t>(position.column - 1)];
    }

    // Where the grid differs from the screen, and whether the cursor does.
    std::string differences(const console::Screen& screen) {
        std::ostringstream faults;
        for (int row = 1; row <= screen.height(); ++row)
            for (int column = 1; column <= screen.width(); ++column)
                if (!(at({column, row}) == screen.at({column, row})))
                    faults << "(" << column << ", " << row << ") ";
        if (!(cursor == screen.cursor())) faults << "cursor";
        return faults.str();
    }
};

// A consultation's screen in short: a clear in red, a line of text, the
// word read on row 7, an answer on row 10.
std::string consult(console::Console& console) {
    char word[16];
    console.textcolor(4);
    console.clrscr();
    console.cprintf("Quiravel");
    console.textcolor(15);
    console.gotoxy(1, 7);
    console.cscanf(word, nullptr);
    console.gotoxy(1, 10);
    console.cprintf("Maduro: prosperidade.");
    return word;
}

// Between two keys, a person's typing: the screen is shown between them.
constexpr int typing = 100;

struct CellCase {
    const char* name;
    Size size;
    std::vector<played::Arrival> arrivals;
    int failing_show = -1;
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.name;
}

class CellDisplays : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellDisplays, ShowTheScreenWholeWithNoByteSent) {
    const CellCase& c = GetParam();
    played::ScreenMemory storage;
    CellDisplay display(c.size, 0x17);  // light grey on blue
    display.played_.arrivals = {c.arrivals.begin(), c.arrivals.end()};
    display.shows_before_failing = c.failing_show;
    console::Console console(display, storage.spans());
    EXPECT_EQ(consult(console), "abacate");
    console.close();

    EXPECT_EQ(display.played_.sent, "") << "bytes sent to a display of cells";
    EXPECT_EQ(display.differences(console.screen()), "");
    // The clear blanked the screen in red on the display's own blue.
    const Size size = display.window_size();
    EXPECT_EQ(console.screen().at({size.columns, size.rows}), (Cell{' ', 0x14}));
}

INSTANTIATE_TEST_SUITE_P(
    Console, CellDisplays,
    ::testing::Values(
        CellCase{"typed_at_once", {80, 25}, {keys("abacate\r")}},
        CellCase{"typed_key_by_key",
                 {80, 25},
                 {keys("a", typing), keys("b", typing), keys("a", typing), keys("c", typing),
                  keys("a", typing), keys("t", typing), keys("e", typing), keys("\r", typing)}},
        CellCase{"resized_while_read",
                 {80, 25},
                 {keys("aba", typing), happening(Happening::resized, {40, 12}, typing),
                  keys("cate\r", typing)}},
        CellCase{
            "continued_after_the_shell_wrote",
            {80, 25},
            {keys("aba", typing), happening(Happening::stop, {0, 0}, typing),
             happening(Happening::continued_foreground, {0, 0}, typing), keys("cate\r", typing)}},
        CellCase{"a_show_refused_after_the_first",
                 {80, 25},
                 {keys("aba", typing), keys("cate\r", typing)},
                 1}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(Console, ADisplayOfCellsIsShownOnlyTheRowsThatChanged) {
    played::ScreenMemory storage;
    CellDisplay display({80, 25}, 0x07);
    display.played_.arrivals = {keys("a", typing), keys("b\r", typing)};
    console::Console console(display, storage.spans());
    consult(console);
    console.close();
    // The layout whole, then the echo of "a" on row 7 alone; the keys that
    // end the word go with the answer's frame, from their row 7 to the
    // answer's row 10 (the close's line of its own only moves the cursor).
    const std::vector<std::pair<int, int>> expected{{1, 25}, {7, 7}, {7, 10}};
    EXPECT_EQ(display.rows_shown, expected);
}

TEST(Console, AfterARefusedShowTheNextShowsEveryRow) {
    played::ScreenMemory storage;
    CellDisplay display({80, 25}, 0x07);
    display.played_.arrivals = {keys("a", typing), keys("b", typing), keys("\r", typing)};
    display.shows_before_failing = 1;  // the echo of "a"
    console::Console console(display, storage.spans());
    consult(console);
    ASSERT_GE(display.rows_shown.size(), 3U);
    EXPECT_EQ(display.rows_shown[2], (std::pair{1, 25}));
    EXPECT_FALSE(console.close()) << "a refused show is a failure";
}

}  // namespace
