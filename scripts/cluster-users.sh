# Sourced by the scripts that use the private cluster (tests, demo, bench):
# the run holds var/pg/users.lock shared until it ends, so that another run
# finishing meanwhile never stops the cluster under it ("pg.sh stop-if-unused").
use_cluster() {
  mkdir -p "$repo/var/pg"
  exec 7>"$repo/var/pg/users.lock"
  flock -s 7
}

# Leaves the cluster; stops it when this run started it and nobody else uses it.
leave_cluster() {
  local started=$1
  exec 7>&- 8>&-
  if [[ "$started" == 1 ]]; then "$repo/scripts/pg.sh" stop-if-unused; fi
}
