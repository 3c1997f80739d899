#!/usr/bin/env python3
"""Proves that check-vocabulary.py can fail: the sources as they stand pass,
and a copy with one too many of each count fails; and that each count takes
exactly the forms it means, from small trees of planted code."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CHECK = os.path.join(HERE, "check-vocabulary.py")
MATH = os.path.join("Unified", "Common", "math")
TOPICS = os.path.join("AppSpecific", "topics")

# For each count: the files to plant (path, text once, line repeated).
PLANTED = {
    "local simplifier-mode names": [(os.path.join(MATH, "planted.cpp"), "", "constexpr int kPlantedMode = 600;\n")],
    "bare simplifier modes": [(os.path.join(MATH, "planted.cpp"), "",
                               "void planted(MExpression& e) { e.simplify(600); }\n")],
    # Through a helper of the topics: oneOfTwo hands its first argument to
    # randomChance.
    "bare chances": [(os.path.join(TOPICS, "systems", "planted.cpp"), "",
                      "const char* planted() { return oneOfTwo(50, \"a\", \"b\"); }\n")],
    # complexity is a radio group of three buttons in this topic's dialog.
    "bare option-index comparisons": [(os.path.join(TOPICS, "quadratics", "msolvequadformulaplanted.cpp"), "",
                                       "bool planted(const MSolveQuadFormulaFields& o) { return o.complexity == 2; }\n")],
    "bare-flag runs": [(os.path.join(MATH, "planted.cpp"), "", "void planted() { build(x, true, false, true); }\n")],
    "helpers written twice": [(os.path.join(TOPICS, name), "", "int plantedHelper%d(int a)\n{\n    return a;\n}\n")
                              for name in ("planted.cpp", "planted_again.cpp")],
    "draws below a computed bound": [(os.path.join("Unified", "Common", "util", "planted.cpp"), "",
                                      "int planted(int lo, int hi) { return lo + threadRand() % (hi - lo + 1); }\n")],
    "helper names with two meanings": [(os.path.join("Unified", "Common", area, "planted.cpp"), "",
                                        "int plantedName%d(int a)\n{\n    return a;\n}\n") for area in ("util", "math")],
}

# Each form written in two topic files, and how many names it adds to the
# helper count.
HELPER_FORMS = [
    ("a function at column 0", "double half(double v)\n{\n    return v / 2;\n}\n", 1),
    ("a static one", "static int twice(int v) { return 2 * v; }\n", 1),
    ("one in an anonymous namespace after a macro line",
     "M_IMPLEMENT_SERIAL(X, CObject, 1)\nnamespace {\nMExpression at(const MExpression& e,\n    char letter)\n{\n    return e;\n}\n}\n", 1),
    ("an inline member of a file's own struct",
     "namespace {\nstruct Maker\n{\n    Maker(int n) : n(n) {}\n    int largest() const { return n; }\n    int n;\n};\n}\n", 1),
    ("a template in a named namespace", "namespace kit {\ntemplate <class T>\nT same(const T& t)\n{\n    return t;\n}\n}\n", 1),
    ("a member defined as Class::name", "int MTopic::largest() const\n{\n    return 1;\n}\n", 0),
    ("an override", "struct Dialog : Base\n{\n    void followOptions() override { update(); }\n};\n", 0),
    ("main", "int main(int argc, char** argv)\n{\n    return 0;\n}\n", 0),
    ("calls, lambdas and tables",
     "void f%s()\n{\n    if (ok(1)) { g(); }\n    auto h = [](int v) { return v; };\n}\nconst Row kRows[] = { { 1, 2 } };\n", 0),
]

# (what, count, code in one Unified file, how many it counts)
FORMS = [
    ("a mode literal to simplify", "bare simplifier modes", "void f(MExpression& e) { e.simplify(600); }", 1),
    ("a mode after a string holding //", "bare simplifier modes",
     "void f(MExpression& e) { open(\"https://example.org\"); e.simplify(600); }", 1),
    ("modes in comments and strings", "bare simplifier modes",
     "// e.simplify(600);\n/* e.simplify(601); */\nvoid f() { say(\"simplify(600)\"); }", 0),
    ("a name of msimplifymode.h", "bare simplifier modes", "void f(MExpression& e) { e.simplify(kSimplifyStandard); }", 0),
    ("a mode through a helper that hands it on", "bare simplifier modes",
     "MExpression simplified(MExpression e, int mode) { e.simplify(mode); return e; }\n"
     "void g(const MExpression& x) { simplified(x, 603); }", 1),
    ("a code beside the simplifier's record", "bare simplifier modes",
     "void pass(int code, MSimplifyOptions* options);\nvoid g() { pass(801, nullptr); }", 1),
    ("codes compared with a parameter and returned beside it", "bare simplifier modes",
     "int entry(int mode) { return mode == 800 ? 601 : 600; }", 3),
    ("a code to a parameter that is compared with codes", "bare simplifier modes",
     "bool isAlternative(int selector) { return selector == 800; }\nvoid f() { isAlternative(801); }", 2),
    ("a switch over a mode", "bare simplifier modes",
     "void run(int mode) { switch (mode) { case 605: break; case 1: break; } }", 1),
    ("a mode field set", "bare simplifier modes", "void f(MSimplifyOptions& r) { r.exponentMode = 600; }", 1),
    ("a loop over modes", "bare simplifier modes",
     "void f(MExpression& e) { for (const int mode : { 603, 601 }) e.simplify(mode); }", 2),
    ("a mode as a default", "bare simplifier modes",
     "void f(MExpression e, int mode = 600) { e.simplify(mode); }", 1),
    ("numbers that are no modes", "bare simplifier modes",
     "constexpr int kMaxPassDepth = 600;\nvoid f() { draw(MLineSegment(0, 0, 600, 0)); }", 0),
    ("a local mode constant", "local simplifier-mode names", "constexpr int kStandardMode = 600;", 1),
    ("a local alias used as a mode", "local simplifier-mode names",
     "constexpr int kAlias = kSimplifyStandard;\nvoid f(MExpression& e) { e.simplify(kAlias); }", 1),
    ("a local code variable", "local simplifier-mode names",
     "void f(MExpression& e) { const int code = 643; e.simplify(code); }", 1),
    ("a width of the same number", "local simplifier-mode names", "constexpr int kWidth = 600;", 0),
    ("a literal chance", "bare chances", "bool f() { return randomChance(30); }", 1),
    ("a named chance", "bare chances", "bool f() { return randomChance(chance::kHalf) || randomMiss(kOdds); }", 0),
    ("never and always", "bare chances", "bool f() { return randomChance(0) || randomChance(100); }", 0),
    ("a chance through a helper", "bare chances",
     "bool maybe(int p) { return randomChance(p); }\nbool f() { return maybe(40); }", 1),
    ("a chance through two helpers", "bare chances",
     "bool a(int p) { return randomMiss(p); }\nbool b(int q) { return a(q); }\nbool f() { return b(20); }", 1),
    ("a parameter named a chance", "bare chances", "void pick(int chance);\nvoid f() { pick(25); }", 1),
    ("a chance as a default", "bare chances", "void offer(int x, int chance = 30);", 1),
    ("a zoom percent", "bare chances", "void setZoom(int percent);\nvoid f() { setZoom(150); }", 0),
    ("the odds of an index", "bare chances", "int f() { return randomOfThree(20, 30) + randomOfFour(0, 1, 2); }", 4),
    # Each arm of a conditional is the chance; its condition is none.
    ("chances in the arms of conditionals", "bare chances",
     "bool f(int n) { return randomChance(n == 2 ? 70 : 20) || randomMiss(n > 1 ? chance::kHalf : (n < 0 ? 30 : 100)); }",
     3),
    ("a conditional chance through a helper", "bare chances",
     "bool maybe(int p) { return randomChance(p); }\nbool f(bool hard) { return maybe(hard ? 40 : chance::kHalf); }", 1),
    ("a run of true and false", "bare-flag runs", "void f() { build(x, true, false, true); }", 1),
    ("0 and 1 to bool parameters", "bare-flag runs", "void g(int a, bool b, bool c, bool d);\nvoid f() { g(2, 1, 0, 1); }", 1),
    ("0 and 1 to yes-or-no ints", "bare-flag runs",
     "void k(int showGrid, int showAxes, int lowIsClosed);\nvoid f() { k(1, 1, 0); }", 1),
    ("0 and 1 to numbers", "bare-flag runs",
     "void h(int x, int y, int z);\nvoid f() { h(0, 0, 1); MTextExtent(0, 0, 0); QColor(0, 0, 0); }", 0),
    ("two flags in a row only", "bare-flag runs", "void f() { build(true, false, x, true); }", 0),
    ("one free helper in two files", "helper names with two meanings",
     "namespace {\nbool isTiny(double v)\n{\n    return v < 1e-9;\n}\n}\n%s", 1),
    ("members and qHash in two files", "helper names with two meanings",
     "int MThing::size() const\n{\n    return 1;\n}\nuint qHash(const MKey& k)\n{\n    return 0;\n}\n%s", 0),
]

# A topic folder of its own for the option indices: a dialog whose kind is a
# radio group of three buttons and whose flag one of two.
OPTION_FORM = """<ui version="4.0"><class>MPlantedOptions</class>
<widget class="QDialog" name="MPlantedOptions"><layout class="QVBoxLayout">
<item><widget class="QGroupBox" name="kindBox"><layout class="QVBoxLayout">
<item><widget class="QRadioButton" name="sine"/></item>
<item><widget class="QRadioButton" name="cosine"/></item>
<item><widget class="QRadioButton" name="tangent"/></item>
</layout></widget></item>
<item><widget class="QGroupBox" name="flagBox"><layout class="QVBoxLayout">
<item><widget class="QRadioButton" name="no"/></item>
<item><widget class="QRadioButton" name="yes"/></item>
</layout></widget></item>
</layout></widget></ui>
"""
OPTION_EXCHANGE = """void MPlantedOptions::dataExchange(MExchangeContext& context)
{
    exchangeRadioGroup(context, m_ui->sine, &kind);
    exchangeRadioGroup(context, m_ui->no, &flag);
}
"""
OPTION_FORMS = [
    ("an index tested for equality", "bool f(const Fields& o) { return o.kind == 2 || 1 != o.kind; }", 2),
    ("cases of a switch over an index", "int f(const Fields& o) { switch (o.kind) { case 1: return 2; case 2: return 3; } }", 2),
    ("a range check", "bool f(const Fields& o) { return o.kind < 0 || o.kind > 2; }", 0),
    ("a two-way option", "bool f(const Fields& o) { return o.flag == 1; }", 0),
    ("a name of the index", "bool f(const Fields& o) { return o.kind == kTangent; }", 0),
    ("a local copy of an index", "bool f(const Fields& o) { const int form = o.kind; if (form == 2) return true; "
     "switch (form) { case 1: return false; } return form != 0; }", 3),
    ("a local copy kept in range", "bool f(const Fields& o) { const int k = indexOrDefault(o.kind, 2, 0); return k == 1; }", 1),
    ("a local copy of a two-way option", "bool f(const Fields& o) { const int on = o.flag; return on == 1; }", 0),
    ("a local of that name in another function",
     "int f(const Fields& o) { const int form = o.kind; return form; }\nbool g(int form) { return form == 2; }", 0),
    ("an index handed to a parameter",
     "int pick(int complexity) { switch (complexity) { case 0: return 1; case 1: return 2; } return 0; }\n"
     "int f(const Fields& o) { return pick(o.kind); }", 2),
    ("an index handed on through a local and a parameter",
     "bool inner(int t) { return t == 1 || 2 == t; }\nbool outer(int form) { return inner(form); }\n"
     "bool f(const Fields& o) { const int k = o.kind; return outer(k); }", 2),
    ("a two-way option and a number handed to parameters",
     "bool g(int v) { return v == 1; }\nbool f(const Fields& o) { return g(o.flag) || g(1); }", 0),
    ("a file's own constants for an index",
     "constexpr int kTangentKind = 2;\nconst int kSineKind = 0;\n"
     "int f(const Fields& o) { if (kSineKind != o.kind) return 1; switch (o.kind) { case kTangentKind: return 2; } return 3; }", 2),
    ("a file's own constant for a two-way option", "constexpr int kYes = 1;\nbool f(const Fields& o) { return o.flag == kYes; }", 0),
]



def radio_form(name, buttons):
    """A dialog form of one radio group, its buttons in a box's layout."""
    items = "".join('<item><widget class="QRadioButton" name="%s"/></item>\n' % b for b in buttons)
    return ('<ui version="4.0"><class>%s</class>\n<widget class="QDialog" name="%s"><layout class="QVBoxLayout">\n'
            '<item><widget class="QGroupBox" name="box"><layout class="QVBoxLayout">\n%s</layout></widget></item>\n'
            '</layout></widget></ui>\n' % (name, name, items))


