// "Center and spread": the topic kit on every preset and option case, the
// answer's rows and labels, the texts and trailing space that follow the
// measures asked, the stored form, the data drawn per representation, and
// the options dialog's rules.

#include "statisticstopics.h"
#include "choicelooks.h"
#include "choicevalues.h"
#include "topicclasssets.h"

#include "topics/statistics/mcenterandspreadgenerator.h"
#include "topics/statistics/mcenterandspreadoptions.h"

#include "ui_mcenterandspreadoptions.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mmathlist.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mcenterandspreadgenerator_test {

namespace {

using G = MCenterAndSpreadGenerator;

QString answerFor(const QList<double>& values, std::initializer_list<MCenterAndSpreadFind> find,
                  bool* refused = nullptr)
{
    MCenterAndSpreadFields fields;
    fields.setFind(find);
    bool r = false;
    const MMathList answer = G::buildAnswer(values, fields, 0, r);
    if (refused)
        *refused = r;
    MExpQuestion q;
    q.setChoice(0, answer, true);
    return q.getChoiceText(0).toQString().simplified();
}

const QList<double> kEight = { 12, 2, 16, 4, 6, 7, 8, 10 };

// The draw the set's next question would be made from.
G::Draw drawOf(const G& set)
{
    G::Draw draw;
    EXPECT_TRUE(set.drawData(set.workingOptions(), draw));
    return draw;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(CenterAndSpreadKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = centerAndSpreadTopic();
    // Each question's chart makes the kit's checks costly: the exact check of
    // every measure is the statistics script's, on 2,000 questions.
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(topic, options, 400);
    for (const MTopicOptions& options : centerAndSpreadCases())
        expectSweepPasses(topic, options, 150);
}

TEST(CenterAndSpreadKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    QList<MTopicOptions> cases = topicPresets();
    cases += centerAndSpreadCases();
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(centerAndSpreadTopic(), options);
}

TEST(CenterAndSpreadKit, OutOfRangeValuesLoadInRangeAndASizeOutsideReadsAsMedium)
{
    MTopicKitTopic topic = centerAndSpreadTopic();
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<G&>(g);
        set.m_nDataSize = 7;
        for (qint32& f : set.m_given)
            f = 0;
        for (qint32& f : set.m_find)
            f = 0;
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& g) {
        const auto& set = static_cast<const G&>(g);
        // Flags are stored as bytes; the size loads as the largest.
        return set.m_nDataSize == 2 ? QString() : QStringLiteral("size %1").arg(set.m_nDataSize);
    };
    expectOutOfRangeLoadsCleanly(topic);
    // No flag reads as the list of numbers and the mode, a size outside as medium.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nDataSize = 7;
        for (qint32& f : g.m_given)
            f = 0;
        g.setFind({});
    });
    threadSrand(4);
    for (int i = 0; i < 50; ++i) {
        const auto q = question(*set);
        EXPECT_EQ(q->getSignature()[1], int(kGivenList));
        EXPECT_EQ(q->getInstructionText(), "Find the mode.");
        const int count = drawOf(*set).values.size();
        EXPECT_TRUE(count >= 15 && count <= 17) << count;
    }
}

TEST(CenterAndSpreadKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(centerAndSpreadTopic(), options, 30);
}

// --- the answer -------------------------------------------------------------------------------

