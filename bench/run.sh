#!/usr/bin/env bash
# Start-up, schema and apply figures for the provider, next to a bare
# go-plugin server (the launch layer every Go provider pays for). Prints
# figures only; it passes or fails nothing.
#
#   bench/run.sh            STARTS=50 and CALLS=20 may be overridden from the env
#
# SCALE_SIZES (default 1,100,1000; commas or blanks between the sizes) sets
# the sizes of the scale section, SCALE_ROUNDS (default 3) how often each
# size runs (the figures are the medians), IDLE_STARTS (default 9, at most
# STARTS) how many launches the idle memory is the median of,
# QBREVAND_BUILD_DIR the build to measure (default build/), and GOPLUGIN=off
# skips everything built with Go (and the Go packages it installs): the
# go-plugin server and the host's client (bench/hostclient), through which
# the cold launches of ours, of the go-plugin server and of the floor are
# compared. Without them the cold launches of ours and of the floor go
# through bench/c_client.c, a client of C and OpenSSL, and the figures
# against go-plugin are not measured. CI runs
#   STARTS=3 CALLS=3 SCALE_SIZES=1 GOPLUGIN=off bench/run.sh
# as a smoke test.
#
# Everything built here goes to ${XDG_CACHE_HOME:-$HOME/.cache}/qbrevand-bench,
# each tool under a name that carries a hash of its sources;
# nothing is written inside the repository except the provider's own build
# directory when the provider has not been built yet.
set -u -o pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BENCH=$ROOT/bench
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/qbrevand-bench
STARTS=${STARTS:-50}
CALLS=${CALLS:-20}
IDLE_STARTS=${IDLE_STARTS:-$((STARTS < 9 ? STARTS : 9))}
SCALE_SIZES=$(tr -s ', ' ',,' <<<"${SCALE_SIZES:-1,100,1000}" | sed 's/^,//; s/,$//')
SCALE_ROUNDS=${SCALE_ROUNDS:-3}
# Absolute: the host runs the provider from a directory of its own.
BUILD=$(realpath -m "${QBREVAND_BUILD_DIR:-$ROOT/build}")
PROVIDER=$BUILD/terraform-provider-qbrevand
SIM=$BUILD/qbrevand-sim
PROTO=$ROOT/proto/tfplugin5.proto
COOKIE=d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2
mkdir -p "$CACHE"
# What one run writes is its own: every checkout of the repository shares the
# cache, and two runs (a CI smoke run next to a measurement) may overlap.
RUN=$(mktemp -d "$CACHE/run.XXXXXX")
trap 'rm -rf "$RUN"' EXIT

say() { printf '%s\n' "$*"; }
indent() { sed 's/^/  /'; }
section() { printf '\n== %s\n' "$*"; }
# kv "LINE" KEY -> value of KEY=value in LINE
kv() { sed -n "s/.*\\b$2=\\([^ ]*\\).*/\\1/p" <<<"$1" | head -n1; }
# cached NAME SRC... -> the cache path of NAME built from these sources: a
# checkout with other sources builds (and uses) its own
cached() {
	local name=$1
	shift
	printf '%s/%s-%s' "$CACHE" "$name" "$(cat "$@" | sha1sum | cut -c1-12)"
}
# newer OUT IN... -> true when OUT is missing or older than any IN
newer() {
	local out=$1 f
	shift
	[ -e "$out" ] || return 0
	for f in "$@"; do [ "$f" -nt "$out" ] && return 0; done
	return 1
}

APT_UPDATED=
apt_install() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	say "installing: ${missing[*]}"
	if DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >"$CACHE/apt.log" 2>&1; then
		return 0
	fi
	# The package lists may be absent or stale on a fresh machine.
	if [ -z "$APT_UPDATED" ]; then
		APT_UPDATED=1
		apt-get update -q >>"$CACHE/apt.log" 2>&1
		DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >>"$CACHE/apt.log" 2>&1 && return 0
	fi
	tail -n 5 "$CACHE/apt.log" >&2
	return 1
}

# The env a Terraform host gives its plug-ins, with or without AutoMTLS.
host_env() { env TF_PLUGIN_MAGIC_COOKIE=$COOKIE PLUGIN_PROTOCOL_VERSIONS=5,6 \
	PLUGIN_MIN_PORT=10000 PLUGIN_MAX_PORT=25000 PLUGIN_CLIENT_CERT="$(cat "$CACHE/client-cert.pem")" "$@"; }
host_env_plain() { env -u PLUGIN_CLIENT_CERT TF_PLUGIN_MAGIC_COOKIE=$COOKIE PLUGIN_PROTOCOL_VERSIONS=5,6 \
	PLUGIN_MIN_PORT=10000 PLUGIN_MAX_PORT=25000 "$@"; }

