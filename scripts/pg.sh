#!/usr/bin/env bash
# The project's private PostgreSQL 15 cluster under var/pg.
#   start     initialise (first time) and start it; create the roles
#   load      (re)build the test template from db/ when db/ changed; create
#             the demo database when it is missing (never overwrites it)
#   stop      stop it
#   clean-db  drop the demo database and the template and load them again
#   psql      open psql on the demo database as the superuser
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
var="$repo/var/pg"
bin=/usr/lib/postgresql/15/bin
mkdir -p "$var"

as_pg() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# The data folder must be reachable by the server's user; when the checkout
# is not (a home folder closed to others), it lives in /var/tmp instead.
data_dir() {
  if [[ -f "$var/datadir" ]]; then cat "$var/datadir"; return; fi
  local dir="$var/data"
  if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$var" 2>/dev/null || true
    if ! runuser -u postgres -- test -w "$var"; then
      dir="/var/tmp/desossa-pg-$(echo -n "$repo" | md5sum | cut -c1-8)/data"
    fi
  fi
  echo "$dir" > "$var/datadir"
  echo "$dir"
}

free_port() {
  local p
  for p in $(seq 54320 54420); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then echo $p; return; fi
  done
  echo "no free port" >&2; exit 1
}

data=$(data_dir)
run="$(dirname "$data")/run"
[[ "$data" == "$var/data" ]] && run="$var/run"

port() { cat "$var/port"; }
psql_admin() { PGOPTIONS="-c client_min_messages=warning" psql -X -q -v ON_ERROR_STOP=1 -h "$run" -p "$(port)" -U postgres "$@"; }
running() { [[ -f "$data/postmaster.pid" ]] && as_pg "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; }

write_conninfo() {
  # The demo logs in over TCP with the operator's password (kept in a pgpass
  # file only its owner reads), as a plant's terminal does: the supervisor's
  # release then proves something.
  (umask 077; echo "127.0.0.1:$(port):*:operador:${DESOSSA_OPERATOR_PASSWORD:-operador}" > "$var/pgpass")
  echo "host=127.0.0.1 port=$(port) dbname=desossa user=operador passfile=$var/pgpass" > "$var/conninfo"
  echo "host=$run port=$(port) dbname=postgres user=postgres" > "$var/admin-conninfo"
}

start() {
  mkdir -p "$(dirname "$data")" "$run"
  [[ $(id -u) -eq 0 ]] && chown postgres: "$(dirname "$data")" "$run"
  if [[ ! -f "$data/PG_VERSION" ]]; then
    as_pg "$bin/initdb" -D "$data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
      --encoding=UTF8 --locale=C.UTF-8 >"$var/initdb.log"
    cat >> "$data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$run'
password_encryption = 'scram-sha-256'
# A developer's cluster: speed over durability.
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 256MB
work_mem = 16MB
CONF
  fi
  if running; then write_conninfo; return; fi
  local p
  p=$(cat "$var/port" 2>/dev/null || true)
  if [[ -z "$p" ]] || (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then p=$(free_port); fi
  echo "$p" > "$var/port"
  as_pg "$bin/pg_ctl" -D "$data" -l "$(dirname "$data")/server.log" -w -t 60 -o "-p $p" start >/dev/null
  write_conninfo
  psql_admin -d postgres \
    -v operator_password="${DESOSSA_OPERATOR_PASSWORD:-operador}" \
    -v supervisor_password="${DESOSSA_SUPERVISOR_PASSWORD:-supervisor}" \
    -f "$repo/db/roles.sql"
}

db_hash() {
  (cd "$repo" && find db -type f \( -name '*.sql' -o -name '*.png' \) | LC_ALL=C sort | xargs sha256sum) | sha256sum | cut -c1-16
}

load_into() {
  local target=$1 f
  for f in $(cd "$repo" && ls db/schema/*.sql | LC_ALL=C sort) $(cd "$repo" && ls db/demo/*.sql 2>/dev/null | LC_ALL=C sort); do
    (cd "$repo/db" && psql_admin -d "$target" -v repo="$repo" -f "$repo/$f") || { echo "failed loading $f" >&2; return 1; }
  done
}

exists_db() { [[ $(psql_admin -d postgres -tAc "select 1 from pg_database where datname='$1'") == 1 ]]; }

load() {
  local h
  h=$(db_hash)
  if [[ "$(cat "$var/db.hash" 2>/dev/null)" != "$h" ]] || ! exists_db desossa_tpl; then
    echo "Loading db/ into the template database"
    psql_admin -d postgres -c "DROP DATABASE IF EXISTS desossa_tpl WITH (FORCE)"
    psql_admin -d postgres -c "CREATE DATABASE desossa_tpl"
    load_into desossa_tpl
    echo "$h" > "$var/db.hash"
  fi
  if ! exists_db desossa; then
    psql_admin -d postgres -c "CREATE DATABASE desossa TEMPLATE desossa_tpl"
    echo "$h" > "$var/demo.hash"
  elif [[ "$(cat "$var/demo.hash" 2>/dev/null)" != "$h" ]]; then
    echo "note: db/ changed since the demo database was loaded; 'make clean-db' reloads it (its data is lost)"
  fi
  # The demo plant's days follow the calendar.
  psql_admin -d desossa -c "DO \$\$ BEGIN IF to_regprocedure('zenta.demo_trazer_para_hoje()') IS NOT NULL THEN CALL zenta.demo_trazer_para_hoje(); END IF; END \$\$"
}

case "${1:-}" in
  start) start ;;
  load) load ;;
  stop) if running; then as_pg "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; fi ;;
  clean-db)
    start
    psql_admin -d postgres -c "DROP DATABASE IF EXISTS desossa WITH (FORCE)"
    psql_admin -d postgres -c "DROP DATABASE IF EXISTS desossa_tpl WITH (FORCE)"
    rm -f "$var/db.hash" "$var/demo.hash"
    load ;;
  status) running ;;
  psql) shift; psql -X -h "$run" -p "$(port)" -U postgres -d desossa "$@" ;;
  *) echo "usage: $0 start|load|stop|status|clean-db|psql" >&2; exit 2 ;;
esac
