// "The Distance Formula": the topic kit for every preset and option case,
// the registration, the stored record of both versions, the dialog's
// rules, the graph and the number limits of the questions.

#include "radicalexpressionstopics.h"
#include "lookcues.h"
#include "loneanswerform.h"

#include "topics/radical-expressions/mdistancegenerator.h"
#include "topics/radical-expressions/mdistanceoptions.h"

#include "ui_mdistanceoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/answerhelpers.h"
#include "math/morderedpair.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include <cmath>
#include <memory>

namespace mdistancegenerator_test {

namespace {

using G = MDistanceGenerator;

// The caller owns the returned question. Successive calls on one set draw new questions, so a test
// that loops over them seeds the thread's random numbers first to get the same run each time.
std::unique_ptr<MExpQuestion> question(G& set)
{
    return makeOneQuestion(set);
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(DistanceKit, SweepsStoresLoadsAndFillsOnThreads)
{
    // No third argument is given, so the kit runs its default checks, unlike the adding and
    // dividing radicals tests, which pass radicalKitChecks.
    expectKitChecks(distanceTopic(), distanceCases());
}

// The bound grows with each case's size: size 2 has the range 6, so no choice may be above 60.
// Wrong choices are held to it as well as the answer.
TEST(DistanceKit, NoChoiceIsAboveTenTimesTheRange)
{
    // The set below is made from its class name, so the topics have to be registered before the
    // loop.
    registerAlgebra1Topics();
    for (const MTopicOptions& options : distanceCases()) {
        // This set only supplies the case's numberSize for the limit; the questions themselves
        // come from forEachTopicQuestion. The cast to G holds because the class name asked for is
        // G's own.
        SetPtr<MGenerator> set = newTopicSet("MDistanceGenerator", options);
        const int limit = 10 * G::numberRange(static_cast<G&>(*set).numberSize);
        forEachTopicQuestion(distanceTopic(), options, 3, 200, [&](const MExpQuestion& q) {
            for (int c = 0; c < q.getNumChoices(); ++c) {
                // The values are doubles worked out from roots, so the small margin keeps a choice
                // exactly on the limit from failing by a rounding error.
                EXPECT_LE(valueOf(expressionIn(q.choiceAt(c))), limit + 1e-9) << options.name.toStdString();
                // A distance of 0 would mean that both points are the same, so not even a wrong
                // choice may show it.
                EXPECT_GT(valueOf(expressionIn(q.choiceAt(c))), 0) << options.name.toStdString();
            }
        });
    }
}

// --- registration and the stored record ---------------------------------------------------------

TEST(DistanceGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    expectMadeByName("MDistanceGenerator", "Find the distance between each pair of points.",
                     "Using The Distance Formula with Integers", "Using the Distance Formula", 480);
}

TEST(DistanceGenerator, TitlesAndDirectionsFollowTheOptions)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.numberFormat = 3; });
    EXPECT_EQ(set->getDescription(), "Using The Distance Formula with Radicals");
    // The fields are changed on the set itself here, so settingsToDialog has to carry them to the
    // dialog before the texts are asked for again.
    set->numberFormat = 2;
    set->roundAnswer = 1;
    set->settingsToDialog();
    EXPECT_EQ(set->getDescription(), "Using The Distance Formula with Decimals");
    EXPECT_EQ(set->getDirections(),
              "Find the distance between each pair of points.  Round your answer to the nearest tenth, if necessary.");
    // The format is still decimals and rounding is still on, yet the title names the graph:
    // useGraph takes precedence over the number format.
    set->useGraph = 1;
    set->settingsToDialog();
    EXPECT_EQ(set->getDescription(), "Using The Distance Formula with a Graph");
}

