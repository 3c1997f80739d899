// Writes the seed corpora of the fuzz targets from the test corpora:
//   make_seeds DIR
// fills DIR/expression (typed texts), DIR/record (in-place records, the
// first byte naming the kind as record_fuzz reads it) and DIR/archive
// (stored objects with their class tags). The seeds are checked in under
// fuzz/corpus; run this again when the record forms change.

#include "derivativecorpus.h"
#include "equationcorpus.h"
#include "expressioncorpus.h"

#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "geometry/mconicellipse.h"
#include "geometry/mconichyperbola.h"
#include "geometry/mconicparabola.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mevaluation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"
#include "math/mverticallist.h"
#include "support/archivetesting.h"
#include "ui/staticsetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

// The first byte of a record seed, as record_fuzz reads it.
enum RecordKind { kExpressionRecord, kMathListRecord, kMathObjectRecord, kKeyedListRecord };

// The derivative and equation corpora are asked for half of this, and each equation gives two
// texts. If the makers return what they are asked for, that is 120 + 60 + 2 * 60 = 300 texts
// before the hand-written ones.
constexpr int kCorpusTexts = 120;
// Bounds the expression records only; objects and lists are written in full. Taking every third
// text, the 40th record is text 117, so a full expression corpus of 120 supplies them all.
constexpr int kRecordSeedsPerKind = 40;

// The conics reach the loaders only by their class names: one stored object
// of each. The others than the parabola have no setter; they are read from
// their record (base version 2: A, D, C, E, F, B, then their own version 1).
template <typename Conic>
QByteArray storedConic(const char* a, const char* c, const char* f)
{
    // The texts go out in the order the reader takes them, so the three zeros are D, E and B: no
    // linear terms and no cross term.
    const QByteArray record = storeWith([&](CArchive& ar) {
        ar.writeInt32(2);
        for (const char* text : { a, "0", c, "0", f, "0" })
            MExpression(text).writeToArchive(ar);
        ar.writeInt32(1);
    });
    // The bare record carries no class name. Loading it into a real conic and storing that through
    // WriteObject gives the tagged form an archive seed needs.
    Conic conic;
    loadWith(record, [&](CArchive& ar) { conic.Serialize(ar); });
    return storeWith([&](CArchive& ar) { ar.WriteObject(&conic); });
}

