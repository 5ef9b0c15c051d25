#!/usr/bin/env bash
# The check of the release (cmake/dist.sh makes it):
#   bash .ci/dist.sh WORK [ORIG]
# In WORK: makes the release of the commit checked out with
# `cmake --workflow --preset dist` in a fresh clone, checks its files and
# sums, that the tarball holds exactly the commit's files but debian/ (and is the same
# bytes as ORIG, the Debian orig tarball, when given), that the zips hold
# their files sorted under one folder (DOS's at its top), and that the README's first command
# works in the tarball unpacked in a new folder (fed "abacate", the program
# answers the interpretation that the README shows); then makes it again
# in another clone, at another path, from files of other times, under
# another umask and later, and compares the bytes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

work=$(realpath -m "$1") orig=${2:-}
version=$(cat VERSION)
name=quiravel-$version
mkdir -p "$work"

# A fresh clone at $1, its files dated $2, and the release made there under umask $3.
release_in() {
    clone_to "$1"
    git -C "$1" ls-files -z | (cd "$1" && xargs -0 touch -h -d "$2")
    (cd "$1" && umask "$3" && cmake --workflow --preset dist)
}

start=$SECONDS
release_in "$work/first/quiravel" "2001-02-03 04:05:06" 0022
dist=$work/first/quiravel/build/dist
echo "release made in $((SECONDS - start)) s"

expected=("$name.html" "$name-site.zip" "$name.tar.gz" "$name-win64.zip")
if grep -q '"name": "dos"' CMakePresets.json; then
    expected+=("$name-dos.zip")
fi
diff <(printf '%s\n' "${expected[@]}" SHA256SUMS | sort) <(ls "$dist" | sort) ||
    fail "build/dist holds other files than the release's (above: - wanted, + there)"
diff <(printf '%s\n' "${expected[@]}" | sort) <(awk '{ print $2 }' "$dist/SHA256SUMS") ||
    fail "SHA256SUMS does not list the release's files, sorted"
(cd "$dist" && sha256sum -c SHA256SUMS)

diff <(git ls-files ':!debian' | sed "s|^|$name/|" | sort) <(tar -tzf "$dist/$name.tar.gz" | grep -v '/$' | sort) ||
    fail "$name.tar.gz holds other files than the commit's but debian/ (above: - commit, + tarball)"
if [[ -n $orig ]]; then
    cmp "$orig" "$dist/$name.tar.gz"
    echo "the Debian orig tarball is the release's: $orig"
fi

# Each zip's files under the folder named after it, but DOS's: DOS names
# (8.3, capitals) at its top.
for zip in "$dist"/*.zip; do
    unzip -tq "$zip"
    top=$(basename "$zip" .zip)
    unzip -Z1 "$zip" | LC_ALL=C sort -c || fail "$zip: its entries are not sorted"
    [[ $zip == *-dos.zip ]] && pattern='^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$' || pattern="^$top/"
    if unzip -Z1 "$zip" | grep -Ev "$pattern"; then
        fail "$zip holds the files above outside $pattern"
    fi
done

mkdir "$work/unpacked"
tar -xzf "$dist/$name.tar.gz" -C "$work/unpacked"
(
    cd "$work/unpacked/$name"
    first_command=$(sed -n '/^```sh$/{n;p;q}' README.md)
    answer=$(sed -n '/^Interpretação do seu sonho:$/{n;p;q}' README.md)
    [[ -n $first_command && -n $answer ]] || fail "README.md has no first command or consultation"
    echo "the README's first command, in the unpacked tarball: $first_command"
    echo abacate | timeout 600 bash -c "$first_command" >"$work/unpacked.out" || {
        cat -v "$work/unpacked.out" >&2
        exit 1
    }
    # The answer is a line of its own, ended by CR LF.
    tr -d '\r' <"$work/unpacked.out" | grep -Fqx -- "$answer" || {
        cat -v "$work/unpacked.out" >&2
        fail "fed \"abacate\", the program built from the tarball did not answer: $answer"
    }
    echo "the program built from the tarball answered: $answer"
)

start=$SECONDS
release_in "$work/second/a/longer/path/$name" "2011-06-07 08:09:10" 0077
again=$work/second/a/longer/path/$name/build/dist
echo "release made again in $((SECONDS - start)) s"
diff <(ls "$dist") <(ls "$again")
differ=()
for file in "$dist"/*; do
    cmp "$file" "$again/${file##*/}" || differ+=("${file##*/}")
done
[[ ${#differ[@]} -eq 0 ]] || fail "made again, these differ: ${differ[*]}"
echo "made twice, the same bytes:"
cat "$dist/SHA256SUMS"
