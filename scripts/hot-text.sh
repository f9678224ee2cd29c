#!/usr/bin/env bash
# Regenerates link/hot_text_sections.ld, the list of input sections that
# link/hot_text.ld packs ahead of the rest of .text, from profiles of
# launches of the built provider under callgrind, in three tiers:
#   start  a launch that writes its handshake line and waits (idle memory);
#   calls  launches that answer the health check and GetSchema over the
#          host's mutual TLS;
#   apply  the launches of terraform apply, plan and destroy of the
#          quickstart example against the simulator (skipped without a
#          terraform on PATH).
#
#   scripts/build.sh && scripts/hot-text.sh && scripts/build.sh
#
# Run it again after a change to what a launch runs (the kit's start-up, the
# object tables, the libraries); a stale list only costs memory. Needs
# valgrind (installed with apt-get when missing) and the link map the
# provider build writes. QBREVAND_BUILD_DIR picks the build (default build/).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(cd "${QBREVAND_BUILD_DIR:-$ROOT/build}" && pwd)
PROVIDER=$BUILD/terraform-provider-qbrevand
MAP=$BUILD/terraform-provider-qbrevand.map
OUT=$ROOT/link/hot_text_sections.ld
COOKIE=d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2

[ -x "$PROVIDER" ] && [ -s "$MAP" ] || { echo "hot-text: build the provider first (scripts/build.sh)" >&2; exit 1; }
if ! command -v valgrind >/dev/null; then
	DEBIAN_FRONTEND=noninteractive apt-get install -y -q valgrind >/dev/null ||
		{ apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q valgrind >/dev/null; }
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/qbrevand-hot-text.XXXXXX")
[ -n "${HOT_TEXT_KEEP:-}" ] || trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/plugins" "$WORK/cg"

# The provider under callgrind, standing where the host looks for it; each
# launch writes its profile into the tier named by HOT_TEXT_TIER.
cat >"$WORK/plugins/terraform-provider-qbrevand" <<-EOF
	#!/bin/sh
	exec valgrind -q --tool=callgrind --dump-instr=yes --compress-pos=no --compress-strings=no \\
		--callgrind-out-file="$WORK/cg/\${HOT_TEXT_TIER:-apply}.%p" "$PROVIDER"
EOF
chmod +x "$WORK/plugins/terraform-provider-qbrevand"
ln -s "$BUILD/qbrevand-sim" "$WORK/plugins/qbrevand-sim"

# A client identity shaped like the host's, and the bench's gRPC probe.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:secp521r1 -sha512 -nodes -keyout "$WORK/key.pem" \
	-out "$WORK/cert.pem" -days 1 -subj "/CN=localhost" -addext "subjectAltName=DNS:localhost" \
	-addext "basicConstraints=critical,CA:TRUE" -addext "extendedKeyUsage=clientAuth,serverAuth" >/dev/null 2>&1
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -o "$WORK/probe" "$ROOT/bench/schema_probe.cc" $(pkg-config --cflags --libs grpc++ protobuf openssl)
host_env() { env TF_PLUGIN_MAGIC_COOKIE=$COOKIE PLUGIN_PROTOCOL_VERSIONS=5 PLUGIN_CLIENT_CERT="$(cat "$WORK/cert.pem")" "$@"; }

echo "hot-text: profiling a launch that starts and waits"
# (started without a shell function in between, so that $! is the launch)
env HOT_TEXT_TIER=start TF_PLUGIN_MAGIC_COOKIE=$COOKIE PLUGIN_PROTOCOL_VERSIONS=5 \
	PLUGIN_CLIENT_CERT="$(cat "$WORK/cert.pem")" "$WORK/plugins/terraform-provider-qbrevand" \
	>"$WORK/line" 2>/dev/null </dev/null &
pid=$!
for _ in $(seq 300); do grep -q '|' "$WORK/line" && break; sleep 0.1; done
# Under callgrind the start-up after the handshake line takes seconds, not
# milliseconds: the launch is idle once its CPU time stops growing.
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
last=-1
for _ in $(seq 120); do
	sleep 0.5
	now=$(cpu)
	[ "$now" = "$last" ] && break
	last=$now
done
kill -TERM "$pid"
wait "$pid" || true

echo "hot-text: profiling launches that answer calls"
for method in /grpc.health.v1.Health/Check /tfplugin5.Provider/GetSchema; do
	HOT_TEXT_TIER=calls host_env "$WORK/probe" --calls 2 --method "$method" --cert "$WORK/cert.pem" \
		--key "$WORK/key.pem" "$WORK/plugins/terraform-provider-qbrevand" >/dev/null
done

tiers=(--tier "$WORK/cg/start.*" --tier "$WORK/cg/calls.*")
if command -v terraform >/dev/null || [ -n "${QBREVAND_TF:-}" ]; then
	echo "hot-text: profiling terraform apply, plan and destroy of the quickstart"
	(cd "$ROOT/tests/e2e" && QBREVAND_BUILD_DIR="$WORK/plugins" HOT_TEXT_TIER=apply python3 - <<-'EOF'
		from tf import Workspace, example
		with Workspace(files={"main.tf": example("quickstart")}) as ws:
		    ws.apply()
		    ws.plan()
		    ws.destroy()
	EOF
	)
	tiers+=(--tier "$WORK/cg/apply.*")
fi

python3 "$ROOT/scripts/hot_text.py" --map "$MAP" "${tiers[@]}" >"$OUT.new"
mv "$OUT.new" "$OUT"
echo "hot-text: wrote $OUT ($(sed -n 2p "$OUT" | sed 's/^ *//'))"
