// "Visualizing data": the topic kit on every preset and each variant's
// preset (the answer chart read back against the data shown, wrong charts
// failing that reading), the stored form, texts, space, data-set choice
// and the variants made and stored by their own names.

#include "statisticstopics.h"
#include "topicclasssets.h"

#include "topics/statistics/mrepresentingdatagenerator.h"
#include "topics/statistics/mrepresentingdataoptions.h"
#include "topics/statistics/mrepresentingdatavariants.h"

#include "ui_mrepresentingdataoptions.h"

#include "catalogue/malgebra1catalogue.h"
#include "document/mdocument.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"
#include "ui/mtopiclist.h"
#include "ui/topicsets.h"

#include "foundation/carchive.h"
#include "foundation/cobject.h"
#include "geometry/mshape.h"
#include "math/mmathlist.h"
#include "questions/mexpquestion.h"
#include "stats/mrealworlddata.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace mrepresentingdatagenerator_test {

namespace {

using G = MRepresentingDataGenerator;

// Seeds the random numbers once and then makes n questions in a row, so a run with the same seed
// repeats. The set is the same object throughout, so what it remembers between questions can be
// read inside visit. A question is destroyed when its round ends, so a visitor must copy out what
// it wants to keep.
template <typename Visit>
void forQuestions(G& set, int n, unsigned seed, Visit visit)
{
    threadSrand(seed);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.makeQuestion()));
        visit(*q);
    }
}

// The synthetic and categorical id ranges of the built-in sets.
bool isSyntheticId(int id)
{
    // Both ends belong to the range: 101 and 116 pass, 100 and 117 do not. The range shares no id
    // with the categorical one, so one id can never pass both checks.
    return id >= 101 && id <= 116;
}
bool isCategoricalId(int id)
{
    // 2 and 23 are the outermost ids that pass, which makes 22 ids.
    return id >= 2 && id <= 23;
}

} // namespace

TEST(VisualizingDataKit, EveryPresetSweepsCleanly)
{
    const MTopicKitTopic topic = visualizingTopic();
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(topic, options, 250);
}

TEST(VisualizingDataKit, EveryChartOnTablesAndLargeSetsSweepsCleanly)
{
    const MTopicKitTopic topic = visualizingTopic();
    // The last argument is true for kinds 0 and 2 and false for 1 and 3, so both of its values are
    // swept without doubling the run.
    for (int plot = 0; plot < 4; ++plot)
        expectSweepPasses(topic, plotCase(plot, 1, 2, plot % 2 == 0), 60);
}

TEST(VisualizingDataKit, EachVariantSweepsCleanlyOnEveryPreset)
{
    // The class name is what sets these topics apart from the plain one, and the presets applied
    // are the same. A variant therefore has to cope with presets that were not made for it alone.
    for (const char* name : { "MStemLeafPlotGenerator", "MBoxWhiskersPlotGenerator", "MHistogramGenerator" }) {
        for (const MTopicOptions& options : topicPresets())
            expectSweepPasses(visualizingTopic(name), options, 150);
    }
}

TEST(VisualizingDataKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = visualizingTopic();
    QList<MTopicOptions> cases = topicPresets();
    // The two added cases differ from each other in all four arguments, so a field that is dropped
    // or fixed on the way through the archive has two chances to show.
    cases << plotCase(1, 0, 0, true) << plotCase(3, 1, 2, false);
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(topic, options);
}

TEST(VisualizingDataKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(visualizingTopic());
}

TEST(VisualizingDataKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = visualizingTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 20);
}

