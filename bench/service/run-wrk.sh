#!/usr/bin/env bash
# Benchmarks quarvel-service on loopback with wrk: the rates search (POST /mortgage-rates/ with
# the program's example body) and the version file (a trivial endpoint of the same server), at
# 2 and 32 connections. Prints requests per second and the 50th and 99th latency percentiles.
#
#   bench/service/run-wrk.sh [path/to/quarvel-service] [seconds per run]
#
# The service runs on a free port with a private copy of the data folder; its request log goes
# to a file in that folder (logging is part of what is measured).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=${1:-$root/build/service/quarvel-service}
seconds=${2:-10}
command -v wrk >/dev/null || { echo "run-wrk: wrk is missing (scripts/install-deps installs it)" >&2; exit 1; }
[ -x "$bin" ] || { echo "run-wrk: no service at $bin (build the target quarvel-service)" >&2; exit 1; }

work=$(mktemp -d)
cp -r "$root/service/data" "$work/data"
rm -f "$work"/data/hits.db*
"$bin" --bind 127.0.0.1 --port 0 --port-file "$work/port" --data "$work/data" \
  --hits "$work/hits.db" 2>"$work/service.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
url=http://127.0.0.1:$port

# The reply must be offers before anything is measured.
curl -fsS -H 'Content-Type: application/x-www-form-urlencoded' \
  --data-binary 'wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000&downpayment=20&creditScore=740&product=1&zipCode=10001' \
  "$url/mortgage-rates/" | grep -q '"advertiser"' || { echo "run-wrk: the rates search gives no offers" >&2; exit 1; }

# Warm up (threads, their memory, the log file) before anything is measured.
wrk -t2 -c32 -d2s -s "$here/rates.lua" "$url/mortgage-rates/" >/dev/null
wrk -t2 -c32 -d1s -s "$here/trivial.lua" "$url/downloads/dversion.txt" >/dev/null

# CPU time the service has used so far, in microseconds (user + system).
cpu_us() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", ($14 + $15) * 1000000 / hz }' "/proc/$pid/stat"; }

echo "quarvel-service on $url, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-28s %5s %10s %9s %9s %8s %12s\n' endpoint conns "req/s" "p50 ms" "p99 ms" errors "service CPU"
for conns in 2 32; do
  threads=2
  for endpoint in rates trivial; do
    if [ "$endpoint" = rates ]; then path=/mortgage-rates/; else path=/downloads/dversion.txt; fi
    before=$(cpu_us)
    line=$(wrk -t"$threads" -c"$conns" -d"${seconds}s" --latency -s "$here/$endpoint.lua" "$url$path" | grep '^RESULT')
    after=$(cpu_us)
    rps=$(sed -E 's/.*rps=([0-9.]+).*/\1/' <<<"$line")
    p50=$(sed -E 's/.*p50_ms=([0-9.]+).*/\1/' <<<"$line")
    p99=$(sed -E 's/.*p99_ms=([0-9.]+).*/\1/' <<<"$line")
    errors=$(sed -E 's/.*errors=([0-9]+).*/\1/' <<<"$line")
    requests=$(sed -E 's/.*requests=([0-9]+).*/\1/' <<<"$line")
    per=$(awk -v c=$((after - before)) -v n="$requests" 'BEGIN { printf "%.1f us/req", n ? c / n : 0 }')
    printf '%-28s %5s %10s %9s %9s %8s %12s\n' "$([ $endpoint = rates ] && echo 'POST /mortgage-rates/' || echo 'GET /downloads/dversion.txt')" "$conns" "$rps" "$p50" "$p99" "$errors" "$per"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
