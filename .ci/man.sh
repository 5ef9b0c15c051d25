#!/usr/bin/env bash
# Both manual pages render with no warning (man --warnings, groff -ww with
# and without -k) and name the version of VERSION.
source .ci/lib.sh
version=$(cat VERSION)
for page in man/quiravel.6 man/en/quiravel.6; do
    warnings=$( { MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1 )
    warnings+=$(groff -man -ww -z "$page" 2>&1)
    warnings+=$(groff -k -man -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || fail "$page: $warnings"
    grep -q "^\.TH QUIRAVEL 6 .* \"quiravel $version\"" "$page" || fail "$page does not name version $version"
done
echo "both manual pages render without a warning and name quiravel $version"
