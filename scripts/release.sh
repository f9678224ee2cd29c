#!/usr/bin/env bash
# Builds the provider in Release for each platform, fully static (the C and
# C++ runtime linked in, so that it starts on any Linux whatever its C
# library), strips it, and writes into OUTDIR what a provider release
# consists of:
#   terraform-provider-qbrevand_<version>_linux_amd64.zip  (the binary
#   terraform-provider-qbrevand_<version>_linux_arm64.zip   terraform-provider-qbrevand_v<version>)
#   terraform-provider-qbrevand_<version>_manifest.json    (protocol 5.0)
#   terraform-provider-qbrevand_<version>_SHA256SUMS       (all files above)
# linux_arm64 is cross-built with Debian's cross compiler and arm64 libraries
# (cmake/linux-arm64.cmake). The version is the one of project() in
# CMakeLists.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ]; then
  echo "usage: scripts/release.sh OUTDIR" >&2
  exit 2
fi
mkdir -p "$1"
out=$(cd "$1" && pwd)

version=$(sed -n 's/^project(terraform-provider-qbrevand VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$root/CMakeLists.txt")
if ! [[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "release: no version X.Y.Z in CMakeLists.txt's project()" >&2
  exit 1
fi
if [ "$(uname -s)/$(uname -m)" != "Linux/x86_64" ]; then
  echo "release: builds on a Linux x86_64 machine (linux_arm64 is cross-built there)" >&2
  exit 1
fi

"$root/scripts/setup.sh"
name=terraform-provider-qbrevand
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# build PLATFORM BUILD_DIR STRIP [CMAKE_ARGS...]: the stripped binary in
# $stage/PLATFORM, after checking that it is static.
build() {
  local platform=$1 dir=$2 strip=$3
  shift 3
  # -O2, the level that every test build runs (RelWithDebInfo), rather than
  # CMake's -O3 for Release, at which GCC 12 warns falsely inside
  # std::string. With warnings as errors, the C library's warning about a
  # name-service call in a static binary fails the link.
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DQBREVAND_WERROR=ON -DQBREVAND_FULLY_STATIC=ON "$@" >/dev/null
  ninja -C "$dir" --quiet terraform-provider-qbrevand
  mkdir -p "$stage/$platform"
  local bin="$stage/$platform/${name}_v$version"
  "$strip" --strip-all -o "$bin" "$dir/$name"
  chmod 0755 "$bin"
  # No program interpreter, no shared library.
  if readelf -l -d -W "$bin" | grep -E 'INTERP|\(NEEDED\)'; then
    echo "release: $platform binary is not static" >&2
    exit 1
  fi
}
build linux_amd64 "${QBREVAND_RELEASE_BUILD_DIR:-$root/build-release}" strip
build linux_arm64 "${QBREVAND_RELEASE_ARM64_BUILD_DIR:-$root/build-release-arm64}" aarch64-linux-gnu-strip \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux-arm64.cmake"

manifest="${name}_${version}_manifest.json"
sums="${name}_${version}_SHA256SUMS"
zips=()
for platform in linux_amd64 linux_arm64; do
  zips+=("${name}_${version}_$platform.zip")
done
rm -f "$out/$manifest" "$out/$sums" "${zips[@]/#/$out/}"
for platform in linux_amd64 linux_arm64; do
  (cd "$stage/$platform" && zip -q -X "$out/${name}_${version}_$platform.zip" "${name}_v$version")
done
printf '{\n  "version": 1,\n  "metadata": {\n    "protocol_versions": ["5.0"]\n  }\n}\n' >"$out/$manifest"
(cd "$out" && sha256sum "${zips[@]}" "$manifest" >"$sums")
for f in "${zips[@]}" "$manifest" "$sums"; do
  echo "$out/$f"
done
