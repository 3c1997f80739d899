// "Using statistical models": the topic kit on every preset and question
// combination (each value answer against the model stated in the
// question), the registration and the stored record, the title, the
// question kinds in force, the letters and answer labels, the wrong-choice
// pools, and the dialog's rules.

#include "statisticstopics.h"
#include "AppSpecific/topics/topicsets.h"

#include "printedtext.h"

#include "topics/statistics/mapplyingstatmodelsgenerator.h"
#include "topics/statistics/mapplyingstatmodelsoptions.h"

#include "ui_mapplyingstatmodelsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/cobject.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace mapplyingstatmodelsgenerator_test {

namespace {

using G = MApplyingStatModelsGenerator;

void ask(G& g, bool slope, bool intercept, bool interpolate, bool extrapolate, bool findX)
{
    g.explainSlope = slope;
    g.explainYIntercept = intercept;
    g.interpolate = interpolate;
    g.extrapolate = extrapolate;
    g.approximateXGivenY = findX;
}

void allowModels(G& g, bool linear, bool quadratic, bool exponential)
{
    g.linear = linear;
    g.quadratic = quadratic;
    g.exponential = exponential;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(StatModelsKit, EveryPresetAndQuestionCombinationSweepsCleanly)
{
    // The presets at length, the further combinations shorter.
    const QList<MTopicOptions> cases = statModelsOptions();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(statModelsTopic(), cases.at(i), i < topicPresets().size() ? 500 : 200);
}

TEST(StatModelsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : statModelsOptions())
        expectOptionsRoundTrip(statModelsTopic(), options);
}

TEST(StatModelsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(statModelsTopic(), 40);
}

TEST(StatModelsKit, FillsSetsOnWorkerThreads)
{
    for (MTopicPreset preset : { MTopicPreset::kEasy, MTopicPreset::kHard })
        expectThreadedSet(statModelsTopic(), topicPreset(preset), 20);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(StatModelsGenerator, IsMadeByClassNameAndStoresEighteenBytes)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MApplyingStatModelsGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Using Statistical Models");
    EXPECT_EQ(made->getDescription(), "Stats Models: Y-Intercept, Interpolate");
    EXPECT_EQ(made->getDirections(), "");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        allowModels(g, false, true, false);
        g.provideScatterPlot = false;
        ask(g, true, false, true, false, true);
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(1);
        for (bool flag : { false, true, false, true, false, true, false, true, false, true })
            ar.writeBool(flag);
    });
    EXPECT_EQ(expected.size(), 18);
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(StatModelsGenerator, TitleNamesTheQuestionsAsked)
{
    struct Case
    {
        bool linear, slope, intercept, interpolate, extrapolate, findX;
        const char* title;
    };
    const Case kCases[] = {
        { true, true, true, true, true, true,
          "Stats Models: Slope, Y-Intercept, Interpolate, Extrapolate, Find x Given y" },
        // The slope is named only with linear models allowed.
        { false, true, false, false, true, true, "Stats Models: Extrapolate, Find x Given y" },
        { true, true, false, false, false, false, "Stats Models: Slope" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            allowModels(g, c.linear, true, true);
            ask(g, c.slope, c.intercept, c.interpolate, c.extrapolate, c.findX);
        });
        EXPECT_EQ(set->getDescription(), c.title);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(StatModelsGenerator, TheSlopeAloneIsAskedOfLinearModelsWhateverKindsAreAllowed)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        allowModels(g, false, true, true);
        ask(g, true, false, false, false, false);
    });
    threadSrand(21);
    for (int i = 0; i < 30; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(set->dataSet().fitKind, 0);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        EXPECT_EQ(r.prompts, QStringList{ "What does the slope of the line represent?" });
        // One question: neither a letter nor a label.
        EXPECT_EQ(choiceLines(q->choiceAt(q->getCorrectIndex())), r.answerCells);
        EXPECT_FALSE(r.answerCells.first().isEmpty());
    }
}