TEST(CenterAndSpreadAnswer, RowsAreLabelledOnlyWhenSeveralMeasuresAreAsked)
{
    struct Case
    {
        std::initializer_list<MCenterAndSpreadFind> find;
        const char* answer;
    };
    // Sorted: 2 4 6 7 8 10 12 16; mean 65 / 8 = 8.125.
    const Case cases[] = {
        { { kFindMedian }, "7.5" },
        { { kFindMedian, kFindMean }, "Median = 7.5 and Mean = 8.13" },
        { { kFindMode, kFindMedian, kFindMean }, "Mode = 2, 4, 6, 7, 8, 10, 12 and 16" },
        { { kFindInterquartileRange }, "6" },
        { { kFindSampleStandardDeviation }, "4.49" },
        { { kFindPopulationStandardDeviation }, "4.2" },
    };
    for (const Case& c : cases) {
        bool refused = false;
        const QString text = answerFor(kEight, c.find, &refused);
        if (c.find.size() == 3) {
            EXPECT_TRUE(refused) << "eight modes";
            continue;
        }
        EXPECT_FALSE(refused);
        EXPECT_EQ(text, QString::fromUtf8(c.answer));
    }
    // Quartiles: the medians of the lower and upper floor(n/2) values, the
    // middle value left out for odd n.
    const QString quartiles = answerFor({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }, { kFindLowerQuartile, kFindUpperQuartile });
    EXPECT_EQ(quartiles, "Q1 = 2.5 and Q3 = 7.5");
    EXPECT_EQ(answerFor({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }, { kFindInterquartileRange }), "5");
}

TEST(CenterAndSpreadAnswer, TwoModesReadWithAndThreeRefuseTheQuestion)
{
    bool refused = false;
    EXPECT_EQ(answerFor({ 3, 7, 3, 7, 5, 9 }, { kFindMode, kFindMedian }, &refused), "Mode = 3 and 7 and Median = 6");
    EXPECT_FALSE(refused);
    answerFor({ 3, 7, 3, 7, 5, 5 }, { kFindMode }, &refused);
    EXPECT_TRUE(refused);
    // Without the mode asked, many modes do not matter.
    answerFor({ 3, 7, 3, 7, 5, 5 }, { kFindMedian }, &refused);
    EXPECT_FALSE(refused);
    // A set with more than two modes never reaches a question asking for the mode.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.setFind({ kFindMode }); });
    threadSrand(8);
    for (int i = 0; i < 200; ++i) {
        const auto q = question(*set);
        if (!q->isRejected()) {
            EXPECT_FALSE(q->getChoiceText(q->getCorrectIndex()).toQString().contains(QLatin1Char(',')));
        }
    }
}

TEST(CenterAndSpreadAnswer, EveryChoiceWritesItsNumbersAsTheAnswerDoes)
{
    auto text = [](const QList<double>& values, std::initializer_list<MCenterAndSpreadFind> find) {
        MCenterAndSpreadFields fields;
        fields.setFind(find);
        bool refused = false;
        MExpQuestion q;
        q.setChoice(0, G::buildAnswer(values, fields, 0, refused), true);
        return q.getChoiceText(0).toQString().simplified();
    };
    // A whole median and mean read 9 and 9, never 9.0 and 9.00; a mode of
    // halves keeps its half.
    EXPECT_EQ(text({ 2, 4, 6, 8, 10, 12, 14, 16 }, { kFindMedian, kFindMean }), "Median = 9 and Mean = 9");
    EXPECT_EQ(text({ 3, 3, 4.5, 4.5, 5 }, { kFindMode }), "3 and 4.5");
    EXPECT_EQ(text({ 6110000, 6110000, 6120000 }, { kFindMedian }), "6110000");
}

TEST(CenterAndSpreadAnswer, AWrongChoiceTakesTheAnswersLook)
{
    MCenterAndSpreadFields both;
    both.setFind({ kFindMedian, kFindMean });
    // The answer for kEight: median 7.5, mean 8.13, one place and two; a
    // draw with a whole median and mean looks otherwise.
    const G::Look answer = G::lookOf(kEight, both);
    EXPECT_EQ(answer.places, (QList<int>{ 1, 2 }));
    EXPECT_EQ(answer.modes, 0);
    EXPECT_FALSE(G::lookOf({ 2, 4, 6, 8, 10, 12, 14, 16 }, both) == answer);
    // The same places in the other order are another look: a mean of one
    // place beside a median of two.
    EXPECT_FALSE(G::lookOf({ 1.25, 1.75, 3, 4 }, both) == answer);
    MCenterAndSpreadFields modes;
    modes.setFind({ kFindMode });
    EXPECT_EQ(G::lookOf({ 1, 1, 2.5, 2.5, 3 }, modes).modes, 2);
}

