#!/usr/bin/env bash
# Benchmarks quarvel-service on loopback with wrk: the rates search (POST /mortgage-rates/ with
# the program's example body) and the version file (a trivial endpoint of the same server), at
# 2, 32, 128 and 1,000 connections. Prints requests per second, latency percentiles, errors and
# time-outs, the service's CPU time per request and its memory.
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
mem_mb() { awk -v k="$1" '$1 == k ":" { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }

echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), ${seconds} s per run"
printf '%-10s %-28s %5s %9s %8s %8s %9s %7s %8s %9s %8s\n' service endpoint conns "req/s" "p50 ms" "p99 ms" "max ms" errors timeouts "CPU/req" "RSS MB"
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
      line=$(wrk -t2 -c"$conns" -d"${seconds}s" --latency -s "$here/$endpoint.lua" "$url$path" | grep '^RESULT' || true)
      after=$(cpu_us)
      field() { sed -E "s/.*$1=([0-9.]+).*/\\1/" <<<"$line"; }
      per=$(awk -v c=$((after - before)) -v n="$(field requests)" 'BEGIN { printf "%.1f us", n ? c / n : 0 }')
      printf '%-10s %-28s %5s %9s %8s %8s %9s %7s %8s %9s %8s\n' "$label" "$name" "$conns" "$(field rps)" \
        "$(field p50_ms)" "$(field p99_ms)" "$(field max_ms)" "$(field errors)" "$(field timeouts)" "$per" "$(mem_mb VmRSS)"
    done
  done
  echo "$label peak resident memory $(mem_mb VmHWM) MB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
