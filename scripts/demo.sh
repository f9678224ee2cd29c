#!/usr/bin/env bash
# Builds the provider, starts the appliance simulator, plans and applies
# examples/quickstart with the real host, shows what the appliance received
# at each step, destroys it again, and says how to repeat the steps by hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
cleanup() { [ -n "${sim_pid:-}" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

step=0
say() { step=$((step + 1)); printf '\n== %d. %s\n' "$step" "$*"; }

# The build's output goes to a log; the terminal gets one line that ninja's
# "[n/total]" progress overwrites, or, when it is no terminal, the outcome only.
build() {
  local log="$work/build.log" width line
  width=$(( $(tput cols 2>/dev/null || echo 80) - 4 ))
  if ! "$root/scripts/build.sh" 2>&1 | tee "$log" | while IFS= read -r line; do
      if [[ -t 1 && "$line" == \[*/*\]* ]]; then printf '\r\033[K   %s' "${line:0:$width}"; fi
    done; then
    [ -t 1 ] && printf '\n'
    echo "   the build failed; its last lines:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  [ -t 1 ] && printf '\r\033[K'
  local done="up to date"
  grep -q '^ninja: no work to do' "$log" ||
    done="built in $(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 | tr -d '[]' | cut -d/ -f2) steps"
  echo "   $done: build/terraform-provider-qbrevand and build/qbrevand-sim"
}

# What reached the appliance since the last call: one line per request.
seen=0
received() {
  python3 - "$work/sim/journal.jsonl" "$seen" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()[int(sys.argv[2]):]
for line in lines:
    e = json.loads(line)
    note = "   (log in)" if e["path"] == "/zelto/v3/auth" else ""
    print(f'   {e["method"]:6} {e["path"]}  {e["body"]}{note}')
if not lines:
    print("   (nothing)")
PY
  seen=$(wc -l <"$work/sim/journal.jsonl")
}

say "Building the provider and the simulator (scripts/build.sh)"
build
host=$("$root/scripts/install-host.sh")

say "Starting the appliance simulator (build/qbrevand-sim) on loopback"
export QBREVAND_SIM_PASSWORD="${QBREVAND_SIM_PASSWORD:-demo-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')}"
"$root/build/qbrevand-sim" --dir "$work/sim" >"$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do [ -s "$work/sim/port" ] && break; sleep 0.1; done
[ -s "$work/sim/port" ] || { echo "   the simulator did not start:" >&2; cat "$work/sim.log" >&2; exit 1; }
port=$(cat "$work/sim/port")
echo "   https://127.0.0.1:$port, its CA in sim/ca.pem, every request in sim/journal.jsonl"

cp -r "$root/examples/quickstart/." "$work/"
cat >"$work/dev.tfrc" <<TFRC
provider_installation {
  dev_overrides {
    "qbrevand/qbrevand" = "$root/build"
  }
  direct {}
}
TFRC
export TF_CLI_CONFIG_FILE="$work/dev.tfrc" SSL_CERT_FILE="$work/sim/ca.pem" TF_IN_AUTOMATION=1 CHECKPOINT_DISABLE=1
export QBREVAND_HOST="127.0.0.1:$port" QBREVAND_USER=admin QBREVAND_PASSWORD="$QBREVAND_SIM_PASSWORD"
cd "$work"

say "$(basename "$host") plan -out=demo.tfplan: the host launches the provider, which logs in; a new server needs no read"
"$host" plan -out=demo.tfplan -no-color
echo "   what the appliance received:"
received

say "$(basename "$host") apply demo.tfplan: a second launch of the provider, so a second login, then the server's POST and the read that checks it"
"$host" apply -no-color demo.tfplan
echo "   what the appliance received:"
received

say "$(basename "$host") destroy: three launches, three logins: one refreshes the state (the server's read), one plans the destroy, one applies it (the server's DELETE)"
"$host" destroy -auto-approve -no-color
echo "   what the appliance received:"
received

say "To repeat these steps by hand, from the repository's root (after scripts/build.sh):"
cat <<'HAND'
   export QBREVAND_SIM_PASSWORD=$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
   build/qbrevand-sim --dir /tmp/qbrevand-sim &        # writes /tmp/qbrevand-sim/port and ca.pem
   mkdir -p /tmp/qbrevand-demo && cp -r examples/quickstart/. /tmp/qbrevand-demo/
   printf 'provider_installation {\n  dev_overrides {\n    "qbrevand/qbrevand" = "%s"\n  }\n  direct {}\n}\n' \
     "$PWD/build" >/tmp/qbrevand-demo/dev.tfrc
   export TF_CLI_CONFIG_FILE=/tmp/qbrevand-demo/dev.tfrc SSL_CERT_FILE=/tmp/qbrevand-sim/ca.pem
   export QBREVAND_HOST=127.0.0.1:$(cat /tmp/qbrevand-sim/port) QBREVAND_USER=admin
   export QBREVAND_PASSWORD=$QBREVAND_SIM_PASSWORD
   cd /tmp/qbrevand-demo
   terraform plan -out=demo.tfplan                     # or tofu, likewise below
   terraform apply demo.tfplan
   cat /tmp/qbrevand-sim/journal.jsonl                 # every request the appliance received
   terraform destroy
   kill %1                                             # stops the simulator
HAND