TEST(VisualizingDataReadBack, TellsTheChartOfTheDataFromTheChartOfOtherData)
{
    // The last five values stand out of order, so a chart cannot come out right just because its
    // input was already sorted. Both lists also hold repeated values: 24 twice here, 4 twice and 6
    // three times in the narrow one.
    const QList<double> wide{ 12, 15, 21, 24, 24, 30, 33, 38, 41, 47, 52, 18, 27, 29, 35, 9 };
    const QList<double> narrow{ 3, 4, 4, 5, 6, 6, 6, 7, 8, 9, 10 };
    for (int plot = 0; plot < 4; ++plot) {
        // A dot plot's line holds some sixteen units.
        const QList<double> data = plot == 0 ? narrow : wide;
        // The largest value moves up: every kind of chart shows that.
        QList<double> other = data;
        *std::max_element(other.begin(), other.end()) += 7;
        // The chart and its height are filled through the arguments, so new ones are made for each
        // kind and nothing is left over from the kind before.
        MMathList chart;
        int height = 0;
        ASSERT_TRUE(G::buildChart(data, plot, 0, chart, height)) << plot;
        ASSERT_NE(chartOf(chart), nullptr);
        EXPECT_GT(height, 0);
        // One chart is read against two lists: its own data, which must agree, and the altered
        // copy, which must not. For the wide list 52 has become 59, for the narrow one 10 has
        // become 17. Without the second reading, a reader that accepted any chart would go
        // unnoticed.
        EXPECT_EQ(chartReadBackProblem(*chartOf(chart), data).toStdString(), "") << plot;
        EXPECT_NE(chartReadBackProblem(*chartOf(chart), other).toStdString(), "") << plot;
    }
    // Both refusals share this list, since nothing is read from it afterwards. Kind 4 is one past
    // the last of the four kinds, and the second call's data runs from 0 to 1001, just over the
    // limit.
    MMathList none;
    int height = 0;
    EXPECT_FALSE(G::buildChart(wide, 4, 0, none, height));
    // A dot plot is refused for data spanning more than 1000.
    EXPECT_FALSE(G::buildChart(QList<double>{ 0, 500, 1001, 7, 8, 9, 10, 11, 12 }, 0, 0, none, height));
}

TEST(VisualizingDataGenerator, IsMadeByClassNameWithItsDialog)
{
    // The topics are registered before the lookup, because the record is sought by class name
    // alone.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MRepresentingDataGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // A second view of the object that made owns. A cast of null gives null, so the one assertion
    // below covers both a failed creation and an object of the wrong class.
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->options()->windowTitle(), "Visualizing Data");
    // The dialog has to point back to the very set it was taken from, not merely to some generator
    // of the same class.
    EXPECT_EQ(set->options()->m_pGenerator, set);
    // Nothing has been set yet, so these two texts also pin the starting options: dot plot, medium
    // size, unsorted.
    EXPECT_EQ(set->getDirections(), "Draw a dot plot for each data set.");
    EXPECT_EQ(set->getDescription(), "Drawing Dot Plots (Medium)");
}

TEST(VisualizingDataGenerator, TextsFollowTheChartSizeAndSorting)
{
    struct Case
    {
        int plot, size;
        bool sorted;
        const char* directions;
        const char* title;
    };
    // The four rows cover the four chart kinds, the three sizes and both sorting states. The size
    // always appears in the title, while "Sorted" is added only when the flag is on; the
    // directions depend on the chart alone.
    const Case cases[] = {
        { 0, 0, true, "Draw a dot plot for each data set.", "Drawing Dot Plots (Small, Sorted)" },
        { 1, 1, false, "Draw a stem-and-leaf plot for each data set.", "Drawing Stem-and-Leaf Plots (Medium)" },
        { 2, 2, true, "Draw a box-and-whisker plot for each data set.",
          "Drawing Box-and-Whisker Plots (Large, Sorted)" },
        { 3, 2, false, "Draw a histogram for each data set.", "Drawing Histograms (Large)" },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nPlotType = c.plot;
            g.m_nDataSize = c.size;
            g.m_bSortData = c.sorted;
        });
        EXPECT_EQ(set->getDirections(), c.directions);
        EXPECT_EQ(set->getDescription(), c.title);
    }
    // The Easy button, then OK, as the user sets it.
    SetPtr<MGenerator> easy = newTopicSet("MRepresentingDataGenerator", topicPreset(MTopicPreset::kEasy));
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->getDescription(), "Drawing Dot Plots (Small, Sorted)");
}

