// The console's key events as the bytes the key decoder takes, and the keys
// the word then receives: what a Windows console sends for each kind of key,
// as its documentation describes the events. Under wine on a pseudo-terminal
// the events come from the terminal's bytes, so Ctrl-C (a signal there) and
// keys typed by their code are seen only here; the Escape key standing alone
// in the console's wait, in console_test.cpp.

#include "console/windows/key_events.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/model/key_decoder.hpp"

namespace {

using console::windows::KeyBytes;
using console::windows::KeyTranslator;

// One console input event. A character of 0 means the key yields none, so the translator has only
// the virtual key to go by; control may be left out when no modifier is held.
struct Event {
    bool down;
    WORD virtual_key;
    wchar_t character;
    DWORD control = 0;
};

// Value-initialised, so the fields not set here, such as the scan code, are zero. The repeat count
// is 1: one record stands for one press or release.
KEY_EVENT_RECORD record(const Event& event) {
    KEY_EVENT_RECORD out{};
    out.bKeyDown = event.down ? TRUE : FALSE;
    out.wRepeatCount = 1;
    out.wVirtualKeyCode = event.virtual_key;
    out.uChar.UnicodeChar = event.character;
    out.dwControlKeyState = event.control;
    return out;
}

// Bytes and keys are compared apart, so a failure tells the translator's step from the decoder's:
// U+00E1 must first become C3 A1, then the single key A0.
struct TranslationCase {
    const char* name;
    std::vector<Event> events;
    std::string bytes;  // what the decoder is given
    std::string keys;   // what the word receives: code page 850
    bool escape_key = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of a dump
// of the struct.
void PrintTo(const TranslationCase& c, std::ostream* out) {
    *out << c.name;
}

class Translation : public testing::TestWithParam<TranslationCase> {};

// One translator and one decoder serve the whole case, because state crosses events: a surrogate
// pair takes two of them, and an Alt code comes only with the release of Alt.
TEST_P(Translation, GivesTheDecoderATerminalsBytes) {
    KeyTranslator translator;
    console::KeyDecoder decoder;
    std::string bytes;
    std::string keys;
    bool escape_key = false;
    for (const Event& event : GetParam().events) {
        const KeyBytes got = translator.translate(record(event));
        // Overwritten by each event, so the check below sees the flag of the last one only.
        escape_key = got.escape_key;
        for (std::size_t i = 0; i < got.size; ++i) {
            bytes += static_cast<char>(got.bytes[i]);
            // A byte may yield no key yet: the left arrow adds the three bytes ESC [ D and nothing
            // to keys.
            for (const std::uint8_t key : decoder.feed(got.bytes[i]))
                keys += static_cast<char>(key);
        }
    }
    // Needed for a lone ESC: it could still open a sequence, so feed gives nothing for it and the
    // key comes out only here.
    for (const std::uint8_t key : decoder.finish()) keys += static_cast<char>(key);
    EXPECT_EQ(bytes, GetParam().bytes);
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(escape_key, GetParam().escape_key);
}

constexpr DWORD shift = SHIFT_PRESSED;
constexpr DWORD control = LEFT_CTRL_PRESSED;
// Windows reports AltGr as right Alt with left Ctrl, so the Ctrl bit alone must not turn the '/'
// of that case into a control character.
constexpr DWORD altgr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

// The halves D83D and DE00 join as 0x10000 + (0x3D << 10) + 0x200 = U+1F600, in UTF-8 F0 9F 98 80.
// A half without its partner becomes U+FFFD, EF BF BD, and a first half must not swallow the
// letter after it. Code page 850 has neither character, hence "?". The last literal is split in
// two because "\xBDa" would read the a as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Console, Translation,
    testing::Values(
        TranslationCase{
            "letter_pressed_and_released", {{true, 'A', L'a'}, {false, 'A', L'a'}}, "a", "a"},
        TranslationCase{
            "capital_with_shift", {{true, VK_SHIFT, 0, shift}, {true, 'A', L'A', shift}}, "A", "A"},
        TranslationCase{"accented_letter", {{true, 'A', L'\u00e1'}}, "\xC3\xA1", "\xA0"},
        TranslationCase{"accented_capital", {{true, 'A', L'\u00c1', shift}}, "\xC3\x81", "\xB5"},
        TranslationCase{"character_from_altgr", {{true, 'Q', L'/', altgr}}, "/", "/"},
        TranslationCase{"ctrl_c_is_a_character", {{true, 'C', L'\x03', control}}, "\x03", "\x03"},
        TranslationCase{"backspace", {{true, VK_BACK, L'\b'}}, "\b", "\b"},
        TranslationCase{"enter", {{true, VK_RETURN, L'\r'}}, "\r", "\r"},
        TranslationCase{
            "arrows_vanish",
            {{true, VK_LEFT, 0}, {true, VK_UP, 0}, {true, VK_RIGHT, 0}, {true, VK_DOWN, 0}},
            "\x1b[D\x1b[A\x1b[C\x1b[B",
            ""},
        TranslationCase{"editing_and_function_keys_vanish",
                        {{true, VK_HOME, 0},
                         {true, VK_DELETE, 0},
                         {true, VK_NEXT, 0},
                         {true, VK_F1, 0},
                         {true, VK_F12, 0}},
                        "\x1b[H\x1b[3~\x1b[6~\x1bOP\x1b[24~",
                        ""},
        TranslationCase{
            "modifiers_alone_type_nothing",
            {{true, VK_SHIFT, 0, shift}, {true, VK_CONTROL, 0, control}, {true, VK_CAPITAL, 0}},
            "",
            ""},
        TranslationCase{"escape_key_is_told", {{true, VK_ESCAPE, L'\x1b'}}, "\x1b", "\x1b", true},
        TranslationCase{"code_typed_with_alt_comes_with_its_release",
                        {{true, VK_MENU, 0, LEFT_ALT_PRESSED},
                         {true, VK_NUMPAD1, 0, LEFT_ALT_PRESSED},
                         {false, VK_NUMPAD1, 0, LEFT_ALT_PRESSED},
                         {false, VK_MENU, L'\u00e7'}},
                        "\xC3\xA7",
                        "\x87"},
        TranslationCase{"release_of_other_keys_types_nothing", {{false, VK_RETURN, L'\r'}}, "", ""},
        TranslationCase{"character_in_two_halves",
                        {{true, 0, L'\xD83D'}, {true, 0, L'\xDE00'}},
                        "\xF0\x9F\x98\x80",
                        "?"},
        TranslationCase{"second_half_alone", {{true, 0, L'\xDE00'}}, "\xEF\xBF\xBD", "?"},
        TranslationCase{"first_half_alone_then_a_letter",
                        {{true, 0, L'\xD83D'}, {true, 'A', L'a'}},
                        "\xEF\xBF\xBD"
                        "a",
                        "?a"}));

}  // namespace
