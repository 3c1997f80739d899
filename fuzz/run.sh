#!/bin/sh
# Builds the fuzz targets in BUILD_DIR with clang (fuzz/build.sh, which
# configures the directory when it is new), then runs them on their seed
# corpora, each for the given time, and reports for each the inputs run and
# the inputs run per second:
#   fuzz/run.sh BUILD_DIR TARGETS SECONDS [LIBFUZZER_FLAGS...]
# TARGETS is one target, several separated by commas, or all: archive,
# expression, record, figure, document, graph, usergraph, svg, feed, service,
# customquestion, http. PARALLEL (default 1) targets run at once, each as one
# process on one core; a run of several prints each target's output to
# BUILD_DIR/fuzz-logs/TARGET.log instead of the terminal.
# Flags given after SECONDS win over the defaults here (on a crowded machine,
# for example, -timeout=10 -report_slow_units=2 keeps the run going past
# inputs that were only slow because the processor was shared).
# New inputs go to a scratch corpus beside the build, so the checked-in
# seeds stay as they are; findings land in the current directory, named for
# their target (TARGET-crash-*, TARGET-timeout-*, TARGET-oom-*). The exit
# status is not 0 when a target found something.
set -eu
if [ $# -lt 2 ]; then
  sed -n '2,19p' "$0" >&2
  exit 2
fi
build=$1
targets=$2
seconds=${3:-900}
if [ $# -ge 3 ]; then shift 3; else shift $#; fi
here=$(cd "$(dirname "$0")" && pwd)
all="archive expression record figure document graph usergraph svg feed service customquestion http"
if [ "$targets" = all ]; then
  targets=$all
else
  targets=$(echo "$targets" | tr ',' ' ')
fi
parallel=${PARALLEL:-1}
# What the toolkit keeps until exit is no leak of ours (fuzz/lsan.supp).
: "${LSAN_OPTIONS:=suppressions=$here/lsan.supp}"
: "${UBSAN_OPTIONS:=print_stacktrace=1:halt_on_error=1}"
: "${QT_QPA_PLATFORM:=offscreen}"
export LSAN_OPTIONS UBSAN_OPTIONS QT_QPA_PLATFORM
logs="$build/fuzz-logs"
mkdir -p "$logs"

run_target() {
  target=$1
  shift
  scratch="$build/fuzz-corpus/$target"
  mkdir -p "$scratch"
  extra=""
  lsan=$LSAN_OPTIONS
  if [ "$target" = expression ]; then
    extra="-max_len=200 -dict=$here/expression.dict"
  elif [ "$target" = service ]; then
    # Qt is built without frame pointers: the fast unwinder stops inside it,
    # and the suppression of Qt's own JSON parser leak (lsan.supp) could not
    # see its name. This target is fast enough to pay for the full unwind.
    lsan="$LSAN_OPTIONS:fast_unwind_on_malloc=0"
  elif [ "$target" = usergraph ]; then
    # Commands are mostly expressions: the same words help.
    extra="-dict=$here/expression.dict"
  elif [ "$target" = http ]; then
    # The header names and line ends that choose a body's framing.
    extra="-dict=$here/http.dict"
  fi
  # A painting target starts at about 500 MB under AddressSanitizer (fonts
  # and the toolkit) and its quarantine grows over a long run: the whole
  # process may reach 2 GB, while any one allocation over 1 GB is a finding.
  # shellcheck disable=SC2086
  LSAN_OPTIONS=$lsan "$build/bin/${target}_fuzz" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="./$target-" $extra "$@" "$scratch" "$here/corpus/$target"
}

# One line of the summary from a target's log: libFuzzer's final stats, or
# the finding when the run stopped early.
summarize() {
  target=$1
  status=$2
  log="$logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    result=clean
  else
    # The first kind of report that the log holds, libFuzzer's own (a
    # timeout, out of memory) before a sanitizer's: a word such as "leak"
    # can stand in a line that reports no leak.
    found=
    for pattern in 'ERROR: libFuzzer: [a-z-]+' 'ERROR: [A-Za-z]+Sanitizer: [a-z-]+' 'runtime error' 'deadly signal'; do
      found=$(grep -Eo "$pattern" "$log" | head -1)
      [ -n "$found" ] && break
    done
    result="FOUND (${found:-exit status $status})"
  fi
  printf '%-16s %10s runs %8s execs/s  %s\n' "$target" "${runs:-?}" "${rate:-?}" "$result"
}

"$here/build.sh" "$build"
failed=0
running=0
for target in $targets; do
  if [ ! -x "$build/bin/${target}_fuzz" ]; then
    echo "no target $build/bin/${target}_fuzz" >&2
    exit 2
  fi
done
for target in $targets; do
  rm -f "$logs/$target.status"
  if [ "$parallel" -gt 1 ]; then
    (
      set +e
      run_target "$target" "$@" >"$logs/$target.log" 2>&1
      echo $? >"$logs/$target.status"
    ) &
  else
    {
      set +e
      run_target "$target" "$@"
      echo $? >"$logs/$target.status"
      set -e
    } 2>&1 | tee "$logs/$target.log"
  fi
  running=$((running + 1))
  # The targets start in groups of PARALLEL.
  if [ "$running" -ge "$parallel" ]; then
    wait
    running=0
  fi
done
wait
printf '%-16s %15s %16s  %s\n' target runs rate "result ($seconds s each)"
for target in $targets; do
  status=$(cat "$logs/$target.status" 2>/dev/null || echo 1)
  summarize "$target" "$status"
  [ "$status" -eq 0 ] || failed=1
done
exit "$failed"
