// The start of a .COM program: DOS loads it at offset 100h of one segment
// that CS, DS, ES and SS all name, SP at the segment's top. The code the
// compiler makes addresses through 32-bit registers, so the upper half of
// ESP is cleared before anything is pushed; then the bss is zeroed, the
// constructors run, main is called and its int becomes the exit status.
//
// Built with QUIRAVEL_STACK_MARK (the benchmark's build only), the stack's
// free room is first filled with a pattern; after main returns, the number
// of bytes that main's deepest call overwrote is written in decimal to
// standard output, before the program ends.
        .code16
        .section .start, "ax"
        .globl _start
_start:
        cld
        movzwl  %sp, %esp
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
#ifdef QUIRAVEL_STACK_MARK
        // DI is at __bss_end: the pattern up to a little below SP.
        movw    %sp, %cx
        subw    $16, %cx
        subw    %di, %cx
        movb    $0x5a, %al
        rep stosb
#endif
        movw    $__init_array_start, %si
1:      cmpw    $__init_array_end, %si
        jae     2f
        calll   *(%si)
        addw    $4, %si
        jmp     1b
2:      calll   main
#ifdef QUIRAVEL_STACK_MARK
        movw    %ax, %bp
        movw    $__bss_end, %di
        movw    %sp, %cx
        subw    %di, %cx
        movb    $0x5a, %al
        repe scasb
        // DI is one past the first byte that is not the pattern.
        movw    %sp, %ax
        subw    %di, %ax
        addw    $1, %ax
        // In decimal, backwards into the bss (no longer needed).
        movw    $__bss_start + 8, %di
        movb    $10, %es:(%di)
        movw    $10, %bx
3:      xorw    %dx, %dx
        divw    %bx
        addb    $'0', %dl
        decw    %di
        movb    %dl, (%di)
        testw   %ax, %ax
        jnz     3b
        movw    %di, %dx
        movw    $__bss_start + 9, %cx
        subw    %di, %cx
        movw    $1, %bx
        movb    $0x40, %ah
        int     $0x21
        movw    %bp, %ax
#endif
        movb    $0x4c, %ah
        int     $0x21

// What Ctrl-Break (int 1Bh) and DOS's Ctrl-C (int 23h) run while the
// program has them: nothing, and DOS goes on with the call it was in.
        .globl  quiravel_ignore_break
quiravel_ignore_break:
        iret

// No executable stack is asked for.
        .section .note.GNU-stack, "", @progbits
