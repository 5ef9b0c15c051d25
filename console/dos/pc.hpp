#pragma once
// The PC's BIOS and DOS as this program calls them, one inline function per
// service, for 32-bit code run in real mode (g++ -m16). Nothing else in the
// program loads a segment register: the compiler takes DS = ES = SS as DOS
// starts a .COM, so a service that returns a segment in ES, or a copy that
// needs another segment, puts ES or DS back before the next C++ statement.
// Every offset handed over is within the program's segment, below 64 KiB.

#include <cstdint>

namespace console::dos::pc {

inline std::uint16_t offset_of(const void* pointer) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// --- The BIOS data area, at segment 40h -------------------------------------

inline constexpr std::uint16_t bios_data = 0x40;
inline constexpr std::uint16_t columns_at = 0x4A;  // word: columns of the mode
inline constexpr std::uint16_t page_start_at =
    0x4E;                                        // word: the active page's offset in video memory
inline constexpr std::uint16_t ticks_at = 0x6C;  // dword: timer ticks since midnight
inline constexpr std::uint16_t last_row_at = 0x84;  // byte: rows - 1 (EGA and later; 0 before)

inline std::uint8_t peek_byte(std::uint16_t segment, std::uint16_t offset) {
    std::uint8_t value;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:(%2), %0" : "=q"(value) : "r"(segment), "b"(offset));
    return value;
}
inline void poke_byte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
    asm volatile("movw %0, %%fs\n\tmovb %2, %%fs:(%1)"
                 :
                 : "r"(segment), "b"(offset), "q"(value)
                 : "memory");
}
inline std::uint16_t peek_word(std::uint16_t segment, std::uint16_t offset) {
    std::uint16_t value;
    asm volatile("movw %1, %%fs\n\tmovw %%fs:(%2), %0" : "=r"(value) : "r"(segment), "b"(offset));
    return value;
}
inline std::uint32_t peek_dword(std::uint16_t segment, std::uint16_t offset) {
    std::uint32_t value;
    // One read, so that the timer's interrupt cannot come between the halves.
    asm volatile("movw %1, %%fs\n\tmovl %%fs:(%2), %0" : "=r"(value) : "r"(segment), "b"(offset));
    return value;
}

// --- Video: int 10h and video memory ----------------------------------------

struct VideoState {
    std::uint8_t mode;
    std::uint8_t columns;
    std::uint8_t page;
};
inline VideoState video_state() {
    std::uint16_t ax = 0x0F00;
    std::uint16_t bx;
    asm volatile("int $0x10" : "+a"(ax), "=b"(bx) : : "cc");
    return {static_cast<std::uint8_t>(ax & 0x7F), static_cast<std::uint8_t>(ax >> 8),
            static_cast<std::uint8_t>(bx >> 8)};
}

// Row and column, from 0.
struct CursorAt {
    std::uint8_t row;
    std::uint8_t column;
};
inline CursorAt cursor(std::uint8_t page) {
    std::uint16_t ax = 0x0300;
    std::uint16_t cx;
    std::uint16_t dx;
    asm volatile("int $0x10"
                 : "+a"(ax), "=c"(cx), "=d"(dx)
                 : "b"(static_cast<std::uint16_t>(page << 8))
                 : "cc");
    return {static_cast<std::uint8_t>(dx >> 8), static_cast<std::uint8_t>(dx)};
}
inline void set_cursor(std::uint8_t page, CursorAt at) {
    std::uint16_t ax = 0x0200;
    asm volatile("int $0x10"
                 : "+a"(ax)
                 : "b"(static_cast<std::uint16_t>(page << 8)),
                   "d"(static_cast<std::uint16_t>((at.row << 8) | at.column))
                 : "cc");
}
// The character (low byte) and attribute (high byte) under the cursor.
inline std::uint16_t cell_under_cursor(std::uint8_t page) {
    std::uint16_t ax = 0x0800;
    asm volatile("int $0x10" : "+a"(ax) : "b"(static_cast<std::uint16_t>(page << 8)) : "cc");
    return ax;
}
// Mode 7 is the monochrome adapter's; every other text mode is the colour one's.
inline std::uint16_t video_segment(std::uint8_t mode) {
    return mode == 7 ? 0xB000 : 0xB800;
}

