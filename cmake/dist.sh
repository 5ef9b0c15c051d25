#!/usr/bin/env bash
# The release of the commit checked out; `cmake --workflow --preset dist`
# runs it, and so can anyone, from any folder:
#   bash cmake/dist.sh OUT WORK       the whole release in OUT, its builds in
#                                     WORK, both emptied first
#   bash cmake/dist.sh --source OUT   the source tarball alone, into OUT (the
#                                     Debian package's orig)
# From the commit alone (uncommitted changes are named and left out), OUT gets
#   quiravel-VERSION.tar.gz        the commit's files but debian/ (.gitattributes), under quiravel-VERSION/
#   quiravel-VERSION.html          the page as one file
#   quiravel-VERSION-site.zip      the page's site folder, under quiravel-VERSION-site/
#   quiravel-VERSION-win64.zip     the Windows console edition
#   quiravel-VERSION-dos.zip       the DOS edition, where the commit has its preset
#   SHA256SUMS                     over all of them
# Every file but the tarball is built by its preset in the tarball unpacked
# in WORK, so that it is made of the tarball's source. The same commit gives
# the same bytes whatever the time, the path or the umask: every time stored
# is the commit's, every mode stored is set here, the entries are sorted,
# and gzip stores no name or time.
set -euo pipefail

source_only=false
[[ ${1:-} == --source ]] && source_only=true && shift
out=$(realpath -m "$1")
$source_only || work=$(realpath -m "$2")
cd "$(dirname "${BASH_SOURCE[0]}")/.."
version=$(cat VERSION)
name=quiravel-$version
commit=$(git rev-parse --verify -q HEAD) && [[ $(git rev-parse --show-toplevel) -ef . ]] || {
    echo "dist: a release is made of a git commit, and $PWD is no git checkout" >&2
    exit 1
}
echo "dist: the release $version of commit $(git log -1 --format='%h %s' "$commit")"
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "dist: not in the release, as not committed:"
    git status --short --untracked-files=no
fi

# The commit's time stands for every time a file of the release holds; zip
# keeps local time, so the zone is fixed too.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
$source_only || rm -rf "$out" "$work"
mkdir -p "$out"

# The source: exactly the commit's files (but debian/), their modes as git records them
# (tar.umask fixed, whatever the user's git configuration says).
git -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$out/$name.tar.gz"
if $source_only; then
    echo "dist: $out/$name.tar.gz"
    exit 0
fi
mkdir -p "$work"
tar -xzf "$out/$name.tar.gz" -C "$work"
tree=$work/$name
preset() { (cd "$tree" && cmake --workflow --preset "$1"); }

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
preset web
cp "$tree/build/web/quiravel.html" "$out/$name.html"
zip_folder "$out/$name-site.zip" "$tree/build/web/site" "$name-site"

# The Windows console edition: the zip that its preset's workflow makes
# (cmake/windows-zip.cmake) from the same files and SOURCE_DATE_EPOCH.
preset windows
cp "$tree/build/windows/$name-win64.zip" "$out/"

# The DOS edition, where this commit has its preset: the zip that its
# workflow makes, as the Windows one.
if grep -q '"name": "dos"' "$tree/CMakePresets.json"; then
    preset dos
    cp "$tree/build/dos/$name-dos.zip" "$out/"
fi

(cd "$out" && ls | sort | grep -vx SHA256SUMS | xargs sha256sum -- >SHA256SUMS)
echo "dist: the release, in $out:"
(cd "$out" && ls -l && cat SHA256SUMS)
