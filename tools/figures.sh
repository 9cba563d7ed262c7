#!/usr/bin/env bash
# Measures the game's figures and prints them as a Markdown table: the fixed-step cost against live
# movers, headless days a second at several levels, the windowed game's frame cost and CPU under Xvfb
# at 1920x1080 (Mesa's software OpenGL), peak memory and the time to the first frame.
#
#   tools/figures.sh [build-folder]     (default build/figures; a Release build with benchmarks)
#
# Slow (a few minutes) and noisy on a shared machine: each timed run is repeated and the spread shown.
# Needs Xvfb for the windowed figures (tools/setup.sh --test installs it); without it they are skipped.
set -euo pipefail

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/figures}"
runs="${RADARLINE_FIGURE_RUNS:-3}"
# The cores the timed runs are pinned to: one for the game and benchmarks, one for the window runs.
core="${RADARLINE_FIGURE_CORE:-0}"
window_core="${RADARLINE_FIGURE_WINDOW_CORE:-1}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRADARLINE_BENCH=ON -DRADARLINE_TESTS=OFF >/dev/null
cmake --build "$build" -j6 --target radarline radarline_bench >/dev/null
game="$build/src/radarline"
bench="$build/bench/radarline_bench"
scratch="$(mktemp -d)"
cleanup() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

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

# A window for 30 seconds of game, pinned to one core (Mesa's software OpenGL
# then draws on that core too); the game logs its own frame rate, CPU share and first frame.
window_run() {
  local size=$1 log=$2 scene=$3
  /usr/bin/time -f 'peak %M' taskset -c "$window_core" "$game" --screen "$size" --scene "$scene" --steps 1500 --data-dir "$scratch/data" 2>"$log" >/dev/null || true
}
# The battle ("01") at both sizes, and the start-up scene the game opens on (what a player waits for).
for run in 1920x1080:01 1280x720:01 1280x720:Start; do
  size=${run%%:*}
  scene=${run#*:}
  : >"$scratch/cpu" ; : >"$scratch/fps" ; : >"$scratch/first" ; : >"$scratch/peak" ; : >"$scratch/present"
  for i in $(seq "$runs"); do
    window_run "$size" "$scratch/log$i" "$scene"
    sed -n 's/.*(\([0-9.]*\) a second), \([0-9.]*\)% of a core, \([0-9.]*\) ms.*/\1 \2 \3/p' "$scratch/log$i" >"$scratch/line"
    awk '{print $1}' "$scratch/line" >>"$scratch/fps"
    awk '{print $2}' "$scratch/line" >>"$scratch/cpu"
    awk '{print 1000 / $1 * $2 / 100}' "$scratch/line" >>"$scratch/present"
    sed -n 's/.*first frame on the screen \([0-9]*\) ms.*/\1/p' "$scratch/log$i" >>"$scratch/first"
    sed -n 's/^peak \([0-9]*\)/\1/p' "$scratch/log$i" | awk '{print $1 / 1024}' >>"$scratch/peak"
  done
  what="window $size under Xvfb, scene $scene"
  echo "| $what: frames a second | $(spread 1 <"$scratch/fps") |"
  echo "| $what: CPU (one core) | $(spread 0 <"$scratch/cpu") % |"
  echo "| $what: CPU time a frame | $(spread 1 <"$scratch/present") ms |"
  echo "| $what: first frame after start | $(spread 0 <"$scratch/first") ms |"
  echo "| $what: peak memory | $(spread 0 <"$scratch/peak") MB |"
done
