#!/usr/bin/env bash
# Builds the test suites under the sanitizers and runs them headless, one
# build after the other:
#   build-asan  AddressSanitizer with UndefinedBehaviorSanitizer (and
#               LeakSanitizer, which comes with AddressSanitizer)
#   build-tsan  ThreadSanitizer
# and fails when a test fails or any sanitizer reports, even from a program
# that a test runs and whose exit status it does not pass on.
#
#   bash tools/sanitize.sh            both builds
#   bash tools/sanitize.sh address    only build-asan
#   bash tools/sanitize.sh thread     only build-tsan
#
# JOBS (default 6) is the parallelism of the builds and of the test runs.
# TESTS, a CTest regular expression (ctest -R), runs only the suites whose
# names match it, e.g. TESTS='^topics_trig' bash tools/sanitize.sh thread;
# by default every suite runs.
# The suppressions (tests/sanitizer/*.supp) name only Qt and system
# libraries, each with its reason. Not run in CI: its time would not fit.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${JOBS:-6}
selection=()
if [ -n "${TESTS:-}" ]; then
  selection=(-R "$TESTS")
fi

# The programs stop at the first report of undefined behaviour (by default
# they print it and go on, and the test would pass).
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp"
export TSAN_OPTIONS="suppressions=$root/tests/sanitizer/tsan.supp:second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen
# The sanitized objects would push the ordinary build's out of the compiler
# cache, which is shared and small.
export CCACHE_DISABLE=1
# Line tables are all a report's stack needs; full debug information would
# double the builds' size on disk. The areas are shared libraries: an
# instrumented copy of the whole system in every test program would not fit.
readonly FLAGS="-O2 -g1 -DNDEBUG"

# Instrumented frames are several times larger: walks of deep trees that
# fit the usual 8 MB stack need more room here (threads take the same).
ulimit -s 65536

# A sanitized program runs several times slower (a thread-sanitized one
# five to fifteen times): the longest suites get more than CTest's default
# 1,500 s.
readonly ADDRESS_TIMEOUT=3600
readonly THREAD_TIMEOUT=7200

# What the sanitizers print when they report.
readonly REPORT_PATTERN='ERROR: AddressSanitizer|ERROR: LeakSanitizer|WARNING: ThreadSanitizer|ThreadSanitizer: reported|runtime error:|SUMMARY: (Address|Leak|Thread|UndefinedBehavior)Sanitizer'

run_one() {
  local name=$1 sanitizers=$2 timeout=$3
  local build="build-$name"
  local log="$build/sanitize-tests.log"
  local start=$SECONDS
  echo "== $build: -DOMNARO_SANITIZE=$sanitizers"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMNARO_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$FLAGS" -DOMNARO_SANITIZE="$sanitizers" -DOMNARO_SHARED_AREAS=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  local built=$SECONDS
  local status=0
  ctest --test-dir "$build" -j "$jobs" --timeout "$timeout" --output-on-failure ${selection[@]+"${selection[@]}"} >"$log" 2>&1 || status=$?
  local reports
  reports=$(grep -Ec "$REPORT_PATTERN" "$log" || true)
  echo "== $build: built in $((built - start)) s, tested in $((SECONDS - built)) s; $(grep -E 'tests passed|tests failed' "$log" | tail -1)"
  if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
    echo "== $build: FAILED (ctest status $status, $reports report lines); the log is $log:"
    grep -E "$REPORT_PATTERN|\*\*\*Failed|\*\*\*Timeout|\(Failed\)|\(Timeout\)|Exception" "$log" | head -40 || true
    return 1
  fi
  echo "== $build: clean"
}

if [ $# -eq 0 ]; then
  set -- address thread
fi
failed=0
for kind in "$@"; do
  case "$kind" in
    address) run_one asan address,undefined "$ADDRESS_TIMEOUT" || failed=1 ;;
    thread) run_one tsan thread "$THREAD_TIMEOUT" || failed=1 ;;
    *) echo "unknown sanitizer '$kind' (address or thread)" >&2; exit 2 ;;
  esac
done
exit "$failed"
