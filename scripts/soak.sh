#!/usr/bin/env bash
# make soak: one demo terminal weighs through an eight-hour shift compressed
# into SOAK_MINUTOS minutes (10 unless told), on a copy of the demo plant
# made for the run; the program restarts the private cluster once on the way.
# Not part of make test. Exits non-zero when a check fails.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build=${BUILD_DIR:-build}
program="$build/bench/bench-soak"
if [[ ! -x "$program" ]]; then
  echo "soak: $program is missing; run 'make build' (or make soak) first" >&2
  exit 2
fi
. scripts/cluster-users.sh
use_cluster
scripts/pg.sh start
scripts/pg.sh load
# SOAK_FAILOVER=1: the shift runs on a primary with its standby (a pair of its
# own, var/pg-failover) and the primary dies instead of the restart.
failover=(); [[ "${SOAK_FAILOVER:-0}" == 1 ]] && failover=(--failover)
QT_QPA_PLATFORM=offscreen "$program" --minutos "${SOAK_MINUTOS:-10}" "${failover[@]}" ${SOAK_ARGS:-}
