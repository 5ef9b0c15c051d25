// SCREEN.COM, run in DOSBox before a case: sets the text mode that its
// command line names, and paints every cell blank in an attribute, so that
// the program under test starts on a known screen with a known cell under
// the cursor, at (1, 1).
//   SCREEN 80 25 07      80 x 25 (mode 3), grey on black
//   SCREEN 40 25 1E      40 x 25 (mode 1), yellow on blue
//   SCREEN 80 50 07      80 x 50 (mode 3, the 8 x 8 font)
//   SCREEN 80 60 07      mode 3 with 60 rows in the BIOS's data, as a
//                        utility that reprograms the VGA for 80 x 60 leaves it
//   SCREEN 132 25 07     132 x 25 (mode 55h of S3 cards)
//   SCREEN 320 200 07    320 x 200 in 256 colours (mode 13h): no text mode

#include <cstdint>

#include "console/dos/pc.hpp"

namespace pc = console::dos::pc;

namespace {

// The command line's numbers, decimal but for the last, which is hex.
int numbers[3];

void read_command_line() {
    // The program segment prefix: the line's size at 80h, the line from 81h.
    const std::uint16_t prefix = pc::own_segment();
    const int size = pc::peek_byte(prefix, 0x80);
    int count = 0;
    bool in_number = false;
    for (int i = 0; i < size && count < 3; ++i) {
        const std::uint8_t byte = pc::peek_byte(prefix, static_cast<std::uint16_t>(0x81 + i));
        int digit = -1;
        if (byte >= '0' && byte <= '9') digit = byte - '0';
        if (count == 2 && byte >= 'A' && byte <= 'F') digit = byte - 'A' + 10;
        if (count == 2 && byte >= 'a' && byte <= 'f') digit = byte - 'a' + 10;
        if (digit < 0) {
            if (in_number) ++count;
            in_number = false;
            continue;
        }
        numbers[count] = numbers[count] * (count == 2 ? 16 : 10) + digit;
        in_number = true;
    }
}

void set_mode(std::uint16_t ax, std::uint16_t bx) {
    asm volatile("int $0x10" : "+a"(ax), "+b"(bx) : : "cc", "cx", "dx", "si", "di");
}

}  // namespace

int main() {
    read_command_line();
    const int columns = numbers[0];
    const int rows = numbers[1];
    if (columns == 40) {
        set_mode(0x0001, 0);
    } else if (columns == 132) {
        set_mode(0x0055, 0);
    } else if (columns == 320) {
        set_mode(0x0013, 0);
        return 0;
    } else {
        set_mode(0x0003, 0);
        if (rows == 50) set_mode(0x1112, 0);  // the 8 x 8 font: 50 rows
        if (rows == 60) pc::poke_byte(pc::bios_data, pc::last_row_at, 59);
    }
    const pc::VideoState video = pc::video_state();
    const std::uint8_t last_row = pc::peek_byte(pc::bios_data, pc::last_row_at);
    const int shown_rows = last_row == 0 ? 25 : last_row + 1;
    static std::uint16_t row_cells[256];
    for (int i = 0; i < video.columns; ++i)
        row_cells[i] = static_cast<std::uint16_t>((numbers[2] << 8) | ' ');
    const std::uint16_t segment = pc::video_segment(video.mode);
    std::uint16_t offset = pc::peek_word(pc::bios_data, pc::page_start_at);
    for (int row = 0; row < shown_rows; ++row) {
        pc::copy_out(segment, offset, row_cells, video.columns);
        offset = static_cast<std::uint16_t>(offset + video.columns * 2);
    }
    pc::set_cursor(video.page, {0, 0});
    return 0;
}