TEST(DistanceGenerator, StoresVersionTwoAndLoadsVersionOneWithoutAGraph)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.useMultipleChoice = 1;
        g.numberSize = 7;
        g.numberFormat = 3;
        g.roundAnswer = 1;
        g.useGraph = 1;
    });
    // In order: version 2, then multiple choice, size, format, rounding and graph. Stored sets
    // depend on this order, so a new field needs a new version.
    const QByteArray expected = storedInts({ 2, 1, 7, 3, 1, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    // Version 1: four fields; its filler format reads as integers.
    const QByteArray bytes = storedSet(*set, storedInts({ 1, 1, 4, 1, 0 }));
    // The set starts with a graph on purpose: a version 1 record has no such field, and the 0
    // expected below shows that loading clears the old value and does not merely leave it alone.
    SetPtr<G> loaded = newTopicSet<G>([](G& g) { g.useGraph = 1; });
    loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(loaded->useMultipleChoice, 1);
    EXPECT_EQ(loaded->numberSize, 4);
    EXPECT_EQ(loaded->numberFormat, 0);
    EXPECT_EQ(loaded->roundAnswer, 0);
    EXPECT_EQ(loaded->useGraph, 0);
    // Loading has to reach the dialog's own copy of the fields too, or the dialog would still show
    // a graph.
    EXPECT_EQ(loaded->options()->useGraph, 0);

    SetPtr<G> fresh = newTopicSet<G>();
    // Version 3 is one above the version written today.
    expectFutureVersionRefused(*set, bytes, *fresh, 3);
}

// Sizes 0 to 6 give 2 · (size + 1), so size 3 gives 8; from size 7 the values come in larger
// steps. Size 11, one past the last listed size, gives 13.
TEST(DistanceGenerator, NumberRangeOfEachSize)
{
    const int expected[] = { 2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500 };
    for (int size = 0; size < 11; ++size)
        EXPECT_EQ(G::numberRange(size), expected[size]);
    EXPECT_EQ(G::numberRange(11), 13);
}

// --- the dialog --------------------------------------------------------------------------------------

TEST(DistanceOptions, AGraphTakesIntegersAndDecimalsAreRounded)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.numberFormat = 3; });
    auto* dialog = set->options();
    Ui::MDistanceOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    // ±8 is the numberRange of size 3; the test sets only the format and leaves the size as the
    // new set has it.
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b18"));
    // Format 1 is the filler that old records may hold, so its button exists but is not offered.
    EXPECT_TRUE(ui.radioButtonUnusedFiller->isHidden());
    // The set began with radicals, a format the graph does not take, so turning the graph on has
    // to move the choice to integers as well as disable the radicals button.
    ui.IDC_GRAPH->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_INTEGERS->isChecked());
    EXPECT_EQ(dialog->numberFormat, 0);
    EXPECT_FALSE(ui.IDC_RADICALS->isEnabled());
    // The graph has to be left first, since decimals cannot be chosen while it is on.
    ui.IDC_ORDEREDPAIRS->setChecked(true);
    ui.IDC_DECIMALS->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_DECIMALS->isEnabled());
    EXPECT_TRUE(ui.IDC_DECIMAL->isChecked());
    // Decimals settle the rounding: the rounded answer is selected and both buttons are locked, so
    // the exact one cannot be picked.
    EXPECT_EQ(dialog->roundAnswer, 1);
    EXPECT_FALSE(ui.IDC_EXACT->isEnabled());
    EXPECT_FALSE(ui.IDC_DECIMAL->isEnabled());
}

TEST(DistanceOptions, PresetsSetTheirFields)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    struct Row
    {
        void (MQueryOptions::*click)();
        qint32 size, format, rounded, graph;
    };
    // Easy and Hard share size 2, that is numbers within ±6; they differ in the format, the
    // rounding and the graph.
    const Row rows[] = { { &MQueryOptions::onEasyClicked, 2, 0, 1, 1 },
                         { &MQueryOptions::onMediumClicked, 3, 0, 0, 0 },
                         { &MQueryOptions::onHardClicked, 2, 3, 0, 0 } };
    for (const Row& row : rows) {
        (dialog->*row.click)();
        const MDistanceFields& f = *dialog;
        EXPECT_EQ(f.numberSize, row.size);
        EXPECT_EQ(f.numberFormat, row.format);
        EXPECT_EQ(f.roundAnswer, row.rounded);
        EXPECT_EQ(f.useGraph, row.graph);
        // The set was made with multiple choice on, and no preset may change it.
        EXPECT_EQ(f.useMultipleChoice, 1);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(DistanceGenerator, GraphsShowTwoPointsJoinedByAWideSegment)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.useGraph = 1; });
    threadSrand(5);
    int parallel = 0;
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        EXPECT_EQ(made->getInstructionText(), "Find the distance: ");
        ASSERT_EQ(made->bodyList().count(), 1);
        // The static_cast relies on the body's one item being a shape; the dynamic_cast then tests
        // that it is a graph and gives null otherwise.
        const auto* graph = dynamic_cast<const MGeometryGraph*>(
            static_cast<const MShape*>(made->bodyList().at(0)->getObject()));
        ASSERT_NE(graph, nullptr);
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
        graph->getRange(xMin, xMax, yMin, yMax);
        // Equal ranges on both axes, with the equal height and width below, keep a unit the same
        // length in both directions, so the segment is not distorted.
        EXPECT_EQ(QList<int>({ xMin, xMax, yMin, yMax }), QList<int>({ -5, 5, -5, 5 }));
        EXPECT_EQ(graph->height(), 1800);
        EXPECT_EQ(graph->width(), 1800);
        int points = 0;
        int segments = 0;
        for (int e = 0; e < graph->elementCount(); ++e) {
            points += dynamic_cast<const MPointElement*>(graph->elementAt(e)) ? 1 : 0;
            // The grid's lines are segments too, of the plane's own width.
            if (const auto* s = dynamic_cast<const MSimpleLineSegment*>(graph->elementAt(e)))
                segments += s->style().width() == 24 ? 1 : 0;
        }
        EXPECT_EQ(points, 2);
        EXPECT_EQ(segments, 1);
        QPointF p;
        QPointF q;
        ASSERT_TRUE(questionPoints(*made, p, q));
        // Points one unit apart are ruled out too. With whole coordinates the shortest segment
        // left is a diagonal step such as (0, 0) to (1, 1), of length √2.
        EXPECT_GT(std::hypot(q.x() - p.x(), q.y() - p.y()), 1.0 + 1e-9);
        parallel += p.x() == q.x() || p.y() == q.y() ? 1 : 0;
    }
    // Horizontal and vertical segments only with the 6 percent chance.
    EXPECT_LT(parallel, 40);
}

