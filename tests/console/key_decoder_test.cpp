#include "console/model/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::KeyDecoder;

// Feeds the bytes, with a silence where the input holds '|', and collects the keys.
std::string decode(const std::string& input, bool then_finish = true) {
    KeyDecoder decoder;
    std::string keys;
    auto collect = [&](const console::Keys& got) {
        for (std::uint8_t key : got) keys += static_cast<char>(key);
    };
    for (char byte : input) {
        if (byte == '|')
            collect(decoder.silence());
        else
            collect(decoder.feed(static_cast<std::uint8_t>(byte)));
    }
    if (then_finish) collect(decoder.finish());
    return keys;
}

struct DecodingCase {
    const char* name;
    std::string input;
    std::string keys;
};

void PrintTo(const DecodingCase& c, std::ostream* out) {
    *out << c.name;
}

class Decoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(Decoding, TurnsTerminalBytesIntoKeys) {
    EXPECT_EQ(decode(GetParam().input), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Input, Decoding,
    testing::Values(
        DecodingCase{"ascii_and_controls_pass", "aZ \r\x03\x7f", "aZ \r\x03\x7f"},
        DecodingCase{"utf8_to_code_page_850", "\xc3\xa1gua \xc3\x81 \xc3\xa7\xc3\xa3o",
                     "\xa0gua \xb5 \x87\xc6o"},
        DecodingCase{"character_the_code_page_lacks", "\xe2\x82\xac\xf0\x9f\x98\x80", "??"},
        DecodingCase{"screen_glyph_is_not_text", "\xe2\x99\xa5", "?"},
        DecodingCase{"stray_continuation", "a\x80z", "a?z"},
        DecodingCase{"cut_sequence_then_ascii", "\xc3z", "?z"},
        DecodingCase{"overlong_form", "\xc0\xaf\xe0\x80\xaf", "?????"},
        DecodingCase{"surrogate", "\xed\xa0\x80", "???"},
        // U+10FFFF is the last code point (and not in the code page); after
        // F4 a byte above 8F would go past it.
        DecodingCase{"last_code_point", "\xf4\x8f\xbf\xbf", "?"},
        DecodingCase{"past_the_last_code_point", "\xf4\x90\x80\x80", "????"},
        DecodingCase{"cut_at_end_of_input", "a\xe2\x82", "a?"},
        DecodingCase{"slow_character_is_waited_for", "\xc3|\xa1|gua", "\xa0gua"},
        DecodingCase{"arrow_keys", "a\x1b[A\x1b[Bb\x1bOCc", "abc"},
        DecodingCase{"editing_and_function_keys", "\x1b[3~\x1b[15;5~\x1b[1;2P\x1bOP", ""},
        DecodingCase{"linux_console_function_key", "\x1b[[Ax", "x"},
        // After a parameter, '[' is a final byte like any other.
        DecodingCase{"bracket_after_a_parameter_ends_the_sequence", "\x1b[1[x", "x"},
        DecodingCase{"lone_escape_after_silence", "a\x1b|b",
                     "a\x1b"
                     "b"},
        DecodingCase{"escape_at_end_of_input", "a\x1b", "a\x1b"},
        DecodingCase{"escape_then_a_letter", "\x1bx", "\x1bx"},
        DecodingCase{"two_escapes", "\x1b\x1b|", "\x1b\x1b"},
        DecodingCase{"sequence_broken_by_a_control", "\x1b[1\rz", "\rz"},
        DecodingCase{"a_letter_ends_any_sequence", "\x1b[11111111111111111111zq", "q"}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return std::string(info.param.name); });

TEST(KeyDecoder, OnlyALoneEscapeAwaitsASilence) {
    KeyDecoder decoder;
    EXPECT_FALSE(decoder.awaits_silence());
    decoder.feed(0x1B);
    EXPECT_TRUE(decoder.awaits_silence());
    decoder.feed('[');
    EXPECT_FALSE(decoder.awaits_silence());  // a key sequence waits for its end, not for a silence
    decoder.feed('A');
    decoder.feed(0xC3);
    EXPECT_FALSE(decoder.awaits_silence());        // the rest of a character comes when it comes
    EXPECT_EQ(decoder.feed(0xA9).bytes[0], 0x82);  // é
}

}  // namespace