# ---------------------------------------------------------------- tools
section "tools"
say "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
apt_install gcc g++ openssl libssl-dev pkg-config protobuf-compiler libprotobuf-dev libgrpc++-dev ||
	say "could not install the C/C++ tools; some figures will be missing"

HANDSHAKE=$(cached handshake "$BENCH/handshake.c")
if newer "$HANDSHAKE" "$BENCH/handshake.c"; then
	{ gcc -O2 -Wall -Wextra -Werror -o "$RUN/handshake" "$BENCH/handshake.c" && mv "$RUN/handshake" "$HANDSHAKE"; } ||
		HANDSHAKE=
fi
[ -n "$HANDSHAKE" ] && say "handshake timer: $HANDSHAKE"

PROBE=$(cached schema_probe "$BENCH/schema_probe.cc")
if newer "$PROBE" "$BENCH/schema_probe.cc"; then
	# shellcheck disable=SC2046
	{ g++ -std=c++17 -O2 -Wall -Wextra -Werror -o "$RUN/probe" "$BENCH/schema_probe.cc" \
		$(pkg-config --cflags --libs grpc++ protobuf openssl) 2>"$RUN/probe-build.log" && mv "$RUN/probe" "$PROBE"; } || {
		say "gRPC probe did not build: $(grep -m1 error "$RUN/probe-build.log")"
		PROBE=
	}
fi
[ -n "$PROBE" ] && say "gRPC probe: $PROBE"

CCLIENT=$(cached c_client "$BENCH/c_client.c")
if newer "$CCLIENT" "$BENCH/c_client.c"; then
	# shellcheck disable=SC2046
	{ gcc -O2 -Wall -Wextra -Werror -o "$RUN/c_client" "$BENCH/c_client.c" $(pkg-config --cflags --libs openssl) \
		>"$RUN/c_client-build.log" 2>&1 && mv "$RUN/c_client" "$CCLIENT"; } || {
		say "C client did not build: $(grep -m1 error "$RUN/c_client-build.log")"
		CCLIENT=
	}
fi
[ -n "$CCLIENT" ] && say "C client: $CCLIENT"

WRAP=$(cached rusage_wrap "$BENCH/rusage_wrap.c")
if newer "$WRAP" "$BENCH/rusage_wrap.c"; then
	{ gcc -O2 -Wall -Wextra -Werror -o "$RUN/wrap" "$BENCH/rusage_wrap.c" && mv "$RUN/wrap" "$WRAP"; } || WRAP=
fi
[ -n "$WRAP" ] && say "rusage wrapper: $WRAP"

# The floor: exec of a static binary, an in-memory TLS context, one mutual
# TLS 1.3 handshake and one message (bench/floor.c), driven by the host's
# client below.
FLOOR=$(cached floor "$BENCH/floor.c")
FLOOR_WHY=
if newer "$FLOOR" "$BENCH/floor.c"; then
	# shellcheck disable=SC2046
	{ gcc -O2 -Wall -Wextra -Werror -static -o "$RUN/floor" "$BENCH/floor.c" $(pkg-config --cflags openssl) \
		-lssl -lcrypto -lpthread >"$RUN/floor-build.log" 2>&1 && mv "$RUN/floor" "$FLOOR"; } || {
		FLOOR_WHY="the floor did not build: $(grep -m1 error "$RUN/floor-build.log")"
		say "$FLOOR_WHY"
		FLOOR=
	}
fi
[ -n "$FLOOR" ] && say "floor program: $FLOOR"

# One client identity for every start, shaped like the one go-plugin's client
# makes: self-signed ECDSA P-521, CN and SAN localhost, both EKUs.
if [ ! -s "$CACHE/client-cert.pem" ] || [ ! -s "$CACHE/client-key.pem" ]; then
	openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:secp521r1 -sha512 -nodes \
		-keyout "$CACHE/client-key.pem" -out "$CACHE/client-cert.pem" -days 3650 \
		-subj "/O=HashiCorp/CN=localhost" -addext "subjectAltName=DNS:localhost" \
		-addext "basicConstraints=critical,CA:TRUE" \
		-addext "keyUsage=digitalSignature,keyEncipherment,keyAgreement,keyCertSign" \
		-addext "extendedKeyUsage=clientAuth,serverAuth" >/dev/null 2>&1 ||
		say "openssl could not make the client certificate"
fi
say "client cert: $CACHE/client-cert.pem ($(openssl x509 -in "$CACHE/client-cert.pem" -noout -text 2>/dev/null | grep -o 'secp521r1' | head -n1))"

# The protocol's descriptors, through which the probe reads the schema reply.
DESC=
if [ -f "$PROTO" ]; then
	DESC=$(cached tfplugin5.desc "$PROTO")
	newer "$DESC" "$PROTO" && { { protoc -I "$ROOT/proto" --descriptor_set_out="$RUN/desc" "$PROTO" 2>"$RUN/protoc.log" &&
		mv "$RUN/desc" "$DESC"; } || DESC=; }
