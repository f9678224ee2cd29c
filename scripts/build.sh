#!/usr/bin/env bash
# Builds the provider, the appliance simulator and the tests into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQBREVAND_WERROR=ON >/dev/null
ninja -C "$root/build" "$@"
