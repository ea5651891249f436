#!/usr/bin/env bash
# The private cluster's script on a scratch checkout with a small db/: the
# superuser's socket is private, passwords never reach a command line, a
# planted link is refused, two loads at once do not race and a cluster that
# another run uses is not stopped.
set -euo pipefail
source_repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/desossa-cluster.XXXXXX")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

make_checkout() {
  local dir=$1
  mkdir -p "$dir/scripts" "$dir/db/schema"
  cp "$source_repo/scripts/pg.sh" "$source_repo/scripts/cluster-users.sh" "$dir/scripts/"
  cp "$source_repo/db/roles.sql" "$dir/db/"
  # Slow enough that two loads at once overlap.
  cat > "$dir/db/schema/000_lento.sql" <<'SQL'
CREATE TABLE lento (id int);
SELECT pg_sleep(1.5);
INSERT INTO lento VALUES (1);
SQL
}

checkout="$scratch/repo"
make_checkout "$checkout"
pg="$checkout/scripts/pg.sh"
cleanup() {
  "$pg" stop >/dev/null 2>&1 || true
  local datadir
  datadir=$(cat "$checkout/var/pg/datadir" 2>/dev/null || true)
  [[ "$datadir" == /var/tmp/desossa-pg-* ]] && rm -rf "$(dirname "$datadir")"
  rm -rf "$scratch" "${planted:-/nonexistent}"
}
trap cleanup EXIT

# Every psql the script runs leaves its arguments here.
mkdir -p "$scratch/bin"
cat > "$scratch/bin/psql" <<SH
#!/usr/bin/env bash
printf '%s\n' "\$*" >> "$scratch/psql-args"
exec /usr/bin/psql "\$@"
SH
chmod +x "$scratch/bin/psql"
export PATH="$scratch/bin:$PATH"
export DESOSSA_OPERATOR_PASSWORD="op-$RANDOM-segredo" DESOSSA_SUPERVISOR_PASSWORD="sup-$RANDOM-segredo"

"$pg" start
port=$(cat "$checkout/var/pg/port")
run=$("$pg" run-dir)

# 1. Passwords: set from the environment, never on a command line.
if grep -q -e "$DESOSSA_OPERATOR_PASSWORD" -e "$DESOSSA_SUPERVISOR_PASSWORD" "$scratch/psql-args"; then
  fail "a password was passed on a psql command line"
else pass "no password on a command line"; fi
if PGPASSWORD="$DESOSSA_SUPERVISOR_PASSWORD" /usr/bin/psql -X -q -h 127.0.0.1 -p "$port" -U supervisor -d postgres \
     -tAc 'select 1' | grep -qx 1; then pass "supervisor logs in with the password from the environment"
else fail "the supervisor's password was not set"; fi

# 2. The superuser socket: folder 0700 of the server's user; nobody else gets in.
owner=postgres; [[ $(id -u) -eq 0 ]] || owner=$(id -un)
mode=$(stat -c '%a %U' "$run")
if [[ "$mode" == "700 $owner" ]]; then pass "socket folder is 700 $owner"; else fail "socket folder is $mode"; fi
if [[ $(id -u) -eq 0 ]]; then
  if runuser -u nobody -- /usr/bin/psql -X -h "$run" -p "$port" -U postgres -d postgres -c 'select 1' >/dev/null 2>&1; then
    fail "another local user reached the superuser socket"
  else pass "another local user cannot reach the superuser socket"; fi
fi

# 3. A data folder under /var/tmp that someone planted as a link is refused.
if [[ $(id -u) -eq 0 ]]; then
  other="$scratch/outro"
  make_checkout "$other"
  planted="/var/tmp/desossa-pg-$(echo -n "$other" | md5sum | cut -c1-8)"
  mkdir -p "$scratch/alvo"
  ln -s "$scratch/alvo" "$planted"
  if "$other/scripts/pg.sh" start >"$scratch/planted.log" 2>&1; then
    "$other/scripts/pg.sh" stop >/dev/null 2>&1 || true
    fail "started on a planted link"
  elif grep -q "symbolic link" "$scratch/planted.log"; then pass "a planted link is refused"
  else fail "planted link: $(cat "$scratch/planted.log")"; fi
  rm -f "$planted"; planted=""
fi

# 4. Two loads at once: one builds the template, the other waits and finds it built.
"$pg" load >"$scratch/load1.log" 2>&1 & a=$!
"$pg" load >"$scratch/load2.log" 2>&1 & b=$!
ok=1
wait $a || ok=0
wait $b || ok=0
count=$(/usr/bin/psql -X -h "$run" -p "$port" -U postgres -d desossa_tpl -tAc 'select count(*) from lento' 2>/dev/null || echo none)
if [[ $ok == 1 && "$count" == 1 ]] && [[ $(grep -c "Loading db/" "$scratch/load1.log" "$scratch/load2.log" | awk -F: '{s+=$2} END {print s}') == 1 ]]; then
  pass "two loads at once: the template built once"
