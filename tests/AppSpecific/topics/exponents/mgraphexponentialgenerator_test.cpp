// "Graphing exponential functions": the topic kit for every preset and
// option case (each curve read back from its plane), the registration, the
// stored record, the dialog's rule for "Provide a graph", the trailing
// spaces, the windows and the parameters the options allow.

#include "exponentstopics.h"
#include "choicelooks.h"
#include "choicerules.h"
#include "printedtext.h"
#include "topicclasssets.h"

#include "topics/exponents/mgraphexponentialgenerator.h"
#include "topics/exponents/mgraphexponentialoptions.h"

#include "ui_mgraphexponentialoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRadioButton>

#include <memory>

namespace mgraphexponentialgenerator_test {

namespace {

using G = MGraphExponentialGenerator;

// a, b, h and k of a question, from its signature.
struct Parameters
{
    double a, b, h, k;
};

Parameters parametersOf(const MExpQuestion& q)
{
    const auto& s = q.getSignature();
    return { s[1] / 1000.0, s[2] / 1000.0, s[3] / 1000.0, s[4] / 1000.0 };
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(GraphExponentialKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphExponentialTopic();
    // Plotting makes these questions slow: three sets of each case.
    for (const MTopicOptions& options : graphExponentialCases())
        expectSweepPasses(topic, options, 60);
}

TEST(GraphExponentialKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : graphExponentialCases())
        expectOptionsRoundTrip(graphExponentialTopic(), options);
}

TEST(GraphExponentialKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(graphExponentialTopic(), 30);
}

TEST(GraphExponentialKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(graphExponentialTopic(), options, 20);
}

TEST(GraphExponentialKit, ThreeFunctionsReportExhaustion)
{
    // No coefficient, no shifts, growth only: y = 2^x, 3^x and 4^x.
    expectExhaustionReported(graphExponentialTopic(), topicCase<G>("growth without coefficients", [](G& g) {
                                 g.m_bPositiveCoefs = 0;
                                 g.m_nGrowthDecay = 0;
                             }),
                             6);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(GraphExponentialGenerator, IsMadeByClassNameAndStoresItsNineFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MGraphExponentialGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Sketch the graph of each function.");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Graphing Exponential Functions");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nGrowthDecay = 1;
        g.m_nNotation = 1;
        g.m_nComplexity = 1;
        g.m_bShiftVert = 1;
    });
    EXPECT_EQ(set->getDirections(), "Write an equation for each graph.");
    EXPECT_EQ(set->getDescription(), "Writing Exponential Equations Given a Graph");
    const QByteArray expected = storedInts({ 1, 0, 1, 1, 1, 1, 1, 0, 0, 1 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- the dialog -------------------------------------------------------------------------------------

TEST(GraphExponentialOptions, HardWritesEquationsAndAlwaysProvidesTheGraph)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bProvideGraph = 0; });
    auto* dialog = set->options();
    Ui::MGraphExponentialOptions& ui = *dialog->form();
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_PROVIDEGRAPH->isEnabled());
    EXPECT_FALSE(ui.IDC_PROVIDEGRAPH->isChecked());
    dialog->onHardClicked();
    EXPECT_EQ(dialog->m_nComplexity, 1);
    EXPECT_TRUE(ui.IDC_EQUATION->isChecked());
    EXPECT_TRUE(ui.IDC_PROVIDEGRAPH->isChecked());
    EXPECT_FALSE(ui.IDC_PROVIDEGRAPH->isEnabled());
    ui.IDC_GRAPH->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_PROVIDEGRAPH->isEnabled());
}

// --- the questions ----------------------------------------------------------------------------------

TEST(GraphExponentialGenerator, TrailingSpaceAndShapesFollowTheMode)
{
    struct Case
    {
        qint32 complexity;
        qint32 provide;
        int setSpace;
        int questionSpace;
        bool workShape;
    };
    const int untouched = MExpQuestion().getTrailingSpace();
    const Case kCases[] = { { 0, 0, 2500, 2500, false }, { 0, 1, 400, untouched, true }, { 1, 1, 400, untouched, false } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.complexity * 10 + c.provide);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = c.complexity;
            g.m_bProvideGraph = c.provide;
        });
        threadSrand(2);
        const auto made = question(*set);
        EXPECT_EQ(set->getTrailingSpace(), c.setSpace);
        EXPECT_EQ(made->getTrailingSpace(), c.questionSpace);
        EXPECT_EQ(made->getWorkShape() != nullptr, c.workShape);
        EXPECT_EQ(made->getAnswerShape() != nullptr, c.workShape);
        EXPECT_EQ(made->getInstructionText(), c.complexity ? "Write an equation for: " : "Graph: ");
        if (c.workShape) {
            const auto* work = dynamic_cast<const MGeometryGraph*>(made->getWorkShape());
            ASSERT_NE(work, nullptr);
            // Equal unit scale narrows the 14 by 20 window's plane.
            EXPECT_DOUBLE_EQ(std::max(work->width(), work->height()), 4032);
            EXPECT_TRUE(curvePoints(*work, *work).isEmpty()) << "the work plane is blank";
        }
    }
}

