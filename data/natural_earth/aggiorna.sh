#!/usr/bin/env bash
# Refreshes countries-50m.json and LICENSE from the npm package world-atlas.
set -euo pipefail
versione=${1:-2.0.2}
qui=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "world-atlas@$versione" >/dev/null && tar xzf world-atlas-*.tgz)
cp "$tmp/package/countries-50m.json" "$tmp/package/LICENSE" "$qui/"
echo "world-atlas $versione: countries-50m.json and LICENSE refreshed in $qui"
