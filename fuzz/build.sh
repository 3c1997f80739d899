#!/bin/sh
# Configures and builds the libFuzzer targets with clang (installing clang
# and libFuzzer first when they are missing):
#   fuzz/build.sh BUILD_DIR [check]
# The default is the fuzzing build that fuzz/run.sh runs: AddressSanitizer
# and UndefinedBehaviorSanitizer, optimised, with debug information. With
# "check" it is the build that CI makes so that the targets keep compiling
# with clang: no sanitizers, no optimisation and no debug information, only
# the targets and what they link; each target then replays its seeds in
# fuzz/corpus once (no fuzzing), so that old findings stay mended.
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of compile jobs.
set -eu
if [ $# -lt 1 ]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
build=$1
mode=${2:-fuzz}
here=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$here")
targets="archive expression record figure document graph usergraph svg feed service customquestion http"

bash "$source/tools/install-packages.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$mode" = check ]; then
    # "None" adds no optimisation and no debug flags of its own.
    CXX=clang++-14 cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DOMNARO_BUILD_FUZZ=ON \
      -DOMNARO_BUILD_TESTS=OFF
  else
    CXX=clang++-14 cmake -S "$source" -B "$build" -G Ninja -DOMNARO_BUILD_FUZZ=ON \
      -DOMNARO_SANITIZE=address,undefined -DOMNARO_BUILD_TESTS=OFF
  fi
fi
names=""
for target in $targets; do
  names="$names ${target}_fuzz"
done
# shellcheck disable=SC2086
cmake --build "$build" --target $names

if [ "$mode" = check ]; then
  for target in $targets; do
    # Each seed once, given as files: nothing is written to the corpus.
    QT_QPA_PLATFORM=offscreen "$build/bin/${target}_fuzz" "$here/corpus/$target"/* >"$build/${target}-seeds.log" 2>&1 ||
      { tail -40 "$build/${target}-seeds.log" >&2; echo "${target}_fuzz fails on a seed of fuzz/corpus/$target" >&2; exit 1; }
    echo "${target}_fuzz: seeds replay clean"
  done
fi