fi

# ---------------------------------------------------------------- go-plugin
section "go-plugin server and the host's client"
GOPLUGIN_SWITCH=${GOPLUGIN:-on}
GOPLUGIN=$(cached goplugin-server "$BENCH/goplugin/main.go")
HOSTCLIENT=$(cached hostclient "$BENCH/hostclient/main.go")
GOPLUGIN_WHY=
HOSTCLIENT_WHY=
# go_build DIR OUT: builds offline from Debian's Go packages; the reason on failure.
go_build() {
	(cd "$1" && GO111MODULE=off GOFLAGS='' GOPATH="$CACHE/gopath:/usr/share/gocode" \
		GOCACHE="$CACHE/gocache" go build -o "$RUN/go-out" .) >"$RUN/go-build.log" 2>&1 && mv "$RUN/go-out" "$2" && return 0
	echo "go build failed: $(grep -v '^#' "$RUN/go-build.log" | head -n 3 | tr '\n' ' ')"
	return 1
}
if [ "$GOPLUGIN_SWITCH" = off ]; then
	GOPLUGIN_WHY="skipped (GOPLUGIN=off)"
	HOSTCLIENT_WHY=$GOPLUGIN_WHY
elif ! apt_install golang-go golang-github-hashicorp-go-plugin-dev golang-google-grpc-dev \
	golang-goprotobuf-dev golang-golang-x-net-dev; then
	GOPLUGIN_WHY="the Go packages could not be installed (see $CACHE/apt.log)"
	HOSTCLIENT_WHY=$GOPLUGIN_WHY
else
	if newer "$GOPLUGIN" "$BENCH/goplugin/main.go"; then GOPLUGIN_WHY=$(go_build "$BENCH/goplugin" "$GOPLUGIN"); fi
	if newer "$HOSTCLIENT" "$BENCH/hostclient/main.go"; then
		HOSTCLIENT_WHY=$(go_build "$BENCH/hostclient" "$HOSTCLIENT")
	fi
fi
if [ -n "$GOPLUGIN_WHY" ]; then
	say "no go-plugin figures: $GOPLUGIN_WHY"
	GOPLUGIN=
else
	say "built $GOPLUGIN ($(go version 2>/dev/null | awk '{print $3}'), go-plugin $(dpkg-query -W -f='${Version}' golang-github-hashicorp-go-plugin-dev), grpc-go $(dpkg-query -W -f='${Version}' golang-google-grpc-dev))"
fi
if [ -n "$HOSTCLIENT_WHY" ]; then
	if [ -n "$CCLIENT" ]; then
		say "no host-like client: $HOSTCLIENT_WHY; cold launches through the C client instead"
	else
		say "no host-like client: $HOSTCLIENT_WHY, and no C client: no cold launches"
	fi
	HOSTCLIENT=
else
	say "host's client: $HOSTCLIENT (Go's crypto/tls and grpc-go, as the host dials a plug-in)"
fi

# ---------------------------------------------------------------- provider
section "provider"
if [ ! -x "$PROVIDER" ]; then
	say "building the provider"
	if [ -x "$ROOT/scripts/build.sh" ]; then
		"$ROOT/scripts/build.sh" >"$CACHE/provider-build.log" 2>&1
	else
		{ cmake -S "$ROOT" -B "$BUILD" -G Ninja && ninja -C "$BUILD"; } >"$CACHE/provider-build.log" 2>&1
	fi || say "provider build failed: $(grep -m1 -i error "$CACHE/provider-build.log")"
fi
if [ -x "$PROVIDER" ]; then
	if readelf -l "$PROVIDER" 2>/dev/null | grep -q INTERP; then
		linkage="$(ldd "$PROVIDER" 2>/dev/null | grep -c '=>') shared libraries"
	else
		linkage="statically linked"
	fi
	say "provider: $PROVIDER ($(stat -c %s "$PROVIDER") bytes, $linkage)"
	say "build type: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2>/dev/null | grep . || echo 'none set')"
	# As the host counts them: the resource schemas of the provider's own reply.
	types=
	if [ -n "$PROBE" ] && [ -n "$DESC" ]; then
		types=$(host_env "$PROBE" --calls 1 --cert "$CACHE/client-cert.pem" --key "$CACHE/client-key.pem" \
			--descriptors "$DESC" "$PROVIDER" 2>&1 | sed -n 's/^resource_schemas=\([0-9]*\).*/\1/p')
	fi
	say "resource types registered: ${types:-unknown (needs the gRPC probe and protoc)}"
else
	say "no provider binary; only go-plugin figures"
	PROVIDER=
fi

