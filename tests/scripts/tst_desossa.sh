#!/usr/bin/env bash
# The root entry point on a machine without make: it installs make through
# apt-get (as root, or through sudo), then runs the make target in the
# project's folder with the arguments given, and passes make's status on.
# apt-get, sudo, id and make are stand-ins in a PATH of their own; the
# stand-in apt-get "installs" a stand-in make.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d /tmp/desossa-entrada.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

# A PATH with the few commands the entry point may use, and no make.
machine() { # machine NAME [with-sudo] [with-make] [apt-fails]
  local bin="$scratch/$1/bin"
  mkdir -p "$bin"
  for c in sh dirname env cat; do ln -s "$(command -v "$c")" "$bin/$c"; done
  printf '#!/bin/sh\n[ "$1" = -u ] && echo "${FAKE_UID:-1000}"\n' >"$bin/id"
  cat >"$bin/make" <<'MAKE'
#!/bin/sh
echo "make $* in $(pwd) as ${FAKE_UID:-1000}" >>"$LOG"
exit "${MAKE_STATUS:-0}"
MAKE
  mv "$bin/make" "$scratch/$1/make.installed"
  cat >"$bin/apt-get" <<APT
#!/bin/sh
echo "apt-get \$* as \${FAKE_UID:-1000} frontend \${DEBIAN_FRONTEND:-}" >>"\$LOG"
[ "\${FAKE_UID:-1000}" = 0 ] || exit 100
[ -n "${4:-}" ] && exit 100
[ "\$1" = install ] && /bin/cp "$scratch/$1/make.installed" "$bin/make"
exit 0
APT
  if [[ -n "${2:-}" ]]; then
    printf '#!/bin/sh\necho "sudo $*" >>"$LOG"\nFAKE_UID=0 exec "$@"\n' >"$bin/sudo"
  fi
  [[ -n "${3:-}" ]] && /bin/cp "$scratch/$1/make.installed" "$bin/make"
  chmod +x "$bin"/* "$scratch/$1/make.installed"
  echo "$bin"
}

# run NAME UID ARGS...: the entry point from another folder; its output and status.
run() {
  local name=$1 uid=$2; shift 2
  export LOG="$scratch/$name/log"
  : >"$LOG"
  set +e
  (cd "$scratch" && PATH="$scratch/$name/bin" FAKE_UID=$uid "$repo/desossa" "$@") >"$scratch/$name/out" 2>&1
  status=$?
  set -e
}

bin=$(machine root)
! PATH="$bin" command -v make >/dev/null && pass "the stand-in machine has no make" || fail "make on the stand-in PATH"
run root 0 test TEST_JOBS=2
log=$(cat "$LOG")
[[ $status == 0 ]] && pass "as root: succeeds" || fail "as root: status $status: $(cat "$scratch/root/out")"
[[ "$log" == *"apt-get update -qq as 0 frontend noninteractive"* &&
   "$log" == *"apt-get install -y -qq --no-install-recommends make as 0 frontend noninteractive"* ]] &&
  pass "as root: apt-get installs make, without questions" || fail "as root: $log"
[[ "$log" != *sudo* ]] && pass "as root: no sudo" || fail "as root used sudo: $log"
[[ "$log" == *"make test TEST_JOBS=2 in $repo as 0"* ]] &&
  pass "as root: then runs the target in the project's folder with its arguments" || fail "as root: $log"

machine viasudo sudo >/dev/null
run viasudo 1000 demo 'DEMO_ARGS=--language 3'
log=$(cat "$LOG")
[[ $status == 0 && "$log" == *"sudo env DEBIAN_FRONTEND=noninteractive apt-get install"*"make"* &&
   "$log" == *"apt-get install -y -qq --no-install-recommends make as 0"* ]] &&
  pass "a user with sudo: make is installed through sudo" || fail "through sudo: status $status: $log"
[[ "$log" == *"make demo DEMO_ARGS=--language 3 in $repo as 1000"* ]] &&
  pass "a user with sudo: the target runs as the user" || fail "through sudo: $log"

machine semsudo >/dev/null
run semsudo 1000 test
out=$(cat "$scratch/semsudo/out")
[[ $status != 0 && ! -s "$LOG" && "$out" == *"make is missing"* ]] &&
  pass "neither root nor sudo: says so, installs and runs nothing" || fail "without sudo: status $status: $out / $(cat "$LOG")"

machine aptfalha "" "" fails >/dev/null
run aptfalha 0 test
out=$(cat "$scratch/aptfalha/out")
[[ $status != 0 && "$(cat "$LOG")" != *"make test"* && "$out" == *"could not install make"* ]] &&
  pass "apt-get failing: a failure, and no target run" || fail "apt-get failing: status $status: $out"

machine commake "" make >/dev/null
MAKE_STATUS=3 run commake 1000 test
log=$(cat "$LOG")
[[ $status == 3 && "$log" != *apt-get* && "$log" == *"make test in $repo"* ]] &&
  pass "make already there: runs it at once and passes its status on" || fail "with make: status $status: $log"

run commake 1000
[[ $status == 2 && "$(cat "$scratch/commake/out")" == *usage* && ! -s "$LOG" ]] &&
  pass "no target: usage, nothing run" || fail "no target: status $status"

exit $((failures > 0))
