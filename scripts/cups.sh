#!/usr/bin/env bash
# A private CUPS print server for the tests and the demo, beside (never
# instead of) the machine's own: its own configuration, spool, cache and
# logs under $DESOSSA_CUPS_DIR (default var/cups), listening only on a unix
# socket there. Two raw queues print to loopback listeners that capture the
# bytes they receive:
#   Zebra_ZT230        a label printer model (the server's default)
#   Generic_Text_Only  a generic text printer
# What queue Q received lands in <dir>/captura/Q.bin.
#   start   start the server, the listeners and the queues (again when stopped)
#   stop    stop them
#   env     print the CUPS_SERVER setting clients use, e.g.  eval "$(scripts/cups.sh env)"
#   listener-stop QUEUE   the printer behind QUEUE goes away (tests)
# With DESOSSA_CUPS_OWNER=<pid> (a test program), everything stops by itself
# when that process ends, even when it crashed before stopping it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${DESOSSA_CUPS_DIR:-$repo/var/cups}
queues=(Zebra_ZT230 Generic_Text_Only)
# The socket backend gives up on a printer that refuses the connection after
# this many seconds (its own default is a week of retries).
contimeout=${DESOSSA_CUPS_CONTIMEOUT:-2}

socket() { echo "$dir/run/cups.sock"; }
pid_of() { cat "$dir/$1.pid" 2>/dev/null || true; }
alive() { local p; p=$(pid_of "$1"); [[ -n "$p" ]] && kill -0 "$p" 2>/dev/null; }

free_port() {
  local p
  for p in $(shuf -i 41000-48999 -n 200); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null; then echo "$p"; return; fi
  done
  echo "cups.sh: no free port" >&2; exit 1
}

write_config() {
  mkdir -p "$dir"/{etc/ppd,etc/ssl,run,spool/tmp,cache,state/certs,log,captura}
  # The server hands job files to its backends as the user lp.
  chmod 0700 "$dir/run"
  if [[ $(id -u) -eq 0 ]]; then
    chmod 0711 "$dir" "$dir/spool" "$dir/state"
    chgrp lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/state/certs" 2>/dev/null || true
    chmod 1770 "$dir/spool/tmp"
  fi
  cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
Sandboxing Relaxed
SystemGroup root $(id -gn)
CONF
  cat > "$dir/etc/cupsd.conf" <<CONF
# Reached only through the unix socket in a folder of its owner's.
Listen $(socket)
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
LogLevel warn
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
}

start_listener() {
  local q=$1 port
  alive "listener-$q" && return
  port=$(free_port)
  echo "$port" > "$dir/$q.port"
  : >> "$dir/captura/$q.bin"
  # One connection after another, each appended to the capture.
  socat -u "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "OPEN:$dir/captura/$q.bin,creat,append" \
    </dev/null >>"$dir/log/listener-$q.log" 2>&1 &
  echo $! > "$dir/listener-$q.pid"
  for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && return; sleep 0.05; done
  echo "cups.sh: the listener of $q did not start" >&2; exit 1
}

lpadmin_() { lpadmin -h "$(socket)" "$@"; }

start() {
  command -v cupsd >/dev/null || { echo "cups.sh: cupsd is not installed (scripts/ensure-packages.sh)" >&2; exit 1; }
  write_config
  for q in "${queues[@]}"; do start_listener "$q"; done
  if ! alive cupsd; then
    rm -f "$(socket)"
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! > "$dir/cupsd.pid"
    for _ in $(seq 200); do [[ -S "$(socket)" ]] && lpstat -h "$(socket)" -r >/dev/null 2>&1 && break; sleep 0.05; done
    [[ -S "$(socket)" ]] || { echo "cups.sh: cupsd did not start (see $dir/log)" >&2; exit 1; }
  fi
  # A raw queue (no driver): the bytes of a job reach the printer as they are.
  for q in "${queues[@]}"; do
    lpadmin_ -p "$q" -E -v "socket://127.0.0.1:$(cat "$dir/$q.port")/?contimeout=$contimeout" \
      -o printer-error-policy=abort-job 2>&1 | grep -v -i 'deprecated' >&2 || true
  done
  lpadmin_ -d "${queues[0]}"
  if [[ -n "${DESOSSA_CUPS_OWNER:-}" ]] && ! alive watcher; then
    (while kill -0 "$DESOSSA_CUPS_OWNER" 2>/dev/null; do sleep 1; done; rm -f "$dir/watcher.pid"; stop) \
      </dev/null >/dev/null 2>&1 &
    echo $! > "$dir/watcher.pid"
  fi
  echo "Private CUPS at $(socket); captured labels land in $dir/captura/<queue>.bin"
}

stop_pid() {
  local name=$1 p
  p=$(pid_of "$name")
  if [[ -n "$p" ]] && kill -0 "$p" 2>/dev/null; then
    kill "$p"
    for _ in $(seq 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
  fi
  rm -f "$dir/$name.pid"
}

stop() {
  stop_pid watcher
  stop_pid cupsd
  for q in "${queues[@]}"; do stop_pid "listener-$q"; done
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  env) echo "export CUPS_SERVER=$(socket)" ;;
  listener-stop) stop_pid "listener-${2:?queue}" ;;
  *) echo "usage: $0 start|stop|env|listener-stop QUEUE" >&2; exit 2 ;;
esac
