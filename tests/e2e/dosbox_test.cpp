// The DOS edition, QUIRAVEL.COM, in DOSBox: each case starts in a mode and
// colours of its own (SCREEN.COM), runs the program with its keys from a
// file (code page 850) or NUL, and DUMP.COM writes out the screen it left.
// Each screen is compared, cell by cell and attribute by attribute, with the
// model's screen for the same keys (the program's own script over a played
// platform, the keys as a terminal sends them); the mode and its size stay,
// the status is the program's, nothing reaches standard output, and Ctrl-C's
// and Ctrl-Break's vectors are as found. All the cases run in one DOSBox
// start; the keyboard case types at DOSBox's window under Xvfb.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "codepage/cp850.hpp"
#include "codepage/utf8.hpp"
#include "console/model/failure.hpp"
#include "testing/played_platform.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path dos_build = QUIRAVEL_DOS_BUILD;
const fs::path work = QUIRAVEL_DOSBOX_WORK;

// What DUMP.COM wrote.
struct Dump {
    int mode = -1;
    int columns = 0;
    int rows = 0;
    console::Position cursor{};
    std::uint16_t vectors[4]{};  // int 1Bh offset and segment, int 23h offset and segment
    std::vector<console::Cell> cells;
    const console::Cell& at(int column, int row) const {
        return cells[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    }
};

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<Dump> read_dump(const fs::path& path) {
    const std::string bytes = contents(path);
    if (bytes.size() < 15 || bytes.compare(0, 2, "QD") != 0) return std::nullopt;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    Dump dump;
    dump.mode = byte(2);
    dump.columns = byte(3);
    dump.rows = byte(4);
    dump.cursor = {byte(6) + 1, byte(5) + 1};
    for (std::size_t i = 0; i < 4; ++i)
        dump.vectors[i] = static_cast<std::uint16_t>(byte(7 + 2 * i) | byte(8 + 2 * i) << 8);
    const std::size_t cells = static_cast<std::size_t>(dump.columns) * dump.rows;
    if (bytes.size() != 15 + 2 * cells) return std::nullopt;
    for (std::size_t i = 0; i < cells; ++i)
        dump.cells.push_back({byte(15 + 2 * i), byte(16 + 2 * i)});
    return dump;
}

// UTF-8 as code page 850, as a DOS user's file holds it.
std::string code_page_850(std::string_view text) {
    std::string out;
    utf8::Decoder decoder;
    for (const char unit : text) {
        const auto byte = static_cast<std::uint8_t>(unit);
        if (byte < 0x80) {
            out += unit;
        } else if (decoder.feed(byte) == utf8::Decoder::Step::character) {
            out += static_cast<char>(cp850::from_unicode(decoder.code_point()).value());
        }
    }
    return out;
}

// The cells where the dump and the model's screen differ, and the cursor.
std::string differences(const Dump& dump, const console::Screen& model) {
    std::ostringstream faults;
    if (dump.columns != model.width() || dump.rows != model.height()) {
        faults << "size " << dump.columns << " x " << dump.rows << ", the model's " << model.width()
               << " x " << model.height();
        return faults.str();
    }
    int shown = 0;
    for (int row = 1; row <= dump.rows; ++row)
        for (int column = 1; column <= dump.columns; ++column) {
            const console::Cell& got = dump.at(column, row);
            const console::Cell& expected = model.at({column, row});
            if (got == expected || ++shown > 12) continue;
            faults << "(" << column << ", " << row << "): " << std::hex << int{got.character} << "/"
                   << int{got.attribute} << ", the model's " << int{expected.character} << "/"
                   << int{expected.attribute} << std::dec << "; ";
        }
    if (!(dump.cursor == model.cursor()))
        faults << "cursor (" << dump.cursor.column << ", " << dump.cursor.row << "), the model's ("
               << model.cursor().column << ", " << model.cursor().row << ")";
    return faults.str();
}

enum class From : std::uint8_t { file, nul };

struct DosCase {
    const char* name;
    int columns;
    int rows;
    unsigned attribute;  // every cell's at the start, the one under the cursor included
    // The keys as a terminal sends them, in pieces a pause apart; in the
    // file, one after the other in code page 850.
    std::vector<std::string> keys;
    From from = From::file;
};

void PrintTo(const DosCase& c, std::ostream* out) {
    *out << c.name;
}

std::string long_word(std::size_t size) {
    return std::string(size, 'a');
}

const std::vector<DosCase> cases = {
    {"Layout", 80, 25, 0x07, {"abacate\r"}},
    {"ColouredBackground", 80, 25, 0x1E, {"abacate\r"}},
    {"Capitals", 80, 25, 0x07, {"ABACATE\r"}},
    {"CedillaAndAcute", 80, 25, 0x07, {"açúcar\r"}},
    {"Tilde", 80, 25, 0x07, {"açafrão\r"}},
    {"WrappedAnswer", 80, 25, 0x07, {"abrir\r"}},
    {"CrossReference", 80, 25, 0x07, {"aeroplano\r"}},
    {"Backspace", 80, 25, 0x07, {"abacatx\be\r"}},
    {"NotFound", 80, 25, 0x07, {"sonho\r"}},
    {"LongWord", 80, 25, 0x07, {"abcdefghijklmnopqrstuvwxyz\r"}},
    {"BlanksBeforeTheWord", 80, 25, 0x07, {" \t\r\nabacate "}},
    {"WordWithABlank", 80, 25, 0x07, {"arma branca\r"}},
    {"ControlKeysInTheWord",
     80,
     25,
     0x07,
     {"ab\x03\x1a"
      "cd\r"}},
    // An Escape byte in a file is the Escape key: what follows it is typing.
    {"EscapeAlone", 80, 25, 0x07, {"ab\x1b", "[Dcate\r"}},
    {"EndOfFileWithNoEnter", 80, 25, 0x07, {"abacate"}},
    // DOSBox's NUL gives a zero byte on every read (DOS's, the end of the
    // file): the word's input bound ends it.
    {"Nul", 80, 25, 0x07, {std::string(std::size_t{2} * 1024, '\0')}, From::nul},
    {"SeventyKilobytesWithNoBlank", 80, 25, 0x07, {long_word(std::size_t{70} * 1024)}},
    {"FortyColumns", 40, 25, 0x07, {"abrir\r"}},
    {"FiftyRows", 80, 50, 0x07, {"abrir\r"}},
};

std::string hex(unsigned value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

std::string number(std::size_t i) {
    std::string digits = std::to_string(i);
    return std::string(2 - digits.size(), '0') + digits;
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A DOSBox of its own, without a window or sound, running T.BAT in `folder`
// and ending with it; false when it did not end within the deadline.
bool run_dosbox(const fs::path& folder, const std::string& display_variables, int seconds) {
    std::ostringstream conf;
    conf << "[sdl]\nfullscreen=false\n[dosbox]\nmachine=svga_s3\nmemsize=4\n"
         << "[cpu]\ncore=normal\ncycles=max\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n"
         << "[dos]\nkeyboardlayout=none\n[autoexec]\nmount c \"" << folder.string()
         << "\"\nc:\ncall T.BAT\nexit\n";
    write_file(folder / "dosbox.conf", conf.str());
    const std::string command = display_variables + " SDL_AUDIODRIVER=dummy timeout " +
                                std::to_string(seconds) + " dosbox -conf '" +
                                (folder / "dosbox.conf").string() + "' -exit >'" +
                                (folder / "dosbox.log").string() + "' 2>&1";
    return std::system(command.c_str()) == 0 && fs::exists(folder / "DONE.TXT");
}

void copy_programs(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* program : {"QUIRAVEL.COM", "DUMP.COM", "SCREEN.COM"})
        fs::copy_file(dos_build / program, folder / program);
}

// The batch of every case, run once for the suite.
class DosBox : public testing::TestWithParam<DosCase> {
  protected:
    static void SetUpTestSuite() {
        const fs::path folder = work / "cases";
        copy_programs(folder);
        std::ostringstream batch;
        batch << "@echo off\r\nDUMP > FOUND.DMP\r\n";
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const DosCase& c = cases[i];
            const std::string n = number(i);
            std::string keys;
            for (const std::string& piece : c.keys) keys += code_page_850(piece);
            write_file(folder / ("K" + n + ".KEY"), keys);
            const std::string input = c.from == From::nul ? "NUL" : "K" + n + ".KEY";
            batch << "SCREEN " << c.columns << " " << c.rows << " " << hex(c.attribute) << "\r\n"
                  << "QUIRAVEL < " << input << " > O" << n
                  << ".TXT\r\n"
                  // The shell makes the file before it weighs the status: empty for 0.
                  << "if errorlevel 1 echo 1 > S" << n << ".TXT\r\n"
                  << "DUMP > D" << n << ".DMP\r\n";
        }
        // The modes the program cannot draw: text modes wider or taller than
        // its screen, and a graphics mode.
        for (const auto& [name, mode] :
             {std::pair{"WIDE", "132 25"}, {"TALL", "80 60"}, {"GRAPH", "320 200"}})
            batch << "SCREEN " << mode << " 07\r\nQUIRAVEL < K00.KEY > O" << name << ".TXT\r\n"
                  << "if errorlevel 1 echo 1 > S" << name << ".TXT\r\nDUMP > D" << name
                  << ".DMP\r\n";
        batch << "SCREEN 80 25 07\r\necho done > DONE.TXT\r\n";
        write_file(folder / "T.BAT", batch.str());
        ran_ = run_dosbox(folder, "SDL_VIDEODRIVER=dummy", 120);
        found_ = read_dump(folder / "FOUND.DMP");
    }

    static fs::path file(const std::string& name) { return work / "cases" / name; }

    static inline bool ran_ = false;
    static inline std::optional<Dump> found_;
};

// The status as the batch saw it: 0, or 1 for 1 and above.
int status_in(const fs::path& path) {
    std::string text = contents(path);
    return text.find('1') != std::string::npos ? 1 : 0;
}

void expect_vectors_as_found(const Dump& dump, const Dump& found) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dump.vectors[i], found.vectors[i]) << "vector word " << i;
}

