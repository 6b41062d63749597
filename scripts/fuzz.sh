#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each target for SECONDS
# from its seed corpus, all targets at once. The corpus is copied to a
# temporary directory first, so a run adds nothing to the repository; an input
# that breaks a target is kept as build-fuzz/artifacts/<target>-crash-<hash>.
#
#   scripts/fuzz.sh SECONDS [TARGET...]     targets: numbersyntax chain session
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 SECONDS [numbersyntax] [chain] [session]" >&2
  exit 2
}
seconds=${1:-}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
shift
targets=("$@")
((${#targets[@]})) || targets=(numbersyntax chain session)
for target in "${targets[@]}"; do
  [ -d "fuzz/corpus/$target" ] || usage
done

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build-fuzz -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/artifacts
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Longest input per target: a field text, or a whole session of actions or
# calls.
declare -A max_len=([numbersyntax]=512 [chain]=2048 [session]=2048)

declare -A pids
for target in "${targets[@]}"; do
  cp -r "fuzz/corpus/$target" "$work/$target"
  echo "Fuzzing $target for $seconds s"
  build-fuzz/"$target"_fuzz "$work/$target" \
    -max_total_time="$seconds" -timeout=10 -max_len="${max_len[$target]}" \
    -dict="fuzz/$target.dict" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target-" > "$work/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$target.log")
    coverage=$(sed -n 's/^#[0-9]*[[:space:]]*DONE *\(cov: [0-9]*\).*\(corp: [^ ]*\).*/\1, \2/p' "$work/$target.log")
    echo "$target: $runs executions in $seconds s ($speed/s), $coverage, nothing found"
  else
    failed=1
    echo "$target FAILED; the end of its log:" >&2
    tail -n 80 "$work/$target.log" >&2
  fi
done
exit "$failed"
