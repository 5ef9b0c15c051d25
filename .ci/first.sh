#!/usr/bin/env bash
# The README's first command where only cmake and the compiler are (the
# tests' packages hidden): it builds the program alone, which, its input at
# an end, answers "not found" and ends. Then a configure with the tests, on
# that same machine, stops and names the packages to install.
source .ci/lib.sh
command='cmake --workflow --preset release && ./build/release/consultation/quiravel'
readme_line "$command"
.ci/without-test-packages timeout 600 bash -c "$command" </dev/null >"$WORK/first.out" &&
    grep -Fq -- "$not_found" "$WORK/first.out" || {
    cat -v "$WORK/first.out" >&2
    fail "the README's first command did not end with the program's answer"
}
echo "built with cmake and g++ alone; the program answered: $not_found"
[[ ! -e build/release/tests && ! -e build/release/bench ]] ||
    fail "the release preset built the tests or the benchmark"

if .ci/without-test-packages cmake -S . -B "$WORK/no-tests" >"$WORK/no-tests.out" 2>&1; then
    cat "$WORK/no-tests.out"
    fail "the configure found the tests' packages it should have missed"
fi
for package in libgtest-dev libvterm-dev pkg-config; do
    grep -Fq -- "$package" "$WORK/no-tests.out" || {
        cat "$WORK/no-tests.out" >&2
        fail "the configure's message does not name $package"
    }
done
sed -n '/^CMake Error/,/^Call Stack/p' "$WORK/no-tests.out"
