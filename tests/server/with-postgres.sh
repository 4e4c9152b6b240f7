#!/usr/bin/env bash
# Runs a command beside a PostgreSQL server of its own: initdb and pg_ctl in a temporary folder,
# listening only on a Unix socket there (no TCP port), stopped and removed afterwards. The command
# finds the server in GRIDLARK_TEST_POSTGRES (postgresql://gridlark@/postgres?host=FOLDER), and a
# program that restarts it (dropping every connection) in GRIDLARK_TEST_POSTGRES_RESTART.
# As root the server runs as the postgres account, since PostgreSQL refuses to run as root.
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "with-postgres: PostgreSQL is not installed (Debian package postgresql)" >&2
  exit 1
fi
dir=$(mktemp -d /tmp/gridlark-pg.XXXXXX)
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then (cd "$dir" && runuser -u postgres -- "$@"); else "$@"; fi
}
stop() {
  as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"
as_owner "$bin/initdb" -D "$dir/data" -A trust -U gridlark -E UTF8 --no-sync >/dev/null
if ! as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
     -o "-k $dir -c listen_addresses= -F" start >/dev/null; then
  echo "with-postgres: the server did not start:" >&2
  cat "$dir/server.log" >&2 || true
  exit 1
fi
cat >"$dir/restart" <<EOF
#!/usr/bin/env bash
set -euo pipefail
dir=$dir
$(declare -f as_owner)
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -m fast restart >/dev/null
EOF
chmod +x "$dir/restart"
export GRIDLARK_TEST_POSTGRES="postgresql://gridlark@/postgres?host=$dir"
export GRIDLARK_TEST_POSTGRES_RESTART="$dir/restart"
"$@"