// `words` words from the program's memory to segment:offset.
inline void copy_out(std::uint16_t segment, std::uint16_t offset, const void* from,
                     std::uint16_t words) {
    std::uint16_t source = offset_of(from);
    asm volatile("pushw %%es\n\tmovw %3, %%es\n\trep movsw\n\tpopw %%es"
                 : "+D"(offset), "+S"(source), "+c"(words)
                 : "b"(segment)
                 : "memory");
}
// `words` words from segment:offset to the program's memory.
inline void copy_in(void* to, std::uint16_t segment, std::uint16_t offset, std::uint16_t words) {
    std::uint16_t target = offset_of(to);
    asm volatile("pushw %%ds\n\tmovw %3, %%ds\n\trep movsw\n\tpopw %%ds"
                 : "+D"(target), "+S"(offset), "+c"(words)
                 : "b"(segment)
                 : "memory");
}

// --- The keyboard: int 16h ------------------------------------------------------

inline bool key_ready() {
    std::uint16_t ax = 0x0100;
    std::uint8_t none;
    asm volatile("int $0x16\n\tsetz %1" : "+a"(ax), "=qm"(none) : : "cc");
    return none == 0;
}
// Scan code in the high byte, character in the low one; waits for a key.
inline std::uint16_t read_key() {
    std::uint16_t ax = 0x0000;
    asm volatile("int $0x16" : "+a"(ax) : : "cc");
    return ax;
}

// --- DOS: int 21h -------------------------------------------------------------

inline constexpr std::uint16_t standard_input = 0;
inline constexpr std::uint16_t standard_output = 1;
inline constexpr std::uint16_t standard_error = 2;

// A read (3Fh) or a write (40h) of `size` bytes at `buffer`: the bytes
// moved, or -1 on an error.
inline int transfer(std::uint8_t function, std::uint16_t handle, const void* buffer,
                    std::uint16_t size) {
    auto ax = static_cast<std::uint16_t>(function << 8);
    std::uint8_t failed;
    asm volatile("int $0x21\n\tsetc %1"
                 : "+a"(ax), "=qm"(failed)
                 : "b"(handle), "c"(size), "d"(offset_of(buffer))
                 : "cc", "memory");
    return failed != 0 ? -1 : static_cast<int>(ax);
}
inline int read(std::uint16_t handle, void* into, std::uint16_t size) {
    return transfer(0x3F, handle, into, size);
}
inline int write(std::uint16_t handle, const void* from, std::uint16_t size) {
    return transfer(0x40, handle, from, size);
}

// IOCTL 4400h: what a handle is. Bit 7 a device (not a file); on a device,
// bit 0 the console's input.
inline constexpr std::uint16_t is_device = 0x80;
inline constexpr std::uint16_t is_console_input = 0x01;
inline std::uint16_t device_information(std::uint16_t handle) {
    std::uint16_t ax = 0x4400;
    std::uint16_t dx;
    std::uint8_t failed;
    asm volatile("int $0x21\n\tsetc %1" : "+a"(ax), "=qm"(failed), "=d"(dx) : "b"(handle) : "cc");
    return failed != 0 ? 0 : dx;
}

struct Vector {
    std::uint16_t offset;
    std::uint16_t segment;
};
inline Vector interrupt_vector(std::uint8_t number) {
    std::uint16_t bx;
    std::uint16_t es;
    asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %1\n\tpopw %%es"
                 : "=b"(bx), "=c"(es)
                 : "a"(static_cast<std::uint16_t>(0x3500 | number))
                 : "cc");
    return {bx, es};
}
inline void set_interrupt_vector(std::uint8_t number, Vector to) {
    asm volatile("pushw %%ds\n\tmovw %%cx, %%ds\n\tint $0x21\n\tpopw %%ds"
                 :
                 : "a"(static_cast<std::uint16_t>(0x2500 | number)), "c"(to.segment), "d"(to.offset)
                 : "cc", "memory");
}
// The segment the program runs in.
inline std::uint16_t own_segment() {
    std::uint16_t cs;
    asm("movw %%cs, %0" : "=r"(cs));
    return cs;
}

}  // namespace console::dos::pc