TEST(StatModelsGenerator, CurvedModelsDropTheSlopeAndTheLettersRunOn)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { ask(g, true, true, false, true, false); });
    threadSrand(8);
    QSet<int> kinds;
    for (int i = 0; i < 40; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        const int kind = set->dataSet().fitKind;
        kinds.insert(kind);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        QStringList expected;
        if (kind == 0)
            expected << "a) What does the slope of the line represent?";
        expected << QStringLiteral("%1) What does the y-intercept of this function represent?")
                        .arg(QChar(kind == 0 ? 'a' + 1 : 'a'));
        ASSERT_EQ(r.prompts.size(), expected.size() + 1);
        EXPECT_EQ(r.prompts.mid(0, expected.size()), expected);
        EXPECT_TRUE(r.prompts.last().startsWith(QStringLiteral("%1) ").arg(QChar('a' + int(expected.size())))));
        const QStringList lines = choiceLines(q->choiceAt(q->getCorrectIndex()));
        EXPECT_EQ(lines.first().startsWith(QLatin1String("Slope: ")), kind == 0);
        EXPECT_TRUE(lines.at(kind == 0 ? 1 : 0).startsWith(QLatin1String("Y-intercept: ")));
        // No empty meaning is ever offered.
        for (int c = 0; c < q->getNumChoices(); ++c) {
            for (const QString& line : choiceLines(q->choiceAt(c))) {
                EXPECT_NE(line, "Slope:");
                EXPECT_NE(line, "Y-intercept:");
            }
        }
    }
    EXPECT_EQ(kinds.size(), 3);
}

TEST(StatModelsGenerator, WithThreeGroupsEachPoolHoldsTwoValues)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        ask(g, false, true, true, true, false);
    });
    threadSrand(13);
    for (int i = 0; i < 30; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        ASSERT_EQ(q->getNumChoices(), 5);
        QSet<QString> meanings, interpolated, extrapolated, whole;
        for (int c = 0; c < 5; ++c) {
            const QStringList lines = choiceLines(q->choiceAt(c));
            ASSERT_EQ(lines.size(), 2);
            meanings.insert(lines.at(0));
            const QStringList values = lines.at(1).split(QLatin1String(", "));
            ASSERT_EQ(values.size(), 2);
            interpolated.insert(values.at(0));
            extrapolated.insert(values.at(1));
            whole.insert(lines.join('|'));
        }
        EXPECT_EQ(meanings.size(), 2);
        EXPECT_EQ(interpolated.size(), 2);
        EXPECT_EQ(extrapolated.size(), 2);
        EXPECT_EQ(whole.size(), 5);
    }
}

TEST(StatModelsGenerator, TwoSolutionsReadWithAndAndAWrongChoiceMayDropOne)
{
    // The race-time models are quadratics with both solutions within the ages.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        allowModels(g, false, true, false);
        ask(g, false, false, false, false, true);
    });
    const QRegularExpression pair(QStringLiteral("^\\S+( \\S+)* and \\S+"));
    threadSrand(2);
    int twoSolutions = 0, fewer = 0;
    for (int i = 0; i < 150 && (twoSolutions < 3 || fewer < 1); ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        if (set->dataSet().inverseAnswers.size() != 2)
            continue;
        ++twoSolutions;
        const QString answer = choiceLines(q->choiceAt(q->getCorrectIndex())).join(' ');
        EXPECT_TRUE(answer.contains(pair)) << answer.toStdString();
        EXPECT_EQ(numbersIn(answer).size(), 2);
        for (int c = 0; c < q->getNumChoices(); ++c)
            fewer += numbersIn(choiceLines(q->choiceAt(c)).join(' ')).size() == 1 ? 1 : 0;
    }
    EXPECT_GE(twoSolutions, 3);
    EXPECT_GE(fewer, 1);
}

TEST(StatModelsGenerator, WrongSolutionsStayWhereTheQuestionLooksForAnswers)
{
    // The marriage-licence question says "Disregard years before 1990": a
    // wrong year before it would be ruled out by the question itself.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        allowModels(g, true, true, true);
        ask(g, false, false, false, false, true);
    });
    threadSrand(8);
    int years = 0;
    int rejected = 0;
    for (int i = 0; i < 400; ++i) {
        const auto q = question(*set);
        // A question whose pools cannot be filled is remade by the set.
        if (q->isRejected()) {
            ++rejected;
            continue;
        }
        const MRealWorldScatterPlotData& data = set->dataSet();
        const bool licences = data.dataSetId == 104 || data.dataSetId == 204;
        years += licences ? 1 : 0;
        for (int c = 0; c < q->getNumChoices(); ++c) {
            const QString choice = choiceLines(q->choiceAt(c)).join(' ');
            for (double x : numbersIn(choice)) {
                EXPECT_TRUE(data.admitsInverseAnswer(x)) << data.dataSetId << ": " << choice.toStdString();
                if (licences) {
                    EXPECT_GE(x, 1990) << choice.toStdString();
                }
            }
        }
    }
    EXPECT_GT(years, 0);
    EXPECT_LT(rejected, 40);
}