TEST_P(DosBox, ScreenIsTheModelsForTheSameKeys) {
    ASSERT_TRUE(ran_) << "DOSBox did not run the batch to its end: " << (work / "cases");
    ASSERT_TRUE(found_);
    const DosCase& c = GetParam();
    std::size_t index = 0;
    while (std::string_view(cases[index].name) != c.name) ++index;
    const std::string n = number(index);
    const std::optional<Dump> dump = read_dump(file("D" + n + ".DMP"));
    ASSERT_TRUE(dump) << "no screen dump D" << n << ".DMP";

    // The mode and its size as SCREEN.COM set them.
    EXPECT_EQ(dump->mode, c.columns == 40 ? 1 : 3);
    EXPECT_EQ(dump->columns, c.columns);
    EXPECT_EQ(dump->rows, c.rows);
    EXPECT_EQ(status_in(file("S" + n + ".TXT")), 0);
    EXPECT_TRUE(fs::exists(file("O" + n + ".TXT")));
    EXPECT_EQ(contents(file("O" + n + ".TXT")), "") << "written to standard output";
    expect_vectors_as_found(*dump, *found_);

    // The model: the same keys from a file, up to the edition's input bound.
    std::deque<played::Arrival> arrivals;
    std::size_t left = QUIRAVEL_DOS_WORD_INPUT_AT_MOST;
    for (const std::string& piece : c.keys) {
        arrivals.push_back(played::keys(piece.substr(0, left), arrivals.empty() ? 0 : 1000));
        left -= std::min(left, piece.size());
    }
    arrivals.push_back(played::end_of_input());
    played::Consultation model({c.columns, c.rows}, arrivals);
    model.platform.interactive_ = false;
    model.platform.starting_attribute_ = static_cast<console::Attribute>(c.attribute);
    ASSERT_EQ(model.run(), 0);
    EXPECT_EQ(differences(*dump, model.screen()), "");
}