def binding(form, button, field):
    """An options source that includes form's generated header and binds field to button's group."""
    return ('#include "ui_%s.h"\nvoid Dialog::dataExchange(MExchangeContext& context)\n{\n'
            '    exchangeRadioGroup(context, m_ui->%s, &%s);\n}\n' % (form, button, field))


# Topic folders of several files: (what, {file: text}, how many comparisons
# they count). A button's group size is its own form's: two forms of one
# folder may give one button name groups of different sizes, and a dialog
# may use a form of another name.
OPTION_TREES = [
    ("forms of one folder with a button of one name",
     {"mwideoptions.ui": radio_form("MWideOptions", ("IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS")),
      "mnarrowoptions.ui": radio_form("MNarrowOptions", ("IDC_INTEGERS", "IDC_ONLY")),
      "mwideoptions.cpp": binding("mwideoptions", "IDC_INTEGERS", "format"),
      "mnarrowoptions.cpp": binding("mnarrowoptions", "IDC_INTEGERS", "format"),
      # The variant's dialog uses the narrow form.
      "mvariantoptions.cpp": binding("mnarrowoptions", "IDC_INTEGERS", "format"),
      "mwidegenerator.cpp": "bool f(const Fields& o) { return o.format == 2; }\n",
      "mnarrowgenerator.cpp": "bool f(const Fields& o) { return o.format == 1; }\n",
      "mvariantgenerator.cpp": "bool f(const Fields& o) { return o.format == 1; }\n"}, 1),
    # A helper of a lower library reads the index it is handed.
    ("an index handed to a helper below the topics",
     {"mwideoptions.ui": radio_form("MWideOptions", ("IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS")),
      "mwideoptions.cpp": binding("mwideoptions", "IDC_INTEGERS", "format"),
      "mwidegenerator.cpp": "int f(const Fields& o) { return kindOf(o.format); }\n",
      os.path.join("Unified", "Common", "util", "kinds.cpp"):
          "int kindOf(int option)\n{\n    switch (option) {\n    case 0:\n        return 3;\n    default:\n"
          "        return 4;\n    }\n}\n"}, 1),
    # Dialogs hand their controls and fields to an exchange they share,
    # which binds them by member and by index.
    ("fields bound through a shared exchange",
     {"mwideoptions.ui": radio_form("MWideOptions", ("IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS")),
      "mnarrowoptions.ui": radio_form("MNarrowOptions", ("IDC_YES", "IDC_NO")),
      "sharedtopics.h": "struct MSharedControls\n{\n    QAbstractButton* flag;\n    QAbstractButton* checks[2];\n"
                        "    QAbstractButton* firstKind;\n};\n",
      "sharedtopics.cpp": "void exchangeShared(MExchangeContext& context, const MSharedControls& controls,\n"
                          "                    qint32* const (&fields)[2])\n{\n"
                          "    exchangeRadioGroup(context, controls.flag, fields[0]);\n"
                          "    exchangeRadioGroup(context, controls.firstKind, fields[1]);\n}\n",
      "mwideoptions.cpp": '#include "ui_mwideoptions.h"\nvoid MWideOptions::dataExchange(MExchangeContext& context)\n{\n'
                          "    const MSharedControls controls{ m_ui->IDC_YES, { m_ui->a, m_ui->b }, m_ui->IDC_INTEGERS };\n"
                          "    qint32* const fields[] = { &flag, &format };\n"
                          "    exchangeShared(context, controls, fields);\n}\n",
      "mwidegenerator.cpp": "bool f(const Fields& o) { return o.format == 2 || o.flag == 1; }\n"}, 1),
]


