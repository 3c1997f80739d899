// "Using statistical models": the topic kit on every preset and question
// combination (each value answer against the model stated in the
// question), the registration and the stored record, the title, the
// question kinds in force, the letters and answer labels, the model as
// printed against the answers and the data beside it, the wrong-choice
// pools, and the dialog's rules.

#include "statisticstopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "printedtext.h"

#include "topics/statistics/mapplyingstatmodelsgenerator.h"
#include "topics/statistics/mapplyingstatmodelsoptions.h"

#include "ui_mapplyingstatmodelsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mshape.h"
#include "stats/mregression.h"
#include "foundation/cobject.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace mapplyingstatmodelsgenerator_test {

namespace {

using G = MApplyingStatModelsGenerator;

// Sets all five question flags at once, so that none keeps its default and a test states its whole
// combination in one call. The arguments follow the order of the prompts.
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

// A model as the page prints it, read by the test's own rule: a sum of
// powers of x ("y = −7.6352x 2  + 26840x − 22993000", the exponent a raised
// run) or a growth "y = 1400 ⋅ 1.05 x" ("44.2 ⋅ (0.967) x").
struct PrintedModel
{
    // Chooses how the rest is read: a growth uses a and b, a sum of powers uses only the map from
    // exponent to coefficient.
    bool growth = false;
    double a = 0;
    double b = 0;
    QMap<int, double> powers;

