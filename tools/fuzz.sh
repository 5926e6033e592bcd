#!/usr/bin/env bash
# Runs the fuzz targets for a while, each from its seeds and dictionary.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# Builds the fuzz build when needed (the sanitizer build of tools/test.sh,
# build-asan: clang, ASan + UBSan, every library instrumented) and runs each
# TARGET (default: all) for SECONDS of CPU time (default 60), counted from
# the process's own user and system time, so a run on a busy machine still
# gets its share. The grown corpus, the reproducers of crashes and the log
# stay outside the repository, in $FUZZ_DIR/TARGET (default
# ~/.cache/tour-fuzz). At the end each target reports the counters it
# loaded, its final coverage, its corpus size, its executions, its CPU
# time, and every crash, leak, overflow or hang with its reproducer.
#
# Environment: FUZZ_JOBS targets at a time (default 1), FUZZ_NICE the
# niceness of the runs (default 0), FUZZ_BUILD the build folder (default
# build-asan), FUZZ_ARGS more libFuzzer options (e.g. -use_value_profile=1),
# FUZZ_TMPDIR the targets' scratch folder (default /dev/shm when writable).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'
}
case "${1:-}" in
  -h|--help) usage; exit 0 ;;
esac

seconds=60
if [[ $# -gt 0 && "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
elif [[ $# -gt 0 && "$1" == -* ]]; then
  echo "fuzz.sh: unknown option '$1'" >&2
  usage >&2
  exit 2
fi
build=${FUZZ_BUILD:-build-asan}
work_root=${FUZZ_DIR:-$HOME/.cache/tour-fuzz}
jobs=${FUZZ_JOBS:-1}
niceness=${FUZZ_NICE:-0}
# The installer's and the export's targets write scratch files; in memory,
# waiting for the disk does not eat into the run.
if [[ -z "${FUZZ_TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  FUZZ_TMPDIR=/dev/shm
fi
[[ -n "${FUZZ_TMPDIR:-}" ]] && export TMPDIR=$FUZZ_TMPDIR

# The fuzz build, configured as tools/test.sh configures it.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  bash tools/install-deps.sh
  cmake -S . -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOUR_WITH_QT=OFF -DTOUR_SANITIZE=ON -DTOUR_FUZZ=ON -DTOUR_BENCH=OFF -DTOUR_WERROR=ON >/dev/null
fi
cmake "$build" >/dev/null  # picks up new targets
all_targets=()
for manifest in "$build"/fuzz/*.sh; do
  [[ -e "$manifest" ]] && all_targets+=("$(basename "$manifest" .sh)")
done
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  if [[ ! -f "$build/fuzz/$t.sh" ]]; then
    echo "fuzz.sh: no fuzz target '$t' (there are: ${all_targets[*]})" >&2
    exit 2
  fi
done
cmake --build "$build" --target "${targets[@]}"

# CPU seconds (user + system) of a running process.
cpu_seconds() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) / tick) }' <<<"$stat"
}

# Runs one target and writes its summary into its work folder.
run_target() {
  local name=$1 binary seeds dict
  # shellcheck disable=SC1090
  source "$build/fuzz/$name.sh"
  local work="$work_root/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  # Hangs are judged on wall time, which a busy machine stretches: an input
  # counts as hanging after 30 s (it takes milliseconds when all is well).
  local args=(-rss_limit_mb=2048 -timeout=30 -report_slow_units=30 -print_final_stats=1
              "-artifact_prefix=$work/artifacts/")
  [[ -n "$dict" ]] && args+=("-dict=$dict")
  # shellcheck disable=SC2206
  args+=(${FUZZ_ARGS:-})
  local start_crashes
  start_crashes=$(find "$work/artifacts" -type f ! -name 'slow-unit-*' | wc -l)
  nice -n "$niceness" "$binary" "${args[@]}" "$work/corpus" "${seeds[@]}" >"$work/log.txt" 2>&1 &
  local pid=$! cpu=0
  while kill -0 "$pid" 2>/dev/null; do
    cpu=$(cpu_seconds "$pid") || break
    if (( cpu >= seconds )); then
      kill -INT "$pid" 2>/dev/null || true
      break
    fi
    sleep 2
  done
  local status=0
  wait "$pid" || status=$?
  # The children's times of this subshell are the run's (and a little of
  # the watching above).
  times >"$work/times.txt"
  local used
  used=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$work/times.txt")
  summarise "$name" "$work" "$status" "$used" "$start_crashes" >"$work/summary.txt"
}

summarise() {
  local name=$1 work=$2 status=$3 used=$4 start_crashes=$5 log=$2/log.txt
  local counters cov corpus execs
  counters=$(grep -o '([0-9]* inline 8-bit counters)' "$log" | awk '{ s += substr($1, 2) } END { print s + 0 }')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo 0)
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' ||
          grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || echo 0)
  corpus=$(find "$work/corpus" -type f | wc -l)
  printf '%-24s counters %7s  cov %6s  corpus %6s  executions %11s  cpu %6ss' \
    "$name" "${counters:-0}" "${cov:-0}" "$corpus" "${execs:-0}" "$used"
  local findings
  findings=$(grep -E 'Test unit written to|ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|SUMMARY:' "$log" |
             grep -v 'slow-unit-' || true)
  if [[ -n "$findings" ]]; then
    printf '  FINDINGS (exit %s, log %s)\n' "$status" "$log"
    sed 's/^/    /' <<<"$findings"
  elif (( $(find "$work/artifacts" -type f ! -name 'slow-unit-*' | wc -l) > start_crashes )); then
    printf '  new files in %s (log %s)\n' "$work/artifacts" "$log"
  else
    printf '  clean\n'
  fi
}

echo "Fuzzing ${targets[*]} for ${seconds} CPU seconds each, $jobs at a time; work in $work_root"
for t in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
  ( run_target "$t" ) &
done
wait || true

found=0
for t in "${targets[@]}"; do
  cat "$work_root/$t/summary.txt"
  grep -q 'FINDINGS\|new files' "$work_root/$t/summary.txt" && found=1
done
exit $found
