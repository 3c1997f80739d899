// "Slope": the topic kit on every preset and option case (each answer
// worked out again from the points, the equation read back or the graph
// read back), the choices each answer gets, the stored record, the
// dialog's control rules and presets, and the graph.

#include "lineartopics.h"
#include "lookcues.h"

#include "topics/linear/mslopegenerator.h"
#include "topics/linear/mslopeoptions.h"

#include "ui_mslopeoptions.h"

#include "figurereadback.h"
#include "topicsupport/topicexpressions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <memory>

namespace mslope_test {

namespace {

using G = MSlopeGenerator;

// The static_cast is unchecked, so it relies on the generator making only MExpQuestion objects.
// The caller owns the question and frees it when the pointer goes out of scope.
std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// A choice that does not hold exactly one object gives an empty string instead of a partial text,
// so a test for non-empty text also catches a malformed choice.
QString choiceText(const MExpQuestion& q, int i)
{
    const MMathList& list = q.choiceAt(i);
    return list.count() == 1 ? QString::fromUtf8(list.at(0)->toText().constData()) : QString();
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(SlopeKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = slopeTopic();
    for (const MTopicOptions& options : slopeCases())
        expectSweepPasses(topic, options, 1000);
}

// The round trip runs over the full list of cases, while the threaded run takes the presets only.
TEST(SlopeKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = slopeTopic();
    for (const MTopicOptions& options : slopeCases())
        expectOptionsRoundTrip(topic, options);
    expectOutOfRangeLoadsCleanly(topic, 200);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

// --- the choices --------------------------------------------------------------------------------

TEST(SlopeChoices, OppositeReciprocalAndTheSpecialSlopes)
{
    struct Case
    {
        MExpression answer;
        // The choices expected from index 0 on, in this order. Those after them are random and are
        // tested only for being filled and distinct: the row for 0 fixes indices 0 and 1 and
        // leaves 2 to 4 open.
        QStringList first;
    };
    const MExpression twoThirds = topicexpr::simplified(topicexpr::quotient(MExpression(2), MExpression(3)), 600);
    // 1 / 0 stands for the slope of a vertical line and must print as "Undefined". 2 / 3 gets its
    // opposite, its reciprocal and the opposite of that, but 1 is its own reciprocal, so only -1
    // can follow it without a repeat.
    const Case cases[] = {
        { MExpression(0), { "0", "Undefined" } },
        { topicexpr::simplified(topicexpr::quotient(MExpression(1), MExpression(0)), 600), { "Undefined", "0" } },
        { MExpression(1), { "1", "-1" } },
        { twoThirds, { "2 / 3", "-2 / 3", "3 / 2", "-3 / 2" } },
    };
    for (const Case& c : cases) {
        // Seeding inside the loop gives each case the same random choices however the rows are
        // ordered.
        threadSrand(7);
        MExpQuestion q;
        ASSERT_TRUE(G::fillSlopeChoices(q, c.answer));
        // Called directly, fillSlopeChoices leaves the answer at index 0, which is what lets the
        // expected texts be compared by position.
        EXPECT_EQ(q.getCorrectIndex(), 0);
        for (int i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(choiceText(q, i), c.first.at(i)) << c.first.join(' ').toStdString() << " at " << i;
        // A repeated choice text would leave fewer than five entries in the set.
        QSet<QString> seen;
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(choiceText(q, i).isEmpty());
            seen.insert(choiceText(q, i));
        }
        EXPECT_EQ(seen.size(), 5) << "all five differ";
        // The opposite of 0 is 0 again, so it must not turn up as a choice with a sign.
        EXPECT_FALSE(seen.contains("-0"));
    }
}

TEST(SlopeGenerator, PerpendicularToVerticalIsZeroAndToHorizontalUndefined)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        // Kind 4 asks for the perpendicular slope and form 0 gives the line in standard form, so
        // signature entries 1 and 2 can be read below as A and B.
        g.m_nComplexity = 4;
        g.m_nEquationForm = 0;
    });
    threadSrand(11);
    int zero = 0;
    int undefined = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const auto& s = q->getSignature();
        const QString answer = choiceText(*q, q->getCorrectIndex());
        if (s[2] == 0) {
            // A vertical given line (B = 0): the perpendicular is horizontal.
            EXPECT_EQ(answer, "0");
            // Counting the hits also shows that this branch was reached; otherwise the check above
            // could pass without ever running.
            ++zero;
        } else if (s[1] == 0) {
            // With A = 0 the given line is horizontal, so its perpendicular is vertical and has no
            // slope.
            EXPECT_EQ(answer, "Undefined");
            ++undefined;
        }
    }
    // Of 2000 questions, 60 to 140 may have the answer 0, and the same range holds for
    // "Undefined".
    EXPECT_NEAR(double(zero) / n, 0.05, 0.02);
    EXPECT_NEAR(double(undefined) / n, 0.05, 0.02);
}

