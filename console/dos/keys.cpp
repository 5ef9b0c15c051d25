#include "console/dos/keys.hpp"

#include "codepage/cp850.hpp"
#include "codepage/utf8.hpp"

namespace console::dos {

namespace {

struct Sequence {
    std::uint8_t scan_code;
    const char* bytes;
};

// The scan codes of the extended keys that type no character, with what an
// xterm sends for the same key: the arrows and the editing keys, alone and
// with Ctrl, and the function keys, alone and with Shift, Ctrl or Alt.
constexpr Sequence sequences[] = {
    {0x48, "\x1b[A"},     {0x50, "\x1b[B"},     {0x4D, "\x1b[C"},     {0x4B, "\x1b[D"},
    {0x47, "\x1b[H"},     {0x4F, "\x1b[F"},     {0x52, "\x1b[2~"},    {0x53, "\x1b[3~"},
    {0x49, "\x1b[5~"},    {0x51, "\x1b[6~"},    {0x8D, "\x1b[1;5A"},  {0x91, "\x1b[1;5B"},
    {0x74, "\x1b[1;5C"},  {0x73, "\x1b[1;5D"},  {0x77, "\x1b[1;5H"},  {0x75, "\x1b[1;5F"},
    {0x92, "\x1b[2;5~"},  {0x93, "\x1b[3;5~"},  {0x84, "\x1b[5;5~"},  {0x76, "\x1b[6;5~"},
    {0x3B, "\x1bOP"},     {0x3C, "\x1bOQ"},     {0x3D, "\x1bOR"},     {0x3E, "\x1bOS"},
    {0x3F, "\x1b[15~"},   {0x40, "\x1b[17~"},   {0x41, "\x1b[18~"},   {0x42, "\x1b[19~"},
    {0x43, "\x1b[20~"},   {0x44, "\x1b[21~"},   {0x85, "\x1b[23~"},   {0x86, "\x1b[24~"},
    {0x54, "\x1b[1;2P"},  {0x55, "\x1b[1;2Q"},  {0x56, "\x1b[1;2R"},  {0x57, "\x1b[1;2S"},
    {0x58, "\x1b[15;2~"}, {0x59, "\x1b[17;2~"}, {0x5A, "\x1b[18;2~"}, {0x5B, "\x1b[19;2~"},
    {0x5C, "\x1b[20;2~"}, {0x5D, "\x1b[21;2~"}, {0x87, "\x1b[23;2~"}, {0x88, "\x1b[24;2~"},
    {0x5E, "\x1b[1;5P"},  {0x5F, "\x1b[1;5Q"},  {0x60, "\x1b[1;5R"},  {0x61, "\x1b[1;5S"},
    {0x62, "\x1b[15;5~"}, {0x63, "\x1b[17;5~"}, {0x64, "\x1b[18;5~"}, {0x65, "\x1b[19;5~"},
    {0x66, "\x1b[20;5~"}, {0x67, "\x1b[21;5~"}, {0x89, "\x1b[23;5~"}, {0x8A, "\x1b[24;5~"},
    {0x68, "\x1b[1;3P"},  {0x69, "\x1b[1;3Q"},  {0x6A, "\x1b[1;3R"},  {0x6B, "\x1b[1;3S"},
    {0x6C, "\x1b[15;3~"}, {0x6D, "\x1b[17;3~"}, {0x6E, "\x1b[18;3~"}, {0x6F, "\x1b[19;3~"},
    {0x70, "\x1b[20;3~"}, {0x71, "\x1b[21;3~"}, {0x8B, "\x1b[23;3~"}, {0x8C, "\x1b[24;3~"},
};

// The grey arrow and editing keys of an enhanced keyboard, which some
// BIOSes give with character E0h where the others give 0.
bool grey_key(std::uint8_t scan_code) {
    return scan_code >= 0x47 && scan_code <= 0x53 && scan_code != 0x4A && scan_code != 0x4C &&
           scan_code != 0x4E;
}

}  // namespace

KeyBytes from_character(std::uint8_t character) {
    KeyBytes out{};
    if (character < 0x80) {
        out.bytes[out.size++] = character;
        out.escape_key = character == 0x1B;
        return out;
    }
    const utf8::Encoded encoded = cp850::glyph_utf8(character);
    for (std::size_t i = 0; i < encoded.size; ++i)
        out.bytes[out.size++] = static_cast<std::uint8_t>(encoded.bytes[i]);
    return out;
}

KeyBytes from_keyboard(std::uint16_t key) {
    const auto character = static_cast<std::uint8_t>(key & 0xFF);
    const auto scan_code = static_cast<std::uint8_t>(key >> 8);
    if (character != 0 && !(character == 0xE0 && grey_key(scan_code)))
        return from_character(character);
    KeyBytes out{};
    for (const Sequence& sequence : sequences) {
        if (sequence.scan_code != scan_code) continue;
        for (const char* byte = sequence.bytes; *byte != '\0'; ++byte)
            out.bytes[out.size++] = static_cast<std::uint8_t>(*byte);
        break;
    }
    return out;
}

}  // namespace console::dos