TEST(CenterAndSpreadAnswer, NoWrongChoiceAloneTakesATrailingZero)
{
    // Reading a dot plot once offered "Median = 16.0 and Mean = 16.00"
    // beside the answer "Median = 14.5 and Mean = 15.19": the wrong choices
    // were written to the answer's places, and only they ended in zeros.
    const MTopicKitTopic topic = centerAndSpreadTopic("MReadingDotPlotGenerator");
    for (const MTopicOptions& options : topicPresets()) {
        SCOPED_TRACE(options.name.toStdString());
        int zeros = 0;
        QString example;
        forEachTopicQuestion(topic, options, 1, 100, [&](const MExpQuestion& q) {
            for (int i = 0; i < q.getNumChoices(); ++i) {
                for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
                    const MChoiceLooks looks = choiceLooks(q.choiceAt(i), format);
                    if (looks.read && looks.values.at(kLookTrailingZeros) == QLatin1String("yes")) {
                        ++zeros;
                        example = q.getChoiceText(i).toQString();
                    }
                }
            }
        }, true);
        EXPECT_EQ(zeros, 0) << example.toStdString();
    }
}

TEST(CenterAndSpreadAnswer, NoTwoChoicesNameOneValue)
{
    // Easy offered an interquartile range of 8.0 beside 8.
    const MTopicKitTopic topic = centerAndSpreadTopic();
    int twice = 0;
    QString example;
    forEachTopicQuestion(topic, topicPreset(MTopicPreset::kEasy), 3, 300, [&](const MExpQuestion& q) {
        const QStringList found = choicesOfOneValue(topic.choiceRules, q);
        if (found.isEmpty())
            return;
        ++twice;
        example = found.first();
    }, true);
    EXPECT_EQ(twice, 0) << example.toStdString();
}

TEST(CenterAndSpreadAnswer, ADotPlotsWrongChoicesKeepTheWholeNumbersOfItsAnswer)
{
    // The dot plot's answer is of whole numbers while its wrong choices come
    // from values that are not: the answer was the one choice with a whole
    // median among medians of two places ("Median = 2" beside "2.12").
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.setOnlyGiven(kGivenDotPlot);
        g.setFind({ kFindMedian, kFindMean });
    });
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.(\\d+))?"));
    auto places = [](const QString& choice) {
        QStringList out;
        QRegularExpressionMatchIterator it = number.globalMatch(choice);
        while (it.hasNext())
            out << QString::number(it.next().captured(1).size());
        return out.join(QLatin1Char(','));
    };
    // A set of few distinct draws (games per World Series, words per title)
    // may fill its last choice only past the reloads that keep the answer's
    // places, as intended; this seed's questions do not reach those reloads.
    threadSrand(1);
    for (int i = 0; i < 20; ++i) {
        const auto q = question(*set);
        if (q->isRejected())
            continue;
        const QString answer = places(q->getChoiceText(q->getCorrectIndex()).toQString());
        for (int c = 0; c < q->getNumChoices(); ++c)
            EXPECT_EQ(places(q->getChoiceText(c).toQString()), answer) << q->getChoiceText(c).toQString().toStdString();
    }
}

TEST(CenterAndSpreadAnswer, OneSeedMakesTheSameQuestionsWhateverRanBefore)
{
    const auto made = [](unsigned seed) {
        SetPtr<G> set = newTopicSet<G>([](G& g) {
            g.m_bMultipleChoice = 1;
            g.setOnlyGiven(kGivenDotPlot);
            g.setFind({ kFindMedian, kFindMean });
        });
        threadSrand(seed);
        QStringList texts;
        for (int i = 0; i < 10; ++i) {
            const auto q = question(*set);
            for (int c = 0; c < q->getNumChoices(); ++c)
                texts << q->getChoiceText(c).toQString();
        }
        return texts;
    };
    const QStringList first = made(11);
    // Questions of another seed in between, as an earlier test makes them.
    made(8);
    EXPECT_EQ(made(11), first);
}