# ---------------------------------------------------------------- figures
declare -A FIG
# handshake_fig KEY BINARY ENVFN
handshake_fig() {
	local out
	[ -n "$2" ] && [ -n "$HANDSHAKE" ] || return 0
	if out=$("$3" "$HANDSHAKE" "$2" "$STARTS" 2>&1); then
		say "  $(basename "$2"): $out"
		FIG[$1]=$(kv "$out" median_us)
	else
		say "  $(basename "$2"): failed: $out"
	fi
}

section "exec to handshake, $STARTS starts after 3 warm-ups (median)"
say " with AutoMTLS (PLUGIN_CLIENT_CERT set, as Terraform does by default):"
handshake_fig hs_tls_ours "$PROVIDER" host_env
handshake_fig hs_tls_go "$GOPLUGIN" host_env
say " without TLS (as with TF_DISABLE_PLUGIN_TLS):"
handshake_fig hs_plain_ours "$PROVIDER" host_env_plain
handshake_fig hs_plain_go "$GOPLUGIN" host_env_plain

# med: the median of the numbers on stdin, one a line
med() { sort -n | awk '{a[NR]=$1} END{if (NR) print a[int((NR+1)/2)]}'; }

# Pss, not VmRSS, is judged (RssAnon and VmRSS beside it): how much of a
# binary a launch keeps mapped follows how its file reached the page cache,
# so every binary is dropped from the cache and read once, alike, before its
# launches; and it follows where the randomized mapping lands, so the figure
# is the median of several launches.
section "idle memory 1 s after the handshake (AutoMTLS), median of $IDLE_STARTS launches each, interleaved"
idle=()
[ -n "$PROVIDER" ] && idle+=(ours)
[ -n "$GOPLUGIN" ] && idle+=(go)
if [ -n "$HANDSHAKE" ] && [ ${#idle[@]} -gt 0 ]; then
	bins=()
	for who in "${idle[@]}"; do
		if [ "$who" = ours ]; then bins+=("$PROVIDER"); else bins+=("$GOPLUGIN"); fi
		: >"$RUN/idle-$who.txt"
	done
	"$HANDSHAKE" --even "${bins[@]}" 2>&1 | indent
	for _ in $(seq "$IDLE_STARTS"); do
		for i in "${!idle[@]}"; do
			host_env "$HANDSHAKE" --idle "${bins[$i]}" >>"$RUN/idle-${idle[$i]}.txt" 2>&1
		done
	done
	for i in "${!idle[@]}"; do
		who=${idle[$i]}
		idle_col() { sed -n "s/.*\b$1=\([0-9]*\).*/\1/p" "$RUN/idle-$who.txt" | med; }
		FIG[pss_$who]=$(idle_col pss_kb)
		FIG[anon_$who]=$(idle_col rss_anon_kb)
		FIG[vmrss_$who]=$(idle_col vmrss_kb)
		say "  $(basename "${bins[$i]}"): pss_kb=${FIG[pss_$who]} rss_anon_kb=${FIG[anon_$who]}" \
			"vmrss_kb=${FIG[vmrss_$who]} ($(grep -c pss_kb= "$RUN/idle-$who.txt") of $IDLE_STARTS measured)"
		grep -v pss_kb= "$RUN/idle-$who.txt" | sort -u | head -n 2 | indent
	done
fi

section "gRPC calls on one connection"
if [ -n "$PROBE" ] && [ -n "$PROVIDER" ]; then
	say " GetSchema (/tfplugin5.Provider/GetSchema), $CALLS calls after the first:"
	if out=$(QBREVAND_LOG_HOST_TLS=1 host_env "$PROBE" --calls "$CALLS" --cert "$CACHE/client-cert.pem" --key "$CACHE/client-key.pem" \
		--stderr "$RUN/provider-stderr.txt" ${DESC:+--descriptors "$DESC"} "$PROVIDER" 2>&1); then
		indent <<<"$out"
		# The kit says (when asked to) whether gRPC's TLS set-up took its parsed
		# objects and issues no tickets; a gRPC that reads its PEM text another way does not.
		FIG[host_tls]=$(sed -n 's/^.*\[DEBUG\] host TLS: //p' "$RUN/provider-stderr.txt" | head -n1)
		say "  host TLS set-up: ${FIG[host_tls]:-no line from the provider}"
		FIG[schema_tls]=$(kv "$out" tls)
		FIG[schema_first]=$(kv "$out" first_call_us)
		FIG[schema_median]=$(kv "$(grep '^calls=' <<<"$out")" median_us)
		FIG[schema_bytes]=$(kv "$out" reply_bytes)
		FIG[connect_ours]=$(kv "$out" connect_us)
	else
		say "  failed over TLS: $(tail -n 3 <<<"$out")"
		say " retrying without TLS:"
		if out=$(host_env_plain "$PROBE" --calls "$CALLS" ${DESC:+--descriptors "$DESC"} "$PROVIDER" 2>&1); then
			indent <<<"$out"
			FIG[schema_tls]=$(kv "$out" tls)
			FIG[schema_first]=$(kv "$out" first_call_us)
			FIG[schema_median]=$(kv "$(grep '^calls=' <<<"$out")" median_us)
			FIG[schema_bytes]=$(kv "$out" reply_bytes)
		else
			say "  failed: $(tail -n 3 <<<"$out")"
		fi
	fi
fi
# The health check is the cheapest call both servers answer: it shows what
# the transport alone costs this client, the floor under the schema figure.
if [ -n "$PROBE" ]; then
	say " transport floor: grpc.health.v1.Health/Check(\"plugin\"), $CALLS calls after the first, TLS:"
	for who in ours go; do
		bin=$PROVIDER
		[ $who = go ] && bin=$GOPLUGIN
		[ -n "$bin" ] || continue
		if out=$(host_env "$PROBE" --calls "$CALLS" --method /grpc.health.v1.Health/Check \
			--request-hex 0a06706c7567696e --cert "$CACHE/client-cert.pem" --key "$CACHE/client-key.pem" "$bin" 2>&1); then
			line=$(grep '^calls=' <<<"$out")
			say "  $(basename "$bin"): connect_us=$(kv "$out" connect_us) $line"
			FIG[health_$who]=$(kv "$line" median_us)
			FIG[connect_$who]=$(kv "$out" connect_us)
		else
			say "  $(basename "$bin"): failed: $(tail -n 1 <<<"$out")"
		fi
	done
fi

# The host dials as soon as the handshake line is out: the first answer
# includes the server's start, the TLS handshake and the call. The launch's
# CPU comes from the process's rusage after it was told to stop, its peak
# memory from the running process just before. Our two launches, the
# go-plugin server's and the floor's take turns, so that a change in the
# machine's load falls on all of them alike, and all go through one client:
# the host's own (Go), or without Go the C client, which meets ours and the
# floor alike and has no go-plugin server to meet.
section "cold start: exec to the first RPC answered, $STARTS launches each, interleaved (median)"
COLD_CLIENT=
if [ -n "$HOSTCLIENT" ]; then
	COLD_CLIENT=$HOSTCLIENT
elif [ -n "$CCLIENT" ]; then
	COLD_CLIENT=$CCLIENT
fi
if [ -n "$PROVIDER" ] && [ -n "$COLD_CLIENT" ]; then
	health=(--method /grpc.health.v1.Health/Check --request-hex 0a06706c7567696e)
	kinds=(health schema)
	[ -n "$GOPLUGIN" ] && [ -n "$HOSTCLIENT" ] && kinds+=(go)
	[ -n "$FLOOR" ] && kinds+=(floor)
	for what in "${kinds[@]}"; do : >"$RUN/cold-$what.txt"; done
	for _ in $(seq "$STARTS"); do
		for what in "${kinds[@]}"; do
			case $what in
			health) args=("${health[@]}" "$PROVIDER") ;;
			schema) args=(--method /tfplugin5.Provider/GetSchema --request-hex "" ${HOSTCLIENT:+--schema} "$PROVIDER") ;;
			go) args=("${health[@]}" "$GOPLUGIN") ;;
			floor) args=(--floor "$FLOOR") ;;
			esac
			host_env "$COLD_CLIENT" --cert "$CACHE/client-cert.pem" --key "$CACHE/client-key.pem" \
				"${args[@]}" 2>&1 | tr '\n' ' ' >>"$RUN/cold-$what.txt"
			echo >>"$RUN/cold-$what.txt"
		done
	done
	col() { sed -n "s/.*\b$2=\([0-9]*\).*/\1/p" "$RUN/cold-$1.txt" | med; }
	for what in "${kinds[@]}"; do
		FIG[cold_${what}_first]=$(col "$what" exec_to_first_reply_us)
		FIG[cold_${what}_call]=$(col "$what" first_call_us)
		FIG[cold_${what}_cpu]=$(col "$what" launch_cpu_us)
		FIG[cold_${what}_peak]=$(col "$what" launch_peak_kb)
		say "  $what: exec_to_handshake_us=$(col "$what" exec_to_handshake_us)" \
			"exec_to_first_reply_us=${FIG[cold_${what}_first]} first_call_us=${FIG[cold_${what}_call]:-n/a}" \
			"launch_cpu_us=${FIG[cold_${what}_cpu]} launch_peak_kb=${FIG[cold_${what}_peak]}" \
			"($(grep -c exec_to_first_reply_us "$RUN/cold-$what.txt") of $STARTS answered)"
		grep -v exec_to_first_reply_us "$RUN/cold-$what.txt" | sort -u | head -n 2 | indent
	done
	counts=$(grep -m1 -o 'resource_schemas=[0-9-]* data_source_schemas=[0-9-]*' "$RUN/cold-schema.txt")
	[ -n "$counts" ] && say "  the schema reply as the host's client counts it: $counts"
	who="health and schema: ours"
	[[ " ${kinds[*]} " = *" go "* ]] && who+="; go: the go-plugin server's health check"
	[[ " ${kinds[*]} " = *" floor "* ]] && who+="; floor: $(basename "$FLOOR")"
	say "  ($who; client: $(basename "$COLD_CLIENT"))"
