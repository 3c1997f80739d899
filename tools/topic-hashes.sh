#!/usr/bin/env bash
# Hashes of what every topic makes on every preset: for each class, preset
# and seed, in a process of its own (a topic's first questions may depend on
# what earlier ones cached), the stored bytes of the first 50 questions and
# the set's title and directions afterwards. Two builds that make the same
# questions print the same table; compare with diff.
#
#   tools/topic-hashes.sh BENCH_BINARY > hashes.txt
#
# BENCH_BINARY is topics_presets_bench (a build with -DOMNARO_BUILD_BENCH=ON).
# SEEDS (default "2026 7 31337"), QUESTIONS (50) and PARALLEL (nproc) change
# the run.
set -euo pipefail

bench=${1:?usage: tools/topic-hashes.sh BENCH_BINARY}
seeds=${SEEDS:-2026 7 31337}
questions=${QUESTIONS:-50}
parallel=${PARALLEL:-$(nproc)}
export QT_QPA_PLATFORM=offscreen OMNARO_BENCH_ITERATIONS=$questions OMNARO_BENCH_HASHED_QUESTIONS=$questions

one() {
    local bench=$1 name=$2 seed=$3 json out
    # One file a job, so that parallel jobs' lines never interleave.
    out=$HASH_DIR/$(echo "$name $seed" | tr '/ ' '__')
    exec >"$out"
    if ! json=$(OMNARO_BENCH_SEED=$seed "$bench" --benchmark_filter="^${name}(/|\$)" --benchmark_format=json 2>/dev/null); then
        echo "$name seed=$seed FAILED"
        return
    fi
    python3 -c '
import json, sys
text = sys.stdin.read()
runs = json.loads(text[text.index("{"):])["benchmarks"]
if not runs:
    print(sys.argv[1], "seed=" + sys.argv[2], "NOT RUN")
for run in runs:
    print(sys.argv[1], "seed=" + sys.argv[2], "questions=%d" % run.get("first_questions_hash", -1),
          "texts=%d" % run.get("texts_hash", -1), run.get("error_message", ""))
' "$name" "$seed" <<<"$json"
}
export -f one

HASH_DIR=$(mktemp -d)
export HASH_DIR
trap 'rm -rf "$HASH_DIR"' EXIT
"$bench" --benchmark_list_tests 2>/dev/null | grep '^BM_Topic/' | while read -r name; do
    for seed in $seeds; do
        echo "$bench" "$name" "$seed"
    done
done | xargs -P "$parallel" -n 3 bash -c 'one "$@"' _
cat "$HASH_DIR"/* | sort
