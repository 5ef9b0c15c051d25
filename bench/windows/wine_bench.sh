#!/bin/sh
# Start to exit under wine, quiravel.exe beside a bare C program, run the
# same way in turns: input at its end (quiravel answers "not found"), output
# to /dev/null, one wineserver kept running for all the runs, so that what is
# measured is a program's start under wine, not wine's own.
#   wine_bench.sh QUIRAVEL.EXE BARE.EXE [RUNS]
set -eu
program=$1
bare=$2
runs=${3:-20}
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine "$program" </dev/null >/dev/null 2>&1
wine "$bare" </dev/null >/dev/null 2>&1

now() { date +%s%N; }
quiravel_times=""
bare_times=""
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(now); wine "$program" </dev/null >/dev/null 2>&1; end=$(now)
    quiravel_times="$quiravel_times $(( (end - start) / 1000 ))"
    start=$(now); wine "$bare" </dev/null >/dev/null 2>&1; end=$(now)
    bare_times="$bare_times $(( (end - start) / 1000 ))"
    i=$((i + 1))
done

# Median and mean in milliseconds, from microseconds.
summary() {
    printf '%s\n' $1 | sort -n | awk '{ t[NR] = $1; sum += $1 }
        END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
              printf "median %.1f ms, mean %.1f ms, min %.1f ms, max %.1f ms",
                     m / 1000, sum / NR / 1000, t[1] / 1000, t[NR] / 1000 }'
}
echo "start to exit under wine, $runs runs each, in turns:"
echo "  quiravel.exe ($(wc -c <"$program") bytes): $(summary "$quiravel_times")"
echo "  bare C       ($(wc -c <"$bare") bytes): $(summary "$bare_times")"
