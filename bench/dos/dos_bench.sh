#!/usr/bin/env bash
# The DOS edition's figures, in one run (the dos build's bench target):
#   bash bench/dos/dos_bench.sh BUILD ELF
# BUILD is the dos build folder (QUIRAVEL.COM, QSTACK.COM, BARE.COM), ELF the
# program's linked image, whose sections the .COM is made of.
#   - the .COM's size by section;
#   - the stack's deepest use: QSTACK.COM, the same program with a start-up
#     that fills the stack's free room with a pattern and, after main,
#     counts the bytes overwritten, for a short word, the longest answer, a
#     word ended by the input bound and the 50-row screen;
#   - a consultation's time in DOSBox: three starts of DOSBox (an empty
#     batch, RUNS runs of BARE.COM, RUNS consultations), each one's time less
#     the empty batch's, divided by RUNS.
set -euo pipefail
build=$1 elf=$2
runs=${RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "QUIRAVEL.COM: $(stat -c %s "$build/QUIRAVEL.COM") bytes; by section (bytes):"
size -A "$elf" | awk '$1 ~ /^\./ && $2 > 0 { printf "  %-8s %6d%s\n", $1, $2, ($1 == ".bss" ? "  (memory only, not in the file)" : "") }'
bss_end=$((16#$(nm "$elf" | awk '$3 == "__bss_end" { print $1 }')))
echo "  image and bss end at offset $bss_end of the 64 KiB segment: $((65536 - bss_end)) bytes left for the stack"

run() {  # FOLDER: DOSBox runs FOLDER/T.BAT; prints the seconds it took
    local folder=$1
    printf '[sdl]\nfullscreen=false\n[cpu]\ncore=normal\ncycles=max\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n[dos]\nkeyboardlayout=none\n[autoexec]\nmount c "%s"\nc:\ncall T.BAT\nexit\n' \
        "$folder" >"$folder/dosbox.conf"
    local start end
    start=$(date +%s.%N)
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 dosbox -conf "$folder/dosbox.conf" -exit \
        >"$folder/dosbox.log" 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

mkdir -p "$work/stack"
cp "$build/QSTACK.COM" "$build/SCREEN.COM" "$work/stack/" 2>/dev/null || cp "$build/QSTACK.COM" "$work/stack/"
printf 'abacate\r' >"$work/stack/K1.KEY"
printf 'abrir\r' >"$work/stack/K2.KEY"
head -c 70000 /dev/zero | tr '\0' a >"$work/stack/K3.KEY"
{
    printf '@echo off\r\n'
    printf 'QSTACK < K1.KEY > S1.TXT\r\nQSTACK < K2.KEY > S2.TXT\r\nQSTACK < K3.KEY > S3.TXT\r\n'
    [[ -f $work/stack/SCREEN.COM ]] && printf 'SCREEN 80 50 07\r\nQSTACK < K2.KEY > S4.TXT\r\nSCREEN 80 25 07\r\n'
} >"$work/stack/T.BAT"
run "$work/stack" >/dev/null
echo "stack, deepest use (bytes, interrupts that came meanwhile included):"
for n in 1 2 3 4; do
    [[ -f $work/stack/S$n.TXT ]] || continue
    case $n in 1) what="abacate";; 2) what="abrir, the longest answer";; 3) what="70 KB with no blank";; 4) what="abrir, 80 x 50";; esac
    printf '  %-28s %s\n' "$what" "$(tr -d '\r\n' <"$work/stack/S$n.TXT")"
done

for kind in empty bare consultation; do
    mkdir -p "$work/$kind"
    cp "$build/QUIRAVEL.COM" "$build/BARE.COM" "$work/$kind/"
    printf 'abrir\r' >"$work/$kind/K.KEY"
    {
        printf '@echo off\r\n'
        for ((i = 0; i < runs; ++i)); do
            case $kind in
                bare) printf 'BARE < K.KEY\r\n' ;;
                consultation) printf 'QUIRAVEL < K.KEY\r\n' ;;
            esac
        done
    } >"$work/$kind/T.BAT"
done
empty=$(run "$work/empty")
bare=$(run "$work/bare")
consultation=$(run "$work/consultation")
printf 'DOSBox 0.74 (cycles=max), %d runs in one start; the start alone: %.2f s\n' "$runs" "$empty"
per_run() { awk -v t="$1" -v e="$empty" -v n="$runs" 'BEGIN { printf "%6.1f", (t - e) * 1000 / n }'; }
printf '  BARE.COM      %s ms a run\n' "$(per_run "$bare")"
printf '  QUIRAVEL.COM  %s ms a consultation (abrir, from a file)\n' "$(per_run "$consultation")"
