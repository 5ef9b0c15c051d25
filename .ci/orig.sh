#!/usr/bin/env bash
# The release's source tarball, made by cmake/dist.sh, beside the tree as
# the Debian package's orig tarball.
source .ci/lib.sh
bash cmake/dist.sh --source "$WORK/out"
cp "$WORK/out/quiravel-$(cat VERSION).tar.gz" "../quiravel_$(cat VERSION).orig.tar.gz"