TEST(VisualizingDataGenerator, StoresVersionOneAndTheFiveFieldsInTwentyOneBytes)
{
    // The four whole-number fields get four different values, 1, 2, 3 and 0, so two of them stored
    // in swapped places would change the bytes.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nDataSize = 2;
        g.m_bSortData = true;
        g.m_nPlotType = 3;
        g.m_nPresentation = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        ar.writeInt32(1).writeInt32(1).writeInt32(2).writeBool(true).writeInt32(3).writeInt32(0);
    });
    // Five 32-bit numbers, the version among them, take 20 bytes and the flag takes one more.
    // Adding a field changes this size and the stored form with it.
    EXPECT_EQ(expected.size(), 21);
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(VisualizingDataGenerator, TrailingSpaceIsTheAnswerChartPlus540OrMultipleChoice360)
{
    for (int type : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nQuestionType = type;
            g.m_nPlotType = 2;
        });
        threadSrand(3 + type);
        for (int i = 0; i < 20; ++i) {
            // Read before the question is made, so the later comparison shows whether making alone
            // has changed the set.
            const int before = set->getTrailingSpace();
            std::unique_ptr<MQuestion> made(set->makeValidQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            MMathList answer;
            // The correct answer is fetched as a choice for both question types, so the chart can
            // be measured in the same way with and without multiple choice.
            ASSERT_TRUE(q->getChoice(q->getCorrectIndex(), answer));
            ASSERT_NE(chartOf(answer), nullptr);
            // With multiple choice the space is fixed whatever the chart's height. Otherwise it
            // grows with the chart: one 1000 units high gives 1540.
            const int expected = type ? 360 : chartOf(answer)->size().y + 540;
            EXPECT_EQ(q->getTrailingSpace(), expected);
            // The set's spacing is the last question's it took in: a question
            // made and thrown away (a sample of its dialog) leaves it.
            EXPECT_EQ(set->getTrailingSpace(), before);
            // Only even rounds offer the question to the set, so odd rounds keep testing the
            // discarded case. Once accepted, the question belongs to the set and the pointer must
            // let go of it, or it would be deleted twice. A refused one stays here and is deleted
            // at the end of the round.
            if (i % 2 == 0 && set->acceptQuestion(made.get())) {
                made.release();
                EXPECT_EQ(set->getTrailingSpace(), expected);
            }
        }
    }
}

TEST(VisualizingDataGenerator, PresentationPicksSyntheticOrCategoricalSets)
{
    struct Case
    {
        int presentation;
        bool (*allowed)(int);
    };
    // Presentation 0 is paired with the synthetic ids and 1 with the categorical ones, through the
    // two helpers above.
    for (const Case& c : { Case{ 0, isSyntheticId }, Case{ 1, isCategoricalId } }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nPresentation = c.presentation;
            g.m_nPlotType = 2;
        });
        forQuestions(*set, 40, 11, [&](const MExpQuestion&) {
            // The assertion leaves only the visitor, not the test, so the remaining questions are
            // still made. It guards first(), which must not be called on an empty list.
            ASSERT_FALSE(set->recentIds().isEmpty());
            EXPECT_TRUE(c.allowed(set->recentIds().first())) << set->recentIds().first();
        });
    }
}

TEST(VisualizingDataGenerator, NoDataSetReturnsWithinFiveQuestions)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nPlotType = 2; });
    QList<int> ids;
    forQuestions(*set, 60, 5, [&](const MExpQuestion&) {
        // The newest id is expected at the front of the list; if the set added it at the back,
        // this would read an old one.
        const int id = set->recentIds().first();
        // The second condition keeps the look back inside what has been gathered: at the third
        // question two ids are known, so only back 1 and 2 are compared.
        for (int back = 1; back <= 5 && back <= ids.size(); ++back)
            EXPECT_NE(ids.at(ids.size() - back), id) << "back " << back;
        // Added after the comparison, since otherwise the id would be compared with itself.
        ids.append(id);
        EXPECT_LE(set->recentIds().size(), 5);
    });
}

