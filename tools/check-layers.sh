#!/usr/bin/env bash
# Keeps the libraries depending one way: fails, naming the file and line,
# when a source under Unified/ or AppSpecific/ includes a header of a later
# layer, or a CMake target there links a later layer's library. The layers
# and their order come from tools/layers.txt.
#
# A bare include ("name.h", no folder) must name a header beside the file
# (or one generated from a form or a template there): anything else is found
# through another target's include path, which would hide where it lives
# from the check above.
#
# The topic chapters (AppSpecific/topics/<chapter>/) share code only through
# topicsupport/: a chapter that includes another chapter's header, or links
# another chapter's library, fails too.
#
#   tools/check-layers.sh [source tree]    (default: this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers="$root/tools/layers.txt"
cd "$root"
[ -f "$layers" ] || { echo "check-layers: no layer list at $layers" >&2; exit 2; }

mapfile -t files < <(find Unified AppSpecific -type f \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name 'CMakeLists.txt' -o -name '*.cmake' \) | LC_ALL=C sort)
[ "${#files[@]}" -gt 0 ] || { echo "check-layers: no sources under $root" >&2; exit 2; }

awk -v layersfile="$layers" -v knownfile=<(find Unified AppSpecific -type f) '
function basename(path,    n, parts) { n = split(path, parts, "/"); return parts[n] }
function layerOfFile(path,    r, best, bestLength) {
    best = 0; bestLength = 0
    for (r = 1; r <= count; ++r) {
        if ((path == folder[r] || index(path, folder[r] "/") == 1) && length(folder[r]) > bestLength) {
            best = r; bestLength = length(folder[r])
        }
    }
    return best
}
function layerOfTarget(name,    r, i, n, pattern) {
    if (name in targetLayer)
        return targetLayer[name]
    for (i = 1; i <= globCount; ++i) {
        pattern = glob[i]
        gsub(/[.+?()|^$\[\]{}]/, "\\\\&", pattern)
        gsub(/\*/, ".*", pattern)
        if (name ~ ("^" pattern "$"))
            return globLayer[i]
    }
    return 0
}
function dirname(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
function isBesideFile(file, header,    dir, stem) {
    dir = dirname(file)
    if ((dir "/" header) in known || (dir "/" header ".in") in known)
        return 1
    # The header generated from a form: ui_<form>.h for <form>.ui.
    if (header ~ /^ui_.*\.h$/) {
        stem = substr(header, 4, length(header) - 5)
        return (dir "/" stem ".ui") in known
    }
    return 0
}
# The chapter of a file under AppSpecific/topics/, or "" elsewhere and in topicsupport/.
function chapterOf(path,    parts, n) {
    if (index(path, "AppSpecific/topics/") != 1) return ""
    n = split(path, parts, "/")
    if (n < 4 || parts[3] == "topicsupport") return ""
    return parts[3]
}
function reportChapter(file, line, what) {
    printf "%s:%d: %s belongs to another chapter; chapters share code through topicsupport/\n", file, line, what
    failed = 1
}
function report(file, line, what, layer, own) {
    printf "%s:%d: %s belongs to layer %s, above this file'"'"'s layer %s\n", file, line, what, name[layer], name[own]
    failed = 1
}
function checkLink(file, line, text, own,    n, tokens, i, l) {
    sub(/^[ \t]*target_link_libraries[ \t]*\(/, "", text)
    sub(/\).*$/, "", text)
    n = split(text, tokens, /[ \t]+/)
    for (i = 1; i <= n; ++i) {
        if (tokens[i] == "" || tokens[i] ~ /^(PUBLIC|PRIVATE|INTERFACE|LINK_PUBLIC|LINK_PRIVATE|LINK_INTERFACE_LIBRARIES)$/)
            continue
        if (tokens[i] == first) continue
        l = layerOfTarget(tokens[i])
        if (l > own)
            report(file, line, "linked library " tokens[i], l, own)
        else if (chapter != "" && tokens[i] ~ /^topics_/ && tokens[i] != "topics_support" && tokens[i] != first)
            reportChapter(file, line, "linked library " tokens[i])
    }
}
BEGIN {
    while ((getline entry < knownfile) > 0) {
        known[entry] = 1
        if (chapterOf(entry) != "") chapterName[chapterOf(entry)] = 1
    }
    while ((getline entry < layersfile) > 0) {
        sub(/#.*/, "", entry)
        n = split(entry, field, /[ \t]+/)
        start = field[1] == "" ? 2 : 1
        if (n < start || field[start] == "") continue
        ++count
        folder[count] = field[start]
        name[count] = basename(field[start])
        prefixes = (n >= start + 1 && field[start + 1] != "") ? field[start + 1] : name[count]
        targets = (n >= start + 2 && field[start + 2] != "") ? field[start + 2] : name[count]
        m = split(prefixes, list, ",")
        for (i = 1; i <= m; ++i) prefixLayer[list[i]] = count
        m = split(targets, list, ",")
        for (i = 1; i <= m; ++i) {
            if (index(list[i], "*")) { glob[++globCount] = list[i]; globLayer[globCount] = count }
            else targetLayer[list[i]] = count
        }
    }
    if (count == 0) { print "check-layers: the layer list is empty" > "/dev/stderr"; exit 2 }
}
FNR == 1 {
    own = layerOfFile(FILENAME)
    chapter = chapterOf(FILENAME)
    cmake = FILENAME ~ /(CMakeLists\.txt|\.cmake)$/
    pending = ""
}
own == 0 { next }
!cmake && /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\/[^"]*"/ {
    header = $0
    sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
    prefix = header; sub(/\/.*$/, "", prefix)
    if ((prefix in prefixLayer) && prefixLayer[prefix] > own)
        report(FILENAME, FNR, "\"" header "\"", prefixLayer[prefix], own)
    else if (chapter != "" && prefix != chapter && (prefix in chapterName))
        reportChapter(FILENAME, FNR, "\"" header "\"")
    next
}
!cmake && /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+"/ {
    header = $0
    sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
    if (!isBesideFile(FILENAME, header)) {
        printf "%s:%d: bare include \"%s\" names no header beside this file\n", FILENAME, FNR, header
        failed = 1
    }
    next
}
cmake {
    text = $0
    sub(/#.*/, "", text)
    if (pending == "" && text ~ /^[ \t]*target_link_libraries[ \t]*\(/) { pending = text; pendingLine = FNR }
    else if (pending != "") pending = pending " " text
    if (pending != "" && pending ~ /\)/) {
        first = pending
        sub(/^[ \t]*target_link_libraries[ \t]*\([ \t]*/, "", first); sub(/[ \t)].*$/, "", first)
        checkLink(FILENAME, pendingLine, pending, own)
        pending = ""
    }
}
END {
    if (failed) {
        print "check-layers: upward, hidden or cross-chapter dependencies found (layer order: " layersfile ")" > "/dev/stderr"
        exit 1
    }
}
' "${files[@]}"

# A topic's kit description (its MTopicKitTopic, its option cases and the
# makers of its cases) lives in its chapter's kit file beside the tests
# (tests/AppSpecific/topics/<chapter>/<chapter>topics.h/.cpp), declared in
# its header, so that every chapter's tests read alike and share one
# description. A chapter's test file (*_test.cpp) that defines a function
# returning MTopicKitTopic, MTopicOptions or QList<MTopicOptions> fails,
# naming file and line. A function handed such a description (a parameter
# of one of those types) that returns it changed adapts the kit's
# description rather than writing one, and passes.
if [ -d tests/AppSpecific/topics ]; then
    mapfile -t chapterTests < <(find tests/AppSpecific/topics -mindepth 2 -maxdepth 2 -type f -name '*_test.cpp' \
        -not -path 'tests/AppSpecific/topics/topicsupport/*' | LC_ALL=C sort)
    if [ "${#chapterTests[@]}" -gt 0 ]; then
        awk '
# The first lines of a definition: the return type at the start of a line,
# then the name and its opening bracket.
BEGIN {
    start = "^[ \t]*(template[ \t]*<[^>]*>[ \t]*)?((static|inline|constexpr)[ \t]+)*(const[ \t]+)?" \
            "(MTopicKitTopic|QList[ \t]*<[ \t]*MTopicOptions[ \t]*>|MTopicOptions)([ \t]+|[ \t]*[&*][ \t]*)" \
            "[A-Za-z_][A-Za-z0-9_:]*[ \t]*[(]"
}
function decide(isDefinition) {
    pending = 0
    if (isDefinition && params !~ /(MTopicKitTopic|MTopicOptions)/) {
        printf "%s:%d: %s returns %s: a topic'"'"'s kit description belongs in the chapter'"'"'s kit file, declared in its header\n", \
            FILENAME, startLine, name, type
        failed = 1
    }
}
# Reads on through the parameter list, then decides at the first sign after it.
function scan(s,    i, c) {
    for (i = 1; i <= length(s); ++i) {
        c = substr(s, i, 1)
        if (depth > 0) {
            if (c == "(") ++depth
            else if (c == ")") --depth
            if (depth > 0) params = params c
            continue
        }
        if (c == " " || c == "\t") continue
        if (match(substr(s, i), /^(const|noexcept|override)([^A-Za-z0-9_]|$)/)) {
            i += (substr(s, i, RLENGTH) ~ /[A-Za-z0-9_]$/ ? RLENGTH : RLENGTH - 1) - 1
            continue
        }
        decide(c == "{")
        return
    }
}
FNR == 1 { pending = 0 }
{
    text = $0
    sub(/\/\/.*$/, "", text)
}
pending { scan(text); next }
text ~ start {
    match(text, start)
    head = substr(text, RSTART, RLENGTH - 1)
    sub(/[ \t]+$/, "", head)
    name = head
    sub(/^.*[^A-Za-z0-9_:]/, "", name)
    type = head ~ /QList/ ? "QList<MTopicOptions>" : (head ~ /MTopicKitTopic/ ? "MTopicKitTopic" : "MTopicOptions")
    startLine = FNR
    pending = 1
    depth = 1
    params = ""
    scan(substr(text, RSTART + RLENGTH))
}
END { exit failed }
' "${chapterTests[@]}" || {
            echo "check-layers: a chapter's test file describes its topic; its description belongs in the chapter's kit file" >&2
            exit 1
        }
    fi
    echo "check-layers: every chapter's test files leave their topics' kit descriptions to the chapter's kit file"
fi

# The topic kit's parts live in its library, tests/support/topickit/: a
# header directly in tests/AppSpecific/topics/, beside the chapters' test
# folders, is a kit part gone astray. A chapter's own kit files
# (<chapter>/<chapter>topics.h) lie in its folder and pass.
if [ -d tests/AppSpecific/topics ]; then
    mapfile -t loose < <(find tests/AppSpecific/topics -maxdepth 1 -type f -name '*.h' | LC_ALL=C sort)
    if [ "${#loose[@]}" -gt 0 ]; then
        for header in "${loose[@]}"; do
            echo "$header: a test header lies loose beside the chapters' folders; the topic kit's parts belong in tests/support/topickit/"
        done
        echo "check-layers: loose kit headers found" >&2
        exit 1
    fi
fi

echo "check-layers: every include and link runs downward, every bare include names a header beside its file, no chapter reaches into another"
