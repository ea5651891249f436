#!/usr/bin/env bash
# Installs the tools that come from npm's registry, each into its own
# node_modules as its package-lock.json pins it: the ZPL renderer of the label
# tests (tools/zpl-render, package zpl-renderer-js) and the demo's picture
# converter (tools/grf-demo, packages zpl-image and pngjs). Does nothing for a
# tool that is there and loads; fails loudly when one cannot be installed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

die() { echo "ensure-tools: $*" >&2; exit 1; }

node=$(command -v node) || die "node not found (the label tests render ZPL with Node)"
# tool folder and the packages it must load
tools=("$repo/tools/zpl-render:zpl-renderer-js" "$repo/tools/grf-demo:zpl-image pngjs")
tool_loads() {
  local dir=$1 pkg
  shift
  for pkg in "$@"; do
    (cd "$dir" && "$node" -e "require('$pkg')") >/dev/null 2>&1 || return 1
  done
}
missing=()
for t in "${tools[@]}"; do
  # shellcheck disable=SC2086
  tool_loads "${t%%:*}" ${t#*:} || missing+=("$t")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# An npm that runs under this node: the one on the PATH, or the npm that
# ships with node (nodesource), or Debian's.
find_npm() {
  local candidate
  npm_cli=()
  for candidate in "$(command -v npm || true)" \
                   "$(dirname "$(readlink -f "$node")")/../lib/node_modules/npm/bin/npm-cli.js" \
                   /usr/lib/node_modules/npm/bin/npm-cli.js /usr/share/nodejs/npm/bin/npm-cli.js; do
    [[ -n "$candidate" && -f "$candidate" ]] || continue
    if "$node" "$(readlink -f "$candidate")" --version >/dev/null 2>&1; then
      npm_cli=("$node" "$(readlink -f "$candidate")")
      return 0
    fi
  done
  return 1
}
# Debian's node comes without npm (a bare Debian 12): Debian's npm then.
# Only then: a node that brings its own npm conflicts with Debian's package.
if ! find_npm; then
  echo "Installing npm"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm ||
    die "npm missing and apt-get could not install it"
  find_npm || die "no npm runs with $("$node" --version) ($node); install npm"
fi

for t in "${missing[@]}"; do
  dir=${t%%:*}
  echo "Installing ${t#*:} into $dir/node_modules"
  (cd "$dir" && "${npm_cli[@]}" ci --no-audit --no-fund --loglevel=error) || die "npm ci failed in $dir"
  # shellcheck disable=SC2086
  tool_loads "$dir" ${t#*:} || die "${t#*:} installed in $dir but does not load"
done
