// "Scatter plots" and its variants "Correlation" and "Trend lines" ›
// "Calculating": the topic kit on every preset and task combination (each
// answer against an own least-squares fit of the table's points), the
// registration and the stored record, the directions and titles, the fixed
// choices, the figures of the body and the answer, and the dialog's rules.

#include "statisticstopics.h"
#include "topicclasssets.h"

#include "choicerules.h"
#include "printedtext.h"

#include "topics/statistics/mcorrelationgenerator.h"
#include "topics/statistics/mfindlinearregressiongenerator.h"
#include "topics/statistics/mscatterplotsgenerator.h"
#include "topics/statistics/mscatterplotsoptions.h"

#include "ui_mscatterplotsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/cobject.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QBuffer>
#include <QCheckBox>
#include <QRegularExpression>
#include <QRadioButton>

#include <memory>

namespace mscatterplotsgenerator_test {

namespace {

using G = MScatterPlotsGenerator;

// Writes all five task flags, so no default slips into a case. The order is the one the case
// tables and the stored record use; as the arguments are plain bools, two swapped ones would still
// compile.
void setTasks(G& g, bool construct, bool correlation, bool model, bool fit, bool r2)
{
    g.construct = construct;
    g.describeCorrelation = correlation;
    g.stateModelType = model;
    g.fitLine = fit;
    g.findRSquared = r2;
}

// Turns each choice into one string, its lines joined by " / ", so that choices of several lines
// can be compared as single texts. The order of the choices is kept, and callers to whom it does
// not matter sort the result.
QStringList choiceTexts(const MExpQuestion& q)
{
    QStringList out;
    for (int i = 0; i < q.getNumChoices(); ++i)
        out << answerLines(q.choiceAt(i)).join(QLatin1String(" / "));
    return out;
}

// Counts the points in a shape and in the shapes nested in it at any depth. Other elements add
// nothing: two points beside an axis line and an inner shape of three points give 5.
int dotCount(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<MPointElement*>(e))
            ++n;
        else if (auto* sub = dynamic_cast<MShape*>(e))
            n += dotCount(*sub);
    }
    return n;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(ScatterPlotsKit, EveryPresetAndTaskCombinationSweepsCleanly)
{
    // The point generator's checks make these questions slow: two sets of each case.
    for (const MTopicOptions& options : scatterPlotsCases())
        expectSweepPasses(scatterPlotsTopic(), options, 40);
}

TEST(ScatterPlotsKit, VariantsSweepCleanlyOnTheirPresets)
{
    // Both variants run through the same presets as the general topic, although their own starting
    // tasks differ from it.
    for (const MTopicKitTopic& topic : { correlationTopic(), findLinearRegressionTopic() }) {
        for (const MTopicOptions& options : topicPresets())
            expectSweepPasses(topic, options, 40);
    }
}

TEST(ScatterPlotsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : scatterPlotsCases())
        expectOptionsRoundTrip(scatterPlotsTopic(), options);
    // The variant adds one case, its defaults, which shows that its own starting tasks also
    // survive the round trip.
    expectOptionsRoundTrip(correlationTopic(), topicPreset(MTopicPreset::kDefaults));
}

TEST(ScatterPlotsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(scatterPlotsTopic(), 40);
}

TEST(ScatterPlotsKit, FillsSetsOnWorkerThreads)
{
    for (MTopicPreset preset : { MTopicPreset::kEasy, MTopicPreset::kHard })
        expectThreadedSet(scatterPlotsTopic(), topicPreset(preset), 20);
    // The regression variant is filled on threads as well, so the fitting of lines is covered
    // there whatever the two presets above ask for.
    expectThreadedSet(findLinearRegressionTopic(), topicPreset(MTopicPreset::kDefaults), 20);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(ScatterPlotsGenerator, IsMadeByClassNameAndStoresNineteenBytes)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MScatterPlotsGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Scatter Plots");
    // The title lists the tasks a new set starts with: construction, correlation and kind of
    // relationship, but no fitted line.
    EXPECT_EQ(made->getDescription(), "Scatter Plots: Draw, Correlation, Relationship");

    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        // The flags form an uneven pattern, so most exchanges of two neighbours would change the
        // stored bytes.
        setTasks(g, false, true, false, true, true);
        g.m_nDataSize = 2;
        g.sortData = false;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(1);
        for (bool flag : { false, true, false, true, true })
            ar.writeBool(flag);
        ar.writeInt32(2);
        // This flag is provideGraph, which the set above leaves at its default of true. The one
        // after it is sortData, which was switched off.
        ar.writeBool(true);
        ar.writeBool(false);
    });
    // Three 32-bit numbers make 12 bytes and seven flags make 7 more.
    EXPECT_EQ(expected.size(), 19);
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