elif [ -n "$PROVIDER" ]; then
	say "  skipped: no client ($HOSTCLIENT_WHY; the C client did not build)"
fi

# ---------------------------------------------------------------- apply
section "terraform apply of examples/quickstart against the simulator"
QS=$ROOT/examples/quickstart
if ! command -v terraform >/dev/null; then
	say "  no terraform on PATH"
elif [ -z "$PROVIDER" ] || [ ! -x "$SIM" ] || [ ! -d "$QS" ]; then
	say "  skipped: needs the provider, $SIM and $QS"
else
	WORK=$(mktemp -d "${TMPDIR:-/tmp}/qbrevand-bench.XXXXXX")
	SIM_PID=
	cleanup() {
		[ -n "$SIM_PID" ] && kill "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null
		rm -rf "$WORK" "$RUN"
	}
	trap cleanup EXIT
	mkdir -p "$WORK/sim" "$WORK/qs"
	cp -r "$QS/." "$WORK/qs/"
	rm -rf "$WORK/qs/.terraform" "$WORK/qs/.terraform.lock.hcl" "$WORK/qs/"terraform.tfstate*
	PASSWORD=${QBREVAND_SIM_PASSWORD:-sim-secret}
	QBREVAND_SIM_PASSWORD=$PASSWORD "$SIM" --dir "$WORK/sim" >"$WORK/sim.log" 2>&1 &
	SIM_PID=$!
	for _ in $(seq 100); do [ -s "$WORK/sim/port" ] && [ -s "$WORK/sim/ca.pem" ] && break; sleep 0.1; done
	SOURCE=$(grep -ho 'source *= *"[^"]*"' "$WORK/qs/"*.tf 2>/dev/null | head -n1 | sed 's/.*"\(.*\)"/\1/')
	SOURCE=${SOURCE:-qbrevand/qbrevand}
	cat >"$WORK/cli.tfrc" <<-EOF
		provider_installation {
		  dev_overrides {
		    "$SOURCE" = "$(dirname "$PROVIDER")"
		  }
		  direct {}
		}
	EOF
	if [ ! -s "$WORK/sim/port" ]; then
		say "  the simulator did not start: $(tail -n 2 "$WORK/sim.log")"
	else
		PORT=$(tr -d '[:space:]' <"$WORK/sim/port")
		say "  provider source \"$SOURCE\", simulator on 127.0.0.1:$PORT"
		tf() { (cd "$WORK/qs" && env CHECKPOINT_DISABLE=1 TF_CLI_CONFIG_FILE="$WORK/cli.tfrc" TF_IN_AUTOMATION=1 TF_INPUT=0 \
			QBREVAND_HOST="127.0.0.1:$PORT" QBREVAND_USER=admin QBREVAND_PASSWORD="$PASSWORD" \
			SSL_CERT_FILE="$WORK/sim/ca.pem" terraform "$@" -no-color); }
		t0=$(date +%s%N)
		if tf apply -auto-approve >"$WORK/apply.log" 2>&1; then
			FIG[apply_ms]=$((($(date +%s%N) - t0) / 1000000))
			say "  apply: ${FIG[apply_ms]} ms ($(grep -m1 -o 'Apply complete! Resources: [0-9]* added' "$WORK/apply.log"))"
		else
			say "  apply failed after $((($(date +%s%N) - t0) / 1000000)) ms:"
			grep -v '^\s*$' "$WORK/apply.log" | tail -n 8 | sed 's/^/    /'
		fi
		t0=$(date +%s%N)
		if tf destroy -auto-approve >"$WORK/destroy.log" 2>&1; then
			FIG[destroy_ms]=$((($(date +%s%N) - t0) / 1000000))
			say "  destroy: ${FIG[destroy_ms]} ms"
		else
			say "  destroy failed:"
			grep -v '^\s*$' "$WORK/destroy.log" | tail -n 5 | sed 's/^/    /'
		fi
	fi
