#!/usr/bin/env bash
# The Debian package, built with dpkg-buildpackage -us -uc in the tree where
# every preset and the fuzzers built (as a developer's tree is after the
# README's commands), from the release's tarball as its orig (the orig check
# put it beside the tree), its tests run by dh_auto_test:
# - one version: VERSION, the upstream part of debian/changelog's, NEWS's newest;
# - the source package: the orig tarball and debian/ of the commit, no patch;
# - the debugging symbols in a package of their own; lintian with no error or
#   warning (every tag shown, pedantic included), over source, both .deb and
#   the .buildinfo;
# - the package without the tests (the nocheck check) holds the same files;
# - its autopkgtest, with the null runner;
# - installed: man 6 quiravel in English and, with -L pt_BR, in Portuguese,
#   the metadata, a program that answers and needs libc alone; removed,
#   nothing of it left.
source .ci/lib.sh
version=$(cat VERSION)
changelog_version=$(dpkg-parsechangelog -S Version)
news_version=$(sed -n 's/^quiravel \([0-9][0-9.]*\), [0-9-]*$/\1/p' NEWS | head -n 1)
[[ ${changelog_version%-*} == "$version" && $changelog_version == *-* && $news_version == "$version" ]] ||
    fail "VERSION holds $version, debian/changelog $changelog_version, NEWS $news_version"
packages=$(realpath ..)
arch=$(dpkg --print-architecture)
deb=$packages/quiravel_${changelog_version}_$arch.deb
changes=$packages/quiravel_${changelog_version}_$arch.changes
orig=$packages/quiravel_$version.orig.tar.gz
test -f "$orig" || fail "no $orig: the orig check makes it"

dpkg-buildpackage -us -uc -J"$(nproc)"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
dpkg-deb -c "$packages/quiravel-dbgsym_${changelog_version}_$arch.deb" | grep -F /usr/lib/debug/.build-id/
dsc=$packages/quiravel_$changelog_version.dsc
grep -Fx " $(md5sum <"$orig" | cut -d ' ' -f 1) $(stat -c %s "$orig") ${orig##*/}" "$dsc" ||
    fail "the .dsc names another orig tarball than $orig"
diff <(git ls-files debian | sort) \
    <(tar -tf "$packages/quiravel_$changelog_version.debian.tar.xz" | grep -v '/$' | sort) ||
    fail "the Debian tarball holds other files than the commit's debian/ (above: - commit, + tarball)"

lint_package "$changes"

contents() { dpkg-deb -c "$1" | awk '{ print $1, $NF }'; }
diff <(contents "$deb") <(contents "$WORK/../nocheck/${deb##*/}") || fail "the nocheck package holds other files"

autopkgtest "$changes" -- null

dpkg -i "$deb"
mapfile -t installed < <(dpkg -L quiravel)
# At a width of 79, man formats the page anew: at 80 it may show a page that
# it formatted and kept in /var/cache/man from an earlier install, which it
# takes as current when the page installed now is dated earlier.
MANWIDTH=79 man -L C 6 quiravel | grep -qx NAME
MANWIDTH=79 man -L pt_BR 6 quiravel | grep -qx NOME
dpkg -L quiravel | grep -qx /usr/share/metainfo/example.quiravel.quiravel.metainfo.xml
timeout 10 /usr/games/quiravel </dev/null >"$WORK/screen"
grep -Fq -- "$not_found" "$WORK/screen"
needs_libc_alone "$arch" /usr/games/quiravel
dpkg -r quiravel
# It has no conffiles, so removing it leaves no config-files state to purge.
status=$(dpkg-query -W -f='${db:Status-Status}' quiravel 2>/dev/null || true)
[[ -z $status || $status == not-installed ]] || fail "quiravel is still known to dpkg as: $status"
for path in "${installed[@]}"; do
    [[ $path != /. && ( -e $path || -L $path ) ]] || continue
    if [[ ! -d $path ]] || ! dpkg -S "$path" >/dev/null 2>&1; then
        fail "left behind by dpkg -r: $path"
    fi
done
echo "dpkg -r left none of its ${#installed[@]} paths but the shared folders"