TEST(ScatterPlotsVariants, AreMadeByClassNameWithTheirPresetsAndReloadAsThemselves)
{
    registerAlgebra1Topics();
    struct Case
    {
        const char* name;
        bool construct, correlation, model, fit, r2;
        qint32 size;
        int points;
    };
    // The last two columns belong together: size 2 must give 14 points and size 1 must give 10.
    const Case kCases[] = { { "MCorrelationGenerator", false, true, false, false, false, 2, 14 },
                            { "MFindLinearRegressionGenerator", false, false, false, true, true, 1, 10 } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CRuntimeClass* record = findRuntimeClass(c.name);
        ASSERT_NE(record, nullptr);
        SetPtr<G> set(dynamic_cast<G*>(record->CreateObject()));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getClassName(), c.name);
        const MScatterPlotsOptions& d = *set->options();
        // Comparing the seven flags as one list shows the whole pattern when a preset is wrong.
        // The last two, the graph and the sorting, are expected on for both variants.
        EXPECT_EQ(QList<bool>({ d.construct, d.describeCorrelation, d.stateModelType, d.fitLine, d.findRSquared,
                                d.provideGraph, d.sortData }),
                  QList<bool>({ c.construct, c.correlation, c.model, c.fit, c.r2, true, true }));
        EXPECT_EQ(d.m_nDataSize, c.size);
        // A fixed seed keeps the one question made here the same from run to run.
        threadSrand(5);
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        QList<QPointF> points;
        // The points are read back out of the finished question, so their number is what the
        // student sees and not just what the option says.
        ASSERT_TRUE(questionPoints(*made, points));
        EXPECT_EQ(points.size(), c.points);

        // Stored with other options, it reloads as the variant with those.
        set->m_nDataSize = 0;
        // Neither variant starts with this task or with size 0, so both values can only reach the
        // loaded set through the archive.
        set->stateModelType = true;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The archive lives in a block of its own so that it is finished before the buffer is
            // closed and reopened for reading.
            CArchive ar(&buffer, kArchiveStore);
            ar.WriteObject(set.get());
        }
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        CArchive in(&buffer, kArchiveLoad);
        // No class is asked for in the call, so the stream itself decides which one is made; the
        // name check below then proves it was the variant and not its base.
        SetPtr<G> loaded(dynamic_cast<G*>(in.ReadObject(nullptr)));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getClassName(), c.name);
        EXPECT_EQ(loaded->options()->m_nDataSize, 0);
        EXPECT_TRUE(loaded->options()->stateModelType);
    }
}

// --- texts --------------------------------------------------------------------------------------

