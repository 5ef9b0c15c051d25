#pragma once
// UTF-8, the encoding of the terminal and of the program's source texts:
// one decoder, fed a byte at a time, for typed keys and for the literals the
// compiler turns into code page 850, and the encoder of a code point.

#include <cstddef>
#include <cstdint>

namespace utf8 {

// Well-formed UTF-8 only: no overlong form, no surrogate, nothing above
// U+10FFFF. Each byte's range is narrowed as the character goes, so a byte is
// refused the moment it cannot belong to any character.
class Decoder {
  public:
    enum class Step {
        more,       // the byte was taken; the character needs more
        character,  // the byte completed `code_point()`
        bad_lead,   // the byte starts no character and was taken
        broken,     // the byte cannot continue the character held, which is
                    // dropped; the byte was not taken and may start another
    };

    constexpr Step feed(std::uint8_t byte) {
        if (left_ == 0) return start(byte);
        if (byte < lowest_next_ || byte > highest_next_) {
            left_ = 0;
            return Step::broken;
        }
        code_point_ = (code_point_ << 6) | (byte & 0x3Fu);
        lowest_next_ = 0x80;
        highest_next_ = 0xBF;
        return --left_ == 0 ? Step::character : Step::more;
    }

    // Some bytes of a character are held.
    constexpr bool pending() const { return left_ != 0; }
    // Forgets a character held, as when the input ends inside it.
    constexpr void reset() { left_ = 0; }
    constexpr char32_t code_point() const { return code_point_; }

  private:
    constexpr Step start(std::uint8_t lead) {
        lowest_next_ = 0x80;
        highest_next_ = 0xBF;
        if (lead < 0x80) {
            code_point_ = lead;
            return Step::character;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            code_point_ = lead & 0x1Fu;
            left_ = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code_point_ = lead & 0x0Fu;
            left_ = 2;
            if (lead == 0xE0) lowest_next_ = 0xA0;   // overlong below U+0800
            if (lead == 0xED) highest_next_ = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            code_point_ = lead & 0x07u;
            left_ = 3;
            if (lead == 0xF0) lowest_next_ = 0x90;   // overlong below U+10000
            if (lead == 0xF4) highest_next_ = 0x8F;  // above U+10FFFF
        } else {
            return Step::bad_lead;  // a stray continuation byte or a lead no UTF-8 uses
        }
        return Step::more;
    }

    char32_t code_point_ = 0;
    int left_ = 0;  // continuation bytes still to come
    std::uint8_t lowest_next_ = 0x80;
    std::uint8_t highest_next_ = 0xBF;
};

// The UTF-8 of a code point.
struct Encoded {
    char bytes[4];
    std::size_t size;
};

constexpr Encoded encode(char32_t c) {
    auto unit = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return {{unit(c), 0, 0, 0}, 1};
    if (c < 0x800) return {{unit(0xC0 | (c >> 6)), unit(0x80 | (c & 0x3F)), 0, 0}, 2};
    if (c < 0x10000)
        return {
            {unit(0xE0 | (c >> 12)), unit(0x80 | ((c >> 6) & 0x3F)), unit(0x80 | (c & 0x3F)), 0},
            3};
    return {{unit(0xF0 | (c >> 18)), unit(0x80 | ((c >> 12) & 0x3F)),
             unit(0x80 | ((c >> 6) & 0x3F)), unit(0x80 | (c & 0x3F))},
            4};
}

}  // namespace utf8