TEST(StatModelsGenerator, ValuesAndAmountsOfOneAnswerShareTheTextFont)
{
    // "6.8 years, $1235": a number in the math font beside an amount in the
    // text font would print in two faces on one line.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        allowModels(g, true, true, true);
        ask(g, false, false, true, true, true);
    });
    threadSrand(21);
    for (int i = 0; i < 60; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        for (int c = 0; c < q->getNumChoices(); ++c) {
            const MMathList choice = q->choiceAt(c);
            EXPECT_FALSE(choice.containsMath()) << set->dataSet().dataSetId << ": "
                                                << choiceLines(choice).join(' ').toStdString();
        }
    }
}

TEST(StatModelsGenerator, PresentationsPutTheDataInTheBodyOrTheWorkTable)
{
    struct Case
    {
        bool table, plot;
        bool modelInBody;
    };
    // The model sentence stands under the table; without a table the body
    // states the model.
    const Case kCases[] = { { true, true, false }, { true, false, false }, { false, true, true },
                            { false, false, true } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.table * 10 + c.plot);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.provideData = c.table;
            g.provideScatterPlot = c.plot;
        });
        threadSrand(5);
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        ASSERT_NE(q->getWorkShape(), nullptr);
        ASSERT_NE(q->getAnswerShape(), nullptr);
        EXPECT_EQ(q->getAlwaysShowWorkShape(), 1);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        const QString body = choiceLines(q->bodyList()).join(' ');
        EXPECT_EQ(body.contains(QLatin1String("y =")), c.modelInBody) << body.toStdString();
        EXPECT_EQ(r.answerCells.size(), 2);
        MMathList answer = q->choiceAt(q->getCorrectIndex());
        EXPECT_FALSE(printedText(answer).isEmpty());
    }
}

TEST(StatModelsGenerator, PrintedAnswersHaveNoPlusMinusAndNoNegativeZero)
{
    const QRegularExpression plusMinus(QStringLiteral("\\+\\s*[\u2212-]"));
    const QRegularExpression negativeZero(QStringLiteral("[\u2212-]\\s*0(?![.0-9])"));
    forEachTopicQuestion(statModelsTopic(), statModelsOptions().at(5), 31, 40, [&](const MExpQuestion& q) {
        for (int c = 0; c < q.getNumChoices(); ++c) {
            MMathList choice = q.choiceAt(c);
            const QString printed = printedText(choice);
            EXPECT_FALSE(printed.contains(plusMinus)) << printed.toStdString();
            EXPECT_FALSE(printed.contains(negativeZero)) << printed.toStdString();
        }
    });
}

// --- the dialog -------------------------------------------------------------------------------------

TEST(StatModelsOptions, ClearingTheModelsOrTheQuestionsChecksOneAgain)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    Ui::MApplyingStatModelsOptions& ui = *dialog->form();
    dialog->updateData(false);

    ui.linear->setChecked(false);
    ui.quadratic->setChecked(false);
    ui.exponential->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.linear->isChecked());
    EXPECT_TRUE(dialog->linear);

    ui.explainYIntercept->setChecked(false);
    ui.interpolate->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.explainSlope->isChecked());
    EXPECT_TRUE(dialog->explainSlope);
    EXPECT_FALSE(ui.explainYIntercept->isChecked());

    ui.explainSlope->setChecked(false);
    ui.linear->setChecked(false);
    ui.quadratic->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.explainYIntercept->isChecked());
    EXPECT_FALSE(ui.explainSlope->isChecked());

    struct Preset
    {
        void (MQueryOptions::*click)();
        QList<bool> flags;
    };
    const Preset kPresets[] = {
        { &MQueryOptions::onEasyClicked, { true, false, false, true, true, false, true, false, false, false } },
        { &MQueryOptions::onMediumClicked, { true, true, true, true, true, false, true, true, false, false } },
        { &MQueryOptions::onHardClicked, { false, true, true, false, false, false, false, false, true, true } },
    };
    for (const Preset& p : kPresets) {
        (dialog->*p.click)();
        const QList<QCheckBox*> boxes = { ui.linear,          ui.quadratic,     ui.exponential, ui.provideData,
                                          ui.provideScatterPlot, ui.explainSlope, ui.explainYIntercept,
                                          ui.interpolate,     ui.extrapolate,   ui.approximateXGivenY };
        QList<bool> shown;
        for (QCheckBox* box : boxes)
            shown << box->isChecked();
        EXPECT_EQ(shown, p.flags);
    }
    set->dialogToSettings();
    EXPECT_EQ(set->getDescription(), "Stats Models: Extrapolate, Find x Given y");
}

}  // namespace mapplyingstatmodelsgenerator_test
