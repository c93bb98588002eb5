#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Benchmarks quarvel-service on loopback with wrk: the rates search (POST /mortgage-rates/ with
# the program's example body) and the version file (a trivial endpoint of the same server), at
# 2, 32, 128 and 1,000 connections. Prints requests per second, latency percentiles, errors and
# time-outs, the service's CPU time per request and its memory, and how the machine's two (or
# more) cores were shared: the service's and wrk's CPU in per cent of one core, and the share of
# all cores left idle (the machine may be shared with other work; the figures say how much).
#
#   bench/service/run-wrk.sh [-d SECONDS] [-c "2 32 128 1000"] [BINARY ...]
#
# SERVICE_ARGS adds options to every service started (say, --threads 4).
# Several binaries (say, this build and an older one) are measured one after the other in the
# same run, so their figures share the machine's conditions. Each runs on a free port with a
# private copy of the data folder; its request log goes to a file in that folder (logging is
# part of what is measured).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=30
connections="2 32 128 1000"
while getopts "d:c:" opt; do
  case $opt in
    d) seconds=$OPTARG ;;
    c) connections=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- "$root/build/service/quarvel-service"
command -v wrk >/dev/null || { echo "run-wrk: wrk is missing (scripts/install-deps installs it)" >&2; exit 1; }
ulimit -n 8192 2>/dev/null || true

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# CPU time the service has used so far, in microseconds (user + system).
cpu_us() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000000 / hz }' "/proc/$pid/stat"; }
# Idle time of all cores so far, in clock ticks.
idle_ticks() { awk '$1 == "cpu" { print $5 + $6 }' /proc/stat; }
mem_mb() { awk -v k="$1" '$1 == k ":" { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), ${seconds} s per run"
row='%-10s %-28s %5s %9s %8s %8s %9s %7s %8s %9s %8s %8s %8s %6s\n'
printf "$row" service endpoint conns "req/s" "p50 ms" "p99 ms" "max ms" errors timeouts "CPU/req" "RSS MB" \
  "svc CPU" "wrk CPU" idle
index=0
for bin in "$@"; do
  index=$((index + 1))
  [ -x "$bin" ] || { echo "run-wrk: no service at $bin" >&2; exit 1; }
  label="#$index"
  rm -rf "$work/data" "$work"/hits.db* "$work/port"
  cp -r "$root/service/data" "$work/data"
  rm -f "$work"/data/hits.db*
  "$bin" --bind 127.0.0.1 --port 0 --port-file "$work/port" --data "$work/data" \
    --hits "$work/hits.db" ${SERVICE_ARGS:-} 2>"$work/service-$index.log" &
  pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
  url=http://127.0.0.1:$(cat "$work/port")

  # The reply must be offers before anything is measured.
  curl -fsS -H 'Content-Type: application/x-www-form-urlencoded' \
    --data-binary 'wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000&downpayment=20&creditScore=740&product=1&zipCode=10001' \
    "$url/mortgage-rates/" | grep -q '"advertiser"' || { echo "run-wrk: $bin gives no offers" >&2; exit 1; }
  # Warm up (threads, their memory, the log file) before anything is measured.
  wrk -t2 -c32 -d2s -s "$here/rates.lua" "$url/mortgage-rates/" >/dev/null
  echo "$label = $bin ($url), $(mem_mb VmRSS) MB resident after warm-up"

  for conns in $connections; do
    for endpoint in rates trivial; do
      if [ "$endpoint" = rates ]; then path=/mortgage-rates/; name='POST /mortgage-rates/'; else path=/downloads/dversion.txt; name='GET /downloads/dversion.txt'; fi
      before=$(cpu_us)
      idle_before=$(idle_ticks)
      TIMEFORMAT='%R %U %S'
      { time wrk -t2 -c"$conns" -d"${seconds}s" --latency -s "$here/$endpoint.lua" "$url$path" >"$work/wrk.out"; } \
        2>"$work/wrk.time" || true
      after=$(cpu_us)
      line=$(grep '^RESULT' "$work/wrk.out" || true)
      field() { sed -E "s/.*$1=([0-9.]+).*/\\1/" <<<"$line"; }
      per=$(awk -v c=$((after - before)) -v n="$(field requests)" 'BEGIN { printf "%.1f us", n ? c / n : 0 }')
      # CPU of the service and of wrk in per cent of one core, idle in per cent of all cores.
      shares=$(tail -n1 "$work/wrk.time" | awk -v c=$((after - before)) -v i=$(($(idle_ticks) - idle_before)) \
        -v hz="$(getconf CLK_TCK)" -v cores="$(nproc)" \
        '{ printf "%.0f%% %.0f%% %.0f%%", c / 1e4 / $1, ($2 + $3) * 100 / $1, i * 100 / hz / cores / $1 }')
      printf "$row" "$label" "$name" "$conns" "$(field rps)" "$(field p50_ms)" "$(field p99_ms)" "$(field max_ms)" \
        "$(field errors)" "$(field timeouts)" "$per" "$(mem_mb VmRSS)" $shares
    done
  done
  echo "$label peak resident memory $(mem_mb VmHWM) MB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