INSTANTIATE_TEST_SUITE_P(Consultation, DosBox, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<DosCase>& info) {
                             return std::string(info.param.name);
                         });

// The line on standard error, as DOS shows it: in code page 850.
std::string failure_line() {
    char line[160];
    const std::size_t size = console::failure_line(line, console::failure::not_text_mode, "");
    return code_page_850({line, size});
}

// A text mode past the screen's bound: the mode and every cell as they
// were, but the line on standard error from row 1 on, wrapped where the
// columns end, and the cursor under it.
void expect_left_with_the_line(const std::string& name, int columns, int rows) {
    const std::optional<Dump> dump = read_dump(work / "cases" / ("D" + name + ".DMP"));
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->columns, columns);
    EXPECT_EQ(dump->rows, rows);
    EXPECT_EQ(status_in(work / "cases" / ("S" + name + ".TXT")), 1);
    EXPECT_EQ(contents(work / "cases" / ("O" + name + ".TXT")), "");
    const std::string line = failure_line();
    int wrong = 0;
    for (int row = 1; row <= dump->rows; ++row)
        for (int column = 1; column <= dump->columns; ++column) {
            const auto i = static_cast<std::size_t>((row - 1) * columns + column - 1);
            const char expected = i < line.size() ? line[i] : ' ';
            if (dump->at(column, row) == console::Cell{static_cast<std::uint8_t>(expected), 0x07})
                continue;
            if (++wrong <= 8) ADD_FAILURE() << "(" << column << ", " << row << ")";
        }
    EXPECT_EQ(wrong, 0);
    const int line_rows = static_cast<int>((line.size() + columns - 1) / columns);
    EXPECT_EQ(dump->cursor, (console::Position{1, line_rows + 1}));
}

