#!/usr/bin/env bash
# Sets up, builds, runs the unit tests (under AddressSanitizer and
# UndefinedBehaviorSanitizer), each fuzz target for about a minute, and the
# end-to-end tests with the real host, against the release build and then
# against the provider and simulator built with the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
host=$("$root/scripts/install-host.sh")
export QBREVAND_TF="$host"
jobs=$(nproc)
"$root/scripts/check-format.sh"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQBREVAND_SANITIZE=ON -DQBREVAND_WERROR=ON >/dev/null
ninja -C "$root/build-asan" unit_tests terraform-provider-qbrevand qbrevand-sim qbrevand-docs
"$root/build-asan/unit_tests" --gtest_brief=1

# Each fuzz target for about a minute.
"$root/scripts/fuzz.sh" "${QBREVAND_FUZZ_SECONDS:-60}"

"$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" -L e2e)

# The end-to-end suite again, with the provider and the simulator built with
# the sanitizers (the tests find them through QBREVAND_BUILD_DIR, which ctest
# sets to its build directory). A finding ends the process that made it, so
# its test fails; the host keeps a plug-in's standard error to itself, so
# every report also goes to a file of its own, and any file fails the run
# (leaks are checked when the provider and the simulator end, and only
# reported).
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
status=0
(cd "$root/build-asan" && ASAN_OPTIONS="log_path=$reports/asan" \
  UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1" ctest --output-on-failure -j "$jobs" -L e2e) || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "== sanitizer reports from the end-to-end suite:"
  cat "$reports"/*
  status=1
fi
((status == 0)) || exit "$status"

# The bench's smallest case as a smoke test: figures printed, none asserted.
cd "$root/build"
QBREVAND_BUILD_DIR="$root/build" STARTS=3 CALLS=3 SCALE_SIZES=1 GOPLUGIN=off "$root/bench/run.sh"
