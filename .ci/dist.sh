#!/usr/bin/env bash
# The release, as CI checks it (.ci/run calls it from its fresh clone):
#   bash .ci/dist.sh WORK
# In WORK: makes the release of the commit checked out with
# `cmake --workflow --preset dist` in a fresh clone of it, checks its sums,
# that the tarball holds exactly the commit's files, and that the README's
# first command works in the tarball unpacked in a new folder (fed
# "abacate", the program answers its interpretation); then makes it again in
# another clone, at another path, from files with other times, under another
# umask and later, and compares the bytes.
set -euo pipefail

work=$1
commit=$(git rev-parse --verify HEAD)
version=$(cat VERSION)
name=quiravel-$version
mkdir -p "$work"

# A fresh clone of the commit at $1, its files dated $2, and the release made
# there under umask $3.
release_in() {
    git clone --quiet --no-checkout . "$1"
    git -C "$1" checkout --quiet --detach "$commit"
    git -C "$1" ls-files -z | (cd "$1" && xargs -0 touch -h -d "$2")
    (cd "$1" && umask "$3" && cmake --workflow --preset dist)
}

start=$SECONDS
release_in "$work/first/quiravel" "2001-02-03 04:05:06" 0022
dist=$work/first/quiravel/build/dist
echo "release made in $((SECONDS - start)) s"

# What the release holds: the source, the page and its site always, the
# Windows zip where mingw-w64 can build it, the DOS zip where g++ -m16 can.
expected=("$name.html" "$name-site.zip" "$name.tar.gz")
if compgen -c x86_64-w64-mingw32-g++ >/dev/null && grep -q '"windows"' CMakePresets.json; then
    expected+=("$name-win64.zip")
fi
if echo 'int x;' | g++ -m16 -x c++ -c -o /dev/null - 2>/dev/null && grep -q '"dos"' CMakePresets.json; then
    expected+=("$name-dos.zip")
fi
diff <(printf '%s\n' "${expected[@]}" SHA256SUMS | sort) <(ls "$dist" | sort) || {
    echo "build/dist holds other files than the release's (above: - wanted, + there)" >&2
    exit 1
}
diff <(printf '%s\n' "${expected[@]}" | sort) <(awk '{ print $2 }' "$dist/SHA256SUMS") || {
    echo "SHA256SUMS does not list the release's files, sorted" >&2
    exit 1
}
(cd "$dist" && sha256sum -c SHA256SUMS)

# The tarball: the commit's files, nothing else, under one folder.
diff <(git ls-files | sed "s|^|$name/|" | sort) \
    <(tar -tzf "$dist/$name.tar.gz" | grep -v '/$' | sort) || {
    echo "$name.tar.gz holds other files than the commit (above: - commit, + tarball)" >&2
    exit 1
}

# Zips that unzip tests whole, their entries sorted, each under the folder
# named after it; the DOS zip's at its top, as DOS names are 8.3.
for zip in "$dist"/*.zip; do
    [[ -e $zip ]] || continue
    unzip -tq "$zip"
    top=$(basename "$zip" .zip)
    # Sorted, as the order of a folder's listing depends on the file system.
    unzip -Z1 "$zip" | LC_ALL=C sort -c || { echo "$zip: its entries are not sorted" >&2; exit 1; }
    if [[ $top == "$name-dos" ]]; then
        [[ $(unzip -Z1 "$zip" | xargs) == "LEIAME.TXT QUIRAVEL.COM" ]] ||
            { echo "$zip holds other files than LEIAME.TXT and QUIRAVEL.COM" >&2; exit 1; }
    elif unzip -Z1 "$zip" | grep -v "^$top/"; then
        echo "$zip holds the files above outside $top/" >&2
        exit 1
    fi
done

# The README's first command in the tarball unpacked in a new folder, fed
# "abacate": the program answers the interpretation that the README quotes.
mkdir "$work/unpacked"
tar -xzf "$dist/$name.tar.gz" -C "$work/unpacked"
cd "$work/unpacked/$name"
first_command=$(sed -n '/^```sh$/{n;p;q}' README.md)
answer=$(sed -n '/^Interpretação do seu sonho:$/{n;p;q}' README.md)
[[ -n $first_command && -n $answer ]] || { echo "README.md has no first command or consultation" >&2; exit 1; }
echo "the README's first command, in the unpacked tarball: $first_command"
echo abacate | timeout 600 bash -c "$first_command" >"$work/unpacked.out" || {
    cat -v "$work/unpacked.out" >&2
    exit 1
}
# The answer is a line of its own, ended by CR LF.
tr -d '\r' <"$work/unpacked.out" | grep -Fqx -- "$answer" || {
    cat -v "$work/unpacked.out" >&2
    echo "fed \"abacate\", the program built from the tarball did not answer: $answer" >&2
    exit 1
}
echo "the program built from the tarball answered: $answer"
cd - >/dev/null

# The same bytes again, from another path, other file times, another umask.
start=$SECONDS
release_in "$work/second/a/longer/path/quiravel-$version" "2011-06-07 08:09:10" 0077
again=$work/second/a/longer/path/quiravel-$version/build/dist
echo "release made again in $((SECONDS - start)) s"
diff <(ls "$dist") <(ls "$again")
differ=()
for file in "$dist"/*; do
    cmp "$file" "$again/${file##*/}" || differ+=("${file##*/}")
done
[[ ${#differ[@]} -eq 0 ]] || { echo "made again, these differ: ${differ[*]}" >&2; exit 1; }
echo "made twice, the same bytes:"
cat "$dist/SHA256SUMS"
