#!/usr/bin/env bash
# Builds the provider in Release, strips it, and writes into OUTDIR what a
# provider release consists of:
#   terraform-provider-qbrevand_<version>_linux_amd64.zip  (the binary
#     terraform-provider-qbrevand_v<version>)
#   terraform-provider-qbrevand_<version>_manifest.json   (protocol 5.0)
#   terraform-provider-qbrevand_<version>_SHA256SUMS      (both files above)
# The version is the one of project() in CMakeLists.txt.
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
  echo "release: builds linux_amd64 only, on a Linux x86_64 machine" >&2
  exit 1
fi

"$root/scripts/setup.sh"
build="${QBREVAND_RELEASE_BUILD_DIR:-$root/build-release}"
# -O2, the level that every test build runs (RelWithDebInfo), rather than
# CMake's -O3 for Release, at which GCC 12 warns falsely inside std::string.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQBREVAND_WERROR=ON >/dev/null
ninja -C "$build" --quiet terraform-provider-qbrevand

name=terraform-provider-qbrevand
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
strip --strip-all -o "$stage/${name}_v$version" "$build/$name"
chmod 0755 "$stage/${name}_v$version"

zip="${name}_${version}_linux_amd64.zip"
manifest="${name}_${version}_manifest.json"
sums="${name}_${version}_SHA256SUMS"
rm -f "$out/$zip" "$out/$manifest" "$out/$sums"
(cd "$stage" && zip -q -X "$out/$zip" "${name}_v$version")
printf '{\n  "version": 1,\n  "metadata": {\n    "protocol_versions": ["5.0"]\n  }\n}\n' >"$out/$manifest"
(cd "$out" && sha256sum "$zip" "$manifest" >"$sums")
echo "$out/$zip"
echo "$out/$manifest"
echo "$out/$sums"
