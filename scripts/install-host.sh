#!/usr/bin/env bash
# Prints the path of a Terraform host: terraform or tofu on PATH, else an
# OpenTofu built from the Go module proxy into a cache outside the repository.
set -euo pipefail
for host in terraform tofu; do
  if command -v "$host" >/dev/null 2>&1; then
    command -v "$host"
    exit 0
  fi
done
cache="${XDG_CACHE_HOME:-$HOME/.cache}/qbrevand-host"
if [ -x "$cache/tofu" ]; then
  echo "$cache/tofu"
  exit 0
fi
if ! command -v go >/dev/null 2>&1 || ! timeout 10 go env GOPROXY >/dev/null 2>&1 ||
   ! (cd /tmp && timeout 20 go list -m -versions github.com/opentofu/opentofu >/dev/null 2>&1); then
  echo "install-host: no terraform or tofu on PATH, and the Go module proxy cannot be reached to build" \
       "OpenTofu; install Terraform or OpenTofu and put it on PATH." >&2
  exit 1
fi
version=v1.12.6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$cache"
(
  cd "$work"
  go mod init example.invalid/tofu-build >/dev/null 2>&1
  # OpenTofu builds against its fork of HCL; the replace covers every version.
  echo 'replace github.com/hashicorp/hcl/v2 => github.com/opentofu/hcl/v2 v2.20.2-0.20251021132045-587d123c2828' >> go.mod
  go get "github.com/opentofu/opentofu/cmd/tofu@$version" >&2
  go build -o "$cache/tofu" -ldflags "-X github.com/opentofu/opentofu/version.dev=no" \
    github.com/opentofu/opentofu/cmd/tofu >&2
)
echo "$cache/tofu"
