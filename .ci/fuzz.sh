#!/usr/bin/env bash
# The libFuzzer targets of fuzz/, built with clang:
#   bash .ci/fuzz.sh build    the fuzz build, whose compile database the lint reads
#   bash .ci/fuzz.sh run      each target for QUIRAVEL_FUZZ_SECONDS (60) from its
#                             seeds in fuzz/corpus/, side by side, a core each
# A crash, a leak or a sanitizer report fails. New inputs go to
# build/fuzz/corpus/, crashing ones to build/fuzz/artifacts/, never into the
# source tree.
source .ci/lib.sh
case $1 in
    build)
        cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DQUIRAVEL_FUZZ=ON -DQUIRAVEL_WERROR=ON -DBUILD_TESTING=OFF
        cmake --build build/fuzz -j8
        ;;
    run)
        seconds=${QUIRAVEL_FUZZ_SECONDS:-60}
        mkdir -p build/fuzz/artifacts
        names=()
        for fuzzer in build/fuzz/fuzz/fuzz_*; do
            [[ -f $fuzzer && -x $fuzzer ]] || continue
            name=${fuzzer##*/fuzz_}
            names+=("$name")
            mkdir -p "build/fuzz/corpus/$name"
            echo "$fuzzer: $seconds s from fuzz/corpus/$name"
            "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
                -artifact_prefix="build/fuzz/artifacts/$name-" "build/fuzz/corpus/$name" \
                $([[ -d fuzz/corpus/$name ]] && echo "fuzz/corpus/$name") >"$WORK/$name.log" 2>&1 &
        done
        [[ ${#names[@]} -gt 0 ]] || fail "no fuzz targets were built"
        failed=()
        for name in "${names[@]}"; do
            wait -n || failed+=(one)
        done
        for name in "${names[@]}"; do
            printf '\n--- fuzz_%s\n' "$name"
            tail -n 15 "$WORK/$name.log"
        done
        [[ ${#failed[@]} -eq 0 ]] || fail "${#failed[@]} fuzz target(s) failed; their inputs are in build/fuzz/artifacts/"
        ;;
    *) fail "usage: fuzz.sh build|run" ;;
esac