fi

# ---------------------------------------------------------------- scale
section "scale: N qbrevand_server against N terraform_data, sizes $SCALE_SIZES, $SCALE_ROUNDS rounds each (median)"
if ! command -v terraform >/dev/null; then
	say "  no terraform on PATH"
elif [ -z "$PROVIDER" ] || [ ! -x "$SIM" ] || [ -z "$WRAP" ]; then
	say "  skipped: needs the provider, $SIM and the rusage wrapper"
else
	say "  load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
	rm -f "$RUN/scale.txt"
	CHECKPOINT_DISABLE=1 python3 "$BENCH/scale.py" --build "$BUILD" --wrap "$WRAP" --sizes "$SCALE_SIZES" \
		--rounds "$SCALE_ROUNDS" 2>&1 |
		tee "$RUN/scale.txt"
fi

# ---------------------------------------------------------------- table
ms() { [ -n "${1:-}" ] && awk -v v="$1" 'BEGIN{printf "%.2f ms", v/1000}' || printf 'n/a'; }
mib() { [ -n "${1:-}" ] && awk -v v="$1" 'BEGIN{printf "%.1f MiB", v/1024}' || printf 'n/a'; }
ratio() { [ -n "${1:-}" ] && [ -n "${2:-}" ] && [ "$2" != 0 ] && awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2fx", a/b}' || printf -- '-'; }
row() { printf '%-46s %12s %12s %8s\n' "$1" "$2" "$3" "$4"; }
# verdict NAME GOAL VALUE LIMIT SHOWN WHY: met when VALUE <= LIMIT; SHOWN is
# VALUE as printed, WHY the reason when there is no VALUE
verdict() {
	if [ -z "$3" ]; then
		printf '  %-32s %-10s not measured: %s\n' "$1" "$2" "$6"
	elif awk -v v="$3" -v l="$4" 'BEGIN{exit !(v <= l)}'; then
		printf '  %-32s %-10s met (%s)\n' "$1" "$2" "$5"
	else
		printf '  %-32s %-10s not met (%s)\n' "$1" "$2" "$5"
	fi
}
fraction() { [ -n "${1:-}" ] && [ -n "${2:-}" ] && [ "$2" != 0 ] && awk -v a="$1" -v b="$2" 'BEGIN{printf "%.4f", a/b}'; }
# ratio_verdict NAME GOAL LIMIT OURS THEIRS WHY: the ratio shown to three
# places, so that one shown as the limit is not read as either side of it
ratio_verdict() {
	local f
	f=$(fraction "$4" "$5")
	verdict "$1" "$2" "$f" "$3" "$([ -n "$f" ] && awk -v v="$f" 'BEGIN{printf "%.3fx", v}')" "$6"
}

# The peak RSS of any launch under -parallelism=50, from the scale section,
# with the N of the run it came from.
read -r peak50 peak50_n < <(awk '$1 ~ /@50$/ {print $NF, $2}' "$RUN/scale.txt" 2>/dev/null | sort -n | tail -n1)
[ -n "${peak50:-}" ] && FIG[peak50_kb]=$(awk -v m="$peak50" 'BEGIN{printf "%d", m * 1024}')

section "summary (ratio = ours / go-plugin; below 1x is better)"
row figure ours go-plugin ratio
row "exec to handshake, mTLS (median)" "$(ms "${FIG[hs_tls_ours]:-}")" "$(ms "${FIG[hs_tls_go]:-}")" "$(ratio "${FIG[hs_tls_ours]:-}" "${FIG[hs_tls_go]:-}")"
row "exec to handshake, no TLS (median)" "$(ms "${FIG[hs_plain_ours]:-}")" "$(ms "${FIG[hs_plain_go]:-}")" "$(ratio "${FIG[hs_plain_ours]:-}" "${FIG[hs_plain_go]:-}")"
row "idle memory, Pss (median)" "$(mib "${FIG[pss_ours]:-}")" "$(mib "${FIG[pss_go]:-}")" "$(ratio "${FIG[pss_ours]:-}" "${FIG[pss_go]:-}")"
row "idle memory, RssAnon (median)" "$(mib "${FIG[anon_ours]:-}")" "$(mib "${FIG[anon_go]:-}")" "$(ratio "${FIG[anon_ours]:-}" "${FIG[anon_go]:-}")"
row "idle memory, VmRSS (median)" "$(mib "${FIG[vmrss_ours]:-}")" "$(mib "${FIG[vmrss_go]:-}")" "$(ratio "${FIG[vmrss_ours]:-}" "${FIG[vmrss_go]:-}")"
row "TLS connect (client side)" "$(ms "${FIG[connect_ours]:-}")" "$(ms "${FIG[connect_go]:-}")" "$(ratio "${FIG[connect_ours]:-}" "${FIG[connect_go]:-}")"
row "health check round trip (median)" "$(ms "${FIG[health_ours]:-}")" "$(ms "${FIG[health_go]:-}")" "$(ratio "${FIG[health_ours]:-}" "${FIG[health_go]:-}")"
row "provider CPU, schema launch" "$(ms "${FIG[cold_schema_cpu]:-}")" "n/a" "-"
row "GetSchema, first call" "$(ms "${FIG[schema_first]:-}")" "n/a" "-"
row "GetSchema, cached (median)" "$(ms "${FIG[schema_median]:-}")" "n/a" "-"
row "GetSchema reply size" "${FIG[schema_bytes]:+${FIG[schema_bytes]} B}" "n/a" "-"
row "terraform apply quickstart (wall)" "${FIG[apply_ms]:+${FIG[apply_ms]} ms}" "n/a" "-"
row "terraform destroy quickstart (wall)" "${FIG[destroy_ms]:+${FIG[destroy_ms]} ms}" "n/a" "-"
row "peak RSS of a launch, -parallelism=50${peak50_n:+, N=$peak50_n}" "$(mib "${FIG[peak50_kb]:-}")" "n/a" "-"
[ -n "${FIG[schema_tls]:-}" ] && say "GetSchema measured with TLS ${FIG[schema_tls]}."
[ -n "${FIG[host_tls]:-}" ] && say "host TLS set-up: ${FIG[host_tls]}"
[ -n "$GOPLUGIN_WHY" ] && say "go-plugin: $GOPLUGIN_WHY"

# A health launch of ours against the go-plugin server's and the floor's,
# from the interleaved cold starts above, all through one client.
say ""
printf '%-30s %10s %10s %10s %8s %8s\n' "cold launch (health, median)" ours go-plugin floor ours:go ours:floor
for what in first cpu peak; do
	case $what in
	first) name="exec to first RPC answered" fmt=ms ;;
	cpu) name="CPU per launch" fmt=ms ;;
	peak) name="peak memory of a launch" fmt=mib ;;
	esac
	o=${FIG[cold_health_$what]:-} g=${FIG[cold_go_$what]:-} f=${FIG[cold_floor_$what]:-}
	printf '%-30s %10s %10s %10s %8s %8s\n' "$name" "$($fmt "$o")" "$($fmt "$g")" "$($fmt "$f")" \
		"$(ratio "$o" "$g")" "$(ratio "$o" "$f")"
