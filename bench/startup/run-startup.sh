#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time and peak memory of the program beside a bare Qt Quick window of the
# same size, in one private X server, with the basic render loop.
#   bench/startup/run-startup.sh [BUILD_DIR] [RUNS] [MAIN_QML]  (defaults: ./build, 5, the program's)
# Each run starts the floor window and then the program (against quarvel-service on a
# free loopback port, with a fresh settings folder holding a 100-year mortgage shown
# by month), and prints the medians and the load average.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
main=${3:+--main=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")}
probe=$build/bench/startup_probe
service=$build/service/quarvel-service
[ -x "$probe" ] || { echo "run-startup: build the target startup_probe first" >&2; exit 1; }
[ -x "$service" ] || { echo "run-startup: build the target quarvel-service first" >&2; exit 1; }

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$tmp/display")

port=
for candidate in $(seq 18750 18850); do
  curl -s -o /dev/null "http://127.0.0.1:$candidate/" 2>/dev/null && continue
  "$service" --bind 127.0.0.1 --port "$candidate" --data "$root/service/data" >"$tmp/service.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    curl -fs -o /dev/null "http://127.0.0.1:$candidate/downloads/dversion.txt" 2>/dev/null && { port=$candidate; break; }
    sleep 0.1
  done
  [ -n "$port" ] && break
done
[ -n "$port" ] || { echo "run-startup: quarvel-service did not start" >&2; exit 1; }
for name in SERVICE ANALYTICS IMAGE PROVIDER CRITERIA; do
  export QUARVEL_${name}_URL=http://127.0.0.1:$port
done
export QSG_RENDER_LOOP=basic QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='*.debug=false'

run() {
  rm -rf "$tmp/config"
  mkdir -p "$tmp/config/Velmora LLC"
  printf '[mortgageForm]\nterm=100\nselectedMode=1\n' >"$tmp/config/Velmora LLC/Quarvel.conf"
  XDG_CONFIG_HOME=$tmp/config "$probe" "$@" --since-ns="$(date +%s%N)" 2>>"$tmp/probe.log" | tail -n1
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }

: >"$tmp/floor" && : >"$tmp/program"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  run --floor >>"$tmp/floor"
  run $main >>"$tmp/program"
  echo "run $i: floor $(tail -n1 "$tmp/floor") | program $(tail -n1 "$tmp/program")"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

floorFirst=$(field first_frame_s <"$tmp/floor" | median)
floorRss=$(field peak_rss_kib <"$tmp/floor" | median)
first=$(field first_frame_s <"$tmp/program" | median)
page=$(field page_frame_s <"$tmp/program" | median)
rss=$(field peak_rss_kib <"$tmp/program" | median)
startRss=$(field start_rss_kib <"$tmp/program" | median)
readyCpu=$(field page_ready_cpu_s <"$tmp/program" | median)
afterFirst=$(paste -d' ' <(field page_frame_s <"$tmp/program") <(field first_frame_s <"$tmp/program") \
  | awk '{ print $1 - $2 }' | median)
# Each analytics hit as the service logged it (every run's hits; the first of each run
# opens the connection).
hits=$(grep -o '"path":"/collect","status":[0-9]*,"bytes":[0-9]*,"ms":[0-9.]*' "$tmp/service.log" \
  | sed 's/.*"ms":\([0-9.]*\)/\1/' || true)
hitCount=$(printf '%s\n' "$hits" | grep -c . || true)
hitMedian=$(printf '%s\n' "$hits" | grep . | median || true)
hitMax=$(printf '%s\n' "$hits" | grep . | sort -g | tail -n1 || true)
awk -v ff="$floorFirst" -v fr="$floorRss" -v f="$first" -v p="$page" -v pf="$afterFirst" -v pc="$readyCpu" -v r="$rss" -v s="$startRss" -v hc="$hitCount" -v hm="$hitMedian" -v hx="$hitMax" -v n="$runs" 'BEGIN {
  printf "medians of %d runs (QSG_RENDER_LOOP=basic):\n", n
  printf "  process start -> first frame:            floor %.3f s, program %.3f s\n", ff, f
  printf "  process start -> first main-page frame:  program %.3f s (%.3f s after its first frame)\n", p, pf
  printf "  processor time used when the page was built: program %.3f s\n", pc
  printf "  peak RSS after start (main page shown): program %.1f MiB\n", s / 1024
  printf "  analytics hits in the service log:       %d, median %s ms, longest %s ms\n", hc, hm, hx
  printf "  peak RSS after visiting every page:      floor %.1f MiB, program %.1f MiB (%.2fx)\n", fr / 1024, r / 1024, r / fr
}'
