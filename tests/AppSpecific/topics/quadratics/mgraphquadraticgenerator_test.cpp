// "Graphing" quadratic functions and inequalities: the topic kit for both
// kinds on every preset and option case, with every answer plane read back
// against the body's curve (and shading); the window, the stored record
// with its kind, the transformational inequality's turned relation, the
// trailing space and the dialog's notation rules.

#include "quadraticstopics.h"

#include "figurereadback.h"
#include "presetsweeps.h"

#include "topics/quadratics/mgraphquadraticgenerator.h"
#include "topics/quadratics/mgraphquadraticoptions.h"

#include "ui_mgraphquadraticoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QGroupBox>
#include <QRadioButton>

#include <memory>
#include <set>

namespace mgraphquadraticgenerator_test {

namespace {

using G = MGraphQuadraticGenerator;

// Builds the set the generator tests work on: the derived inequality class for the inequality
// kind, the plain generator for any other value. The options callback runs on the generator's
// fields before settingsToDialog(), so what a test sets there is in place when the dialog is
// filled.
SetPtr<G> newSet(int kind, const std::function<void(G&)>& options = nullptr)
{
    // Runs again for every set built, so the registration has to tolerate repeated calls.
    registerAlgebra1Topics();
    SetPtr<G> set(kind == G::kKindInequality ? new MGraphQuadraticInequalityGenerator : new G);
    if (options)
        options(*set);
    set->settingsToDialog();
    return set;
}

std::unique_ptr<MExpQuestion> make(G& set)
{
    // The returned unique_ptr takes ownership of the raw question. The static_cast checks nothing
    // and relies on this generator making MExpQuestion objects.
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

const int kKinds[] = { G::kKindFunction, G::kKindInequality };

} // namespace

// Plotting and reading back five planes a question is slow: a few hundred
// questions a case.
constexpr int kSweepQuestions = 200;

TEST(GraphQuadraticKit, EveryPresetAndCaseSweepsCleanlyWithItsGraphsReadBack)
{
    for (int kind : kKinds) {
        const MTopicKitTopic topic = graphQuadraticTopic(kind);
        for (const MTopicOptions& options : graphQuadraticCases()) {
            // y = ax² alone has at most 16 leading coefficients, so those
            // sets are small.
            const bool few = options.name.contains("quadratic term only");
            // At most 16 different questions can't fill a set of 20 distinct ones, so the
            // quadratic-term-only cases are swept in sets of 5.
            const MTopicSweep sweep = sweepTopic(topic, options, sweptQuestions(options, kSweepQuestions), few ? 5 : 20);
            // Without a floor on the count, a sweep that made no questions would report no
            // problems and pass.
            EXPECT_GE(sweep.questions, kSweepQuestions);
            EXPECT_TRUE(sweep.problems.isEmpty()) << topic.className << ", " << options.name.toStdString() << ": "
                                                  << sweep.problems.size() << " problems, first: "
                                                  << sweep.problems.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(GraphQuadraticKit, OptionsRoundTripOutOfRangeAndThreads)
{
    for (int kind : kKinds) {
        const MTopicKitTopic topic = graphQuadraticTopic(kind);
        for (const MTopicOptions& options : graphQuadraticCases())
            expectOptionsRoundTrip(topic, options);
        // The out-of-range and threading checks depend on the kind but not on the option case, so
        // they run once for each kind, outside the inner loop.
        expectOutOfRangeLoadsCleanly(topic, 100);
        expectThreadedSet(topic, topicPreset(MTopicPreset::kHard), 30);
    }
}

TEST(GraphQuadraticKit, TooFewDistinctQuestionsReportExhaustion)
{
    // y = x² only.
    expectExhaustionReported(graphQuadraticTopic(G::kKindFunction), topicCase<G>("x squared", [](G& g) {
                                 // Both fields are needed to shrink the pool: complexity 0 leaves
                                 // the quadratic term alone and the second field fixes a at 1. One
                                 // question is left where three are asked for.
                                 g.p_nComplexity = 0;
                                 g.p_bLeadCoefOne = 1;
                             }),
                             3);
}

// The parabolas y = a x² alone are eight: Easy moves y = x² to a lattice
// point off both axes instead, y = (x + m)² + k.
TEST(GraphQuadraticOptions, EasyMovesYEqualsXSquaredToALatticePointInVertexForm)
{
    for (int kind : kKinds) {
        MTopicSetPtr set = newTopicSet(graphQuadraticTopic(kind).className, topicPreset(MTopicPreset::kEasy));
        ASSERT_TRUE(set);
        threadSrand(71);
        for (int i = 0; i < 50; ++i) {
            const std::unique_ptr<MExpQuestion> made(static_cast<MExpQuestion*>(set->makeQuestion()));
            // Entries 1 to 3 of the signature hold a, b and c in thousandths. For a vertex at x =
            // -3, (x + 3)² gives b = 6, stored as 6000, and 6000 % 2000 is 0; an odd b of 5 would
            // leave 1000.
            const auto& s = made->getSignature();
            EXPECT_EQ(s[1], 1000) << "a = 1";
            // b = 0 would put the vertex on the y-axis.
            EXPECT_NE(s[2], 0);
            EXPECT_EQ(s[2] % 2000, 0) << "b = 2n for the vertex (-n, k)";
            const QString body = made->getQuestionText().toQString();
            EXPECT_TRUE(body.contains(QStringLiteral("^ 2)"))) << body.toStdString();
        }
    }
}

TEST(GraphQuadraticGenerator, WindowHoldsTheVertexAndTheOrigin)
{
    threadSrand(4);
    std::set<int> lefts;
    for (int i = 0; i < 200; ++i) {
        MGeometryGraph plane;
        plane.setSize(1872, 1872);
        // y = x² has its vertex at the origin. The window is 6 wide and its left edge is drawn
        // from -4, -3 and -2, so the right edge falls between 2 and 4 and the origin stays inside.
        G::setGraphRange(plane, MExpression(1), MExpression(0), MExpression(0));
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        plane.getRange(xMin, xMax, yMin, yMax);
        lefts.insert(xMin);
        EXPECT_EQ(xMax - xMin, 6);
        EXPECT_EQ(yMin, -1);
        EXPECT_EQ(yMax, 5);

        // For y = 2x² + 12x + 14 the vertex is at x = -12/4 = -3, y = 18 - 36 + 14 = -4, so a
        // lower edge of -5 leaves one unit below it.
        G::setGraphRange(plane, MExpression(2), MExpression(12), MExpression(14));
        plane.getRange(xMin, xMax, yMin, yMax);
        // -8..2 before the shift: left by 0 to 2 or right by 0 to 3.
        EXPECT_EQ(xMax - xMin, 10);
        // With a width of 10, left edges from -10 to -5 put the right edge between 0 and 5. Both x
        // = -3 and x = 0 are then in the window, the origin lying on its edge at the extreme
        // shift.
        EXPECT_TRUE(xMin >= -10 && xMin <= -5) << xMin;
        EXPECT_EQ(yMin, -5);
        EXPECT_EQ(yMax, 5);
    }
    // Equality with the whole set demands that all three shifts turn up in the 200 draws and that
    // no other does; a window that stopped shifting would fail here.
    EXPECT_EQ(lefts, (std::set<int>{ -4, -3, -2 }));
}

TEST(GraphQuadraticGenerator, TransformationalInequalityTurnsItsRelationWithANegativeLead)
{
    // a = -1, b = 2, c = 1 drawn with ">": -(y - 2) < (x - 1)², answered by y > -x² + 2x + 1.
    SetPtr<G> set = newSet(G::kKindInequality, [](G& g) {
        g.p_nForm = 2;
        g.p_nComplexity = 1;
        g.p_bFractions = 0;
    });
    threadSrand(1);
    int found = 0;
    // The triple can't be requested directly, so questions are drawn until it turns up with the
    // wanted relation, and the first match ends the loop.
    for (int i = 0; i < 20000 && found < 1; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const auto& sig = q->getSignature();
        const auto* body = static_cast<const MInequality*>(q->bodyList().at(0)->getObject());
        // From y > -x² + 2x + 1, completing the square gives y - 2 > -(x - 1)². Multiplying by -1
        // turns the relation, so the body must hold "less" although the answer is shaded above the
        // curve.
        if (sig[1] != -1000 || sig[2] != 2000 || sig[3] != 1000 || body->relation() != kRelationLess)
            continue;
        ++found;
        // AsciiMath, as printed: no coefficient 1 before the bracket.
        const QString text = body->getMarkup(1).toQString();
        EXPECT_EQ(text, QStringLiteral("-(y-2)lt(x-1)^2")) << text.toStdString();
        // The dynamic_cast gives null if the correct choice holds some other shape, and the
        // assertion below stops the test before the plane is dereferenced.
        const auto* answer = dynamic_cast<const MGeometryGraph*>(
            static_cast<const MShape*>(q->choiceAt(q->getCorrectIndex()).at(0)->getObject()));
        ASSERT_TRUE(answer);
        const MPlaneReadBack plane = readPlane(*answer);
        // At x = 1.1 the curve is at -1.21 + 2.2 + 1 = 1.99, so 2.6 lies above it, in the solution
        // region, and 1.2 lies below.
        EXPECT_TRUE(plane.isShaded({ 1.1, 2.6 }));
        EXPECT_FALSE(plane.isShaded({ 1.1, 1.2 }));
        EXPECT_TRUE(plane.passesThrough({ 1, 2 }, 0.05));
    }
    // All the checks sit behind the filter, so a run that met no matching question would otherwise
    // pass without testing anything.
    EXPECT_GT(found, 0);
}

TEST(GraphQuadraticGenerator, TrailingSpaceWithoutAWorkPlane)
{
    for (int provide : { 0, 1 }) {
        SetPtr<G> set = newSet(G::kKindFunction, [&](G& g) { g.p_bProvideGraph = provide; });
        threadSrand(6);
        const std::unique_ptr<MExpQuestion> q = make(*set);
        // A work plane must exist exactly when the option asks for one; the trailing space is
        // checked only for questions without it.
        EXPECT_EQ(q->getWorkShape() != nullptr, provide == 1);
        if (!provide) {
            EXPECT_EQ(q->getTrailingSpace(), G::kTrailingSpace);
        }
    }
}

TEST(GraphQuadraticGenerator, StoresItsKindAndReadsOlderRecordsAsFunctions)
{
    SetPtr<G> set = newSet(G::kKindInequality, [](G& g) {
        g.p_bMultipleChoice = 1;
        g.p_nForm = 2;
        g.p_nNotation = 1;
        g.p_nComplexity = 0;
        g.p_bLeadCoefOne = 1;
        g.p_bFractions = 0;
        g.p_bProvideGraph = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // The leading 2 is the record version, the next seven values are the options in the order
        // the callback sets them, and the kind, 65, comes last. Changing this order would make
        // stored sets load wrongly.
        for (qint32 v : { 2, 1, 2, 1, 0, 1, 0, 0, 65 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    struct Record
    {
        qint32 version;
        qint32 kind;
        qint32 loadedKind;
    };
    // A version 1 record carries no kind and loads as 55, the function kind. A version 2 record
    // keeps 65, while the unknown value 77 falls back to 55.
    for (const Record& r : { Record{ 1, 0, 55 }, Record{ 2, 65, 65 }, Record{ 2, 77, 55 } }) {
        // Starting from an inequality set means that a 55 after loading must come from the load
        // and can't be a leftover.
        SetPtr<G> loaded = newSet(G::kKindInequality);
        const QByteArray bytes = storeWith([&](CArchive& ar) {
            // The qualified call writes the base class part alone, so the version and fields that
            // follow can be laid out by hand in the order the loader reads them.
            loaded->MGenerator::Serialize(ar);
            ar.writeInt32(r.version);
            for (int i = 0; i < 7; ++i)
                ar.writeInt32(1);
            if (r.version == 2)
                ar.writeInt32(r.kind);
        });
        loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(loaded->p_nKind, r.loadedKind) << r.version << " " << r.kind;
        // Reads the dialog's copy of the form, so the load has to reach the dialog as well as the
        // generator.
        EXPECT_EQ(loaded->options()->p_nForm, 1);
    }
}

TEST(GraphQuadraticGenerator, NotationIsHiddenForInequalitiesAndDisabledForTheTransformationalForm)
{
    for (int kind : kKinds) {
        SetPtr<G> set = newSet(kind);
        MGraphQuadraticOptions& dialog = *set->options();
        // The dialog is titled after the graphs its samples show.
        EXPECT_EQ(dialog.windowTitle(), kind == G::kKindFunction ? "Graphing Quadratic Functions"
                                                                  : "Graphing Quadratic Inequalities");
        dialog.updateData(false);
        dialog.optionsChanged();
        // isVisibleTo() tells whether the group would show if the dialog did. The dialog isn't
        // opened here, so isVisible() would be false for both kinds.
        EXPECT_EQ(dialog.form()->groupBox_Notation->isVisibleTo(&dialog), kind == G::kKindFunction);
        EXPECT_TRUE(dialog.form()->IDC_YNOTATION->isEnabled());
        // The enabled state checked just above is the baseline; after this choice optionsChanged()
        // is called directly to apply the rule.
        dialog.form()->IDC_TRANSFORMATIONALFORM->setChecked(true);
        dialog.optionsChanged();
        EXPECT_FALSE(dialog.form()->IDC_FUNCTIONNOTATION->isEnabled());
    }
}

// --- the variant ------------------------------------------------------------------------------

// Graphing quadratic inequalities starts the topic with the inequality kind:
// made by its own class name with its texts, it keeps its name and kind
// through storing.
TEST(GraphQuadraticInequalityVariant, HasTheInequalityKindAndTextsThroughStoring)
{
    registerAlgebra1Topics();
    MTopicSetPtr made = newTopicSet("MGraphQuadraticInequalityGenerator");
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getClassName(), CString("MGraphQuadraticInequalityGenerator"));
    EXPECT_EQ(set->p_nKind, 65);
    EXPECT_EQ(set->getDirections(), "Sketch the graph of each inequality.");
    EXPECT_EQ(set->getDescription(), "Graphing Quadratic Inequalities");
    // The set is rebuilt from its stored bytes. The cast gives null if the object that comes back
    // isn't of this family, which the assertion catches.
    SetPtr<G> loaded(dynamic_cast<G*>(loadObject(storeObject(set))));
    ASSERT_TRUE(loaded);
    // The kind alone wouldn't show that the derived class was recreated, so the class name is
    // compared as well.
    EXPECT_EQ(loaded->getClassName(), CString("MGraphQuadraticInequalityGenerator"));
    EXPECT_EQ(loaded->p_nKind, 65);
}

}  // namespace mgraphquadraticgenerator_test
