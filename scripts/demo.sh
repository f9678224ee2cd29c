#!/usr/bin/env bash
# Builds the provider, starts the appliance simulator, applies
# examples/quickstart with the real host, shows what the appliance received,
# and destroys it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
host=$("$root/scripts/install-host.sh")
work=$(mktemp -d)
cleanup() { [ -n "${sim_pid:-}" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

export QBREVAND_SIM_PASSWORD="${QBREVAND_SIM_PASSWORD:-demo-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')}"
"$root/build/qbrevand-sim" --dir "$work/sim" >"$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do [ -s "$work/sim/port" ] && break; sleep 0.1; done
cp -r "$root/examples/quickstart/." "$work/"
cat >"$work/dev.tfrc" <<TFRC
provider_installation {
  dev_overrides {
    "qbrevand/qbrevand" = "$root/build"
  }
  direct {}
}
TFRC
export TF_CLI_CONFIG_FILE="$work/dev.tfrc" SSL_CERT_FILE="$work/sim/ca.pem"
export QBREVAND_HOST="127.0.0.1:$(cat "$work/sim/port")" QBREVAND_USER=admin QBREVAND_PASSWORD="$QBREVAND_SIM_PASSWORD"
cd "$work"
"$host" apply -auto-approve -no-color
echo
echo "== what the appliance received =="
python3 - "$work/sim/journal.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    print(f'{e["method"]:6} {e["path"]}  {e["body"]}')
PY
echo
"$host" destroy -auto-approve -no-color