TEST(GraphExponentialGenerator, ParametersFollowTheOptions)
{
    SetPtr<G> plain = newTopicSet<G>([](G& g) {
        g.m_bPositiveCoefs = 0;
        g.m_nGrowthDecay = 0;
    });
    SetPtr<G> negative = newTopicSet<G>([](G& g) {
        g.m_bPositiveCoefs = 0;
        g.m_bNegativeCoefs = 1;
        g.m_nGrowthDecay = 1;
        g.m_bShiftHorz = g.m_bShiftVert = 1;
    });
    threadSrand(9);
    for (int i = 0; i < 60; ++i) {
        const Parameters p = parametersOf(*question(*plain));
        EXPECT_EQ(p.a, 1);
        EXPECT_TRUE(p.b == 2 || p.b == 3 || p.b == 4) << p.b;
        const Parameters n = parametersOf(*question(*negative));
        EXPECT_LT(n.a, 0);
        EXPECT_GT(n.b, 0.1);
        EXPECT_LE(n.b, 0.5);
        EXPECT_NE(n.h, 0);
        EXPECT_NE(n.k, 0);
        EXPECT_LE(std::fabs(n.h), 2);
        EXPECT_LE(std::fabs(n.k), 2);
    }
}

TEST(GraphExponentialGenerator, WindowsHoldTheAsymptoteOnTheCurvesSide)
{
    struct Case
    {
        double a, h, k;
        int xMin, xMax, yMin, yMax;
    };
    const Case kCases[] = { { 2, 0, 0, -7, 7, 0, 20 },    { 2, 1, -2, -8, 6, -2, 18 }, { -1, -2, 0, -5, 9, -20, 0 },
                            { -0.5, 0, 2, -7, 7, -18, 2 }, { 1, 2, 1, -9, 5, 0, 20 } };
    for (const Case& c : kCases) {
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
        G::graphRange(c.a, c.h, c.k, xMin, xMax, yMin, yMax);
        EXPECT_EQ(QList<int>({ xMin, xMax, yMin, yMax }), QList<int>({ c.xMin, c.xMax, c.yMin, c.yMax }));
    }
}

TEST(GraphExponentialGenerator, AnEquationAnswerHasAWrongChoiceOfItsLook)
{
    // "f(x) = (-1/2)(5^(x + 2)) + 2" once stood alone with its fraction
    // among four equations of whole numbers.
    for (const MTopicOptions& options : graphExponentialCases()) {
        if (options.name != QLatin1String("write f(x) from a graph, either sign and shifts")
            && options.name != QLatin1String("Hard"))
            continue;
        int alone = 0;
        forEachTopicQuestion(graphExponentialTopic(), options, 3, 40,
                             [&](const MExpQuestion& q) { alone += answerGivesItselfAway(q); }, true);
        EXPECT_EQ(alone, 0) << options.name.toStdString();
    }
}

TEST(GraphExponentialGenerator, AWrongChoiceKeepsTheBaseKindTheOptionsAsk)
{
    // Hard asks for growth only, yet "y = 6 (1/2)^x" (the answer's
    // coefficient 1/2 and base 6 exchanged) stood beside "y = (1/2) 6^x" in
    // 54 % of its questions: the only decay on the page, and the only
    // parentheses. Each preset (the sketches' graphs have no looks).
    for (const MTopicOptions& options : topicPresets()) {
        int apart = 0;
        forEachTopicQuestion(graphExponentialTopic(), options, 3, 300, [&](const MExpQuestion& q) {
            const MShownLooks shown = shownLooks(q, MChoiceFormat::kLayout);
            if (shown.answer < 0 || shown.choices.value(shown.answer).values.value(kLookParentheses) != "no")
                return;
            for (const MChoiceLooks& choice : shown.choices)
                apart += choice.values.value(kLookParentheses) == "yes";
        }, true);
        EXPECT_LE(apart, 3) << options.name.toStdString();
    }
}

TEST(GraphExponentialGenerator, TheAnswersSignsFractionsAndDecayAreSharedByAWrongChoice)
{
    // Each equation's a, b and shifts come from draws of their own: the
    // answer stood alone as the only negative a, the only decay, the only
    // minus or plus between terms, or with the only fraction, in 10 to 24 %
    // of the questions. The cases whose choices are equations.
    const QStringList kLooks = { QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                                 QStringLiteral("a plus between terms"), QStringLiteral("parentheses"),
                                 QStringLiteral("the count of terms"), QStringLiteral("the count of numbers") };
    for (const MTopicOptions& options : graphExponentialCases()) {
        if (options.name != QLatin1String("write f(x) from a graph, either sign and shifts")
            && options.name != QLatin1String("Hard"))
            continue;
        int alone = 0;
        QString example;
        forEachTopicQuestion(graphExponentialTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            for (const QString& look : answerAloneInLooks(q)) {
                if (!kLooks.contains(look))
                    continue;
                ++alone;
                MMathList answer;
                q.getChoice(q.getCorrectIndex(), answer);
                example = look + QStringLiteral(": ") + printedText(answer);
                break;
            }
        }, true);
        EXPECT_LE(alone, 6) << options.name.toStdString() << ": " << example.toStdString();
    }
}

}  // namespace mgraphexponentialgenerator_test
