#!/usr/bin/env bash
# Measures the game's figures and prints them as a Markdown table: the fixed-step cost against live
# movers, headless days a second at several levels, the windowed game's frame cost and CPU under Xvfb
# (the game's own rasteriser, and Mesa's software OpenGL beside it), peak memory and the time to the first frame, and the window's targets beside
# what was measured and what a small Debian arcade game takes on the same display.
#
#   tools/figures.sh [build-folder]     (default build/figures; a Release build with benchmarks)
#
# Slow (a few minutes) and noisy on a shared machine: each timed run is repeated and the spread shown.
# Needs Xvfb for the windowed figures (tools/setup.sh --figures installs it and the peer game); without
# it they are skipped, and without the peer its column says so.
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/figures}"
runs="${RADARLINE_FIGURE_RUNS:-3}"
# The cores the timed runs are pinned to: one for the game and benchmarks, one for the window runs.
core="${RADARLINE_FIGURE_CORE:-0}"
window_core="${RADARLINE_FIGURE_WINDOW_CORE:-1}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_BENCH=ON -DRADARLINE_TESTS=OFF >/dev/null
cmake --build "$build" -j4 --target radarline radarline_bench >/dev/null
game="$build/src/radarline"
bench="$build/bench/radarline_bench"
scratch="$(mktemp -d)"
cleanup() {
  if [ -n "${peer_pid:-}" ]; then kill "$peer_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# min .. max of numbers on standard input, to the given decimals.
spread() { sort -g | awk -v d="${1:-1}" 'NR==1{lo=$1} {hi=$1} END{ if (lo==hi) printf "%.*f", d, lo; else printf "%.*f .. %.*f", d, lo, d, hi }'; }

echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), pinned to one core where it says so; benchmarks: the median of $runs repetitions."
echo
echo "| figure | measured |"
echo "|---|---|"

# Each benchmark is repeated as often as the timed runs, and its median shown.
repeat=(--benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true)

# The fixed step against live movers: Google Benchmark, one core.
taskset -c "$core" "$bench" --benchmark_filter='BM_FixedStepInterceptorsAndFlares' "${repeat[@]}" --benchmark_format=csv 2>/dev/null |
  awk -F, '/BM_FixedStep.*_median/ { unit = $5; gsub(/"/, "", unit); scale = unit == "ns" ? 1e6 : (unit == "us" ? 1e3 : 1);
                            printf "| fixed step, %d live movers (one core) | %.2f ms |\n", $NF, $4 / scale }' ||
  echo "| fixed step against movers | benchmark failed |"

# The stress day's step with 500 to 4,000 aircraft, missiles, pulses and flares alive (held at that
# size), and a level-50 day timed from its first step to the table (setting the scene up left out).
# One benchmark a run: CSV lines after the first take the first one's counter columns.
for day_bench in BM_StressDayStep BM_Level50Day; do
  taskset -c "$core" "$bench" --benchmark_filter="^$day_bench(/|\$)" "${repeat[@]}" --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_StressDayStep.*_median/ { split($1, name, "/"); printf "| stress day: one step, %d live enemy movers (one core) | %.2f ms |\n", name[2], $4 }
             /BM_Level50Day_median/ { printf "| a level-50 day from first step to table (one core) | %.1f ms: %.0f x real time |\n", $4, 60000 / $4 }' ||
    echo "| $day_bench | benchmark failed |"
done

# Headless days: one 60-second day (3000 fixed steps) at each level, with that level's difficulty.
for level in 1 12 50 100 300; do
  times=()
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    taskset -c "$core" "$game" --headless --scene 01 --steps 3000 --data-dir "$scratch/data" --level "$level" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  days=$(printf '%s\n' "${times[@]}" | awk '{print 1 / $1}' | spread 1)
  echo "| headless level $level: days a second (one core) | $days |"
done

# A headless process from its start to its first fixed step (a run of one step of the battle at level 5),
# and a whole 60-second day of it: targets under 5 ms and at least 3,000 times real time (under 20 ms).
# A round is the mean of 30 runs of each in turn, by perf stat where it can count (the shell's clock
# otherwise, which also counts taskset's own start); the median of the rounds stands beside their spread.
headless_mean_ms() {
  local steps=$1 start
  local run=("$game" --headless --scene 01 --steps "$steps" --data-dir "$scratch/data" --level 5)
  if command -v perf >/dev/null && perf stat -r 1 true >/dev/null 2>&1; then
    taskset -c "$core" perf stat -r 30 "${run[@]}" 2>&1 >/dev/null | awk '/seconds time elapsed/ { print $1 * 1000 }'
  else
    start=$(date +%s%N)
    for _ in $(seq 30); do taskset -c "$core" "${run[@]}" >/dev/null 2>&1; done
    echo "($(date +%s%N) - $start) / 30000000" | bc -l
  fi
}
first_step=()
day=()
for _ in $(seq "$runs"); do
  first_step+=("$(headless_mean_ms 1)")
  day+=("$(headless_mean_ms 3000)")
