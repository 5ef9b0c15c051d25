#!/usr/bin/env bash
# Checks the Debian package that cpack made: its control fields and that it
# holds the program and its man page.
#   cmake/check-package.sh PACKAGE.deb VERSION
set -euo pipefail

deb=$1
version=$2
status=0

field() { dpkg-deb -f "$deb" "$1"; }
expect() {  # name, value found, value wanted
    if [[ "$2" != "$3" ]]; then
        echo "check-package: $1 is '$2', expected '$3'" >&2
        status=1
    fi
}
present() {  # name, value found
    if [[ -z "$2" ]]; then
        echo "check-package: $1 is missing" >&2
        status=1
    fi
}

expect Package "$(field Package)" quiravel
expect Version "$(field Version)" "$version"
expect Section "$(field Section)" games
present Maintainer "$(field Maintainer)"
present Architecture "$(field Architecture)"
present Depends "$(field Depends)"
present Description "$(field Description)"
expect "Description lines" "$(field Description | wc -l)" 7

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/quiravel ./usr/share/man/man6/quiravel.6; do
    if ! grep -Eq "[[:space:]]${path//./\\.}\$" <<<"$contents"; then
        echo "check-package: $path is not in the package" >&2
        status=1
    fi
done
if ! grep -Eq '^-rwxr-xr-x .* \./usr/bin/quiravel$' <<<"$contents"; then
    echo "check-package: ./usr/bin/quiravel is not an executable file" >&2
    status=1
fi

# The program and the page inside the package, unpacked.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
warnings=$(MANWIDTH=80 man --warnings -l "$tmp/usr/share/man/man6/quiravel.6" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "check-package: the packaged man page renders with warnings:" >&2
    echo "$warnings" >&2
    status=1
fi
if ! cmp -s "$tmp/usr/share/man/man6/quiravel.6" "$(dirname "$0")/../man/quiravel.6"; then
    echo "check-package: the packaged man page differs from man/quiravel.6" >&2
    status=1
fi

if [[ $status -eq 0 ]]; then
    echo "check-package: $deb is fine"
    field Package; field Version
fi
exit $status