TEST(ScatterPlotsGenerator, DirectionsAndTitlesFollowTheTasks)
{
    struct Case
    {
        bool construct, correlation, model, fit, r2;
        const char* directions;
        const char* title;
    };
    // With a correlation task the later tasks are made conditional by "When there is a
    // correlation", since uncorrelated data has no line or relationship to state. Without it they
    // stand as sentences of their own. The titles name the tasks in one fixed order, whatever
    // their number.
    const Case kCases[] = {
        { true, false, false, true, true,
          "Construct a scatter plot.  Find the slope-intercept form of the equation of the line that best fits the "
          "data and its r\u00b2 value.",
          "Scatter Plots: Draw, Fit Line, Find r\u00b2" },
        { false, true, false, true, true,
          "State if there appears to be a positive correlation, negative correlation, or no correlation.  When "
          "there is a correlation, find the slope-intercept form of the equation of the line that best fits the "
          "data and its r\u00b2 value.",
          "Scatter Plots: Correlation, Fit Line, Find r\u00b2" },
        { false, true, true, true, false,
          "State if there appears to be a positive correlation, negative correlation, or no correlation.  When "
          "there is a correlation, identify the relationship as linear, quadratic, or exponential.  Also find the "
          "slope-intercept form of the equation of the line that best fits the data.",
          "Scatter Plots: Correlation, Relationship, Fit Line" },
        { false, false, true, false, false, "Identify the relationship as linear, quadratic, or exponential.",
          "Scatter Plots: Relationship" },
        // r² without a fitted line is not asked.
        { false, true, false, false, true,
          "State if there appears to be a positive correlation, negative correlation, or no correlation.",
          "Scatter Plots: Correlation" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        SetPtr<G> set = newTopicSet<G>([&](G& g) { setTasks(g, c.construct, c.correlation, c.model, c.fit, c.r2); });
        // Both sides are decoded from UTF-8 because the raised 2 takes more than one byte; a
        // mismatch is then shown as readable text.
        EXPECT_EQ(QString::fromUtf8(set->getDirections().constData()), QString::fromUtf8(c.directions));
        EXPECT_EQ(QString::fromUtf8(set->getDescription().constData()), QString::fromUtf8(c.title));
    }
    SetPtr<G> hard = newTopicSet<G>();
    // The click changes only the dialog, so the options have to be copied to the set before its
    // title is read.
    hard->options()->onHardClicked();
    hard->dialogToSettings();
    EXPECT_EQ(QString::fromUtf8(hard->getDescription().constData()),
              QString::fromUtf8("Scatter Plots: Draw, Fit Line, Find r\u00b2"));
}

// --- the questions ----------------------------------------------------------------------------------

TEST(ScatterPlotsGenerator, OneTaskInMultipleChoiceOffersExactlyItsThreeTexts)
{
    struct Case
    {
        bool correlation;
        QStringList texts;
    };
    const Case kCases[] = { { true, { "Positive correlation", "Negative correlation", "No correlation" } },
                            { false, { "Linear", "Quadratic", "Exponential" } } };
    for (const Case& c : kCases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_bMultipleChoice = 1;
            // Exactly one of the two tasks is on: the correlation flag of the case switches one
            // and its opposite the other.
            setTasks(g, false, c.correlation, !c.correlation, false, false);
        });
        threadSrand(3);
        for (int i = 0; i < 30; ++i) {
            const auto made = question(*set);
            ASSERT_FALSE(made->isRejected());
            EXPECT_EQ(made->getNumChoices(), 3);
            QStringList offered = choiceTexts(*made);
            // Both lists are sorted so that the places of the choices do not matter. A missing,
            // doubled or foreign text still makes them differ.
            offered.sort();
            QStringList expected = c.texts;
            expected.sort();
            EXPECT_EQ(offered, expected);
        }
    }
}

TEST(ScatterPlotsGenerator, NoCorrelationIsTheWholeAnswerAndTrendsAlwaysHaveADirection)
{
    // This set asks for four things and the one below for two, which gives the line counts
    // expected further down. Both draw from the one random sequence seeded here, so changing how
    // many numbers either uses shifts the questions of the other.
    SetPtr<G> withCorrelation = newTopicSet<G>([](G& g) { setTasks(g, false, true, true, true, true); });
    SetPtr<G> without = newTopicSet<G>([](G& g) { setTasks(g, false, false, true, true, false); });
    threadSrand(11);
    int none = 0;
    for (int i = 0; i < 40; ++i) {
        const auto a = question(*withCorrelation);
        const QStringList lines = answerLines(a->choiceAt(a->getCorrectIndex()));
        // Needed because the first line is read next and an empty list has none.
        ASSERT_FALSE(lines.isEmpty());
        // The signature records the question's own correlation, not that of
        // the last wrong choice drawn.
        EXPECT_EQ(a->getSignature()[4] == 0, lines.first() == "No correlation");
        if (lines.first() == "No correlation") {
            ++none;
            EXPECT_EQ(lines.size(), 1);
        } else {
            EXPECT_EQ(lines.size(), 4) << lines.join('|').toStdString();
        }
        const auto b = question(*without);
        EXPECT_EQ(answerLines(b->choiceAt(b->getCorrectIndex())).size(), 2);
        // When correlation is not among the tasks, the answer has no way of saying that there is
        // none, so such data must not be drawn at all.
        EXPECT_NE(b->getSignature()[4], 0) << "a trend without a direction";
    }
    // Makes sure the uncorrelated branch was really reached, and more than a few times in the 40
    // rounds; otherwise its checks could pass without running.
    EXPECT_GT(none, 5);
}