TEST_F(DosBox, ATextModeWiderThanItsScreenIsLeftAsItIsWithOneLineAndStatus1) {
    ASSERT_TRUE(ran_) << "DOSBox did not run the batch to its end: " << (work / "cases");
    expect_left_with_the_line("WIDE", 132, 25);
    expect_vectors_as_found(*read_dump(file("DWIDE.DMP")), *found_);
}

TEST_F(DosBox, ATextModeTallerThanItsScreenIsLeftAsItIsWithOneLineAndStatus1) {
    ASSERT_TRUE(ran_) << "DOSBox did not run the batch to its end: " << (work / "cases");
    expect_left_with_the_line("TALL", 80, 60);
}

TEST_F(DosBox, AGraphicsModeIsLeftAsItIsWithStatus1) {
    ASSERT_TRUE(ran_) << "DOSBox did not run the batch to its end: " << (work / "cases");
    const std::optional<Dump> dump = read_dump(file("DGRAPH.DMP"));
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->mode, 0x13);
    EXPECT_EQ(status_in(file("SGRAPH.TXT")), 1);
    EXPECT_EQ(contents(file("OGRAPH.TXT")), "");
    expect_vectors_as_found(*dump, *found_);
}

// The keys typed at DOSBox's window (letters, Ctrl-C, Ctrl-Break, Backspace,
// an arrow, Escape and the keys of an arrow's sequence right after it,
// Enter) reach the program through the BIOS, as a DOS user's do.
TEST(DosKeyboard, KeysTypedAtTheKeyboardAreTheModelsKeys) {
    const fs::path folder = work / "keyboard";
    copy_programs(folder);
    write_file(folder / "T.BAT",
               "@echo off\r\nDUMP > FOUND.DMP\r\nSCREEN 80 25 07\r\necho x > READY.TXT\r\n"
               "QUIRAVEL > OUT.TXT\r\nif errorlevel 1 echo 1 > S.TXT\r\nDUMP > K.DMP\r\n"
               "echo done > DONE.TXT\r\n");
    // A display of its own, for DOSBox's window to take the keys: Xvfb
    // picks a free number and writes it once it takes clients.
    const std::string xvfb = "Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>'" +
                             (folder / "xvfb.display").string() + "' >'" +
                             (folder / "xvfb.log").string() + "' 2>&1 & echo $! >'" +
                             (folder / "xvfb.pid").string() + "'";
    ASSERT_EQ(std::system(xvfb.c_str()), 0);
    std::string display;
    for (int i = 0; i < 200 && display.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string number = contents(folder / "xvfb.display");
        const std::size_t end = number.find('\n');
        if (end == std::string::npos) continue;
        display = ":";
        display += number.substr(0, end);
    }
    // It may give its number before a client gets through: one does first.
    // (-noreset: the server would reset as that client leaves, and refuse
    // DOSBox meanwhile.)
    const std::string probe = "DISPLAY=" + display + " xdotool getdisplaygeometry >/dev/null 2>&1";
    bool taking_clients = false;
    for (int i = 0; i < 100 && !display.empty() && !taking_clients; ++i) {
        taking_clients = std::system(probe.c_str()) == 0;
        if (!taking_clients) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string stop = "kill $(cat '" + (folder / "xvfb.pid").string() + "')";
    if (!taking_clients) {
        [[maybe_unused]] const int ignored = std::system(stop.c_str());
        FAIL() << "Xvfb did not start: " << (folder / "xvfb.log");
    }
    const std::string environment = "DISPLAY=" + display;
    std::string typed;  // what the typist did, for a failure's message
    std::thread typist([&] {
        // Once the batch is about to start the program, the keys go to the
        // BIOS's buffer, whether the program reads them yet or not.
        const auto until = [](int seconds) {
            return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        };
        const auto ready = until(30);
        while (!fs::exists(folder / "READY.TXT") && std::chrono::steady_clock::now() < ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Keys sent before the window has the focus are lost: typed again
        // when the program has not ended a while after (had some of them
        // reached it, the screen would show them twice, and fail).
        const std::string keys =
            environment +
            " timeout 20 sh -c 'w=$(xdotool search --sync --name DOSBox | head -n 1) "
            "&& xdotool windowfocus \"$w\" && sleep 0.3 && "
            "xdotool key --delay 60 a b c ctrl+c ctrl+Pause BackSpace Left d && "
            "xdotool key --delay 0 Escape bracketleft A && xdotool key Return' >>'" +
            (folder / "xdotool.log").string() + "' 2>&1";
        for (int attempt = 1; attempt <= 2; ++attempt) {
            typed += " typed (status " + std::to_string(std::system(keys.c_str())) + ")";
            const auto done = until(10);
            while (!fs::exists(folder / "DONE.TXT") && std::chrono::steady_clock::now() < done)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (fs::exists(folder / "DONE.TXT")) break;
        }
    });
    const bool ran = run_dosbox(folder, environment, 60);
    typist.join();
    [[maybe_unused]] const int ignored = std::system(stop.c_str());
    ASSERT_TRUE(ran) << "DOSBox did not run the batch to its end: " << folder << ";" << typed
                     << "\nDOSBox: " << contents(folder / "dosbox.log")
                     << "\nxdotool: " << contents(folder / "xdotool.log");

    const std::optional<Dump> dump = read_dump(folder / "K.DMP");
    const std::optional<Dump> found = read_dump(folder / "FOUND.DMP");
    ASSERT_TRUE(dump && found);
    EXPECT_EQ(status_in(folder / "S.TXT"), 0);
    EXPECT_EQ(contents(folder / "OUT.TXT"), "");
    expect_vectors_as_found(*dump, *found);
    // Ctrl-Break leaves nothing in the word; the arrow is a sequence the
    // model drops.
    // The Escape key stands alone, whatever comes right after it.
    played::Consultation model(
        {80, 25}, {played::keys("abc\x03\x08\x1b[Dd\x1b"), played::keys("[A\r", 1000)});
    ASSERT_EQ(model.run(), 0);
    EXPECT_EQ(differences(*dump, model.screen()), "");
}

}  // namespace