TEST(VisualizingDataGenerator, SortingShowsTheValuesInAscendingOrder)
{
    for (int presentation : { 0, 1 }) {
        for (bool sorted : { true, false }) {
            SetPtr<G> set = newTopicSet<G>([&](G& g) {
                g.m_bSortData = sorted;
                g.m_nPresentation = presentation;
                g.m_nPlotType = 2;
            });
            int ascending = 0;
            forQuestions(*set, 20, 9, [&](const MExpQuestion& q) {
                // The list runs along its rows or down its columns.
                const QList<double> rows = shownValues(q);
                const QList<double> columns = shownValues(q, true);
                // With 15 or more values an unsorted list practically never comes out ascending by
                // chance, which is what allows exactly 0 to be expected below.
                ASSERT_GE(rows.size(), 15);
                // The either-or gives one or zero, so a question counts once even if both readings
                // are ascending.
                ascending += std::is_sorted(rows.begin(), rows.end()) || std::is_sorted(columns.begin(), columns.end());
            });
            // 20 is the number of questions asked for above; the two must be changed together.
            EXPECT_EQ(ascending, sorted ? 20 : 0) << "presentation " << presentation;
        }
    }
}

TEST(VisualizingOptions, TheFormBindsTheFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>();
    MRepresentingDataOptions& d = *set->options();
    Ui::MRepresentingDataOptions& ui = *d.form();
    // False carries the fields to the widgets and true, further down, carries the widgets back to
    // the fields. The checks between the two calls therefore show the defaults.
    d.updateData(false);
    EXPECT_TRUE(ui.mediumSize->isChecked());
    EXPECT_TRUE(ui.dotPlot->isChecked());
    EXPECT_TRUE(ui.either->isChecked());
    EXPECT_FALSE(ui.sortValues->isChecked());
    // The buttons chosen here differ from the defaults just checked, so the numbers read back
    // cannot be leftovers. A field holds its button's place in the group counted from 0, hence 2
    // for large and 3 for histogram.
    ui.largeSize->setChecked(true);
    ui.histogram->setChecked(true);
    ui.tabular->setChecked(true);
    ui.sortValues->setChecked(true);
    d.updateData(true);
    EXPECT_EQ(d.m_nDataSize, 2);
    EXPECT_EQ(d.m_nPlotType, 3);
    EXPECT_EQ(d.m_nPresentation, 1);
    EXPECT_TRUE(d.m_bSortData);
    EXPECT_EQ(ui.stemAndLeafPlot->text(), "Stem-and-leaf plot");
    EXPECT_EQ(ui.boxAndWhiskerPlot->text(), "Box-and-whisker plot");
    EXPECT_EQ(ui.justNumbers->text(), "List of numbers");
}

TEST(VisualizingVariants, AreMadeByNameWithTheirChartAndReloadAsThemselves)
{
    registerAlgebra1Topics();
    struct Row
    {
        const char* name;
        int plot;
        const char* title;
    };
    const Row rows[] = {
        { "MStemLeafPlotGenerator", 1, "Drawing Stem-and-Leaf Plots (Medium)" },
        { "MBoxWhiskersPlotGenerator", 2, "Drawing Box-and-Whisker Plots (Medium)" },
        { "MHistogramGenerator", 3, "Drawing Histograms (Medium)" },
    };
    for (const Row& row : rows) {
        CRuntimeClass* record = findRuntimeClass(row.name);
        ASSERT_NE(record, nullptr) << row.name;
        EXPECT_EQ(record->schema(), 1);
        // The record names its base class, which is how a variant stays tied to the general
        // generator.
        EXPECT_EQ(record->getBaseClassName(), CString("MRepresentingDataGenerator"));
        SetPtr<G> made(dynamic_cast<G*>(record->CreateObject()));
        ASSERT_TRUE(made) << row.name;
        EXPECT_EQ(made->getClassName(), CString(row.name));
        // The chart kind is held twice, in the set and in its dialog, and a variant has to start
        // with both in agreement.
        EXPECT_EQ(made->m_nPlotType, row.plot);
        EXPECT_EQ(made->options()->m_nPlotType, row.plot);
        EXPECT_EQ(made->getDescription(), row.title);

        // A stored chart kind wins over the preset.
        made->m_nPlotType = 0;
        // Brings the dialog's copy in line with the field just changed, before the set is stored.
        made->settingsToDialog();
        // Kind 0 is the preset of none of the three variants, so a load that fell back on the
        // constructor's choice would show up as 1, 2 or 3.
        SetPtr<G> loaded(dynamic_cast<G*>(loadObject(storeObject(made.get()))));
        ASSERT_TRUE(loaded) << row.name;
        EXPECT_EQ(loaded->getClassName(), CString(row.name));
        EXPECT_EQ(loaded->m_nPlotType, 0);
        EXPECT_EQ(loaded->options()->m_nPlotType, 0);
    }
}

