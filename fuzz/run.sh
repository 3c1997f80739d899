#!/bin/sh
# Runs one fuzz target on its seed corpus:
#   fuzz/run.sh BUILD_DIR TARGET SECONDS [LIBFUZZER_FLAGS...]
# Flags given after SECONDS win over the defaults here (on a crowded machine,
# for example, -timeout=10 -report_slow_units=2 keeps the run going past
# inputs that were only slow because the processor was shared).
# TARGET is archive, expression, record, figure, document, graph, usergraph, svg, feed, service or customquestion. New inputs go to a scratch corpus
# beside the build, so the checked-in seeds stay as they are; findings land
# in the current directory (crash-*, timeout-*, oom-*).
set -eu
build=$1
target=$2
seconds=${3:-900}
if [ $# -ge 3 ]; then shift 3; else shift $#; fi
here=$(cd "$(dirname "$0")" && pwd)
# What the toolkit keeps until exit is no leak of ours (fuzz/lsan.supp).
: "${LSAN_OPTIONS:=suppressions=$here/lsan.supp}"
export LSAN_OPTIONS
scratch="$build/fuzz-corpus/$target"
mkdir -p "$scratch"
extra=""
if [ "$target" = expression ]; then
  extra="-max_len=200 -dict=$here/expression.dict"
elif [ "$target" = usergraph ]; then
  # Commands are mostly expressions: the same words help.
  extra="-dict=$here/expression.dict"
fi
exec "$build/bin/${target}_fuzz" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 \
  -print_final_stats=1 $extra "$@" "$scratch" "$here/corpus/$target"