done
middle() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "| headless process, start to first fixed step, level 5 (one core; target under 5 ms) | $(printf '%s\n' "${first_step[@]}" | middle) ms ($(printf '%s\n' "${first_step[@]}" | spread 1)) |"
echo "| headless process, a 60-second day at level 5 (one core; target under 20 ms, 3,000 x real time) | $(printf '%s\n' "${day[@]}" | middle) ms ($(printf '%s\n' "${day[@]}" | spread 1)) |"

/usr/bin/time -o "$scratch/memory" -f '%M' taskset -c "$core" "$game" --headless --scene 01 --steps 3000 --data-dir "$scratch/data" >/dev/null 2>&1
peak=$(tail -1 "$scratch/memory")
echo "| peak memory, headless day | $((peak / 1024)) MB |"

if ! command -v Xvfb >/dev/null; then
  echo "| windowed figures | skipped: no Xvfb |"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")" LIBGL_ALWAYS_SOFTWARE=1

# A window for 30 seconds of game, pinned to one core (a software rasteriser
# then draws on that core too); the game logs its own frame rate, CPU share and first frame.
# The renderer is the game's own choice (under Xvfb its own rasteriser) unless the case names another.
window_run() {
  local size=$1 log=$2 scene=$3 renderer=${4:-auto}
  RADARLINE_RENDERER="$renderer" /usr/bin/time -f 'peak %M' taskset -c "$window_core" "$game" --screen "$size" --scene "$scene" --steps 1500 --data-dir "$scratch/data" 2>"$log" >/dev/null || true
}
# The peer: a small SDL2 arcade game from Debian (Maelstrom, `apt-get install maelstrom`), drawn by
# the same Mesa on the same core, for as long as the game's runs. Its CPU share is read from the
# kernel between its third second and its end, so that its start-up counts as little as the game's
# does in the game's own figure; its first frame is when its window is shown.
peer="${RADARLINE_FIGURE_PEER:-/usr/games/Maelstrom}"
peer_run() {
  local out=$1 start shown="" t0 t1 hz peak
  hz=$(getconf CLK_TCK)
  start=$(date +%s%N)
  taskset -c "$window_core" "$peer" >/dev/null 2>&1 &
  peer_pid=$!
  local pid=$peer_pid
  if command -v xdotool >/dev/null && timeout 5 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
    shown=$((($(date +%s%N) - start) / 1000000))
  fi
  sleep 3
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
  sleep 22
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  peer_pid=""
  echo "$(echo "($t1 - $t0) / $hz / 22 * 100" | bc -l) $((peak / 1024)) ${shown:-0}" >"$out"
}
have_peer=0
[ -x "$peer" ] && have_peer=1

# The cases are run in turn, one round after another, so that a busy spell on the shared machine
# falls on all of them alike: the battle at both sizes, the main menu, the start-up scene the game
# opens on (what a player waits for), each drawn as the game picks under a virtual display (its own
# rasteriser), the last three again with OpenGL (RADARLINE_RENDERER=gpu, Mesa's software rasteriser),
# and the peer.
cases=(1920x1080:01 1280x720:01 1280x720:Menu3D 1280x720:Start 1280x720:01:gpu 1280x720:Menu3D:gpu
  1280x720:Start:gpu)
for i in $(seq "$runs"); do
  for run in "${cases[@]}"; do
    IFS=: read -r size scene renderer <<<"$run"
    window_run "$size" "$scratch/log-${run//:/-}-$i" "$scene" "$renderer"
  done
  if [ "$have_peer" = 1 ]; then peer_run "$scratch/peer-$i"; fi
done