// --- texts, graph and record ------------------------------------------------------------------------

TEST(SlopeGenerator, TextsFollowTheKindAndForm)
{
    struct Case
    {
        // kind goes to m_nComplexity: 0 graph, 1 two points, 2 equation, 3 parallel, 4
        // perpendicular. form is 0 for standard, 1 for slope intercept and 2 for any equation; it
        // shows in the description only for kinds 2 to 4, just as points does only for kind 0.
        qint32 kind, form, points;
        const char* instruction;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        { 0, 1, 1, "Find the slope: ", "Find the slope of each line.",
          "Finding the Slope of a Line from a Graph with Points Labeled" },
        { 0, 1, 0, "Find the slope: ", "Find the slope of each line.", "Finding the Slope of a Line from a Graph" },
        { 1, 2, 1, "Find the slope of the line through the points: ",
          "Find the slope of the line through each pair of points.", "Finding Slope Given Two Points" },
        { 2, 0, 1, "Find the slope of the line: ", "Find the slope of each line.", "Finding Slope from Standard Form" },
        { 3, 2, 1, "Find the slope of a line parallel to: ", "Find the slope of a line parallel to each given line.",
          "Finding Slope from Parallel Line as Any Equation" },
        { 4, 1, 1, "Find the slope of a line perpendicular to: ",
          "Find the slope of a line perpendicular to each given line.",
          "Finding Slope from Perpendicular Line in Slope Intercept Form" },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newLinearSet<G>([&c](G& g) {
            g.m_nComplexity = c.kind;
            g.m_nEquationForm = c.form;
            g.m_bDrawPoints = c.points;
        });
        EXPECT_EQ(set->getDirections(), c.directions) << "the set's own texts follow its options";
        EXPECT_EQ(set->getDescription(), c.description);
        const std::unique_ptr<MExpQuestion> q = make(*set);
        EXPECT_EQ(q->getInstructionText(), c.instruction);
        EXPECT_TRUE(q->getShowInstruction());
        // The first signature entry is the same for all kinds; the numbers of the question itself
        // come after it.
        EXPECT_EQ(q->getSignature()[0], 138);
    }
}

TEST(SlopeGenerator, GraphIsAPlaneFromMinusFiveToFiveWithItsPointsInside)
{
    for (qint32 points : { 0, 1 }) {
        // The kind is not set here, so the test depends on a graph being the default.
        SetPtr<G> set = newLinearSet<G>([points](G& g) { g.m_bDrawPoints = points; });
        threadSrand(3 + unsigned(points));
        for (int i = 0; i < 40; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const MGeometryGraph* plane = graphOf(onlyObject(q->bodyList()));
            // An assertion rather than an expectation, because plane is dereferenced right below.
            ASSERT_NE(plane, nullptr);
            int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
            plane->getRange(xMin, xMax, yMin, yMax);
            EXPECT_EQ(xMin, -5);
            EXPECT_EQ(xMax, 5);
            EXPECT_EQ(yMin, -5);
            EXPECT_EQ(yMax, 5);
            EXPECT_NEAR(plane->width(), 2016, 1e-6);
            const MPlaneReadBack read = readPlane(*plane);
            EXPECT_EQ(read.points.size(), points ? 2 : 0);
            for (const QPointF& p : read.points) {
                // Points stay at least one unit inside the edge at 5; the 1e-6 allows for rounding
                // when coordinates are read back from the drawing.
                EXPECT_LE(std::fabs(p.x()), 4 + 1e-6);
                EXPECT_LE(std::fabs(p.y()), 4 + 1e-6);
                EXPECT_LT(read.distanceToCurves(p), 0.05) << "the points lie on the line";
            }
        }
    }
}

