/* A .COM program: one segment, loaded at offset 100h after the program
   segment prefix; the file is the image from there to the end of the data,
   the bss follows it in memory and the stack comes down from the top. */
OUTPUT_FORMAT(elf32-i386)
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
    . = 0x100;
    .text : { KEEP(*(.start)) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : {
        . = ALIGN(4);
        __init_array_start = .;
        KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
        KEEP(*(.init_array .ctors))
        __init_array_end = .;
        *(.data.rel.ro .data.rel.ro.*)
        *(.data .data.*)
    }
    __image_end = .;
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        __bss_end = .;
    }
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.gnu.*) *(.fini_array*) *(.dtors*) }
}

/* The stack has the rest of the segment: at least 4 KiB. */
ASSERT(__bss_end <= 0x10000 - 4096, "the image leaves less than 4 KiB of its 64 KiB segment for the stack")