TEST(DistanceGenerator, RoundedDecimalsAnswerToTenths)
{
    // (1.5, -2.4), (-3.2, 4.7): root(4.7^2 + 7.1^2) = 8.51...
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.numberFormat = 2;
        g.roundAnswer = 1;
    });
    // formatAnswer is handed the dialog's fields, not the set's, so the decimal format is put
    // there directly.
    set->options()->numberFormat = 2;
    // The differences are 4.7 and -7.1, their squares 22.09 and 50.41, the sum 72.5 and its root
    // about 8.515, which prints as 8.5.
    const MExpression distance = distanceExpression(MOrderedPair(MExpression(1.5), MExpression(-2.4)),
                                                    MOrderedPair(MExpression(-3.2), MExpression(4.7)));
    const MExpression answer = G::formatAnswer(*set->options(), distance);
    EXPECT_EQ(printedText(MMathList{ MMathObject(answer) }), QStringLiteral("8.5"));
}

TEST(DistanceGenerator, TheFillerFormatMakesIntegerQuestions)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.numberFormat = 1; });
    threadSrand(2);
    for (int i = 0; i < 20; ++i) {
        const auto made = question(*set);
        MExpression x1;
        MExpression y1;
        MExpression x2;
        MExpression y2;
        ASSERT_TRUE(bodyPairs(*made, x1, y1, x2, y2));
        for (const MExpression* e : { &x1, &y1, &x2, &y2 })
            EXPECT_EQ(valueOf(*e), std::round(valueOf(*e)));
    }
    // The maker reads the filler as integers and writes nothing back.
    EXPECT_EQ(set->numberFormat, 1);
    // The dialog's copy keeps the filler as well, so making questions does not alter the stored
    // options.
    EXPECT_EQ(set->options()->numberFormat, 1);
}

TEST(DistanceGenerator, TheAnswerIsSeldomTheOnlyChoiceOfItsPrintedForm)
{
    // A whole distance was the only choice without a root.
    for (const MTopicOptions& options : distanceCases()) {
        QString lonely;
        // The share is taken over 1,000 questions of each case; lonely brings back text for the
        // failure message.
        const double share = loneAnswerFormShare(distanceTopic(), options, 1000, &lonely);
        EXPECT_LE(share, kLoneAnswerFormLimit) << options.name.toStdString() << ": " << lonely.toStdString();
    }
}

TEST(DistanceGenerator, PointsInEitherOrderShareOneSignature)
{
    // (-3, 2) to (-2, 3) and (-2, 3) to (-3, 2) are one question; so are
    // (√2, 0) to (-√2, 1) and (-√2, 1) to (√2, 0). Decimal points meet
    // again less often than whole or radical ones: more are drawn.
    for (int format : { 0, 2, 3 }) {
        const int count = format == 2 ? 8000 : 3000;
        // Size 0 keeps the numbers within ±2, so the same pair of points soon comes up again.
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.numberFormat = format;
            g.numberSize = 0;
        });
        threadSrand(13);
        // Maps a pair of points, whatever their order, to the signature of the first question that
        // showed it.
        QHash<QString, MQuestionSignature> seen;
        int twins = 0;
        for (int i = 0; i < count; ++i) {
            const auto made = question(*set);
            MExpression x1;
            MExpression y1;
            MExpression x2;
            MExpression y2;
            ASSERT_TRUE(bodyPairs(*made, x1, y1, x2, y2));
            QStringList points{ QStringLiteral("%1 %2").arg(valueOf(x1)).arg(valueOf(y1)),
                                QStringLiteral("%1 %2").arg(valueOf(x2)).arg(valueOf(y2)) };
            // Sorting the two texts removes the order of the points: (-3, 2) to (-2, 3) and its
            // reverse both give the key "-2 3 / -3 2".
            points.sort();
            const QString key = points.join(QLatin1String(" / "));
            const auto found = seen.constFind(key);
            if (found == seen.constEnd()) {
                seen.insert(key, made->getSignature());
                continue;
            }
            // A repeat in the same order counts here too, since the key no longer tells the two
            // apart.
            ++twins;
            EXPECT_EQ(found.value(), made->getSignature()) << key.toStdString();
        }
        // Without a single repeat no signatures would have been compared, and the test would pass
        // without showing anything.
        EXPECT_GT(twins, 0) << format;
    }
}

// 5√5 prints two numbers and √11 one, so a lone count would let the answer be picked without any
// working. The option cases are swept here, not only the presets.
TEST(DistanceGenerator, TheAnswerSharesItsCountOfNumbersWithAWrongChoice)
{
    // 5√5 stood alone among √11, √15 and √61 (and √34 among 2√5, 2√10 and
    // 2√2) in 6 to 9 % of the questions.
    expectNoCuesInLooks(distanceTopic(), distanceCases(),
                        { QStringLiteral("the count of numbers"), QStringLiteral("letters"),
                          QStringLiteral("exponents") },
                        5, 300);
}

}  // namespace mdistancegenerator_test