done
[ -n "$COLD_CLIENT" ] && say "(client: $(basename "$COLD_CLIENT"))"

# Why a verdict has no figure: the first missing piece of what it needs.
go_why=${GOPLUGIN_WHY:-${HOSTCLIENT_WHY:-no figure from the go-plugin server (see above)}}
floor_why=${FLOOR_WHY:-no figure from the floor (see above)}
[ -n "$PROVIDER" ] || { go_why="no provider binary" floor_why="no provider binary"; }
[ -n "$COLD_CLIENT" ] || floor_why="no client for the cold launches"
[ -n "$HANDSHAKE" ] || idle_why="the handshake timer did not build"
idle_why=${idle_why:-$go_why}
if ! command -v terraform >/dev/null; then
	peak_why="no terraform on PATH"
else
	peak_why="no -parallelism=50 run in the scale section"
fi

say ""
say "targets (ours):"
verdict "handshake (mTLS median)" "<= 5 ms" "${FIG[hs_tls_ours]:-}" 5000 "$(ms "${FIG[hs_tls_ours]:-}")" "no figure"
verdict "cached schema reply (median)" "<= 1 ms" "${FIG[schema_median]:-}" 1000 "$(ms "${FIG[schema_median]:-}")" \
	"no figure (needs the gRPC probe)"
