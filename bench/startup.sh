#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up cost of Tachoplan against the toolkit's floor, a do-nothing Qt
# program with the same widget inventory: instructions until idle (callgrind,
# offscreen), and the median wall time to the mapped window and the resident
# memory over alternating runs under Xvfb.
#
# usage: bench/startup.sh [RUNS]      (RUNS per program, default 15)
# The floor's source and the two probes are taken from $TACHOPLAN_BENCH_DIR
# (default: ../shared/bench beside the repository).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-missing.sh

runs=${1:-15}
bench_dir=$(realpath "${TACHOPLAN_BENCH_DIR:-../shared/bench}")
[ -d "$bench_dir/floor" ] || { echo "no floor source in $bench_dir" >&2; exit 2; }

install_missing valgrind xvfb x11-utils dbus

out=build-bench
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTACHOPLAN_TESTS=OFF -DTACHOPLAN_BENCHMARKS=OFF >/dev/null
cmake --build "$out" --target tachoplan >/dev/null
cmake -S "$bench_dir/floor" -B "$out/floor" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/floor" >/dev/null
ours=$out/bin/tachoplan
floor=$out/floor/floor-qt-full

# The program must sit idle before the count is taken, also under valgrind on
# a busy machine.
instructions() { bash "$bench_dir/startup-instructions.sh" --wait "${TACHOPLAN_IDLE_WAIT:-30}" -- "$1" | sed -n 's/^instructions=//p'; }
ours_instr=$(instructions "$ours")
floor_instr=$(instructions "$floor")

probe() {  # program window-title -> "startup_ms rss_kb"
  bash "$bench_dir/startup-probe.sh" -n 1 --warmup 0 --title "$2" -- "$1" |
    sed -n 's/^startup_ms_median=\([0-9.]*\) rss_kb_median=\([0-9]*\).*/\1 \2/p'
}
probe "$ours" Tachoplan >/dev/null  # warm the page cache
probe "$floor" floor-qt-full >/dev/null
: >"$out/ours.txt"
: >"$out/floor.txt"
for ((i = 0; i < runs; i++)); do
  probe "$ours" Tachoplan >>"$out/ours.txt"
  probe "$floor" floor-qt-full >>"$out/floor.txt"
done

median() {  # file column
  sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ours_ms=$(median "$out/ours.txt" 1); floor_ms=$(median "$out/floor.txt" 1)
ours_rss=$(median "$out/ours.txt" 2); floor_rss=$(median "$out/floor.txt" 2)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

printf '%-10s %14s %12s %10s\n' "" instructions startup_ms rss_kb
printf '%-10s %14s %12s %10s\n' tachoplan "$ours_instr" "$ours_ms" "$ours_rss"
printf '%-10s %14s %12s %10s\n' floor "$floor_instr" "$floor_ms" "$floor_rss"
printf '%-10s %14s %12s %10s\n' ratio "$(ratio "$ours_instr" "$floor_instr")" \
  "$(ratio "$ours_ms" "$floor_ms")" "$(ratio "$ours_rss" "$floor_rss")"
