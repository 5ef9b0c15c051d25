#!/usr/bin/env bash
# The binary package without the tests (nocheck), in a fresh clone, where the
# tests' packages are hidden; the debian check compares its files.
source .ci/lib.sh
clone_to "$WORK/quiravel"
cd "$WORK/quiravel"
DEB_BUILD_OPTIONS=nocheck "$OLDPWD/.ci/without-test-packages" \
    dpkg-buildpackage -us -uc -b -Pnocheck -J"$(nproc)"