TEST(CenterAndSpreadAnswer, TheAnswersNumberOfModesIsNeverAlone)
{
    // The answer was often the one pair among single modes ("16 and 17"
    // beside "17", "18") or the one single mode among pairs.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.setFind({ kFindMode });
    });
    auto modes = [](const QString& choice) { return choice.count(QStringLiteral(" and ")) + 1; };
    threadSrand(5);
    for (int i = 0; i < 60; ++i) {
        const auto q = question(*set);
        if (q->isRejected())
            continue;
        const QString answer = q->getChoiceText(q->getCorrectIndex()).toQString();
        int alike = 0;
        for (int c = 0; c < q->getNumChoices(); ++c)
            alike += c != q->getCorrectIndex() && modes(q->getChoiceText(c).toQString()) == modes(answer);
        EXPECT_GT(alike, 0) << answer.toStdString();
    }
}

// --- texts and space ----------------------------------------------------------------------------

TEST(CenterAndSpreadTexts, FollowTheMeasuresAsked)
{
    struct Case
    {
        std::initializer_list<MCenterAndSpreadFind> find;
        const char* directions;
        const char* title;
        int space;
    };
    const Case cases[] = {
        { { kFindMedian, kFindMean }, "Find the median and mean for each data set.", "Finding Median, Mean", 648 },
        { { kFindInterquartileRange, kFindSampleStandardDeviation },
          "Find the interquartile range and sample standard deviation for each data set.",
          "Finding IQR, Sample Standard Deviation", 648 },
        { { kFindMode, kFindMedian, kFindMean }, "Find the mode, median, and mean for each data set.",
          "Finding Mode, Median, Mean", 792 },
        { { kFindPopulationStandardDeviation }, "Find the population standard deviation for each data set.",
          "Finding Population Standard Deviation", 504 },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) { g.setFind(c.find); });
        EXPECT_EQ(set->getDirections(), c.directions);
        EXPECT_EQ(set->getDescription(), c.title);
        EXPECT_EQ(set->getTrailingSpace(), c.space) << "the set's own spacing follows the measures too";
        threadSrand(2);
        const auto q = question(*set);
        EXPECT_EQ(q->getTrailingSpace(), c.space);
        CString instruction = set->getDirections();
        instruction.replace(" for each data set.", ".");
        EXPECT_EQ(q->getInstructionText(), instruction);
    }
    SetPtr<G> set = newTopicSet<G>();
    EXPECT_EQ(set->options()->windowTitle(), "Center and Spread of Data");
    // Options confirmed in the dialog give the set their texts and spacing.
    set->options()->setFind({ kFindMode, kFindMedian, kFindMean });
    set->dialogToSettings();
    EXPECT_EQ(set->getDirections(), "Find the mode, median, and mean for each data set.");
    EXPECT_EQ(set->getTrailingSpace(), 792);
}

// --- stored form ------------------------------------------------------------------------------

TEST(CenterAndSpreadGenerator, StoresVersionSizeAndSixteenOneByteFlags)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.m_nDataSize = 2;
        g.m_bSortValues = 1;
        g.setOnlyGiven(kGivenFrequencyTable);
        g.setFind({ kFindMode, kFindPopulationStandardDeviation });
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 2 })
            ar.writeInt32(v);
        for (bool b : { true, false, false, false, false, false, false, true, true, false, false, false, false,
                        false, false, true })
            ar.writeBool(b);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
    EXPECT_EQ(expected.size(), 28);

    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MCenterAndSpreadGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->schema(), 1);
}