TEST(ScatterPlotsGenerator, BodyAndFiguresFollowConstructionAndTheProvidedGraph)
{
    struct Case
    {
        bool construct, fit, graph;
        int bodyRows;
        bool table, workShape;
    };
    // Rows: the table, a blank line and the 1.3-inch plot.
    const Case kCases[] = { { false, true, false, 1, true, false },
                            { false, true, true, 3, true, false },
                            { false, false, false, 1, false, false },
                            { true, false, true, 1, true, true },
                            { true, false, false, 1, true, false } };
    for (const Case& c : kCases) {
        // The three flags become the digits of one number that names the case in a failure: 101
        // means construction with a graph, 11 means fitting with a graph.
        SCOPED_TRACE(c.construct * 100 + c.fit * 10 + c.graph);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            // Correlation is asked in all five cases, so a question still has a task when neither
            // construction nor fitting is on.
            setTasks(g, c.construct, true, false, c.fit, false);
            g.provideGraph = c.graph;
        });
        threadSrand(4);
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        // Set by the reading of the points, it tells whether they came from a table or from a
        // plot. Only the case with neither construction nor fitting is expected to show no table.
        bool fromTable = false;
        QList<QPointF> points;
        ASSERT_TRUE(questionPoints(*made, points, &fromTable));
        EXPECT_EQ(fromTable, c.table);
        const MMathList& body = made->bodyList();
        // The body may be a single vertical list or a plain list of objects. In the first case the
        // rows are inside that one object, so its own count is taken; counting the body would give
        // 1.
        const int rows = body.count() == 1 && body.at(0)->type() == kMathObjectVerticalList
            ? static_cast<const MVerticalList*>(body.at(0)->getObject())->count()
            : body.count();
        EXPECT_EQ(rows, c.bodyRows);
        // The two figures go together and need both flags: a graph provided for mere fitting
        // belongs to the body instead, as the second case shows.
        EXPECT_EQ(made->getWorkShape() != nullptr, c.workShape);
        EXPECT_EQ(made->getAnswerShape() != nullptr, c.workShape);
        if (c.workShape) {
            EXPECT_EQ(dotCount(*made->getWorkShape()), 0) << "the graph is blank";
            // One dot is expected for each point read from the question, so a point left out or
            // drawn twice is noticed.
            EXPECT_EQ(dotCount(*made->getAnswerShape()), points.size());
            // The mask keeps the low 24 bits of the colour, so whatever stands above them does not
            // affect the comparison.
            EXPECT_EQ(made->getAnswerShape()->style().color() & 0xffffff, 255);
        }
        const MMathList& answer = made->choiceAt(made->getCorrectIndex());
        // The answer contains a plot whenever one is to be constructed, whether or not a blank
        // graph was provided for it.
        EXPECT_EQ(onlyShape(answer) != nullptr, c.construct);
    }
}

TEST(ScatterPlotsGenerator, PrintedLinesHaveNoPlusMinusAndNoNegativeZero)
{
    // Finds a plus directly followed by a minus, with or without spaces, as in "+ -3". The minus
    // may be the typographic sign or a plain hyphen.
    const QRegularExpression plusMinus(QStringLiteral("\\+\\s*[\u2212-]"));
    // Finds a minus before a lone zero. The look-ahead lets a zero pass that begins a longer
    // number, so "-0.25" is not reported while "-0" is.
    const QRegularExpression negativeZero(QStringLiteral("[\u2212-]\\s*0(?![.0-9])"));
    int lines = 0;
    // The case is picked by using the preset's enum value as an index, so the presets have to lead
    // the list of cases in the order of the enum.
    forEachTopicQuestion(scatterPlotsTopic(), scatterPlotsCases().at(int(MTopicPreset::kHard)), 21, 20,
                         [&](const MExpQuestion& q) {
                             MMathList answer = q.choiceAt(q.getCorrectIndex());
                             const QString printed = printedText(answer);
                             EXPECT_FALSE(printed.contains(plusMinus)) << printed.toStdString();
                             EXPECT_FALSE(printed.contains(negativeZero)) << printed.toStdString();
                             // Adds at most one per question, so the total can be compared with
                             // the 20 questions made.
                             lines += printed.contains(QLatin1String("y =")) ? 1 : 0;
                         });
    EXPECT_EQ(lines, 20) << "every Hard answer states its line";
}

