#!/usr/bin/env bash
# The project's private PostgreSQL 15 cluster under var/pg.
#   start     initialise (first time) and start it; create the roles
#   load      (re)build the test template from db/ when db/ changed; create
#             the demo database when it is missing (never overwrites it)
#   stop      stop it
#   restart   stop and start it again (every session ends)
#   clean-db  drop the demo database and the template and load them again
#   psql      open psql on the demo database as the superuser
#
# Several runs may use one cluster at once (make test beside make demo or
# make bench). Starting, loading and stopping take var/pg/setup.lock; every
# run that uses the cluster holds var/pg/users.lock shared for its whole life
# (scripts/cluster-lock.sh), and "stop-if-unused" stops the cluster only when
# nobody else holds it. A rebuild of the test template waits for test runs,
# which hold var/pg/template.lock while they copy it.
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

# A folder of ours under a path others can write to: refuse a link or a
# folder someone else made there first.
private_dir() {
  local dir=$1 owner=$2
  if [[ -L "$dir" ]]; then echo "pg.sh: $dir is a symbolic link; refusing to use it" >&2; exit 1; fi
  mkdir -p -m 0700 "$dir"
  if [[ -L "$dir" ]] || [[ "$(stat -c %U "$dir")" != "$owner" && "$(stat -c %u "$dir")" != 0 ]]; then
    echo "pg.sh: $dir belongs to $(stat -c %U "$dir"), not $owner; refusing to use it" >&2; exit 1
  fi
}

server_user() { if [[ $(id -u) -eq 0 ]]; then echo postgres; else id -un; fi; }

data=$(data_dir)
base=$(dirname "$data")
run="$base/run"
[[ "$data" == "$var/data" ]] && run="$var/run"

# The superuser logs in on the unix socket without a password: only the
# server's own user (and root) may reach it.
prepare_dirs() {
  local owner
  owner=$(server_user)
  [[ "$base" != "$var" ]] && private_dir "$base" "$owner"
  mkdir -p "$run"
  [[ $(id -u) -eq 0 ]] && chown "$owner": "$base" "$run"
  chmod 0700 "$run"
}

lock() { exec 9>"$var/setup.lock"; flock 9; }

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
  prepare_dirs
  if [[ ! -f "$data/PG_VERSION" ]]; then
    as_pg "$bin/initdb" -D "$data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
      --encoding=UTF8 --locale=C.UTF-8 >"$var/initdb.log"
    cat >> "$data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$run'
unix_socket_permissions = 0700
password_encryption = 'scram-sha-256'
# A developer's cluster: speed over durability.
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 256MB
work_mem = 16MB
CONF
  fi
  grep -q '^unix_socket_permissions' "$data/postgresql.conf" ||
    echo "unix_socket_permissions = 0700" | as_pg tee -a "$data/postgresql.conf" >/dev/null
  if ! running; then start_server; fi
  write_conninfo
  # The passwords travel in the environment, never on a command line.
  DESOSSA_OPERATOR_PASSWORD="${DESOSSA_OPERATOR_PASSWORD:-operador}" \
  DESOSSA_SUPERVISOR_PASSWORD="${DESOSSA_SUPERVISOR_PASSWORD:-supervisor}" \
    psql_admin -d postgres <<SQL
\\getenv operator_password DESOSSA_OPERATOR_PASSWORD
\\getenv supervisor_password DESOSSA_SUPERVISOR_PASSWORD
\\i '$repo/db/roles.sql'
SQL
}

start_server() {
  local p
  p=$(cat "$var/port" 2>/dev/null || true)
  if [[ -z "$p" ]] || (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then p=$(free_port); fi
  echo "$p" > "$var/port"
  as_pg "$bin/pg_ctl" -D "$data" -l "$(dirname "$data")/server.log" -w -t 60 -o "-p $p" start >/dev/null 7>&- 8>&- 9>&-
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
    # A test run holding the template (not this one's own) finishes first.
    if [[ -z "${DESOSSA_TEMPLATE_HELD:-}" ]]; then exec 8>"$var/template.lock"; flock 8; fi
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
  psql_admin -d desossa -c "DO \$\$ BEGIN IF to_regprocedure('zenta.demo_trazer_para_hoje()') IS NOT NULL THEN CALL zenta.demo_trazer_para_hoje(); END IF; END \$\$" ||
    echo "note: the demo database could not be brought to today; 'make clean-db' reloads it (its data is lost)"
}

stop() { if running; then as_pg "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; fi; }

case "${1:-}" in
  start) lock; start ;;
  load) lock; load ;;
  stop) lock; stop ;;
  # Every session is ended, as a plant's server restart ends them (make soak).
  restart) lock; stop; start ;;
  # Called by a run that held users.lock (now released): stops the cluster
  # unless another run still uses it.
  stop-if-unused)
    lock
    exec 7>"$var/users.lock"
    if flock -n -x 7; then stop; fi ;;
  clean-db)
    lock
    start
    psql_admin -d postgres -c "DROP DATABASE IF EXISTS desossa WITH (FORCE)"
    psql_admin -d postgres -c "DROP DATABASE IF EXISTS desossa_tpl WITH (FORCE)"
    rm -f "$var/db.hash" "$var/demo.hash"
    load ;;
  status) running ;;
  run-dir) echo "$run" ;;
  psql) shift; psql -X -h "$run" -p "$(port)" -U postgres -d desossa "$@" ;;
  *) echo "usage: $0 start|load|stop|stop-if-unused|status|run-dir|clean-db|psql" >&2; exit 2 ;;
esac