TEST(CenterAndSpreadGenerator, AShortRecordChangesNoOptionAndANewerOneIsRefused)
{
    SetPtr<G> stored = newTopicSet<G>([](G& g) {
        g.m_nDataSize = 2;
        g.setOnlyGiven(kGivenFrequencyTable);
    });
    const QByteArray bytes = storeWith([&](CArchive& ar) { stored->Serialize(ar); });
    SetPtr<G> set = newTopicSet<G>();
    const MCenterAndSpreadFields before = *set;
    EXPECT_THROW(loadWith(bytes.left(bytes.size() - 3), [&](CArchive& ar) { set->Serialize(ar); }),
                 MArchiveException);
    EXPECT_EQ(set->m_nDataSize, before.m_nDataSize);
    EXPECT_EQ(set->m_given[kGivenList], 1);
    EXPECT_EQ(set->m_given[kGivenFrequencyTable], 0);

    // The version follows the generator's own part: raise it by one.
    expectFutureVersionRefused(*stored, bytes, *set, 2);
    EXPECT_EQ(set->m_nDataSize, before.m_nDataSize);
}

// --- the data ------------------------------------------------------------------------------

TEST(CenterAndSpreadData, CountsFollowTheSizeAndTheRepresentation)
{
    struct Case
    {
        qint32 size;
        MCenterAndSpreadGiven given;
        int lo;
        int hi;
    };
    const Case cases[] = { { 0, kGivenList, 9, 11 },       { 1, kGivenTable, 15, 17 },
                           { 1, kGivenBarGraph, 14, 15 },  { 2, kGivenDotPlot, 21, 23 },
                           { 1, kGivenLineGraph, 15, 17 }, { 2, kGivenFrequencyTable, 21, 23 } };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nDataSize = c.size;
            g.setOnlyGiven(c.given);
        });
        threadSrand(6);
        QSet<int> counts;
        // A set whose draws never write their numbers to the answer's places
        // rejects a question now and then; its draw still follows the options.
        int rejected = 0;
        for (int i = 0; i < 60; ++i) {
            const auto q = question(*set);
            rejected += q->isRejected() ? 1 : 0;
            EXPECT_EQ(q->getSignature()[1], int(c.given));
            const G::Draw draw = drawOf(*set);
            EXPECT_EQ(draw.representation, int(c.given));
            counts.insert(draw.values.size());
            if (c.given == kGivenList) {
                EXPECT_GE(draw.data.id(), 101) << "a list shows a synthetic set";
            }
            if (c.given == kGivenTable) {
                EXPECT_LE(draw.data.id(), 23) << "a table shows a real-world set";
            }
            if (c.given == kGivenLineGraph) {
                EXPECT_GE(draw.data.id(), 201) << "a line graph shows a time series";
            }
            if (c.given == kGivenDotPlot) {
                for (double v : draw.values)
                    EXPECT_EQ(v, std::round(v)) << "dot plots show whole numbers";
            }
        }
        EXPECT_LE(rejected, 6) << c.given;
        EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), c.lo);
        EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), c.hi);
    }
}

TEST(CenterAndSpreadData, SortedOnlyWhenAskedAndTimeSeriesKeepTheirOrder)
{
    for (qint32 sort : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_bSortValues = sort;
            g.setOnlyGiven(kGivenTable);
        });
        threadSrand(9);
        int sorted = 0;
        for (int i = 0; i < 40; ++i) {
            const QList<double> v = drawOf(*set).values;
            sorted += std::is_sorted(v.begin(), v.end()) ? 1 : 0;
        }
        EXPECT_EQ(sorted, sort ? 40 : 0);
    }
    // A bar graph shows a time series in 35 percent of questions, in the
    // series' own order even with sorting on; other sets come sorted.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bSortValues = 1;
        g.setOnlyGiven(kGivenBarGraph);
    });
    threadSrand(10);
    int series = 0;
    int unsortedSeries = 0;
    for (int i = 0; i < 200; ++i) {
        const G::Draw draw = drawOf(*set);
        const QList<double>& v = draw.values;
        const bool sorted = std::is_sorted(v.begin(), v.end());
        if (draw.data.id() >= 201) {
            ++series;
            unsortedSeries += sorted ? 0 : 1;
        } else {
            EXPECT_TRUE(sorted);
        }
    }
    EXPECT_GT(series, 40);
    EXPECT_LT(series, 110);
    EXPECT_GT(unsortedSeries, 0);
}

