#!/usr/bin/env bash
# The release of the commit checked out (cmake --workflow --preset dist runs
# it through cmake/Dist.cmake):
#   bash cmake/dist.sh SOURCE VERSION OUT WORK
# makes in OUT, from the commit alone (uncommitted changes are named and
# left out):
#   quiravel-VERSION.tar.gz        the commit's files, under quiravel-VERSION/
#   quiravel-VERSION.html          the page as one file
#   quiravel-VERSION-site.zip      the page's site folder, under quiravel-VERSION-site/
#   quiravel-VERSION-win64.zip     the Windows console edition, where mingw-w64 is there
#   quiravel-VERSION-dos.zip       the DOS edition, where g++ builds 16-bit code
#   SHA256SUMS                     over all of them
# The page, the Windows and the DOS editions are built by their presets in the
# tarball unpacked in WORK, so that every file is made of the tarball's
# source. The same commit gives the same bytes whatever the time, the path or
# the umask: every time stored is the commit's, every mode stored is set
# here, the entries are sorted, and gzip stores no name or time.
set -euo pipefail

source=$1 version=$2 out=$3 work=$4
name=quiravel-$version
cd "$source"

# The source's own repository, not one that a tarball was unpacked in.
top=$(git rev-parse --show-toplevel 2>/dev/null) && [[ $top -ef $source ]] &&
    commit=$(git rev-parse --verify -q HEAD) || {
    echo "dist: a release is made of a git commit, and $source is no git checkout" >&2
    exit 1
}
command -v emcc >/dev/null || {
    echo "dist: the page needs Debian's emscripten and node-acorn (README.md, \"The web page\")" >&2
    exit 1
}
echo "dist: the release $version of commit $(git log -1 --format='%h %s' "$commit")"
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "dist: not in the release, as not committed:"
    git status --short --untracked-files=no
fi
[[ $(cat VERSION) == "$version" ]] || {
    echo "dist: VERSION holds $(cat VERSION), the configure saw $version: configure again" >&2
    exit 1
}

# The commit's time stands for every time a file of the release holds; zip
# keeps local time, so the zone is fixed too.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C

rm -rf "$out" "$work"
mkdir -p "$out" "$work"

# The source: exactly the commit's files, their modes as git records them
# (tar.umask fixed, whatever the user's git configuration says).
git -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$out/$name.tar.gz"
tar -xzf "$out/$name.tar.gz" -C "$work"
tree=$work/$name

# A folder as a zip whose bytes depend on its files' contents alone, as the
# Windows zip is made: the entries sorted, under one top folder, at the
# commit's time, executables rwxr-xr-x, other files rw-r--r--, no extra
# attributes (-X: no owner, no other times), no folder entries (-D).
zip_folder() {
    local zip=$1 folder=$2 top=$3 stage=$work/zip
    rm -rf "$stage"
    mkdir -p "$stage/$top"
    cp -R "$folder/." "$stage/$top/"
    find "$stage/$top" -type f -perm /0111 -exec chmod 0755 {} +
    find "$stage/$top" -type f ! -perm /0111 -exec chmod 0644 {} +
    find "$stage/$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    rm -f "$zip"
    (cd "$stage" && find "$top" -type f -print | sort | zip -q -X -D -9 -@ "$zip")
}

# The page, as one file and as the site folder.
(cd "$tree" && cmake --workflow --preset web)
cp "$tree/build/web/quiravel.html" "$out/$name.html"
[[ -d $tree/build/web/site ]] || { echo "dist: the web build made no build/web/site" >&2; exit 1; }
zip_folder "$out/$name-site.zip" "$tree/build/web/site" "$name-site"

# The Windows console edition: the zip that its preset's workflow makes
# (cmake/windows-zip.cmake), the same bytes from the same files and
# SOURCE_DATE_EPOCH.
if ! compgen -c x86_64-w64-mingw32-g++ >/dev/null; then
    echo "dist: no Windows zip: x86_64-w64-mingw32-g++ is not here (Debian: g++-mingw-w64-x86-64)"
elif ! (cd "$tree" && cmake --list-presets=workflow) | grep -q '"windows"'; then
    echo "dist: no Windows zip: this commit has no windows preset"
else
    (cd "$tree" && cmake --workflow --preset windows)
    zip=$tree/build/windows/$name-win64.zip
    [[ -f $zip ]] || { echo "dist: the windows preset made no $zip" >&2; exit 1; }
    cp "$zip" "$out/"
fi

# The DOS edition: the zip that its preset makes (cmake/dos-zip.cmake), where
# g++ can build 16-bit code (Debian: g++-12-multilib, libc6-dev-i386).
if ! (cd "$tree" && cmake --list-presets=workflow) | grep -q '"dos"'; then
    echo "dist: no DOS zip: this commit has no dos preset"
elif ! echo 'int x;' | g++ -m16 -x c++ -c -o /dev/null - 2>/dev/null; then
    echo "dist: no DOS zip: g++ -m16 cannot build here (Debian: g++-12-multilib, libc6-dev-i386)"
else
    (cd "$tree" && cmake --workflow --preset dos)
    zip=$tree/build/dos/$name-dos.zip
    [[ -f $zip ]] || { echo "dist: the dos preset made no $zip" >&2; exit 1; }
    cp "$zip" "$out/"
fi

(cd "$out" && ls | sort | grep -vx SHA256SUMS | xargs sha256sum -- >SHA256SUMS)
echo "dist: the release, in $out:"
(cd "$out" && ls -l && cat SHA256SUMS)