TEST(SlopeGenerator, IsMadeByClassNameAndStoresItsFourFields)
{
    // Registration has to come before the lookup by class name.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MSlopeGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // If the created object were not an MGenerator, made would hold null and this cast would give
    // null too, so one assertion covers both failures.
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Finding Slope");

    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nEquationForm = 2;
        g.m_bDrawPoints = 0;
        g.m_nComplexity = 3;
    });
    // Five values for four fields: the question type is one of the two leading 1s, then come form
    // 2, draw points 0 and kind 3. These last three differ, so storing them in another order would
    // change the bytes.
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 2, 0, 3 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

// --- the dialog -------------------------------------------------------------------------------------

TEST(SlopeOptions, ControlsFollowTheKindAndPresetsSetTheirFields)
{
    SetPtr<G> set = newLinearSet<G>();
    MSlopeOptions* dialog = set->options();
    Ui::MSlopeOptions& ui = *dialog->form();
    dialog->updateData(false);
    struct Case
    {
        QRadioButton* kind;
        bool points;
        bool forms;
    };
    for (const Case& c : { Case{ ui.IDC_GRAPH, true, false }, Case{ ui.IDC_POINTS, false, false },
                           Case{ ui.IDC_EQUATION, false, true }, Case{ ui.IDC_PERPENDICULAR, false, true } }) {
        c.kind->setChecked(true);
        // The enabled states are read only after this explicit call, so the test does not depend
        // on a signal from setChecked.
        dialog->updateControls();
        EXPECT_EQ(ui.IDC_DRAWPOINTS->isEnabled(), c.points);
        EXPECT_EQ(ui.IDC_STANDARDFORM->isEnabled(), c.forms);
        EXPECT_EQ(ui.IDC_RANDOM->isEnabled(), c.forms);
        // Only the controls for the form switch with the kind; the box stays enabled in all four
        // cases.
        EXPECT_TRUE(ui.groupBox_Equation_Form->isEnabled());
    }
    // Starting values chosen to show what the presets write: draw points begins at 1 so that
    // Medium has to clear it, and the question type must still be 1 after all three.
    dialog->m_nQuestionType = 1;
    dialog->m_bDrawPoints = 1;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->m_nEquationForm, 1);
    EXPECT_EQ(dialog->m_nComplexity, 2);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->m_bDrawPoints, 0);
    EXPECT_EQ(dialog->m_nComplexity, 0);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->m_nEquationForm, 2);
    EXPECT_EQ(dialog->m_nComplexity, 4);
    EXPECT_EQ(dialog->m_bDrawPoints, 0);
    EXPECT_EQ(dialog->m_nQuestionType, 1) << "no preset sets the question type";
}

TEST(SlopeChoices, AWholeSlopeKeepsAWholeWrongChoice)
{
    // A slope of 0 once stood as the only whole number beside "Undefined"
    // and random fractions; the first random slope now takes its form.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // 0 is the harder case: its fixed partner is "Undefined", so a second whole number has to
        // come from the random choices.
        for (int whole : { 0, 3 }) {
            threadSrand(seed);
            MExpQuestion q;
            ASSERT_TRUE(G::fillSlopeChoices(q, MExpression(whole)));
            // Matches "0" and "-3" but neither "2 / 3" nor "Undefined".
            static const QRegularExpression wholeNumber(QStringLiteral("^-?\\d+$"));
            int wholeChoices = 0;
            for (int i = 0; i < 5; ++i)
                wholeChoices += wholeNumber.match(choiceText(q, i)).hasMatch() ? 1 : 0;
            // The answer itself is counted, so two means at least one wrong choice is whole as
            // well.
            EXPECT_GE(wholeChoices, 2) << "slope " << whole << ", seed " << seed;
        }
    }
}

TEST(SlopeChoices, OnlyUndefinedStandsAloneInItsForm)
{
    for (const MTopicOptions& options : slopeCases()) {
        QString example;
        EXPECT_EQ(kitGiveaways(slopeTopic(), options, 9, 120, &example,
                               [](const MExpQuestion& q) {
                                   // Questions answered by "Undefined" are exempt, since no other
                                   // slope prints in that form and a second "Undefined" would be a
                                   // duplicate choice.
                                   return q.getChoiceText(q.getCorrectIndex()) == "Undefined";
                               }),
                  0)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

}  // namespace mslope_test
