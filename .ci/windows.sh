#!/usr/bin/env bash
# The Windows console edition, as root (called by .ci/run; runs alone too):
#   bash .ci/windows.sh
# In a fresh clone of the commit checked out: cross-builds quiravel.exe with
# its unit tests under wine and its zip (cmake --workflow --preset windows),
# checks that it imports Windows' own DLLs alone and its size, lints the
# Win32 console's code, runs the end-to-end table under wine (windows-e2e
# preset), makes the zip again in a second clone at another path and
# compares the bytes, and runs the start-up benchmark (figures only).
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source .ci/lib.sh
step() { printf '\n==> %s (%d s in)\n' "$*" "$SECONDS"; }

step "Windows edition: Debian packages"
# The posix mingw-w64 alone: g++-mingw-w64-x86-64 would pull in the win32
# variant too and switch the x86_64-w64-mingw32-g++ alternatives to it.
install_missing cmake make g++ g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 wine wine64 googletest libgtest-dev libvterm-dev pkg-config \
    zip unzip clang-tidy-14

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git rev-parse HEAD)
for clone in first second; do
    git clone --quiet --no-checkout . "$work/$clone"
    git -C "$work/$clone" checkout --quiet --detach "$commit"
done
cd "$work/first"

step "cmake --workflow --preset windows: quiravel.exe, its tests under wine, the zip"
cmake --workflow --preset windows
exe=build/windows/consultation/quiravel.exe
zip=build/windows/quiravel-1.0.0-win64.zip

step "quiravel.exe imports Windows' own DLLs alone, and weighs at most 300 KB"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort | xargs)
echo "imports: $imports"
[[ $imports == "KERNEL32.dll msvcrt.dll" ]] || { echo "unexpected imports: $imports" >&2; exit 1; }
size=$(stat -c %s "$exe")
echo "size: $size bytes"
[[ $size -le 307200 ]] || { echo "quiravel.exe is over 300 KB" >&2; exit 1; }

step "The zip: quiravel.exe, LEIA-ME.txt and LICENSE.txt with CRLF line ends, in their folder"
folder=quiravel-1.0.0-win64
listing=$(unzip -Z1 "$zip" | xargs)
[[ $listing == "$folder/LEIA-ME.txt $folder/LICENSE.txt $folder/quiravel.exe" ]] ||
    { echo "the zip holds: $listing" >&2; exit 1; }
unzip -p "$zip" $folder/quiravel.exe | cmp - "$exe"
unzip -p "$zip" $folder/LICENSE.txt | tr -d '\r' | cmp - LICENSE
# The read-me is UTF-16 with its mark, for Notepad and cmd's type alike.
unzip -p "$zip" $folder/LEIA-ME.txt >"$work/LEIA-ME.utf16"
[[ $(head -c 2 "$work/LEIA-ME.utf16" | od -An -tx1 | xargs) == "ff fe" ]] ||
    { echo "LEIA-ME.txt does not open with the UTF-16 mark" >&2; exit 1; }
iconv -f UTF-16LE -t UTF-8 "$work/LEIA-ME.utf16" >"$work/LEIA-ME.txt"
grep -q "Quiravel 1.0.0 - Interpreta" "$work/LEIA-ME.txt" || { echo "LEIA-ME.txt does not name the version" >&2; exit 1; }
unzip -p "$zip" $folder/LICENSE.txt >"$work/LICENSE.txt"
for text in LEIA-ME.txt LICENSE.txt; do
    if grep -qv $'\r$' "$work/$text" || [[ $(tail -c 2 "$work/$text" | od -An -tx1 | xargs) != "0d 0a" ]]; then
        echo "$text has a line that does not end with CRLF" >&2
        exit 1
    fi
done

step "Lint of the Win32 console's code (clang-tidy-14, the windows build's compile database)"
# The C++ headers of the posix compiler that built it (GCC version and thread model).
mingw_cxx=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-g++-posix -dumpversion)/include/c++
git ls-files -- 'console/windows/*.cpp' 'tests/windows/*.cpp' |
    xargs -P 8 -n 1 clang-tidy-14 -p build/windows --quiet \
        --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++ \
        --extra-arg=-isystem"$mingw_cxx" --extra-arg=-isystem"$mingw_cxx/x86_64-w64-mingw32" \
        --extra-arg=-isystem"$mingw_cxx/backward" --extra-arg=-isystem/usr/x86_64-w64-mingw32/include

step "End-to-end under wine: cmake --workflow --preset windows-e2e"
cmake --workflow --preset windows-e2e
cmake -DIN=build/windows-e2e/compile_commands.json \
    -DOUT=build/windows-e2e/tidy/compile_commands.json -P cmake/tidy-database.cmake
clang-tidy-14 -p build/windows-e2e/tidy --quiet tests/e2e/wine_test.cpp

step "The zip made again in another clone, at another path: the same bytes"
(cd "$work/second" && cmake --preset windows -DBUILD_TESTING=OFF >/dev/null &&
    cmake --build --preset windows >/dev/null && cpack --preset windows >/dev/null)
cmp "$work/second/$exe" "$exe"
cmp "$work/second/$zip" "$zip"
sha256sum "$zip"

step "Windows benchmark (figures only, not a test)"
cmake --build --preset windows --target bench
