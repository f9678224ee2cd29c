#!/usr/bin/env bash
# Sets up, builds, runs the unit tests (under AddressSanitizer and
# UndefinedBehaviorSanitizer), each fuzz target for about a minute, and the
# end-to-end tests with the real host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
host=$("$root/scripts/install-host.sh")
export QBREVAND_TF="$host"
jobs=$(nproc)

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQBREVAND_SANITIZE=ON -DQBREVAND_WERROR=ON >/dev/null
ninja -C "$root/build-asan" unit_tests
"$root/build-asan/unit_tests" --gtest_brief=1

# Each fuzz target for about a minute.
"$root/scripts/fuzz.sh" "${QBREVAND_FUZZ_SECONDS:-60}"

"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$jobs" -L e2e

# The bench's smallest case as a smoke test: figures printed, none asserted.
QBREVAND_BUILD_DIR="$root/build" STARTS=3 CALLS=3 SCALE_SIZES=1 GOPLUGIN=off "$root/bench/run.sh"
