#!/usr/bin/env python3
"""Puts the body of each test file into a namespace of its own.

Unity builds compile several test files as one, where two files' helpers in
anonymous namespaces would meet; a namespace named after the file keeps
them apart. Files that define main(), or that are friends of the code under
test, keep the global namespace. Running the script again changes nothing.

Usage: tools/wrap-test-files.py [files or folders...]   (default: tests/)
"""
import os
import re
import sys

SKIP_MARKERS = ("int main(", "FRIEND_TEST", "Q_DECLARE_METATYPE")


def namespace_for(path):
    stem = os.path.splitext(os.path.basename(path))[0]
    return re.sub(r"\W", "_", stem)


def wrap(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    name = namespace_for(path)
    if re.search(r"^namespace %s \{" % re.escape(name), text, re.M):
        return False
    if any(marker in text for marker in SKIP_MARKERS):
        return False
    lines = text.split("\n")
    # The body starts after the leading block of comments, blank lines and
    # preprocessor lines (includes, guards).
    last_include = -1
    in_block_comment = False
    for i, line in enumerate(lines):
        stripped = line.strip()
        if in_block_comment:
            if "*/" in stripped:
                in_block_comment = False
            continue
        if stripped.startswith("/*"):
            in_block_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith("//"):
            continue
        if stripped.startswith("#include"):
            last_include = i
            continue
        if stripped.startswith("#"):
            continue
        break
    if last_include < 0:
        return False
    # A moc include at the end stays outside: moc names the classes in full.
    end = len(lines)
    while end > 0 and not lines[end - 1].strip():
        end -= 1
    tail = []
    while end > 0 and re.match(r'#include "[\w.]+\.moc"', lines[end - 1].strip()):
        tail.insert(0, lines[end - 1])
        end -= 1
        while end > 0 and not lines[end - 1].strip():
            end -= 1
    body = lines[last_include + 1:end]
    if any(line.startswith("#include") for line in body):
        # An include in the body would land inside the namespace.
        print("%s: an #include after the code starts; move it up" % path)
        return False
    out = lines[:last_include + 1] + ["", "namespace %s {" % name] + body + ["", "}  // namespace %s" % name]
    if tail:
        out += [""] + tail
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    return True


def main(argv):
    roots = argv[1:] or ["tests"]
    changed = 0
    for root in roots:
        paths = [root] if os.path.isfile(root) else [
            os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs]
        for path in sorted(paths):
            if path.endswith("_test.cpp") and wrap(path):
                changed += 1
    print("wrapped %d file(s)" % changed)


if __name__ == "__main__":
    main(sys.argv)
