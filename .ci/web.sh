#!/usr/bin/env bash
# The web page in a fresh clone (the preset runs npm ci into it): built by
# Debian's emscripten, its size and its site's printed (at most 250 KB
# gzipped), the lock file naming the npm registry alone, its tests in
# headless chromium and firefox-esr, and console/web/ linted over the web
# build's compile database, with the target and system headers that em++
# adds to its commands itself. Its benchmark runs after every check.
source .ci/lib.sh
clone_to "$WORK/quiravel"
cd "$WORK/quiravel"
cmake --workflow --preset web
test -s build/web/quiravel.html
size=$(gzip -9c build/web/quiravel.html | wc -c)
echo "build/web/quiravel.html: $(wc -c <build/web/quiravel.html) bytes, $size gzipped"
[[ $size -le 250000 ]] || fail "the page is over 250 KB gzipped"
echo "build/web/site/: $(du -cb build/web/site/* | tail -1 | cut -f1) bytes in $(ls build/web/site | wc -l) files"
if grep -n '"resolved": *"[^"]*"' package-lock.json | grep -v 'https://registry.npmjs.org/'; then
    fail "package-lock.json records an address that is no registry's"
fi
ctest --preset web
git ls-files -- 'console/web/*.cpp' | xargs -n 1 clang-tidy-14 -p build/web --quiet \
    --extra-arg=--target=wasm32-unknown-emscripten \
    --extra-arg=--sysroot=/usr/share/emscripten/cache/sysroot \
    --extra-arg=-DEMSCRIPTEN --extra-arg=-Xclang --extra-arg=-iwithsysroot/include/compat