else fail "two loads at once (ok=$ok, rows=$count): $(cat "$scratch/load1.log" "$scratch/load2.log")"; fi

# 5. A cluster in use by another run is not stopped; an unused one is.
exec 6>"$checkout/var/pg/users.lock"
flock -s 6
"$pg" stop-if-unused
if "$pg" status; then pass "a cluster in use stays up"; else fail "stopped a cluster in use"; fi
exec 6>&-
"$pg" stop-if-unused
if "$pg" status; then fail "an unused cluster was left running"; else pass "an unused cluster stops"; fi

# 6. Durability: a cluster made with fsync, synchronous_commit and
# full_page_writes off (as this script once made it) gets PostgreSQL's
# defaults back on its next start, stopped or running.
datadir=$(cat "$checkout/var/pg/datadir")
durable() {
  local s
  s=$(/usr/bin/psql -X -h "$run" -p "$(cat "$checkout/var/pg/port")" -U postgres -d postgres -tAc \
        "select string_agg(name || '=' || setting, ' ' order by name) from pg_settings where name in ('fsync','synchronous_commit','full_page_writes')")
  [[ "$s" == "fsync=on full_page_writes=on synchronous_commit=on" ]] || { echo "$s"; return 1; }
}
undurable() {
  printf '# A developer'"'"'s cluster: speed over durability.\nfsync = off\nsynchronous_commit = off\nfull_page_writes = off\n' |
    as_server tee -a "$datadir/postgresql.conf" >/dev/null
}
as_server() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
undurable
"$pg" start
if got=$(durable); then pass "a stopped non-durable cluster starts durable"; else fail "started with $got"; fi
undurable
/usr/lib/postgresql/15/bin/pg_ctl -D "$datadir" reload >/dev/null 2>&1 || as_server /usr/lib/postgresql/15/bin/pg_ctl -D "$datadir" reload >/dev/null
sleep 0.5
"$pg" start
if got=$(durable); then pass "a running non-durable cluster is made durable"; else fail "still running with $got"; fi
"$pg" stop

# 7. The pair: a synchronous hot standby; after the primary's crash and the
# standby's promotion, every commit is on the new primary, which takes
# writes at once (no wait for a standby it no longer has); the next
# start-pair makes a standby of the old primary; stop ends both.
"$pg" start-pair
pair=$(cat "$checkout/var/pg/admin-conninfo-pair")
q() { timeout 20 /usr/bin/psql -X -q "$1" -tAc "$2" 2>&1; }
q "$pair" "CREATE TABLE par (i int); INSERT INTO par VALUES (1)" >/dev/null
sync=$(q "$pair" "select sync_state from pg_stat_replication where application_name = 'desossa_standby'")
standby="host=$run port=$(cat "$checkout/var/pg/standby-port") dbname=postgres user=postgres"
if [[ "$sync" == sync && $(q "$standby" "select pg_is_in_recovery()::text || count(*) from par") == true1 ]]; then
  pass "the standby streams synchronously and has every commit"
else fail "pair: sync_state=$sync, standby=$(q "$standby" "select count(*) from par")"; fi
if [[ "$(q "$(cat "$checkout/var/pg/conninfo-pair")" "select 1")" != *"connect"* ]] &&
   grep -q "target_session_attrs=read-write" "$checkout/var/pg/conninfo-pair"; then
  pass "the operator's multi-host string reaches the primary"
else fail "conninfo-pair: $(cat "$checkout/var/pg/conninfo-pair")"; fi
"$pg" kill-primary
"$pg" promote
after=$(q "$pair" "INSERT INTO par VALUES (2); select pg_is_in_recovery()::text || count(*) from par")
if [[ "$after" == false2 ]]; then pass "after the failover the multi-host string writes on the new primary"
else fail "after the failover: $after"; fi
"$pg" start-pair
sync=$(q "$pair" "INSERT INTO par VALUES (3); select sync_state from pg_stat_replication where application_name = 'desossa_standby'")
standby="host=$run port=$(cat "$checkout/var/pg/standby-port") dbname=postgres user=postgres"
if [[ "$sync" == sync && $(q "$standby" "select count(*) from par") == 3 ]]; then
  pass "the old primary comes back as the new primary's standby"
else fail "rebuilt pair: sync_state=$sync, standby rows=$(q "$standby" "select count(*) from par")"; fi
"$pg" stop
if "$pg" status || [[ "$(q "$standby" "select 1")" == 1 ]]; then fail "stop left a server of the pair running"
else pass "stop ends both servers of the pair"; fi

echo "$failures failed"
[[ $failures == 0 ]]
