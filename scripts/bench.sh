#!/usr/bin/env bash
# make bench: the weighing list's search of the day and its window, timed on
# the demo plant and on a plant with a year of history, against the targets;
# the confirmation through the screen, and many terminals confirming at once.
#
# The plants are databases of the private cluster kept between runs:
# desossa_bench_demo (the demo plant), desossa_bench (the demo plant plus
# bench/planta_grande.sql, BENCH_PESAGENS weighings in all, 2 000 000 unless
# told) and desossa_bench_pesado (the large plant plus bench/dia_pesado.sql:
# today with 20 000 weighings on the default line). They are made again when
# db/, a generator or the day changed. The confirmation writes to
# desossa_bench_confirmacao, a copy of the demo plant made afresh every run;
# the terminals write to the large plant and delete what they wrote.
# BENCH_ARGS go to the list's program (--repeticoes N, --plano). Exits
# non-zero when a target or a check is missed.
#
# The screen's measures are then taken again as over a plant's network:
# build/tools/atraso-tcp stands in front of the cluster adding a round trip
# (0, 5 and 20 ms; BENCH_RTT="20" or "5 20" runs only those, and only the
# screen's measures; BENCH_RTT_VARIACAO=MS adds a random jitter of up to MS
# each way), and the module's session goes through it. A missed target at
# 20 ms prints FAIL and fails the run; BENCH_RTT_ESTRITO=0 only reports.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build=${BUILD_DIR:-build}
program="$build/bench/bench-lista-pesagem"
pesagens=${BENCH_PESAGENS:-2000000}
if [[ ! -x "$program" ]]; then
  echo "bench: $program is missing; run 'make build' (or make bench) first" >&2
  exit 2
fi

. scripts/cluster-users.sh
use_cluster
scripts/pg.sh start
scripts/pg.sh load

admin=$(cat var/pg/admin-conninfo)
# psql as the superuser on the named database.
psql_on() {
  local db=$1; shift
  PGOPTIONS="-c client_min_messages=warning" psql -X -q -v ON_ERROR_STOP=1 "${admin/dbname=postgres/dbname=$db}" "$@"
}

# Makes the database as a copy of $2 unless it is already the one this
# template, source, generator and day would make; $3 is the generator, if any.
prepare() {
  local db=$1 source=$2 generator=${3:-} stamp current tries=0
  stamp="$(cat var/pg/db.hash) $(psql_on postgres -tAc 'SELECT current_date')"
  if [[ "$source" != desossa_tpl ]]; then
    stamp+=" from $(psql_on postgres -tAc "SELECT shobj_description(oid, 'pg_database') FROM pg_database WHERE datname = '$source'")"
  fi
  if [[ -n "$generator" ]]; then stamp+=" $(sha256sum "$generator" | cut -c1-16) $pesagens"; fi
  current=$(psql_on postgres -tAc "SELECT shobj_description(oid, 'pg_database') FROM pg_database WHERE datname = '$db'")
  if [[ "$current" == "$stamp" ]]; then return; fi
  echo "Preparing $db${generator:+ with $generator; takes a minute or so}"
  psql_on postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)"
  # The source cannot be copied while someone else is connected to it.
  until psql_on postgres -c "CREATE DATABASE $db TEMPLATE $source" 2>/dev/null; do
    (( ++tries < 10 )) || { echo "bench: cannot copy $source" >&2; exit 2; }
    sleep 2
  done
  [[ "$source" == desossa_tpl ]] && psql_on "$db" -c "CALL zenta.demo_trazer_para_hoje()"
  if [[ -n "$generator" ]]; then psql_on "$db" -v pesagens="$pesagens" -f "$generator"; fi
  psql_on "$db" -c "VACUUM ANALYZE"
  psql_on postgres -c "COMMENT ON DATABASE $db IS '$stamp'"
}

prepare desossa_bench_demo desossa_tpl
prepare desossa_bench desossa_tpl bench/planta_grande.sql
prepare desossa_bench_pesado desossa_bench bench/dia_pesado.sql
psql_on postgres -c "DROP DATABASE IF EXISTS desossa_bench_confirmacao WITH (FORCE)"
prepare desossa_bench_confirmacao desossa_tpl
# The realised sums are index-only scans, which need the visibility map as a
# plant's autovacuum keeps it; a vacuum that ran beside a busy moment of the
# cluster may have left pages unmarked, so every run vacuums (cheap when done).
for db in desossa_bench_demo desossa_bench desossa_bench_pesado; do psql_on "$db" -c "VACUUM"; done

status=0
relay_pid=
# Stops the relay this run started, if any.
stop_relay() {
  if [[ -n "$relay_pid" ]]; then kill "$relay_pid" 2>/dev/null || true; wait "$relay_pid" 2>/dev/null || true; fi
  relay_pid=
  unset BENCH_ATRASO_DB BENCH_RTT_MS
}
trap stop_relay EXIT
# Starts the relay in front of the cluster adding $1 ms of round trip, and
# points the module's session at it: the operator's password file is copied
# for the relay's port (libpq looks a password up by host and port).
start_relay() {
  local rtt=$1 out=var/pg/atraso-tcp.out port="" tries=0
  rm -f "$out"   # the relay's own line, not the last run's, names the port
  "$build/tools/atraso-tcp" --escuta 0 --destino "127.0.0.1:$(cat var/pg/port)" --ida-e-volta "$rtt" --variacao "${BENCH_RTT_VARIACAO:-0}" >"$out" &
  relay_pid=$!
  until port=$(sed -n 's/^atraso-tcp 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$out" 2>/dev/null); [[ -n "$port" ]]; do
    if ! kill -0 "$relay_pid" 2>/dev/null || (( ++tries > 100 )); then echo "bench: the relay did not start" >&2; exit 2; fi
    sleep 0.1
  done
  (umask 077; sed "s/^127\.0\.0\.1:[0-9]*:/127.0.0.1:$port:/" var/pg/pgpass > var/pg/pgpass-atraso)
  export BENCH_ATRASO_DB="host=127.0.0.1 port=$port passfile=$repo/var/pg/pgpass-atraso" BENCH_RTT_MS=$rtt
}
# The screen's measures with each round trip given.
over_network() {
  local rtt
  for rtt in "$@"; do
    start_relay "$rtt"
    QT_QPA_PLATFORM=offscreen "$program" --rede desossa_bench_demo desossa_bench desossa_bench_pesado || { s=$?; (( status )) || status=$s; }
    QT_QPA_PLATFORM=offscreen "$build/bench/bench-confirmacao" desossa_bench_confirmacao || { s=$?; (( status )) || status=$s; }
    stop_relay
  done
}
if [[ -n "${BENCH_RTT:-}" ]]; then
  # shellcheck disable=SC2086
  over_network ${BENCH_RTT}
  exit "$status"
fi

# shellcheck disable=SC2086
QT_QPA_PLATFORM=offscreen "$program" ${BENCH_ARGS:-} desossa_bench_demo desossa_bench desossa_bench_pesado || status=$?

# One demo label composed and sent to a captured port, on the demo plant.
QT_QPA_PLATFORM=offscreen "$build/bench/bench-etiqueta" desossa_bench_demo || { s=$?; (( status )) || status=$s; }

# F5 until the weighing is committed and its label is at the port.
QT_QPA_PLATFORM=offscreen "$build/bench/bench-confirmacao" desossa_bench_confirmacao || { s=$?; (( status )) || status=$s; }

# N terminals at once on the large plant, N = 1, 10, 50.
"$build/bench/bench-terminais" desossa_bench || { s=$?; (( status )) || status=$s; }

over_network 0 5 20
exit "$status"