    double at(double x) const
    {
        // For "y = 1400 ⋅ 1.05 x" at x = 2 this gives 1400 × 1.1025 = 1543.5.
        if (growth)
            return a * std::pow(b, x);
        double y = 0;
        for (auto it = powers.begin(); it != powers.end(); ++it)
            y += it.value() * std::pow(x, it.key());
        return y;
    }
};

// The model stated in a text: what stands between "y = " and " where ".
bool readPrintedModel(const QString& text, PrintedModel& model)
{
    // The lazy group stops at the first " where ", so later sentences cannot be drawn into the
    // formula.
    static const QRegularExpression stated(QStringLiteral("y = (.+?) where "));
    const QRegularExpressionMatch found = stated.match(text);
    if (!found.hasMatch())
        return false;
    QString s = found.captured(1).simplified();
    s.replace(QChar(0x2212), QLatin1Char('-'));
    // A number without its sign: each pattern that uses it takes the sign in its own group.
    static const QString number = QStringLiteral("\\d+(?:\\.\\d+)?(?:e[-+]?\\d+)?");
    // Tried before the sum of powers, and anchored at both ends so that it takes a whole formula
    // or nothing. "44.2 ⋅ (0.967) x" gives a = 44.2 and b = 0.967; the parentheses are optional.
    static const QRegularExpression growth(QStringLiteral("^(-?%1) \u22c5 \\(?(%1)\\)? x$").arg(number));
    const QRegularExpressionMatch g = growth.match(s);
    model = PrintedModel();
    if (g.hasMatch()) {
        model.growth = true;
        model.a = g.captured(1).toDouble();
        model.b = g.captured(2).toDouble();
        return true;
    }
    // A raised exponent arrives as a separate digit, so it is marked before the blanks go.
    // "-7.6352x 2 + 26840x - 22993000" becomes "-7.6352x^2+26840x-22993000"; without the caret the
    // 2 would look like a term with no sign, and the formula would be refused.
    s.replace(QRegularExpression(QStringLiteral("x (\\d)\\b")), QStringLiteral("x^\\1"));
    s.remove(QLatin1Char(' '));
    static const QRegularExpression term(QStringLiteral("([+-]?)(%1)?(x(?:\\^(\\d))?)?").arg(number));
    // Takes one term at a time from the front. The anchored match must begin exactly at the
    // current place, so text that cannot be read fails the parse instead of being skipped.
    for (int at = 0; at < s.size();) {
        const QRegularExpressionMatch t = term.match(s, at, QRegularExpression::NormalMatch,
                                                     QRegularExpression::AnchoredMatchOption);
        // Every part of the pattern is optional, so it can match nothing at all; refusing that
        // keeps the loop from standing still. Only the first term may go without a sign.
        if (!t.hasMatch() || (t.captured(2).isEmpty() && t.captured(3).isEmpty())
            || (at > 0 && t.captured(1).isEmpty()))
            return false;
        // A bare "x" or "-x" has no number and counts as 1. The power is 0 without an x, 1 for an
        // x alone, and otherwise the digit after the caret.
        const double magnitude = t.captured(2).isEmpty() ? 1 : t.captured(2).toDouble();
        const int power = t.captured(3).isEmpty() ? 0 : t.captured(4).isEmpty() ? 1 : t.captured(4).toInt();
        // A power met twice makes the formula unreadable, rather than letting the second
        // coefficient replace the first.
        if (model.powers.contains(power))
            return false;
        model.powers[power] = t.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
        at += t.capturedLength();
    }
    return !model.powers.isEmpty();
}

// The typical distance of a curve from the data, in the units of y. The lists are read in pairs,
// so y must be at least as long as x; with no points the divisor stays 1 and the result is 0.
double rootMeanSquareMiss(const QList<double>& x, const QList<double>& y, const std::function<double(double)>& f)
{
    double squares = 0;
    for (int i = 0; i < x.size(); ++i)
        squares += (y.at(i) - f(x.at(i))) * (y.at(i) - f(x.at(i)));
    return std::sqrt(squares / std::max(1, int(x.size())));
}

// The last digit the values show: the largest power of ten, up to 1000,
// that each of them is a multiple of.
double lastShownDigit(const QList<double>& values)
{
    // For 1200 and 3400 the unit 1000 fails, as 1.2 is not whole, and 100 is returned. The small
    // tolerance absorbs binary division, such as 0.3 / 0.1. When no unit fits, the result is 0 and
    // adds no allowance.
    for (double unit = 1000; unit > 1e-6; unit /= 10) {
        if (std::all_of(values.begin(), values.end(),
                        [unit](double v) { return std::fabs(v / unit - std::round(v / unit)) < 1e-6; }))
            return unit;
    }
    return 0;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(StatModelsKit, EveryPresetAndQuestionCombinationSweepsCleanly)
{
    // The presets at length, the further combinations shorter.
    const QList<MTopicOptions> cases = statModelsOptions();
    // Relies on statModelsOptions() listing the presets first: the index alone decides which cases
    // get the longer sweep.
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
    // The class must be registered before it can be found by name in the next line.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MApplyingStatModelsGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Using Statistical Models");
    // A new object's defaults show here: it asks for the y-intercept and an interpolation. Later
    // tests that leave the question flags alone depend on this pair.
    EXPECT_EQ(made->getDescription(), "Stats Models: Y-Intercept, Interpolate");
    EXPECT_EQ(made->getDirections(), "");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        allowModels(g, false, true, false);
        g.provideScatterPlot = false;
        ask(g, true, false, true, false, true);
    });
    // The expected record is written by hand: two 32-bit integers and ten one-byte flags, 8 + 10 =
    // 18. The flags alternate in the order models, presentations, questions, so swapping two
    // neighbours changes the bytes.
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
            // Quadratic and exponential models stay allowed in every case, so a slope missing from
            // the title can come only from the linear flag.
            allowModels(g, c.linear, true, true);
            ask(g, c.slope, c.intercept, c.interpolate, c.extrapolate, c.findX);
        });
        EXPECT_EQ(set->getDescription(), c.title);
    }
}

// --- the questions ----------------------------------------------------------------------------------

TEST(StatModelsGenerator, TheSlopeAloneIsAskedOfLinearModelsWhateverKindsAreAllowed)
{
    // Linear models are switched off while only the slope is asked. A curve has no single slope,
    // so the set must turn to linear data all the same, which fitKind 0 confirms below.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        allowModels(g, false, true, true);
        ask(g, true, false, false, false, false);
    });
    threadSrand(21);
    for (int i = 0; i < 30; ++i) {
        // The data set comes back beside the question, so the test learns the kind of fit from the
        // data itself and not from the page it is checking.
        const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
        const std::unique_ptr<MExpQuestion>& q = kept.question;
        const MRealWorldScatterPlotData& made = kept.dataSet;
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(made.fitKind, 0);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        EXPECT_EQ(r.prompts, QStringList{ "What does the slope of the line represent?" });
        // One question: neither a letter nor a label.
        EXPECT_EQ(choiceLines(q->choiceAt(q->getCorrectIndex())), r.answerCells);
        // The comparison above would also hold for two empty texts, so the meaning must be shown
        // to say something.
        EXPECT_FALSE(r.answerCells.first().isEmpty());
    }
}