// Opening for writing empties an existing file, so a new run replaces seeds of the same name but
// leaves files whose names it no longer uses. A failed open or a short write is reported and
// returns false; the caller goes on with the other seeds.
bool writeSeed(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QByteArray recordSeed(RecordKind kind, const std::function<void(CArchive&)>& fn)
{
    // record_fuzz takes this byte modulo its four kinds, so 0 to 3 stand for themselves: a math
    // object gets 2, and 2 % 4 is 2. The enumerators must keep the same order in both programs.
    return QByteArray(1, char(kind)) + storeWith(fn);
}

// One math object of every kind this build stores, and lists of them.
std::vector<MMathObject> sampleObjects()
{
    MExpression bar;
    buildEvaluation(bar, MExpression("x^2"), MExpression(3));
    const MInequality less(MExpression("2x+1"), kRelationLess, MExpression("5"));
    MSolutionSet set;
    set.appendSolution(MExpression("3/4"), 1);
    set.appendSolution(MExpression("-2"), 1);
    MVerticalList rows;
    rows.appendObject(MMathObject("first row"));
    rows.appendObject(MMathObject(MExpression("sqrt(x)+1")));
    rows.setBracket(4);
    MMathObject styled(MExpression("x/2"));
    styled.setFontSize(300);
    styled.setWeight(700);
    // Positions matter here: main takes objects[2], the evaluation, for the list that refers back
    // to its own element. Add new samples after it, or change that index too.
    std::vector<MMathObject> objects = {
        MMathObject(),
        MMathObject(MExpression("3x^2-5x+2")),
        MMathObject(bar),
        MMathObject(MExpression('a', MExpression("n+1"), 2)),
        MMathObject("plain text"),
        MMathObject(MEquation(MExpression("y"), MExpression("2x+1"))),
        MMathObject(less),
        MMathObject(set),
        MMathObject(MCompoundInequality(less, 1, less)),
        MMathObject(MOrderedPair(MExpression("1/2"), bar)),
        MMathObject(MOrderedNTuple(MExpression("1"), MExpression("y"), MExpression("leibniz(x^2, x)"))),
        MMathObject(rows),
        MMathObject(MFancyText("styled", 3, 14, "Arial", 0x0000FF)),
        styled,
    };
    // The comparison comes before the push, so the object is stored in the state the comparison
    // leaves it in.
    MMathObject compared(MExpression("x+1"));
    (void)compared.isEqual(MMathObject(MExpression("1+x")));
    objects.push_back(compared);
    return objects;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before any math object is built, as in the start-up of the fuzz targets.
    runStaticSetUp();
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes missing parents and accepts a directory that is already there. Its result
    // is not looked at; a directory that could not be made shows up as a failed open in writeSeed.
    for (const char* sub : { "expression", "record", "archive" })
        QDir().mkpath(root + "/" + sub);
    const QString expressions = root + "/expression";
    const QString records = root + "/record";
    const QString archives = root + "/archive";
    // Each write below stands to the left of && ok, so it runs even after an earlier one failed,
    // and one failure is enough to keep ok false.
    bool ok = true;

    std::vector<std::string> texts;
    for (const CorpusExpression& c : makeExpressionCorpus(20261215u, kCorpusTexts))
        texts.push_back(c.text);
    for (const CorpusExpression& c : makeDerivativeCorpus(20261215u, kCorpusTexts / 2))
        texts.push_back(c.text);
    for (const CorpusEquation& c : makeEquationCorpus(20261215u, kCorpusTexts / 2)) {
        // Each side becomes a text of its own: "y=2x+1" gives "y" and "2x+1". A text without the
        // sign would be added whole twice, since npos + 1 wraps round to 0.
        const size_t at = c.text.find('=');
        texts.push_back(c.text.substr(0, at));
        texts.push_back(c.text.substr(at + 1));
    }
    // Short texts that once ran the simplifier for minutes or left the
    // number range.
    for (const char* hostile : { "3/3000032/4000-a", "l-/22222223/222", "88888^88+8x-6  y8 y8^8888",
                                 "888 88 8/y  yc-37/3/88  37/3/3e*si-37/3evn(L)",
                                 "8^83+58-X+58 83+58-X+58  y888a8 y888a88 8+1", "100000*100000",
                                 "(x+100000)^2", "(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)(x-12)(x-13)",
                                 "(x+y+1)^23", "leibniz(2, y)", "lim(as [x] approaches [0] of [sin(x)/x])" })
        texts.push_back(hostile);
    int n = 0;
    // expression_fuzz returns at once on texts longer than 200 bytes, so they are left out. The
    // number advances only for a text that is written, which keeps the names free of gaps.
    for (const std::string& t : texts) {
        if (t.size() <= 200)
            ok = writeSeed(expressions, QString("text-%1").arg(n++, 4, 10, QChar('0')), QByteArray::fromStdString(t)) && ok;
    }

    n = 0;
    for (size_t k = 0; k < texts.size() && n < kRecordSeedsPerKind; k += 3, ++n) {
        const MExpression e(texts[k].c_str());
        ok = writeSeed(records, QString("expression-%1").arg(n, 3, 10, QChar('0')),
                       recordSeed(kExpressionRecord, [&](CArchive& ar) { e.writeToArchive(ar); }))
            && ok;
    }
    const std::vector<MMathObject> objects = sampleObjects();
    // Every sample goes out twice: as a bare record behind its kind byte, and as a tagged object
    // for the archive corpus.
    for (size_t k = 0; k < objects.size(); ++k) {
        MMathObject object(objects[k]);
        ok = writeSeed(records, QString("object-%1").arg(k, 3, 10, QChar('0')),
                       recordSeed(kMathObjectRecord, [&](CArchive& ar) { object.Serialize(ar); }))
            && ok;
        ok = writeSeed(archives, QString("object-%1").arg(k, 3, 10, QChar('0')),
                       storeWith([&](CArchive& ar) { ar.WriteObject(&object); }))
            && ok;
    }
    MMathList all;
    for (const MMathObject& object : objects)
        all.append(object);
    MMathList lines;
    lines.append(MMathObject("Solve "));
    lines.append(MMathObject(MExpression("x^2-1")));
    // Puts the whole of the first list in as a further line, so this seed mixes single elements
    // with an appended list.
    lines.appendLine(all);
    MMathList twice;
    twice.append(objects[2]);
    // Points at the element held by the list, so the list must stay alive and unchanged until the
    // reference seed below is written.
    const MMathObject* inRow = twice.at(0);
    int listIndex = 0;
    for (MMathList* list : { &all, &lines, &twice }) {
        ok = writeSeed(records, QString("list-%1").arg(listIndex),
                       recordSeed(kMathListRecord, [&](CArchive& ar) { list->Serialize(ar); }))
            && ok;
        ok = writeSeed(archives, QString("list-%1").arg(listIndex),
                       storeWith([&](CArchive& ar) { ar.WriteObject(list); }))
            && ok;
        ++listIndex;
    }
    // A list whose second element refers back to the first.
    ok = writeSeed(records, "list-reference",
                   recordSeed(kMathListRecord, [&](CArchive& ar) {
                       ar.writeInt32(1);
                       // The count must equal the number of WriteObject calls that follow. Both
                       // calls need the same pointer: an equal copy would be a second object, not
                       // a reference.
                       ar.writeCount(2);
                       ar.WriteObject(inRow);
                       ar.WriteObject(inRow);
                   }))
        && ok;
    MVerticalList rows;
    rows.appendList(lines);
    rows.appendList(all);
    ok = writeSeed(archives, "vertical-list", storeWith([&](CArchive& ar) { ar.WriteObject(&rows); })) && ok;

    // One entry through each of several add functions, so that a single seed takes the keyed
    // reader through different value types.
    MSerializeHelper keyed;
    keyed.addInt("count", 3);
    keyed.addString("name", "Quiz");
    keyed.addRect("margins", 1, 2, 3, 4);
    keyed.addBool("answers", true);
    keyed.addByteArray("bytes", QByteArray("\x01\x02\x03", 3));
    keyed.addObject("list", &all, true, true);
    ok = writeSeed(records, "keyed-list", recordSeed(kKeyedListRecord, [&](CArchive& ar) { keyed.store(ar); }))
        && ok;
    MParabola parabola;
    // The points fit y = (x - 1)^2 + 2, which gives 4 + 2 = 6 at x = 3.
    parabola.setFromVertexAndPoint(MPoint(1, 2), MPoint(3, 6));
    ok = writeSeed(archives, "conic-parabola", storeWith([&](CArchive& ar) { ar.WriteObject(&parabola); })) && ok;
    // With A, C and F alone the curves are x^2 - y^2 = 1, then x^2 + 4y^2 = 4 with half-axes 2 and
    // 1, then x^2 + y^2 = 9 with radius 3.
    ok = writeSeed(archives, "conic-hyperbola", storedConic<MHyperbola>("1", "-1", "-1")) && ok;
    ok = writeSeed(archives, "conic-ellipse", storedConic<MEllipse>("1", "4", "-4")) && ok;
    ok = writeSeed(archives, "conic-circle", storedConic<MConicCircle>("1", "1", "-9")) && ok;
    // 1 means that at least one seed could not be written, while the others may be in place; wrong
    // usage returns 2 before anything is written.
    return ok ? 0 : 1;
}