# One value a line from each round's log of a case: frames a second, CPU, CPU a frame, first frame, peak.
values() {
  local run=$1 field=$2 i
  for i in $(seq "$runs"); do
    local log="$scratch/log-${run//:/-}-$i"
    case $field in
      fps) sed -n 's/.*(\([0-9.]*\) a second), \([0-9.]*\)% of a core.*/\1/p' "$log" ;;
      cpu) sed -n 's/.*(\([0-9.]*\) a second), \([0-9.]*\)% of a core.*/\2/p' "$log" ;;
      frame) sed -n 's/.*(\([0-9.]*\) a second), \([0-9.]*\)% of a core.*/\1 \2/p' "$log" | awk '{print 1000 / $1 * $2 / 100}' ;;
      first) sed -n 's/.*first frame on the screen \([0-9]*\) ms.*/\1/p' "$log" ;;
      peak) sed -n 's/^peak \([0-9]*\)/\1/p' "$log" | awk '{print $1 / 1024}' ;;
      redrawn) sed -n 's/.*; \([0-9]*\)% of the screen drawn again.*/\1/p' "$log" ;;
    esac
  done
}
median() { sort -g | awk -v d="${1:-1}" '{v[NR]=$1} END{ if (NR==0) print "n/a"; else if (NR%2) printf "%.*f", d, v[(NR+1)/2]; else printf "%.*f", d, (v[NR/2]+v[NR/2+1])/2 }'; }
for run in "${cases[@]}"; do
  IFS=: read -r size scene renderer <<<"$run"
  what="window $size under Xvfb, scene $scene${renderer:+, $renderer renderer}"
  echo "| $what: frames a second | $(values "$run" fps | spread 1) |"
  echo "| $what: CPU (one core) | $(values "$run" cpu | spread 1) % |"
  echo "| $what: CPU time a frame | $(values "$run" frame | spread 1) ms |"
  echo "| $what: first frame after start | $(values "$run" first | spread 0) ms |"
  echo "| $what: peak memory | $(values "$run" peak | spread 0) MB |"
  echo "| $what: share of the screen drawn again a frame | $(values "$run" redrawn | spread 0) % |"
done

# The window's targets beside what this run measured and what the peer took, each the median of the
# rounds (the peer's column is empty when it is not installed).
peer_values() {
  local column=$1 i
  [ "$have_peer" = 1 ] || return 0
  for i in $(seq "$runs"); do awk -v c="$column" '{print $c}' "$scratch/peer-$i"; done
}
peer_median() { if [ "$have_peer" = 1 ]; then peer_values "$1" | median "$2"; else echo "not installed"; fi; }
# measured / peer, when both are there.
ratio() { if [ "$have_peer" = 1 ]; then awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a == a + 0) printf "%.1f x", a / b; else print "n/a" }'; else echo "n/a"; fi; }
row() {
  local name=$1 aim=$2 measured=$3 peer=$4 unit=$5
  echo "| $name | $aim | $measured $unit | $peer $unit | $(ratio "$measured" "$peer") |"
}
echo
echo "Window targets under Xvfb (no GPU; Mesa's software OpenGL there for the gpu rows) at 60 frames a second, the median of $runs interleaved rounds; the peer is $(basename "$peer") at its own 640x480 (its first frame: when its window shows):"
echo
echo "| target | aim | measured | peer | measured / peer |"
echo "|---|---|---|---|---|"
row "the battle at 1280x720: CPU" "under 10 % of a core" "$(values 1280x720:01 cpu | median 1)" "$(peer_median 1 1)" "%"
row "the main menu at 1280x720: CPU" "under 3 % of a core" "$(values 1280x720:Menu3D cpu | median 1)" "$(peer_median 1 1)" "%"
row "peak memory in the window (the battle at 1280x720)" "under 80 MB" "$(values 1280x720:01 peak | median 0)" "$(peer_median 2 0)" "MB"
row "first frame, the start-up scene at 1280x720" "under 60 ms" "$(values 1280x720:Start first | median 0)" "$(peer_median 3 0)" "ms"
row "the battle at 1280x720 with OpenGL: CPU" "under 10 % of a core" "$(values 1280x720:01:gpu cpu | median 1)" "$(peer_median 1 1)" "%"
row "the main menu at 1280x720 with OpenGL: CPU" "under 3 % of a core" "$(values 1280x720:Menu3D:gpu cpu | median 1)" "$(peer_median 1 1)" "%"
row "peak memory in the window (the battle at 1280x720) with OpenGL" "under 80 MB" "$(values 1280x720:01:gpu peak | median 0)" "$(peer_median 2 0)" "MB"
row "first frame, the start-up scene at 1280x720 with OpenGL" "under 60 ms" "$(values 1280x720:Start:gpu first | median 0)" "$(peer_median 3 0)" "ms"
