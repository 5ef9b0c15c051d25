// The code page 850 table beside one written by others: glibc's converter,
// which knows the code page as text, not as a screen.

#include "codepage/cp850.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// What glibc's iconv makes of one byte of code page 850, as a code point.
std::optional<char32_t> glibc_cp850(std::uint8_t byte) {
    const iconv_t converter = iconv_open("UTF-32BE", "CP850");
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;  // (iconv_t) -1
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* in_next = in;
    char* out_next = reinterpret_cast<char*>(out);
    std::size_t in_left = sizeof in;
    std::size_t out_left = sizeof out;
    const std::size_t done = iconv(converter, &in_next, &in_left, &out_next, &out_left);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || in_left != 0 || sizeof out - out_left != 4)
        return std::nullopt;
    return static_cast<char32_t>(out[0] << 24 | out[1] << 16 | out[2] << 8 | out[3]);
}

std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// glibc gives the control bytes (0x00 to 0x1F, 0x7F) as controls; the
// screen draws graphics for them, which no converter of text knows. Every
// other byte must be the same character both ways.
TEST(Cp850, EveryByteButTheControlsIsGlibcsCharacter) {
    ASSERT_TRUE(glibc_cp850('A')) << "glibc's iconv has no CP850 here";
    for (unsigned byte = 0x00; byte <= 0xFF; ++byte) {
        const std::optional<char32_t> theirs = glibc_cp850(static_cast<std::uint8_t>(byte));
        ASSERT_TRUE(theirs) << hex(byte);
        if (byte < 0x20 || byte == 0x7F) continue;
        EXPECT_EQ(cp850::glyph[byte], *theirs)
            << hex(byte) << ": the table has U+" << hex(cp850::glyph[byte]) << ", glibc U+"
            << hex(*theirs);
    }
}

// Text goes through the upper half both ways: each of its characters has
// exactly one byte.
TEST(Cp850, EachCharacterOfTheUpperHalfComesBackToItsByte) {
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
        EXPECT_EQ(cp850::from_unicode(cp850::glyph[byte]), byte) << hex(byte);
}

}  // namespace