ratio_verdict "first RPC, to go-plugin" "<= 0.30x" 0.30 "${FIG[cold_health_first]:-}" "${FIG[cold_go_first]:-}" "$go_why"
ratio_verdict "first RPC, to the floor" "<= 1.25x" 1.25 "${FIG[cold_health_first]:-}" "${FIG[cold_floor_first]:-}" "$floor_why"
ratio_verdict "CPU per launch, to go-plugin" "<= 0.30x" 0.30 "${FIG[cold_health_cpu]:-}" "${FIG[cold_go_cpu]:-}" "$go_why"
ratio_verdict "CPU per launch, to the floor" "<= 1.25x" 1.25 "${FIG[cold_health_cpu]:-}" "${FIG[cold_floor_cpu]:-}" "$floor_why"
ratio_verdict "idle memory (Pss), to go-plugin" "<= 0.85x" 0.85 "${FIG[pss_ours]:-}" "${FIG[pss_go]:-}" "$idle_why"
if [ -n "${FIG[peak50_kb]:-}" ]; then
	printf '  %-32s %-10s %s\n' "peak RSS, -parallelism=50" "N=$peak50_n" "$(mib "${FIG[peak50_kb]}") (a figure; no limit set)"
else
	printf '  %-32s %-10s not measured: %s\n' "peak RSS, -parallelism=50" "" "$peak_why"
fi