TEST(ScatterPlotsGenerator, AFittedLineSharesItsSignsPlacesAndDirectionWithAWrongChoice)
{
    // Another question's line once stood apart from the answer by its
    // slope's sign, its intercept's, or the places its numbers show (the
    // answer y = -0.54563x + 16.341 among lines rising, one in four to one
    // in ten questions), and a direction of correlation by its words.
    struct Case
    {
        MTopicKitTopic topic;
        MTopicOptions options;
    };
    QList<Case> cases;
    for (const MTopicOptions& options : topicPresets())
        cases << Case{ findLinearRegressionTopic(), options };
    for (const MTopicOptions& options : scatterPlotsCases()) {
        // The further cases are chosen by the words in their names, so renaming a case can take it
        // out of this test.
        if (options.name.contains(QLatin1String("fit line")))
            cases << Case{ scatterPlotsTopic(), options };
    }
    // Pins the number of cases, so that one no longer matched by name fails here and does not
    // quietly drop out.
    ASSERT_EQ(cases.size(), 6);
    // These texts are the keys under which the counter files its findings. An unknown key reads as
    // zero and would pass, so they have to match the counter's wording exactly.
    const QStringList looks{ QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                             QStringLiteral("a plus between terms"), QStringLiteral("the count of decimal places") };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.name.toStdString());
        MGiveawayCount count;
        forEachTopicQuestion(c.topic, c.options, 7, 100, [&](const MExpQuestion& q) {
            // "No correlation" has no line: it answers alone, for a reason.
            MMathList answer = q.choiceAt(q.getCorrectIndex());
            // Only questions whose answer has a line are counted; the rest would stand out from
            // their wrong choices by design.
            if (!printedText(answer).contains(QLatin1String("No correlation")))
                count.count(q);
        }, true);
        // The counter is closed before its results are read below.
        count.finish();
        // The limit of two only means something against enough questions, so more than 40 of the
        // 100 must have been counted.
        ASSERT_GT(count.withChoices, 40);
        QStringList lone = looks;
        // Where a direction of correlation is part of the answer, its wording could single it out
        // too, so the words are added to the looks for these cases.
        if (c.options.name.contains(QLatin1String("correlation")))
            lone << QStringLiteral("words");
        for (const QString& look : lone)
            EXPECT_LE(count.byKind.value(look), 2) << look.toStdString() << ": "
                                                   << count.examples.value(look).join(QLatin1String(" // ")).toStdString();
    }
}

// --- the dialog -------------------------------------------------------------------------------------

TEST(ScatterPlotsOptions, RSquaredFollowsTheLineAndTheGraphFollowsConstructionOrFitting)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    Ui::MScatterPlotsOptions& ui = *dialog->form();
    dialog->updateData(false);
    // Filling the widgets does not suffice: the rules on what is enabled and how the graph box is
    // labelled are applied by this call, so it follows each change in this test.
    dialog->optionsChanged();
    EXPECT_FALSE(ui.findRSquared->isEnabled());
    EXPECT_EQ(ui.provideGraph->text(), "Provide a blank graph");

    // With construction off and fitting on, the graph is no longer a blank one to draw on, and the
    // label loses the word "blank". Since fitting is enough to keep the graph on offer, the box
    // stays enabled and its field true.
    ui.construct->setChecked(false);
    ui.fitLine->setChecked(true);
    ui.findRSquared->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.findRSquared->isEnabled());
    EXPECT_TRUE(ui.provideGraph->isEnabled());
    EXPECT_EQ(ui.provideGraph->text(), "Provide a graph");
    EXPECT_TRUE(dialog->provideGraph);

    ui.fitLine->setChecked(false);
    dialog->optionsChanged();
    EXPECT_FALSE(ui.findRSquared->isChecked());
    EXPECT_FALSE(dialog->findRSquared);
    EXPECT_FALSE(ui.provideGraph->isEnabled());
    EXPECT_FALSE(ui.provideGraph->isChecked());

    // Without any task the plot is constructed.
    ui.describeCorrelation->setChecked(false);
    // Drawing and fitting were switched off earlier, so unticking this last box leaves no task at
    // all, a state the dialog does not allow to stand.
    ui.stateModelType->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.construct->isChecked());
    EXPECT_TRUE(dialog->construct);

    // Easy is pressed while construction is ticked, so the preset has to clear boxes as well as
    // tick them.
    dialog->onEasyClicked();
    EXPECT_TRUE(ui.smallSize->isChecked());
    EXPECT_TRUE(ui.describeCorrelation->isChecked());
    EXPECT_FALSE(ui.construct->isChecked());
    EXPECT_FALSE(ui.provideGraph->isChecked());
    EXPECT_FALSE(ui.sortData->isChecked());
    dialog->onHardClicked();
    EXPECT_TRUE(ui.largeSize->isChecked());
    EXPECT_TRUE(ui.findRSquared->isChecked());
    EXPECT_TRUE(ui.provideGraph->isChecked());
}

}  // namespace mscatterplotsgenerator_test