TEST(StatModelsGenerator, CurvedModelsDropTheSlopeAndTheLettersRunOn)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { ask(g, true, true, false, true, false); });
    threadSrand(8);
    QSet<int> kinds;
    for (int i = 0; i < 40; ++i) {
        const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
        const std::unique_ptr<MExpQuestion>& q = kept.question;
        const MRealWorldScatterPlotData& made = kept.dataSet;
        ASSERT_FALSE(q->isRejected());
        const int kind = made.fitKind;
        kinds.insert(kind);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        QStringList expected;
        // A line has the prompts a) slope, b) y-intercept, c) extrapolation. A curve loses the
        // first, and the others move up to a) and b).
        if (kind == 0)
            expected << "a) What does the slope of the line represent?";
        expected << QStringLiteral("%1) What does the y-intercept of this function represent?")
                        .arg(QChar(kind == 0 ? 'a' + 1 : 'a'));
        // The one further prompt is the extrapolation. Its wording depends on the data, so only
        // its letter is checked.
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
    // All three kinds must have turned up among the 40 questions; otherwise one branch of the
    // expectations above might never have run.
    EXPECT_EQ(kinds.size(), 3);
}

TEST(StatModelsGenerator, WithThreeGroupsEachPoolHoldsTwoValues)
{
    // Three groups with two values each allow 2 × 2 × 2 = 8 combinations, enough for five
    // different choices.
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
            // The first line is the meaning of the y-intercept, the second holds the interpolated
            // and the extrapolated value with a comma and a blank between them.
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
        // The pools are small, so single values repeat between choices, but no two whole choices
        // may be the same.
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
    // Stops early once three questions with two solutions and one shortened choice have been met.
    // If 150 questions do not bring them, the two expectations after the loop fail.
    for (int i = 0; i < 150 && (twoSolutions < 3 || fewer < 1); ++i) {
        const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
        const std::unique_ptr<MExpQuestion>& q = kept.question;
        const MRealWorldScatterPlotData& made = kept.dataSet;
        ASSERT_FALSE(q->isRejected());
        if (made.inverseAnswers.size() != 2)
            continue;
        ++twoSolutions;
        const QString answer = choiceLines(q->choiceAt(q->getCorrectIndex())).join(' ');
        EXPECT_TRUE(answer.contains(pair)) << answer.toStdString();
        EXPECT_EQ(numbersIn(answer).size(), 2);
        // Counts the choices that state a single number where the right answer states two.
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
        const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
        const std::unique_ptr<MExpQuestion>& q = kept.question;
        const MRealWorldScatterPlotData& made = kept.dataSet;
        // A question whose pools cannot be filled is remade by the set.
        if (q->isRejected()) {
            ++rejected;
            continue;
        }
        const MRealWorldScatterPlotData& data = made;
        // The licence data appears under two numbers, 104 among the linear sets and 204 among the
        // quadratic ones, and the limit of 1990 holds for both.
        const bool licences = data.dataSetId == 104 || data.dataSetId == 204;
        years += licences ? 1 : 0;
        for (int c = 0; c < q->getNumChoices(); ++c) {
            const QString choice = choiceLines(q->choiceAt(c)).join(' ');
            for (double x : numbersIn(choice)) {
                // Each number of each choice is tested, the right answer's included, against the
                // data set's own rule for admissible answers.
                EXPECT_TRUE(data.admitsInverseAnswer(x)) << data.dataSetId << ": " << choice.toStdString();
                if (licences) {
                    EXPECT_GE(x, 1990) << choice.toStdString();
                }
            }
        }
    }
    // Shows that the licence question did come up, without which the check on 1990 would prove
    // nothing. Rejected questions must stay under 40 of 400, a tenth.
    EXPECT_GT(years, 0);
    EXPECT_LT(rejected, 40);
}

