#!/usr/bin/env bash
# Runs every test against the private cluster, stops the cluster at the end
# and closes with one line "N passed, N failed".
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
. "$repo/scripts/cluster-users.sh"
use_cluster
# One test run at a time: the tests' databases are named after the tests, and
# the template they copy must not be rebuilt under them.
exec 8>"$repo/var/pg/template.lock"
flock -x 8
export DESOSSA_TEMPLATE_HELD=1
# Stop the cluster afterwards only when this run started it and no other run uses it.
started=0
"$repo/scripts/pg.sh" status >/dev/null 2>&1 || started=1
trap 'leave_cluster $started' EXIT
"$repo/scripts/pg.sh" start && "$repo/scripts/pg.sh" load || { echo "0 passed, 1 failed"; exit 1; }
log=$(mktemp)
(cd "$build" && ctest --output-on-failure -j"${TEST_JOBS:-2}" ${CTEST_ARGS:-} 7>&- 8>&-) 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
rm -f "$log"
if [[ -z "$summary" ]]; then echo "0 passed, 1 failed"; exit 1; fi
failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
echo "$((total - failed)) passed, $failed failed"
exit "$status"
