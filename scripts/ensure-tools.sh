#!/usr/bin/env bash
# Installs the test tools that come from npm's registry: the ZPL renderer of
# the label tests (tools/zpl-render, package zpl-renderer-js) into the tool's
# own node_modules, as its package-lock.json pins it. Does nothing when it is
# there and loads; fails loudly when it cannot be installed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
tool=$repo/tools/zpl-render

die() { echo "ensure-tools: $*" >&2; exit 1; }

node=$(command -v node) || die "node not found (the label tests render ZPL with Node)"
renderer_loads() { (cd "$tool" && "$node" -e 'require("zpl-renderer-js")') >/dev/null 2>&1; }
renderer_loads && exit 0

# An npm that runs under this node: the one on the PATH, or the npm that
# ships with node (nodesource), or Debian's.
npm_cli=()
for candidate in "$(command -v npm || true)" \
                 "$(dirname "$(readlink -f "$node")")/../lib/node_modules/npm/bin/npm-cli.js" \
                 /usr/lib/node_modules/npm/bin/npm-cli.js /usr/share/nodejs/npm/bin/npm-cli.js; do
  [[ -n "$candidate" && -f "$candidate" ]] || continue
  if "$node" "$(readlink -f "$candidate")" --version >/dev/null 2>&1; then
    npm_cli=("$node" "$(readlink -f "$candidate")")
    break
  fi
done
[[ ${#npm_cli[@]} -gt 0 ]] || die "no npm runs with $("$node" --version) ($node); install npm"

echo "Installing the ZPL renderer into $tool/node_modules"
(cd "$tool" && "${npm_cli[@]}" ci --no-audit --no-fund --loglevel=error) \
  || die "npm ci failed in $tool"
renderer_loads || die "zpl-renderer-js was installed but does not load"
