#!/usr/bin/env bash
# The DOS edition, as root (called by .ci/run; runs alone too):
#   bash .ci/dos.sh
# In a fresh clone of the commit checked out: builds QUIRAVEL.COM (at most
# 40 KB, warnings as errors) and its zip (cmake --workflow --preset dos),
# runs its tests in DOSBox, the keyboard's under Xvfb, and the DOS keys'
# natively (dos-e2e preset), lints what the DOS toolchain builds, checks
# the zip (QUIRAVEL.COM and LEIAME.TXT, in code page 850 with CRLF), makes
# both again in a second clone at another path and compares the bytes, and
# runs the benchmark (figures only).
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source .ci/lib.sh
step() { printf '\n==> %s (%d s in)\n' "$*" "$SECONDS"; }

step "DOS edition: Debian packages"
# g++ -m16 needs the 32-bit multilib headers: g++-12-multilib and
# libc6-dev-i386, never the g++-multilib meta package (it removes the arm64
# cross compilers).
install_missing cmake make g++ g++-12-multilib libc6-dev-i386 binutils dosbox xvfb xdotool zip \
    unzip libc-bin googletest libgtest-dev libvterm-dev pkg-config clang-tidy-14

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone_to "$work/first"
clone_to "$work/second"
cd "$work/first"

step "cmake --workflow --preset dos: QUIRAVEL.COM (at most 40 KB) and its zip"
cmake --workflow --preset dos
com=build/dos/QUIRAVEL.COM
zip=build/dos/quiravel-1.0.0-dos.zip
echo "QUIRAVEL.COM: $(stat -c %s "$com") bytes"

step "cmake --workflow --preset dos-e2e: the cases in DOSBox, the keyboard under Xvfb, the keys"
cmake --workflow --preset dos-e2e

step "Lint of what the DOS toolchain builds, and of the DOSBox tests (clang-tidy-14)"
# clang takes the stack's alignment under its own option's name.
mkdir -p build/dos/tidy
sed 's/-mpreferred-stack-boundary=2/-mstack-alignment=4/g' build/dos/compile_commands.json \
    >build/dos/tidy/compile_commands.json
git ls-files -- 'console/dos/*.cpp' 'testing/dos/*.cpp' 'bench/dos/*.cpp' ':(exclude)console/dos/keys.cpp' |
    xargs -P 8 -n 1 clang-tidy-14 -p build/dos/tidy --quiet
# The keys' translation, pure, and the DOSBox tests: in the Linux build.
cmake -DIN=build/dos-e2e/compile_commands.json -DOUT=build/dos-e2e/tidy/compile_commands.json \
    -P cmake/tidy-database.cmake
printf '%s\n' console/dos/keys.cpp tests/e2e/dosbox_test.cpp |
    xargs -P 2 -n 1 clang-tidy-14 -p build/dos-e2e/tidy --quiet

step "The zip: QUIRAVEL.COM and LEIAME.TXT, in code page 850 with CRLF line ends"
listing=$(unzip -Z1 "$zip" | xargs)
[[ $listing == "LEIAME.TXT QUIRAVEL.COM" ]] || { echo "the zip holds: $listing" >&2; exit 1; }
unzip -p "$zip" QUIRAVEL.COM | cmp - "$com"
unzip -p "$zip" LEIAME.TXT >"$work/LEIAME.TXT"
if grep -qv $'\r$' "$work/LEIAME.TXT" || [[ $(tail -c 2 "$work/LEIAME.TXT" | od -An -tx1 | xargs) != "0d 0a" ]]; then
    echo "LEIAME.TXT has a line that does not end with CRLF" >&2
    exit 1
fi
iconv -f CP850 -t UTF-8 "$work/LEIAME.TXT" | tr -d '\r' |
    cmp - <(sed "s/@PROJECT_VERSION@/$(cat VERSION)/" packaging/dos/LEIAME.TXT)

step "QUIRAVEL.COM and the zip made again in another clone, at another path: the same bytes"
(cd "$work/second" && cmake --workflow --preset dos >/dev/null)
cmp "$work/second/$com" "$com"
cmp "$work/second/$zip" "$zip"
sha256sum "$com" "$zip"

step "DOS benchmark (figures only, not a test)"
cmake --build --preset dos --target bench
