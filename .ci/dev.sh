#!/usr/bin/env bash
# Every test and the benchmark in the release build, warnings as errors; the
# parameterised cases listed by short names of their own, neither their
# printed values nor a bare index.
source .ci/lib.sh
cmake --workflow --preset dev
if ctest --preset dev -N | grep -E 'GetParam\(\)|/[0-9]+$'; then
    fail "ctest shows the test names above without a name of their own"
fi
