#!/usr/bin/env bash
# The package cross-built for arm64 in a fresh clone, as Debian's cross
# builders do (the cross profile: no tests, whose binaries run at build time
# to list their cases); linted, and its program run under qemu-user.
source .ci/lib.sh
clone_to "$WORK/quiravel"
cd "$WORK/quiravel"
version=$(dpkg-parsechangelog -S Version)
dpkg-buildpackage --host-arch arm64 -Pcross -us -uc -b -J"$(nproc)"
lint_package "$WORK/quiravel_${version}_arm64.changes"
dpkg-deb -x "$WORK/quiravel_${version}_arm64.deb" "$WORK/root"
program=$WORK/root/usr/games/quiravel
readelf -h "$program" | grep -q 'Machine: *AArch64'
needs_libc_alone arm64 "$program"
timeout 60 qemu-aarch64 -L /usr/aarch64-linux-gnu "$program" </dev/null >"$WORK/screen"
grep -Fq -- "$not_found" "$WORK/screen"
echo "the arm64 program answered under qemu-aarch64: $not_found"
