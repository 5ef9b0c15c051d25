// DUMP.COM, run in DOSBox after the program under test: what the screen
// holds, to standard output, for the tests to compare with the model's
// screen. In order, as bytes: "QD", the video mode, the columns, the rows,
// the cursor's row and column (from 0), the vectors of int 1Bh and int 23h
// (offset and segment, little-endian words), then every cell of the active
// page, row by row, character and attribute. It changes nothing on the screen.

#include <cstdint>

#include "console/dos/pc.hpp"

namespace pc = console::dos::pc;

int main() {
    const pc::VideoState video = pc::video_state();
    const std::uint8_t last_row = pc::peek_byte(pc::bios_data, pc::last_row_at);
    const std::uint8_t rows = last_row == 0 ? 25 : static_cast<std::uint8_t>(last_row + 1);
    const pc::CursorAt cursor = pc::cursor(video.page);
    const pc::Vector vectors[2] = {pc::interrupt_vector(0x1B), pc::interrupt_vector(0x23)};
    std::uint8_t header[15] = {'Q',  'D',        video.mode,   video.columns,
                               rows, cursor.row, cursor.column};
    for (int i = 0; i < 2; ++i) {
        header[7 + 4 * i] = static_cast<std::uint8_t>(vectors[i].offset);
        header[8 + 4 * i] = static_cast<std::uint8_t>(vectors[i].offset >> 8);
        header[9 + 4 * i] = static_cast<std::uint8_t>(vectors[i].segment);
        header[10 + 4 * i] = static_cast<std::uint8_t>(vectors[i].segment >> 8);
    }
    pc::write(pc::standard_output, header, sizeof header);
    // Its own choice of segment, not the program's: mode 7's memory is the
    // monochrome adapter's.
    const std::uint16_t segment = video.mode == 7 ? 0xB000 : 0xB800;
    std::uint16_t offset = pc::peek_word(pc::bios_data, pc::page_start_at);
    static std::uint16_t row_cells[256];
    for (int row = 0; row < rows; ++row) {
        pc::copy_in(row_cells, segment, offset, video.columns);
        pc::write(pc::standard_output, row_cells, static_cast<std::uint16_t>(video.columns * 2));
        offset = static_cast<std::uint16_t>(offset + video.columns * 2);
    }
    return 0;
}
