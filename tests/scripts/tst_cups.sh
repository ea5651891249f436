#!/usr/bin/env bash
# The private print server's script in a scratch folder: both queues raw and
# the label printer the default, a job reaches its listener byte for byte,
# the socket is its owner's only, and stopping leaves nothing running.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
export DESOSSA_CUPS_DIR
DESOSSA_CUPS_DIR=$(mktemp -d /tmp/desossa-cups-script.XXXXXX)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
trap '"$repo/scripts/cups.sh" stop >/dev/null 2>&1 || true; rm -rf "$DESOSSA_CUPS_DIR"' EXIT

"$repo/scripts/cups.sh" start >/dev/null
eval "$("$repo/scripts/cups.sh" env)"
[[ "$CUPS_SERVER" == "$DESOSSA_CUPS_DIR/run/cups.sock" ]] && pass "env names the private socket" || fail "env: $CUPS_SERVER"
[[ $(stat -c %a "$DESOSSA_CUPS_DIR/run") == 700 ]] && pass "the socket's folder is private" || fail "run folder open to others"

[[ $(lpstat -d) == *"Zebra_ZT230"* ]] && pass "the label printer is the default" || fail "default: $(lpstat -d)"
queues=$(lpstat -v | sort)
[[ "$queues" == *"Generic_Text_Only: socket://127.0.0.1:"* && "$queues" == *"Zebra_ZT230: socket://127.0.0.1:"* ]] &&
  pass "both queues print to loopback listeners" || fail "queues: $queues"

printf '^XA\r\n^FD\xe7^FS\r\n^XZ' | lp -d Generic_Text_Only -o raw >/dev/null
for _ in $(seq 100); do [[ -s "$DESOSSA_CUPS_DIR/captura/Generic_Text_Only.bin" ]] && break; sleep 0.1; done
[[ "$(od -An -tx1 "$DESOSSA_CUPS_DIR/captura/Generic_Text_Only.bin" | tr -d ' \n')" == "5e58410d0a5e4644e75e46530d0a5e585a" ]] &&
  pass "a job reaches its listener byte for byte" || fail "captured: $(od -c "$DESOSSA_CUPS_DIR/captura/Generic_Text_Only.bin")"

# A second start keeps what runs.
before=$(cat "$DESOSSA_CUPS_DIR/cupsd.pid")
"$repo/scripts/cups.sh" start >/dev/null
[[ $(cat "$DESOSSA_CUPS_DIR/cupsd.pid") == "$before" ]] && pass "start again keeps the server" || fail "server restarted"

pids=$(cat "$DESOSSA_CUPS_DIR"/*.pid)
"$repo/scripts/cups.sh" stop
left=0
for p in $pids; do kill -0 "$p" 2>/dev/null && [[ $(ps -o stat= -p "$p") != Z* ]] && left=1; done
[[ $left == 0 ]] && pass "stop leaves nothing running" || fail "processes left after stop"

exit $((failures > 0))
