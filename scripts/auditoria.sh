#!/usr/bin/env bash
# The plant's integrity audit (db/auditoria.sql) in a read-only session:
# one line per breach of the plant's invariants, then the count; exits 1
# when there is any breach (2 when the database could not be audited).
#   scripts/auditoria.sh               the demo database of the private cluster
#   scripts/auditoria.sh "CONNINFO"    any database with the host's schema, as a
#                                      libpq connection string (passwords in
#                                      ~/.pgpass or PGPASSWORD, never here)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [[ $# -ge 1 && -n "$1" ]]; then
  conninfo=$1
else
  . "$repo/scripts/cluster-users.sh"
  use_cluster
  "$repo/scripts/pg.sh" start >/dev/null
  "$repo/scripts/pg.sh" load >/dev/null
  conninfo="$(sed 's/dbname=postgres/dbname=desossa/' "$repo/var/pg/admin-conninfo")"
fi

# The session can change nothing, whatever the statement holds.
if ! saida=$(PGOPTIONS="-c default_transaction_read_only=on -c client_min_messages=warning" \
             psql -X -q -tA -v ON_ERROR_STOP=1 -d "$conninfo" -f "$repo/db/auditoria.sql"); then
  echo "auditoria: não foi possível auditar o banco" >&2
  exit 2
fi
n=0
if [[ -n "$saida" ]]; then
  printf '%s\n' "$saida"
  n=$(printf '%s\n' "$saida" | wc -l)
fi
if [[ $n -eq 1 ]]; then echo "1 violação"; else echo "$n violações"; fi
[[ $n -eq 0 ]]
