// The PC's keys as the model's key decoder takes them: what int 16h gives
// for a key, turned into a terminal's bytes, must come out of the decoder as
// the code page 850 byte the key types, or as nothing for a key that types
// none.

#include "console/dos/keys.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/model/key_decoder.hpp"

namespace {

using console::dos::from_character;
using console::dos::from_keyboard;
using console::dos::KeyBytes;

std::string bytes_of(const KeyBytes& key) {
    return {reinterpret_cast<const char*>(key.bytes), key.size};
}

// What the model stores for the key: every byte fed, then the silence that
// ends a held Escape.
std::vector<std::uint8_t> decoded(const KeyBytes& key) {
    console::KeyDecoder decoder;
    std::vector<std::uint8_t> stored;
    for (std::size_t i = 0; i < key.size; ++i)
        for (const std::uint8_t byte : decoder.feed(key.bytes[i])) stored.push_back(byte);
    for (const std::uint8_t byte : decoder.silence()) stored.push_back(byte);
    return stored;
}

TEST(DosKeys, EveryCharacterOfTheCodePageReachesTheWordAsItsOwnByte) {
    // As typed (the scan code of some key) and as read from a file.
    for (unsigned character = 1; character <= 0xFF; ++character) {
        const auto byte = static_cast<std::uint8_t>(character);
        SCOPED_TRACE(character);
        EXPECT_EQ(decoded(from_keyboard(static_cast<std::uint16_t>(0x1E00 | byte))),
                  std::vector<std::uint8_t>{byte});
        EXPECT_EQ(decoded(from_character(byte)), std::vector<std::uint8_t>{byte});
    }
}

struct Typed {
    const char* name;
    std::uint16_t key;  // int 16h's AX
    std::string bytes;  // what a terminal sends for the same key
    bool escape_key = false;
};

void PrintTo(const Typed& typed, std::ostream* out) {
    *out << typed.name;
}

class DosKeysTyped : public testing::TestWithParam<Typed> {};

TEST_P(DosKeysTyped, AsATerminalSendsThem) {
    const KeyBytes key = from_keyboard(GetParam().key);
    EXPECT_EQ(bytes_of(key), GetParam().bytes);
    EXPECT_EQ(key.escape_key, GetParam().escape_key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DosKeysTyped,
    testing::Values(Typed{"a", 0x1E61, "a"}, Typed{"A", 0x1E41, "A"},
                    // Code page 850's accents as their UTF-8.
                    Typed{"c_cedilla", 0x2787, "\xc3\xa7"}, Typed{"a_tilde", 0x28C6, "\xc3\xa3"},
                    Typed{"u_acute", 0x16A3, "\xc3\xba"}, Typed{"A_acute", 0x1EB5, "\xc3\x81"},
                    // Character E0h typed by its code (Alt and the numeric pad): O acute.
                    Typed{"O_acute_by_code", 0x00E0, "\xc3\x93"},
                    // Control keys are characters of the word.
                    Typed{"ctrl_c", 0x2E03, "\x03"}, Typed{"backspace", 0x0E08, "\x08"},
                    Typed{"enter", 0x1C0D, "\r"}, Typed{"tab", 0x0F09, "\t"},
                    Typed{"escape", 0x011B, "\x1b", true},
                    // Extended keys: the sequences of an xterm.
                    Typed{"up", 0x4800, "\x1b[A"}, Typed{"left", 0x4B00, "\x1b[D"},
                    Typed{"grey_right", 0x4DE0, "\x1b[C"}, Typed{"delete", 0x5300, "\x1b[3~"},
                    Typed{"f1", 0x3B00, "\x1bOP"}, Typed{"f12", 0x8600, "\x1b[24~"},
                    Typed{"ctrl_left", 0x7300, "\x1b[1;5D"},
                    // Extended keys no sequence stands for give nothing.
                    Typed{"alt_a", 0x1E00, ""}, Typed{"ctrl_break", 0x0000, ""}),
    [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

TEST(DosKeys, NoExtendedKeyTypesACharacter) {
    // Every scan code with character 0 (and the grey keys' E0h): the decoder
    // stores nothing, and is left ready for the next key.
    for (unsigned scan_code = 0; scan_code <= 0xFF; ++scan_code) {
        SCOPED_TRACE(scan_code);
        for (const std::uint16_t character : {0x00, 0xE0}) {
            const KeyBytes key =
                from_keyboard(static_cast<std::uint16_t>(scan_code << 8 | character));
            if (character == 0xE0 && key.size > 0 && key.bytes[0] != 0x1B) continue;  // Ó
            console::KeyDecoder decoder;
            for (std::size_t i = 0; i < key.size; ++i)
                EXPECT_EQ(decoder.feed(key.bytes[i]).count, 0);
            EXPECT_FALSE(decoder.awaits_silence());
            EXPECT_EQ(decoder.feed('a').count, 1);
        }
    }
}

}  // namespace