def counts(root):
    """What the check reports for each kind, from its own output."""
    out = subprocess.run([sys.executable, CHECK, root], stdout=subprocess.PIPE, text=True).stdout
    found = {}
    for line in out.splitlines():
        name, _, rest = line.partition(": ")
        if name in PLANTED:
            count, _, ceiling = rest.partition(" (ceiling ")
            found[name] = (int(count), int(ceiling.rstrip(")")))
    return found


def run(root):
    return subprocess.run([sys.executable, CHECK, root], stdout=subprocess.DEVNULL).returncode


def write(root, path, text):
    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
    with open(os.path.join(root, path), "w") as f:
        f.write(text)


def count_of(files, kind):
    """The count of kind in a tree of just these files."""
    with tempfile.TemporaryDirectory() as temp:
        for path, text in files:
            write(temp, path, text)
        return counts(temp)[kind][0]


def sources_only(folder, names):
    return [n for n in names if not os.path.isdir(os.path.join(folder, n)) and not n.endswith((".cpp", ".h", ".ui"))]


def main():
    if run(ROOT) != 0:
        print("the sources as they stand fail the check")
        return 1
    failed = False
    now = counts(ROOT)
    with tempfile.TemporaryDirectory() as temp:
        for tree in ("Unified", "AppSpecific"):
            shutil.copytree(os.path.join(ROOT, tree), os.path.join(temp, tree), ignore=sources_only)
        for name, plants in PLANTED.items():
            count, ceiling = now[name]
            extra = ceiling - count + 1
            for path, once, line in plants:
                lines = [line % n if "%d" in line else line for n in range(extra)]
                write(temp, path, once + "".join(lines))
            if run(temp) == 0:
                print("planted %s passed the check" % name)
                failed = True
            for path, _, _ in plants:
                os.remove(os.path.join(temp, path))
        if run(temp) != 0:
            print("the copy fails once the plants are gone")
            failed = True
    for form, snippet, added in HELPER_FORMS:
        files = [(os.path.join(TOPICS, name), snippet.replace("%s", str(k)))
                 for k, name in enumerate(("first/one.cpp", "second/two.cpp"))]
        found = count_of(files, "helpers written twice")
        if found != added:
            print("%s written in two files counts %d helpers, not %d" % (form, found, added))
            failed = True
    for form, kind, snippet, expected in FORMS:
        if "%s" in snippet:
            files = [(os.path.join("Unified", "Common", area, "one.cpp"), snippet.replace("%s", ""))
                     for area in ("util", "math")]
        else:
            files = [(os.path.join(MATH, "one.cpp"), snippet + "\n")]
        found = count_of(files, kind)
        if found != expected:
            print("%s counts %d %s, not %d" % (form, found, kind, expected))
            failed = True
    for form, snippet, expected in OPTION_FORMS:
        folder = os.path.join(TOPICS, "planted")
        files = [(os.path.join(folder, "mplantedoptions.ui"), OPTION_FORM),
                 (os.path.join(folder, "mplantedoptions.cpp"), OPTION_EXCHANGE),
                 (os.path.join(folder, "mplantedgenerator.cpp"), snippet + "\n")]
        found = count_of(files, "bare option-index comparisons")
        if found != expected:
            print("%s counts %d option-index comparisons, not %d" % (form, found, expected))
            failed = True
    for form, tree, expected in OPTION_TREES:
        files = [(name if name.startswith("Unified") else os.path.join(TOPICS, "planted", name), text)
                 for name, text in tree.items()]
        found = count_of(files, "bare option-index comparisons")
        if found != expected:
            print("%s counts %d option-index comparisons, not %d" % (form, found, expected))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