// From the topic list to an added set: "box plot" in the suggested order
// finds the topic through its variant's keyword, each preset that changes
// the chart puts that chart's directions into the dialog (not as custom
// directions), and the set added carries the directions shown.
TEST(VisualizingDataFromTheTopicList, FoundByBoxPlotWithDirectionsThatFollowThePresets)
{
    registerAlgebra1Topics();
    MDocument document;
    QLineEdit search;
    QComboBox order;
    order.addItems({ QStringLiteral("Index Order"), QStringLiteral("Suggested Order") });
    QListWidget list;
    MPreferencesGuard preferences;
    // The list works on the three widgets through pointers, so they are declared first and outlive
    // it.
    MTopicList topics(&search, &order, &list);
    topics.fillTopicList(MAlgebra1Catalogue());
    // The handler receives the generator made for the chosen topic and passes it on to the
    // document, which it holds by reference.
    topics.setTopicHandler([&document](CObject* created) {
        addTopicSets(dynamic_cast<MGenerator*>(created), document);
    });
    order.setCurrentIndex(1);
    search.setText(QStringLiteral("box plot"));
    // Two rows are the least that can do: the chapter heading, then the topic indented below it.
    // The topic's row is asserted because it is activated later.
    ASSERT_GE(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "Statistics");
    ASSERT_EQ(list.item(1)->text(), "   Visualizing data");

    const char* const box = "Draw a box-and-whisker plot for each data set.";
    const char* const dot = "Draw a dot plot for each data set.";
    const char* const histogram = "Draw a histogram for each data set.";
    QStringList shown;
    QStringList tints;
    // The steps are queued before the topic is activated, because the dialogs open and close
    // inside that call. The first step serves the options dialog, the second the progress dialog.
    MScriptedInteraction script;
    script.onDialog([&](QDialog& dialog) {
        auto* directions = dialog.findChild<QLineEdit*>(QStringLiteral("directions"));
        ASSERT_NE(directions, nullptr);
        // Medium comes first and again last, so the directions are seen to change away and back,
        // and the dialog is closed with the box plot showing.
        for (const char* preset : { "medium", "easy", "hard", "medium" }) {
            dialog.findChild<QPushButton*>(QLatin1String(preset))->click();
            shown << directions->text();
            tints << directions->styleSheet();
        }
        dialog.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("3"));
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    topics.activateItem(list.item(1));
    // A dialog that never opened would leave its step unused, and the lists compared below might
    // then be empty for the wrong reason.
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(shown, QStringList({ box, dot, histogram, box }));
    EXPECT_EQ(tints, QStringList({ "", "", "", "" })) << "the chart's own directions are not custom";
    ASSERT_EQ(document.getSetCount(), 1);
    EXPECT_EQ(document.getSetAt(0)->getEffectiveDirections(), box);
    EXPECT_FALSE(document.getSetAt(0)->usesCustomDirections());
    EXPECT_EQ(document.getSetAt(0)->getQuestionCount(), 3);
    // Objects handed to deleteLater wait for an event loop, and none runs here any more, so their
    // deletion is carried out now, while the document and widgets still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The order chosen was saved with the preferences.
    QSettings().remove(QStringLiteral("Defaults"));
}

}  // namespace mrepresentingdatagenerator_test
