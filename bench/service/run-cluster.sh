#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Rates searches and usage hits a second: the service alone with its SQLite store, the service
# alone with a PostgreSQL store, and through HAProxy (service/dist/haproxy.cfg) with one and
# with two instances sharing that PostgreSQL store. PostgreSQL runs from a temporary folder on a
# socket there, with its defaults (a hit is acknowledged once its commit is on disk); under
# root it runs as nobody. Each line is wrk -t2 at the given connections.
#
#   bench/service/run-cluster.sh [-d SECONDS] [-c CONNECTIONS] [BINARY]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=10
conns=32
while getopts "d:c:" opt; do
  case $opt in
    d) seconds=$OPTARG ;;
    c) conns=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
bin=${1:-$root/build/service/quarvel-service}
for tool in wrk haproxy psql; do
  command -v $tool >/dev/null || { echo "run-cluster: $tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -x "$pgbin/pg_ctl" ] || pgbin=$(dirname "$(command -v pg_ctl)")
ulimit -n 8192 2>/dev/null || true

work=$(mktemp -d)
pids=()
as_pg=()
stop_all() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}
cleanup() {
  stop_all
  [ -f "$work/pg/db/postmaster.pid" ] && "${as_pg[@]}" "$pgbin/pg_ctl" -D "$work/pg/db" -m fast -w stop >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/pg"
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$work"
  chown nobody "$work/pg"
  as_pg=(runuser -u nobody --)
fi
"${as_pg[@]}" "$pgbin/initdb" -D "$work/pg/db" -A trust -U postgres -E UTF8 --locale=C >/dev/null
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$work/pg/db" -l "$work/pg/server.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories=$work/pg" start >/dev/null
pg="postgresql:///postgres?host=$work/pg&user=postgres"
cp -r "$root/service/data" "$work/data"
rm -f "$work"/data/hits.db*

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# start_instance PORT HITS
start_instance() {
  "$bin" --bind 127.0.0.1 --port "$1" --data "$work/data" --hits "$2" --trust-forwarded \
    --hits-per-second 1000000 --hits-burst 1000000 ${SERVICE_ARGS:-} 2>>"$work/service.log" &
  pids+=($!)
  for _ in $(seq 100); do curl -fs "http://127.0.0.1:$1/healthz" >/dev/null && return; sleep 0.1; done
  echo "run-cluster: the service on port $1 did not start" >&2
  exit 1
}

# start_balancer PORT INSTANCE_PORT...
start_balancer() {
  local port=$1
  shift
  awk -v port="$port" -v list="$*" '
    BEGIN { n = split(list, p, " ") }
    /log \/dev\/log|option httplog/ { next }
    /maxconn 20000/ { sub(/20000/, "4000") }
    /bind 127.0.0.1:8750/ { sub(/8750/, port) }
    /server s[0-9]+ 127.0.0.1:875[0-9]/ {
      k = substr($2, 2) + 0
      if (k > n) next
      sub(/127.0.0.1:875[0-9]/, "127.0.0.1:" p[k])
    }
    { print }' "$root/service/dist/haproxy.cfg" >"$work/haproxy.cfg"
  haproxy -db -f "$work/haproxy.cfg" >>"$work/haproxy.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do curl -fs "http://127.0.0.1:$port/healthz" >/dev/null && break; sleep 0.1; done
  sleep 2.5 # every server through its first checks
}

row='%-34s %-10s %9s %8s %8s %8s\n'
measure() { # LABEL URL
  for what in rates hits; do
    if [ $what = rates ]; then path=/mortgage-rates/; else path=/collect; fi
    wrk -t2 -c"$conns" -d"${seconds}s" --latency -s "$here/$what.lua" "$2$path" >"$work/wrk.out" 2>&1 || true
    line=$(grep '^RESULT' "$work/wrk.out" || echo "RESULT rps=0 p50_ms=0 p99_ms=0 errors=0")
    field() { sed -E "s/.*$1=([0-9.]+).*/\\1/" <<<"$line"; }
    printf "$row" "$1" "$what" "$(field rps)" "$(field p50_ms)" "$(field p99_ms)" "$(field errors)"
  done
}

echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), ${seconds} s per line, $conns connections"
printf "$row" setup endpoint "req/s" "p50 ms" "p99 ms" errors

p1=$(free_port)
start_instance "$p1" "$work/hits.db"
measure "alone, SQLite" "http://127.0.0.1:$p1"
stop_all

p1=$(free_port)
start_instance "$p1" "$pg"
measure "alone, PostgreSQL" "http://127.0.0.1:$p1"
stop_all

for n in 1 2; do
  ports=()
  for _ in $(seq "$n"); do
    p=$(free_port)
    start_instance "$p" "$pg"
    ports+=("$p")
  done
  front=$(free_port)
  start_balancer "$front" "${ports[@]}"
  measure "HAProxy, $n instance(s), PostgreSQL" "http://127.0.0.1:$front"
  stop_all
done
echo "hits stored in PostgreSQL: $(psql -h "$work/pg" -U postgres -At -c 'SELECT count(*) FROM hits')"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