TEST(StatModelsGenerator, EveryDataSetsPrintedModelGivesTheAnswersAndFitsTheDataBesideIt)
{
    // A student works from the model as printed, beside the table of the
    // data: its value at each prompt's number, rounded as the prompt asks,
    // is the stated answer, it reaches the stated y within half a step of
    // each x given, and it misses the table no worse than twice what the
    // fitted curve does (and half the table's last digit): rounded to three
    // or five digits, a model on calendar years missed by thousands.
    struct Kind
    {
        bool linear, quadratic, exponential;
        QList<int> ids;
    };
    // One set is made per kind of model, so each kind has its own cap of 300 questions in which to
    // reach all its data sets. A data set added to the topic must be listed here to be covered.
    const Kind kKinds[] = { { true, false, false, { 101, 102, 103, 104, 105, 106, 107, 108, 109 } },
                            { false, true, false, { 201, 202, 203, 204, 205, 206, 207 } },
                            { false, false, true, { 301, 302, 303, 304 } } };
    constexpr int kPerDataSet = 3;
    constexpr int kQuestionCap = 300;
    for (const Kind& kind : kKinds) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            allowModels(g, kind.linear, kind.quadratic, kind.exponential);
            g.provideData = true;
            g.provideScatterPlot = false;
            ask(g, false, false, true, true, true);
        });
        threadSrand(29);
        QMap<int, int> seen;
        const auto allSeen = [&]() {
            // value() gives 0 for a number not met yet and adds no entry to the map.
            return std::all_of(kind.ids.begin(), kind.ids.end(), [&](int id) { return seen.value(id) >= kPerDataSet; });
        };
        for (int i = 0; i < kQuestionCap && !allSeen(); ++i) {
            const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
            const std::unique_ptr<MExpQuestion>& q = kept.question;
            const MRealWorldScatterPlotData& made = kept.dataSet;
            ASSERT_FALSE(q->isRejected());
            const MRealWorldScatterPlotData& data = made;
            // Further questions on a data set already seen three times are passed over, which
            // keeps the count at exactly three for the comparison at the end.
            if (seen.value(data.dataSetId) >= kPerDataSet)
                continue;
            ++seen[data.dataSetId];
            SCOPED_TRACE(testing::Message() << "data set " << data.dataSetId << ", question " << i);
            MStatModelsReading r;
            ASSERT_TRUE(readStatModelsQuestion(*q, r));
            ASSERT_EQ(r.prompts.size(), 3);
            MMathList body = q->bodyList();
            MShape work(*q->getWorkShape());
            // The model sentence stands in the body or under the work table, depending on the
            // presentation, so both texts are joined before the search.
            const QString printed = printedText(body) + QLatin1Char(' ') + printedText(work);
            PrintedModel model;
            ASSERT_TRUE(readPrintedModel(printed, model)) << printed.toStdString();
            const std::string shown = printed.toStdString();

            // The first two prompts, interpolation and extrapolation, give an x and ask for y.
            for (int p = 0; p < 2; ++p) {
                const QString& prompt = r.prompts.at(p);
                // The first three characters are the letter, its parenthesis and a blank. The
                // offset turns the x of the prompt into the x the model uses. If no number is
                // found, NAN makes the comparison below fail instead of passing by chance.
                const double x = numbersIn(prompt.mid(3)).value(0, NAN) - r.xOffset;
                const double stated = numbersIn(r.answerCells.at(p)).value(0, NAN);
                // Rounding to the nearest 10 may move a value by 5, so a stated 1230 fits a model
                // value from 1225 to 1235. The tiny relative term covers binary error at exact
                // halves.
                EXPECT_LE(std::fabs(model.at(x) - stated), promptStep(prompt) / 2 + 1e-9 * std::fabs(stated))
                    << prompt.toStdString() << " answered " << r.answerCells.at(p).toStdString() << " in " << shown;
            }
            const QString& findX = r.prompts.at(2);
            // The third prompt works the other way: it gives a y and asks for each x that reaches
            // it.
            const double y = numbersIn(findX.mid(3)).value(0, NAN);
            const double step = promptStep(findX);
            const QList<double> xs = numbersIn(r.answerCells.at(2));
            ASSERT_FALSE(xs.isEmpty());
            for (double x : xs) {
                // A crossing of y, or a touch at a vertex, within half a step.
                constexpr int kSamples = 100;
                bool reaches = false;
                // The model less y is zero where the curve reaches y. The scan covers the rounding
                // interval in 100 parts: for x = 12 and a step of 1 it runs from 11.5 to 12.5 by
                // hundredths.
                double previous = model.at(x - step / 2 - r.xOffset) - y;
                for (int k = 1; k <= kSamples && !reaches; ++k) {
                    const double v = model.at(x - step / 2 + step * k / kSamples - r.xOffset) - y;
                    // A change of sign between two samples means the curve crossed y there. At a
                    // vertex it can touch y without crossing, which only the second test,
                    // closeness to zero, can catch.
                    reaches = (v < 0) != (previous < 0) || std::fabs(v) <= 1e-9 * std::max(1.0, std::fabs(y));
                    previous = v;
                }
                EXPECT_TRUE(reaches) << findX.toStdString() << " answered " << r.answerCells.at(2).toStdString()
                                     << " in " << shown;
            }

            // Fits the data afresh as the yardstick for the printed model. The regressions take
            // the y values first and the x values second; exchanging them would fit the inverse
            // relation.
            std::unique_ptr<MRegression> fit;
            if (data.fitKind == 0)
                fit.reset(new MLinearRegression(&data.yValues, &data.xValues));
            else if (data.fitKind == 1)
                fit.reset(new MQuadraticRegression(&data.yValues, &data.xValues));
            else
                fit.reset(new MExponentialRegression(&data.yValues, &data.xValues));
            ASSERT_TRUE(fit->isFitted());
            const double curveMiss =
                rootMeanSquareMiss(data.xValues, data.yValues, [&](double x) { return fit->evaluate(x); });
            const double printedMiss =
                rootMeanSquareMiss(data.xValues, data.yValues, [&](double x) { return model.at(x); });
            // If the curve misses by 40 on average and the table shows tens, the printed model may
            // miss by up to 2 × 40 + 5 = 85. The half digit leaves room when the curve fits almost
            // exactly.
            EXPECT_LE(printedMiss, 2 * curveMiss + lastShownDigit(data.yValues) / 2)
                << "the fitted curve misses by " << curveMiss << " in " << shown;
        }
        // Reports each data set that the cap of 300 questions left short of three.
        for (int id : kind.ids)
            EXPECT_EQ(seen.value(id), kPerDataSet) << "data set " << id;
    }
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
        const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
        const std::unique_ptr<MExpQuestion>& q = kept.question;
        const MRealWorldScatterPlotData& made = kept.dataSet;
        ASSERT_FALSE(q->isRejected());
        for (int c = 0; c < q->getNumChoices(); ++c) {
            const MMathList choice = q->choiceAt(c);
            // Holds for every choice, not just the right one: a wrong choice in another font would
            // stand out by its look.
            EXPECT_FALSE(choice.containsMath()) << made.dataSetId << ": "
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
        // The trace names the case in two digits, table then plot: 10 is a table without a plot.
        SCOPED_TRACE(c.table * 10 + c.plot);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.provideData = c.table;
            g.provideScatterPlot = c.plot;
        });
        threadSrand(5);
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        // The work and answer shapes must exist in all four presentations, and the work is set to
        // show at all times.
        ASSERT_NE(q->getWorkShape(), nullptr);
        ASSERT_NE(q->getAnswerShape(), nullptr);
        EXPECT_EQ(q->getAlwaysShowWorkShape(), 1);
        MStatModelsReading r;
        ASSERT_TRUE(readStatModelsQuestion(*q, r));
        const QString body = choiceLines(q->bodyList()).join(' ');
        EXPECT_EQ(body.contains(QLatin1String("y =")), c.modelInBody) << body.toStdString();
        // The question flags are left at their defaults, so the two cells are the y-intercept and
        // the interpolation.
        EXPECT_EQ(r.answerCells.size(), 2);
        MMathList answer = q->choiceAt(q->getCorrectIndex());
        EXPECT_FALSE(printedText(answer).isEmpty());
    }
}

