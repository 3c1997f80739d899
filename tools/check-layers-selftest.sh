#!/usr/bin/env bash
# Shows that tools/check-layers.sh can fail: on a scratch copy of the
# sources it checks, the copy as it is passes, and one planted upward
# include, one planted upward link, one planted bare include of another
# folder's header, and a chapter's include and link of another chapter each
# fail naming file and line; so does a chapter's test file that describes
# its topic (a kit description belongs in the chapter's kit file).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

copyTree() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree/tools"
    cp "$root/tools/check-layers.sh" "$root/tools/layers.txt" "$scratch/tree/tools/"
    (cd "$root" && find Unified AppSpecific -type f \
        \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name 'CMakeLists.txt' -o -name '*.cmake' -o -name '*.ui' \) -print0 |
        tar -c --null -T - -f -) | tar -x -C "$scratch/tree" -f -
    (cd "$root" && find tests/AppSpecific/topics -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
        tar -c --null -T - -f -) | tar -x -C "$scratch/tree" -f -
}

# Runs the check on the scratch tree and expects it to fail with the line.
expectFailure() {
    local expected="$1"
    if bash "$scratch/tree/tools/check-layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
        echo "FAIL: the check passed with $expected planted"; cat "$scratch/out"; exit 1
    fi
    if ! grep -qF "$expected" "$scratch/out"; then
        echo "FAIL: the report does not name $expected"; cat "$scratch/out"; exit 1
    fi
}

copyTree
if ! bash "$scratch/tree/tools/check-layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: the unchanged copy does not pass"; cat "$scratch/out"; exit 1
fi

# The foundation including a header of the window: line 2 of its file.
target=Unified/Common/foundation/cstring.cpp
sed -i '1a #include "ui/mainwindow.h"' "$scratch/tree/$target"
expectFailure "$target:2: \"ui/mainwindow.h\""

# The expression engine linking the document library.
copyTree
target=Unified/Common/math/CMakeLists.txt
line=$(($(wc -l <"$scratch/tree/$target") + 1))
printf 'target_link_libraries(math\n  PRIVATE document)\n' >>"$scratch/tree/$target"
expectFailure "$target:$line: linked library document"

# An inequality topic reaching an equation topic's header through the
# equations' include path: line 2 of its file.
copyTree
target=$(cd "$scratch/tree" && ls AppSpecific/topics/inequalities/*.cpp | head -1)
sed -i '1a #include "monestepequationsgenerator.h"' "$scratch/tree/$target"
expectFailure "$target:2: bare include \"monestepequationsgenerator.h\""

# An inequality topic including an equation topic's header by its folder,
# and the chapter linking the equations' library.
copyTree
target=$(cd "$scratch/tree" && ls AppSpecific/topics/inequalities/*.cpp | head -1)
sed -i '1a #include "equations/monestepequationsgenerator.h"' "$scratch/tree/$target"
expectFailure "$target:2: \"equations/monestepequationsgenerator.h\" belongs to another chapter"
copyTree
target=AppSpecific/topics/inequalities/CMakeLists.txt
line=$(($(wc -l <"$scratch/tree/$target") + 1))
printf 'target_link_libraries(topics_inequalities PRIVATE topics_equations)\n' >>"$scratch/tree/$target"
expectFailure "$target:$line: linked library topics_equations belongs to another chapter"

# A chapter's test file describing its topic: option cases defined there,
# and a kit topic whose parameter list runs over two lines; each fails
# naming the line its definition starts on.
copyTree
target=$(cd "$scratch/tree" && ls tests/AppSpecific/topics/trigonometry/*_test.cpp | head -1)
line=$(($(wc -l <"$scratch/tree/$target") + 1))
printf 'QList<MTopicOptions> plantedCases()\n{\n    return {};\n}\n' >>"$scratch/tree/$target"
expectFailure "$target:$line: plantedCases returns QList<MTopicOptions>"
copyTree
line=$(($(wc -l <"$scratch/tree/$target") + 1))
printf 'static MTopicKitTopic plantedTopic(const char* className,\n                                   int size) noexcept\n{\n    return {};\n}\n' \
    >>"$scratch/tree/$target"
expectFailure "$target:$line: plantedTopic returns MTopicKitTopic"

# A declaration of a kit function and a function that is handed a
# description and returns it changed are no description: the copy passes.
copyTree
printf 'MTopicOptions plantedCase(int size);\nMTopicKitTopic renamedTopic(MTopicKitTopic topic, const char* name)\n{\n    topic.className = name;\n    return topic;\n}\n' \
    >>"$scratch/tree/$target"
if ! bash "$scratch/tree/tools/check-layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: a declaration or an adapter of a description counts as one"; cat "$scratch/out"; exit 1
fi

# A header left directly in the topics' test folder fails, naming it, while
# the chapters' own kit files in their folders pass.
copyTree
(cd "$root" && find tests/AppSpecific/topics -mindepth 2 -name '*.h' -print0 | tar -c --null -T - -f -) |
    tar -x -C "$scratch/tree" -f -
if ! bash "$scratch/tree/tools/check-layers.sh" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: the chapters' own kit headers do not pass"; cat "$scratch/out"; exit 1
fi
touch "$scratch/tree/tests/AppSpecific/topics/straykitrules.h"
expectFailure "tests/AppSpecific/topics/straykitrules.h: a test header lies loose"

echo "check-layers self-test: passes clean, fails on a planted upward include, upward link, bare include, cross-chapter include and link, a chapter's test file describing its topic, and a header loose beside the chapters' test folders"