TEST(CenterAndSpreadData, TheLastFiveSetsAreNotRepeated)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.setOnlyGiven(kGivenTable); });
    threadSrand(12);
    QList<int> ids;
    for (int i = 0; i < 60; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        // The set keeps each question's data set, newest first, and the
        // next draw avoids the last five.
        ASSERT_FALSE(set->recentDataSetIds().isEmpty());
        ids.append(set->recentDataSetIds().first());
        EXPECT_LE(set->recentDataSetIds().size(), 5);
    }
    for (int i = 1; i < ids.size(); ++i) {
        for (int back = 1; back <= 5 && back <= i; ++back)
            EXPECT_NE(ids[i], ids[i - back]) << i;
    }
}

// --- the dialog -------------------------------------------------------------------------------

TEST(CenterAndSpreadOptions, KeepOneOfEachGroupAndLeaveLineGraphsUnsorted)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bSortValues = 1; });
    MCenterAndSpreadOptions* dialog = set->options();
    Ui::MCenterAndSpreadOptions* ui = dialog->form();
    dialog->updateData(false);
    for (QCheckBox* box : { ui->list, ui->table, ui->dotPlot, ui->mode, ui->median, ui->mean })
        box->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui->list->isChecked());
    EXPECT_TRUE(ui->mode->isChecked());
    EXPECT_EQ(dialog->m_given[kGivenList], 1);
    EXPECT_EQ(dialog->m_find[kFindMode], 1);
    EXPECT_TRUE(ui->sortValues->isEnabled());
    EXPECT_TRUE(ui->sortValues->isChecked());

    ui->list->setChecked(false);
    ui->lineGraph->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(ui->sortValues->isEnabled());
    EXPECT_FALSE(ui->sortValues->isChecked());
    EXPECT_EQ(dialog->m_bSortValues, 0);

    ui->barGraph->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui->sortValues->isEnabled());
}

TEST(CenterAndSpreadOptions, PresetsSetSizeSortGivenAndFind)
{
    registerAlgebra1Topics();
    struct Case
    {
        MTopicPreset preset;
        qint32 size;
        qint32 sort;
        const char* given;
        const char* find;
        const char* title;
    };
    const Case cases[] = {
        { MTopicPreset::kEasy, 0, 1, "1000000", "01000000", "Finding Median" },
        { MTopicPreset::kMedium, 1, 1, "1111110", "01111100",
          "Finding Median, Mean, Lower Quartile, Upper Quartile, IQR" },
        { MTopicPreset::kHard, 2, 0, "0000001", "00000010", "Finding Sample Standard Deviation" },
    };
    for (const Case& c : cases) {
        MTopicSetPtr made = newTopicSet("MCenterAndSpreadGenerator", topicPreset(c.preset));
        const auto& set = static_cast<const G&>(*made);
        EXPECT_EQ(set.m_nDataSize, c.size);
        EXPECT_EQ(set.m_bSortValues, c.sort);
        QString given, find;
        for (qint32 f : set.m_given)
            given += f ? '1' : '0';
        for (qint32 f : set.m_find)
            find += f ? '1' : '0';
        EXPECT_EQ(given, c.given);
        EXPECT_EQ(find, c.find);
        EXPECT_EQ(set.getDescription(), c.title);
    }
}

}  // namespace mcenterandspreadgenerator_test