TEST(StatModelsGenerator, PrintedAnswersHaveNoPlusMinusAndNoNegativeZero)
{
    // Looks for a plus directly before a minus, as in "+ −3", with either the typographic minus or
    // the hyphen.
    const QRegularExpression plusMinus(QStringLiteral("\\+\\s*[\u2212-]"));
    // The lookahead lets "−0.5" pass and catches a bare "−0".
    const QRegularExpression negativeZero(QStringLiteral("[\u2212-]\\s*0(?![.0-9])"));
    // The case is chosen by its place in the list, so inserting or moving entries in
    // statModelsOptions() changes what is tested here.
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
    // Fills the check boxes from the fields first, so that the changes below start from the
    // defaults.
    dialog->updateData(false);

    // With no model left, the dialog must tick linear again, in the box and in the field behind
    // it, since a set needs some kind to draw from.
    ui.linear->setChecked(false);
    ui.quadratic->setChecked(false);
    ui.exponential->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.linear->isChecked());
    EXPECT_TRUE(dialog->linear);

    // These two are the default questions, so clearing them leaves none. Linear is ticked at this
    // point, which is why the slope can be the one chosen.
    ui.explainYIntercept->setChecked(false);
    ui.interpolate->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.explainSlope->isChecked());
    EXPECT_TRUE(dialog->explainSlope);
    EXPECT_FALSE(ui.explainYIntercept->isChecked());

    // Again no question is left, but now only quadratics are allowed. The slope has nothing to
    // describe, so the choice must fall on the y-intercept.
    ui.explainSlope->setChecked(false);
    ui.linear->setChecked(false);
    ui.quadratic->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.explainYIntercept->isChecked());
    EXPECT_FALSE(ui.explainSlope->isChecked());

    struct Preset
    {
        // A pointer to a member of the base class, so that the three button handlers can be run in
        // one loop on the derived dialog.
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
        // The boxes stand in the order of the expected flags above; the two lists are compared
        // place by place and must change together.
        const QList<QCheckBox*> boxes = { ui.linear,          ui.quadratic,     ui.exponential, ui.provideData,
                                          ui.provideScatterPlot, ui.explainSlope, ui.explainYIntercept,
                                          ui.interpolate,     ui.extrapolate,   ui.approximateXGivenY };
        QList<bool> shown;
        for (QCheckBox* box : boxes)
            shown << box->isChecked();
        EXPECT_EQ(shown, p.flags);
    }
    // The loop ends on the hard preset, so copying the dialog to the set must give that preset's
    // two questions in the title.
    set->dialogToSettings();
    EXPECT_EQ(set->getDescription(), "Stats Models: Extrapolate, Find x Given y");
}

TEST(ApplyingStatModelsGenerator, WrongChoicesShareTheAnswersPlacesAndNumbers)
{
    // 52.78 minutes, 21.4 and 41.9 years stood alone in their places among
    // 49.8 minutes and 17 years old; two solutions among lists of one, and
    // the y-intercept's meaning naming x = 0 ("in the year 0") among
    // meanings that name no number ("in the year 2000" does), stood alone in
    // their count of numbers or with digits (2 to 13 % of the questions).
    const QStringList looks{ QStringLiteral("the count of decimal places"), QStringLiteral("the count of numbers"),
                             QStringLiteral("digits") };
    // Each case is tested by itself, so a cue that shows up under one combination is not thinned
    // out by questions from the others.
    for (const MTopicOptions& options : statModelsOptions()) {
        SCOPED_TRACE(options.name.toStdString());
        expectNoCuesInLooks(statModelsTopic(), { options }, looks, 5, 300);
    }
}

}  // namespace mapplyingstatmodelsgenerator_test
