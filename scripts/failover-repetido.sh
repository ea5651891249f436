#!/usr/bin/env bash
# make failover-20: the failover test again and again (FAILOVER_VEZES, 20
# unless told), each run with faults at new random moments. Stops at the
# first failure and names its seed (DESOSSA_FAILOVER_SEMENTE replays it);
# otherwise prints, run by run and in all, how the primary died during a
# COMMIT and what the screen then said. Not part of make test.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$repo" && cd "${BUILD_DIR:-build}" && pwd)
program="$build/tests/test_pesagem_tst_failover"
if [[ ! -x "$program" ]]; then
  echo "failover: $program is missing; run 'make build' (or make failover-20) first" >&2
  exit 2
fi
vezes=${FAILOVER_VEZES:-20}
saida=$(mktemp -d)
trap 'rm -rf "$saida"' EXIT
gravados=0; falhos=0
for i in $(seq 1 "$vezes"); do
  log="$saida/$i.log"
  if ! (cd "$build/tests" && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$program" >"$log" 2>&1); then
    cat "$log"
    echo "failover: run $i of $vezes failed ($(grep -o 'DESOSSA_FAILOVER_SEMENTE=[0-9]*' "$log" | head -1))" >&2
    exit 1
  fi
  g=$(grep -c 'COMMIT on the standby: announced recorded' "$log" || true)
  f=$(grep -c 'COMMIT not on the standby: announced failed' "$log" || true)
  gravados=$((gravados + g)); falhos=$((falhos + f))
  echo "run $i: passed, $(grep -o 'DESOSSA_FAILOVER_SEMENTE=[0-9]*' "$log" | head -1); primary killed during COMMIT: $((g + f)) (recorded $g, not recorded $f)"
done
echo "failover: $vezes of $vezes runs passed; primary killed during COMMIT $((gravados + falhos)) times: announced recorded $gravados, announced failed $falhos"
