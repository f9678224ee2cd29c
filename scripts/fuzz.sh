#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) and runs each for
# the given number of seconds (default 60) on a copy of its seed corpus under
# fuzz/corpus/. A finding stops the run and leaves its input (crash-*) in the
# current directory. QBREVAND_FUZZ_BUILD_DIR picks the build directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${QBREVAND_FUZZ_BUILD_DIR:-$root/build-fuzz}
targets=(msgpack state_json reply reply_framing secret_mask)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQBREVAND_STATIC_DEPS=OFF -DQBREVAND_WERROR=ON >/dev/null
ninja -C "$build" "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  cp "$root/fuzz/corpus/$t/"* "$work/$t/"
  echo "== fuzz_$t for ${seconds}s"
  "$build/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    "$work/$t" 2>"$work/$t.log" || { tail -n 60 "$work/$t.log"; exit 1; }
  grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$work/$t.log" || true
done
