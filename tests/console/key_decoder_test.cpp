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
        DecodingCase{"a_letter_ends_any_sequence", "\x1b[11111111111111111111zq", "q"},
        // A silence ends a sequence that stopped short: it is dropped, and the
        // typing after it is typing.
        DecodingCase{"single_shift_cut_by_a_silence", "\x1bO|abacate", "abacate"},
        DecodingCase{"csi_cut_by_a_silence", "\x1b[|abacate", "abacate"},
        DecodingCase{"csi_parameters_cut_by_a_silence", "\x1b[1;|abacate", "abacate"},
        DecodingCase{"linux_console_key_cut_by_a_silence", "\x1b[[|abacate", "abacate"},
        DecodingCase{"silence_inside_a_character", "\xc3|\xa1", "\xa0"},
        // A parameter after ESC O belongs to the key, as after ESC [: Ctrl-F1
        // in several key tables.
        DecodingCase{"single_shift_with_a_parameter", "a\x1bO5Pb\x1bO1;2Qc", "abc"},
        // A paste's start mark cut by a silence is still a mark, not typing;
        // any other sequence cut there is dropped, and the typing after it kept.
        DecodingCase{"paste_start_mark_cut_by_a_silence", "\x1b[20|0~abacate", "abacate"},
        DecodingCase{"paste_start_mark_cut_then_typing", "\x1b[20|abacate", "abacate"},
        DecodingCase{"insert_key_cut_by_a_silence", "\x1b[2|~abacate", "~abacate"}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return std::string(info.param.name); });

struct HeldCase {
    const char* name;
    std::string bytes;
    bool awaits_silence;
};

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << c.name;
}

class Held : public testing::TestWithParam<HeldCase> {};

// The caller waits for the rest of a key's bytes only as long as the decoder
// asks: every incomplete escape sequence asks, so that none waits for typing
// to end it, and a cut character does not, so that it stays one character.
TEST_P(Held, AwaitsASilenceForEveryIncompleteSequence) {
    KeyDecoder decoder;
    for (const char byte : GetParam().bytes) decoder.feed(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(decoder.awaits_silence(), GetParam().awaits_silence);
}

INSTANTIATE_TEST_SUITE_P(
    Input, Held,
    testing::Values(HeldCase{"nothing", "", false}, HeldCase{"a_letter", "a", false},
                    HeldCase{"lone_escape", "\x1b", true}, HeldCase{"csi", "\x1b[", true},
                    HeldCase{"csi_with_parameters", "\x1b[1;", true},
                    HeldCase{"single_shift", "\x1bO", true},
                    HeldCase{"linux_console_function_key", "\x1b[[", true},
                    HeldCase{"whole_sequence", "\x1b[1;5A", false},
                    HeldCase{"cut_character", "\xc3", false}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

struct MarkCase {
    const char* name;
    std::string bytes;
    std::string marks;  // b for a begin mark, e for an end mark, one per mark seen
    std::string keys;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.name;
}

class PasteMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(PasteMarks, AreToldFromOtherKeysAndVanish) {
    KeyDecoder decoder;
    std::string marks;
    std::string keys;
    for (const char byte : GetParam().bytes) {
        const console::Keys got = decoder.feed(static_cast<std::uint8_t>(byte));
        if (got.paste == console::PasteMark::begins) marks += 'b';
        if (got.paste == console::PasteMark::ends) marks += 'e';
        for (const std::uint8_t key : got) keys += static_cast<char>(key);
    }
    EXPECT_EQ(marks, GetParam().marks);
    EXPECT_EQ(keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Input, PasteMarks,
    testing::Values(MarkCase{"a_paste", "\x1b[200~ab c\x1b[201~d", "be", "ab cd"},
                    MarkCase{"other_numbers", "\x1b[20~\x1b[2000~\x1b[1200~\x1b[2010~", "", ""},
                    MarkCase{"another_final_byte", "\x1b[200A\x1b[201z", "", ""},
                    MarkCase{"a_private_parameter", "\x1b[?200~\x1b[2;01~", "", ""},
                    MarkCase{"a_huge_number", "\x1b[99999999999999999999200~", "", ""}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

}  // namespace
