# The DOS edition: QUIRAVEL.COM, built by the host's g++ as 32-bit code that
# runs in the real mode of a 386 or later (-m16: each instruction carries the
# prefixes that make it 32-bit there), freestanding, in one 64 KiB segment.
#   cmake --preset dos        (or -DCMAKE_TOOLCHAIN_FILE=cmake/i386-dos.cmake)
#
# -march=i386 keeps SSE out, which faults in real mode; nothing of the C or
# C++ runtime is linked (console/dos/ has the start-up and the few functions
# the compiler calls), so no exception, no RTTI, no guard of a static's
# construction, no unwind table and no stack protector. -m16 needs the 32-bit
# multilib headers (Debian: libc6-dev-i386 and g++-12-multilib, not the
# g++-multilib meta package, which removes the arm64 cross compilers).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(QUIRAVEL_DOS ON)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_ASM_COMPILER gcc)
find_program(CMAKE_OBJCOPY objcopy)

# The compiler is tried on a library: a program needs this project's own link.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(dos_flags "-m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -fno-pie \
-fno-stack-protector -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics \
-fno-use-cxa-atexit -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${dos_flags}")
set(CMAKE_ASM_FLAGS_INIT "-m16")
# Small before fast: a consultation's work is a few thousand cells.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-Os")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Os")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m16 -nostdlib -static -no-pie -Wl,--gc-sections -Wl,--build-id=none \
-Wl,--no-warn-rwx-segments -Wl,--fatal-warnings")
