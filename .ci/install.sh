#!/usr/bin/env bash
# cmake --install --strip of the release build into a stage: the program
# without its symbol table, the English page where man looks first, the
# Portuguese under its language, AppStream metadata that appstreamcli
# accepts (pedantic hints shown; an error or a warning fails), a program that
# answers; and removing what install_manifest.txt lists leaves nothing.
source .ci/lib.sh
release=build/release stage=$WORK/stage
cmake --install "$release" --prefix "$stage/usr" --strip
test -x "$stage/usr/bin/quiravel"
if readelf -S "$stage/usr/bin/quiravel" | grep -F .symtab; then
    fail "cmake --install --strip left the symbol table in"
fi
cmp man/en/quiravel.6 "$stage/usr/share/man/man6/quiravel.6"
cmp man/quiravel.6 "$stage/usr/share/man/pt_BR/man6/quiravel.6"
appstreamcli validate --no-net --pedantic --explain \
    "$stage/usr/share/metainfo/example.quiravel.quiravel.metainfo.xml"
timeout 10 "$stage/usr/bin/quiravel" </dev/null >"$WORK/screen"
grep -Fq -- "$not_found" "$WORK/screen"
xargs rm -v <"$release/install_manifest.txt"
left=$(find "$stage/usr" ! -type d -print)
[[ -z $left ]] || fail "cmake --install left, after its manifest was removed: $left"
