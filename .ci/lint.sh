#!/usr/bin/env bash
# clang-tidy-14, with .clang-tidy, over the dev build's compile database (the
# translation units built only to prove that they do not compile left out)
# and the fuzz build's for fuzz/. console/web/ is linted by the web check,
# the Windows code by .ci/windows.sh, the DOS code and the DOSBox tests by
# .ci/dos.sh. Largest files first: the end-to-end
# tests alone take longer than all the rest.
source .ci/lib.sh
mapfile -t sources < <(git ls-files -- \
    'codepage/*.cpp' 'console/*.cpp' 'consultation/*.cpp' 'dictionary/*.cpp' 'testing/*.cpp' \
    'tests/*.cpp' 'bench/*.cpp' ':(exclude)console/web/*' ':(exclude)console/windows/*' \
    ':(exclude)console/dos/*' ':(exclude)tests/windows/*' ':(exclude)tests/e2e/wine_test.cpp' \
    ':(exclude)testing/dos/*' ':(exclude)bench/dos/*' ':(exclude)tests/e2e/dosbox_test.cpp')
mapfile -t fuzz_sources < <(git ls-files -- 'fuzz/*.cpp')
[[ ${#sources[@]} -gt 0 && ${#fuzz_sources[@]} -gt 0 ]] || fail "nothing to lint"
cmake -DIN=build/dev/compile_commands.json -DOUT=build/dev/tidy/compile_commands.json \
    -P cmake/tidy-database.cmake
{
    ls -S "${sources[@]}" | sed 's|^|build/dev/tidy |'
    ls -S "${fuzz_sources[@]}" | sed 's|^|build/fuzz |'
} | xargs -P "$(nproc)" -n 2 sh -c 'clang-tidy-14 -p "$0" --quiet "$1"'
echo "clang-tidy-14: nothing to report in ${#sources[@]} + ${#fuzz_sources[@]} files"
