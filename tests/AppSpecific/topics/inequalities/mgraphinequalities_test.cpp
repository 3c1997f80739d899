// "Graphing single-variable inequalities": the topic kit for every preset
// and option case, the question-type setter the topics share, the stored
// record, the dialog's write-mode rule and the shapes of the questions.

#include "inequalitiestopics.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/inequalities/inequalitynumberlines.h"
#include "topics/inequalities/mgraphinequalitiesgenerator.h"
#include "topics/inequalities/mgraphinequalitiesoptions.h"

#include "ui_mgraphinequalitiesoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mlinesegment.h"
#include "geometry/mshape.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRadioButton>

#include <memory>

namespace mgraphinequalities_test {

namespace {

using G = MGraphInequalitiesGenerator;

// Gives null both for a null object and for an object of another type, so callers assert the
// result before use. The order of the tests matters: the pointer is tested before type() is
// called, and the type before the static_cast.
const MShape* shapeOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectShape ? static_cast<const MShape*>(o->getObject()) : nullptr;
}

// The range and length of a number-line picture: its outermost ticks, its axis.
struct LineExtent
{
    // Both ends stay 0 when the picture has no tick with a readable name, and the length stays 0
    // when it has no axis.
    int first = 0;
    int last = 0;
    double inches = 0;
};

// Reads the picture in one pass through the names of its elements: a line segment whose name
// starts with "Axis" gives the length, and names of the form "x = 3 Tick" give the range. Changing
// those names in the drawing code would leave zeros here, and the tests of range and length would
// fail.
LineExtent extentOf(const MShape& picture)
{
    LineExtent e;
    bool any = false;
    for (int i = 0; i < picture.elementCount(); ++i) {
        const QString name = QString::fromUtf8(picture.elementAt(i)->name().constData());
        // Adding the two ends cancels the arrowheads. If they take a units each, a line of 3024
        // units runs from 250 + a to 3274 - a; the sum is 3524, less 500 it is 3024, and at 1440
        // units to the inch that is 2.1 inches.
        if (const auto* axis = dynamic_cast<const MLineSegment*>(picture.elementAt(i))) {
            // The axis has a margin of 250 at each end, its arrowheads
            // shorten both alike.
            if (name.startsWith(QLatin1String("Axis")))
                e.inches = (axis->endPoint().x + axis->startPoint().x - 500) / 1440.0;
        }
        if (name.startsWith(QLatin1String("x = ")) && name.endsWith(QLatin1String(" Tick"))) {
            // The 9 is the 4 characters of "x = " and the 5 of " Tick". "x = -7 Tick" has 11
            // characters, so 2 are taken from position 4, which gives "-7".
            const int t = name.mid(4, name.size() - 9).toInt();
            // The first tick sets both ends. Without the flag the starting 0 would take part, and
            // ticks from 3 to 9 would be reported as 0 to 9.
            e.first = any ? std::min(e.first, t) : t;
            e.last = any ? std::max(e.last, t) : t;
            any = true;
        }
    }
    return e;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(GraphInequalitiesKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = graphInequalitiesTopic();
    for (const MTopicOptions& options : graphInequalitiesCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(GraphInequalitiesKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : graphInequalitiesCases())
        expectOptionsRoundTrip(graphInequalitiesTopic(), options);
}

TEST(GraphInequalitiesKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(graphInequalitiesTopic());
}

TEST(GraphInequalitiesKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(graphInequalitiesTopic(), options, 50);
}

// The 60 asked for must stay above the 52 different questions that write mode can make, so that
// the set has to run out. If more boundaries or relations are added, the number has to grow with
// them.
TEST(GraphInequalitiesKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Write mode: 13 boundaries times 4 relations.
    expectExhaustionReported(graphInequalitiesTopic(),
                             topicCase<G>("write mode", [](G& g) { g.m_nComplexity = 1; }), 60);
}

// --- the question-type setter -----------------------------------------------------------------

TEST(TopicQuestionType, EightAndNineSetTheQuestionsTheOptionAndTheDialog)
{
    SetPtr<G> set = newTopicSet<G>();
    threadSrand(3);
    for (int i = 0; i < 3; ++i) {
        // A question the set does not take (a repeat) stays the caller's.
        std::unique_ptr<MQuestion> made(set->makeValidQuestion());
        // An accepted question belongs to the set from then on. release() keeps the unique_ptr
        // from deleting it a second time.
        if (set->acceptQuestion(made.get()))
            made.release();
    }
    // The type query has a code of its own for a set without questions, so the checks of the type
    // below need at least one accepted question.
    ASSERT_GT(set->getQuestionCount(), 0);

    set->setQuestionType(kQuestionMultipleChoice);
    // The option has its own numbering, 1 for multiple choice and 0 for free response, apart from
    // the constants given to the setter. The option is held by the generator and by its dialog,
    // and the two must agree.
    EXPECT_EQ(set->m_nQuestionType, 1);
    EXPECT_EQ(set->options()->m_nQuestionType, 1);
    EXPECT_EQ(set->getQuestionType(), kQuestionMultipleChoice);

    set->setQuestionType(kQuestionFreeResponse);
    EXPECT_EQ(set->m_nQuestionType, 0);
    EXPECT_EQ(set->options()->m_nQuestionType, 0);
    EXPECT_EQ(set->getQuestionType(), kQuestionFreeResponse);
    // updateData(false) carries the field to the controls, so it has to come before the button is
    // read.
    set->options()->updateData(false);
    EXPECT_TRUE(set->options()->form()->freeResponse->isChecked());

    // The codes the type query reports for no questions and for a mix.
    for (int code : { 10, 11 }) {
        // Both codes arrive while the set is free response and must leave it so; neither may end
        // up in the option as a value of its own.
        set->setQuestionType(code);
        EXPECT_EQ(set->m_nQuestionType, 0);
        EXPECT_EQ(set->getQuestionType(), kQuestionFreeResponse);
    }
}

TEST(TopicQuestionType, ASetWithoutQuestionsTakesTheTypeForLaterQuestions)
{
    SetPtr<G> set = newTopicSet<G>();
    // There is no question to convert yet, so only the two copies of the option can be checked at
    // once. The question made at the end shows that the generator uses the stored type.
    set->setQuestionType(kQuestionMultipleChoice);
    EXPECT_EQ(set->m_nQuestionType, 1);
    EXPECT_EQ(set->options()->m_nQuestionType, 1);
    threadSrand(5);
    EXPECT_EQ(question(*set)->getQuestionType(), kQuestionMultipleChoice);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(GraphInequalitiesGenerator, IsMadeByClassNameWithItsTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MGraphInequalitiesGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    // A null result from the cast above stays null in this one, so the check also catches an
    // object that is no generator, before the pointer is used.
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    // The mode's directions at once, so that no placeholder is ever printed.
    EXPECT_EQ(made->getDirections(), "Draw a graph for each inequality.");
    EXPECT_EQ(made->getDescription(), "Graphing Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Graphing Inequalities");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MGraphInequalitiesOptions");
}

TEST(GraphInequalitiesGenerator, StoresVersionOneAndTheSixFieldsInOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 1;
        g.m_nNegation = 2;
        g.m_nComplexity = 1;
        g.m_bGiveGraph = 0;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // The first 1 is the version. Then come question type 1, number format 2, variable side 1,
        // negation 2, complexity 1 and the provided graph 0, in the order of the assignments
        // above.
        for (qint32 v : { 1, 1, 2, 1, 2, 1, 0 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- questions -----------------------------------------------------------------------------

TEST(GraphInequalitiesGenerator, GraphModeWithIntegersDrawsOnALineFromMinusSevenToSeven)
{
    SetPtr<G> set = newTopicSet<G>();
    threadSrand(11);
    for (int i = 0; i < 20; ++i) {
        const auto q = question(*set);
        ASSERT_FALSE(q->isRejected());
        EXPECT_EQ(set->getDirections(), "Draw a graph for each inequality.");
        EXPECT_EQ(q->getInstructionText(), "Graph: ");
        for (int c = 0; c < q->getNumChoices(); ++c) {
            // The assertion comes before the dereference: a choice that is not a picture ends the
            // test here with a clear failure.
            const MShape* picture = shapeOf(q->choiceAt(c).at(0));
            ASSERT_NE(picture, nullptr);
            const LineExtent e = extentOf(*picture);
            EXPECT_EQ(e.first, -7);
            EXPECT_EQ(e.last, 7);
            EXPECT_NEAR(e.inches, 2.1, 0.01);
        }
        ASSERT_NE(q->getWorkShape(), nullptr);
        // The work picture is longer than the choices, 2.25 inches against 2.1. The tolerance of
        // 0.01 is far below that difference of 0.15, so a picture of the wrong kind cannot pass.
        EXPECT_NEAR(extentOf(*q->getWorkShape()).inches, 2.25, 0.01);
    }
}

TEST(GraphInequalitiesGenerator, NegatedVariableOnTheLeftIsGraphedWithTheFlippedRelation)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNegation = 2; });
    threadSrand(8);
    const auto q = question(*set);
    ASSERT_FALSE(q->isRejected());
    // Slots 3 and 4 are the ones for the negation and the side of the variable. Graph mode keeps
    // them in the signature, while the write-mode test below expects 0 in both.
    EXPECT_EQ(q->getSignature()[3], 1);
    EXPECT_EQ(q->getSignature()[4], 1);
    // The source text of -x >= 2 writes the negation as a product.
    EXPECT_TRUE(q->getQuestionText().toQString().startsWith(QLatin1String("[-1 * "))) << q->getQuestionText().constData();
}

TEST(GraphInequalitiesGenerator, WriteModeShowsALongerLineAndAnswersWithAnInequality)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 1;
        // Negation and side are set to nonzero values on purpose: the zeros expected in the
        // signature below then show that write mode leaves them out.
        g.m_nNegation = 2;
        g.m_nVariableSide = 1;
    });
    threadSrand(21);
    const auto q = question(*set);
    ASSERT_FALSE(q->isRejected());
    EXPECT_EQ(set->getDirections(), "Write an inequality for each graph.");
    // The description follows the mode: the same class calls itself "Graphing Inequalities" when
    // it is newly created.
    EXPECT_EQ(set->getDescription(), "Writing Inequalities for Graphs");
    EXPECT_EQ(q->getInstructionText(), "Write an inequality: ");
    // Write mode swaps the roles: the picture is now in the body, and the correct choice holds the
    // inequality.
    const MShape* shown = shapeOf(q->bodyList().at(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(extentOf(*shown).inches, 2.25, 0.01);
    EXPECT_EQ(q->choiceAt(q->getCorrectIndex()).at(0)->type(), kMathObjectInequality);
    // Negation and side do not show in a graph: they leave the signature.
    EXPECT_EQ(q->getSignature()[3], 0);
    EXPECT_EQ(q->getSignature()[4], 0);
}

TEST(GraphInequalitiesChoices, WritingAnInequalityForAGraphKeepsTheAnswersSignAmongTheChoices)
{
    // The graph of x <= -5 once had x < 5, x > 5 and x >= 5 beside its answer:
    // no relation kept the boundary, so every wrong choice had it mirrored.
    MTopicKitTopic variant = graphInequalitiesTopic();
    // Only the class name is replaced in this copy of the topic, so the same kit makes its
    // questions with another generator class. That class is tested with the presets, the graphing
    // class with its one writing case.
    variant.className = "MInequalityForGraphGenerator";
    const QList<MTopicOptions> writing = casesNamed(graphInequalitiesCases(), { "write an inequality for a graph" });
    // The case is found by its text. If it were renamed the list would be empty, and without this
    // check the last call would have no case to test.
    ASSERT_EQ(writing.size(), 1);
    expectLooksWithoutCues(variant, topicPresets(), { "a leading sign" }, 1000);
    expectLooksWithoutCues(graphInequalitiesTopic(), writing, { "a leading sign" }, 1000);
}

// --- the dialog ---------------------------------------------------------------------------

TEST(GraphInequalitiesOptions, WriteModeDisablesTheGraphControlsAndUsesIntegers)
{
    // The format starts at 2 so that the change to 0 in write mode can be seen.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumberFormat = 2; });
    auto* dialog = set->options();
    Ui::MGraphInequalitiesOptions& ui = *dialog->form();
    dialog->updateData(false);
    ui.IDC_WRITEINEQUALITY->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called directly and the test does
    // not depend on which signal is connected to it.
    dialog->optionsChanged();
    EXPECT_EQ(dialog->m_nNumberFormat, 0);
    EXPECT_TRUE(ui.IDC_INTEGERS->isChecked());
    // The element type is written out because the list mixes check boxes and radio buttons, from
    // which no common pointer type would be deduced. The message names the widget, as the loop
    // alone would not tell which one failed.
    for (QWidget* w : std::initializer_list<QWidget*>{ ui.IDC_GIVEGRAPH, ui.IDC_INTEGERS, ui.IDC_FRACTIONS,
                                                       ui.IDC_DECIMALS, ui.IDC_LEFT, ui.IDC_RIGHT, ui.IDC_EITHER,
                                                       ui.IDC_NEVER, ui.IDC_SOMETIMES, ui.IDC_ALWAYS })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Medium switches back to graph mode, and the controls come back.
    dialog->onMediumClicked();
    EXPECT_EQ(dialog->m_nComplexity, 0);
    // The 2 is the value of the medium preset, as the table in the next test shows, and need not
    // be the earlier format remembered.
    EXPECT_EQ(dialog->m_nNumberFormat, 2);
    EXPECT_TRUE(ui.IDC_DECIMALS->isEnabled());
    EXPECT_TRUE(ui.IDC_GIVEGRAPH->isEnabled());
}

TEST(GraphInequalitiesOptions, PresetsKeepTheQuestionTypeAndTheProvidedGraph)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_bGiveGraph = 0;
    });
    auto* dialog = set->options();
    dialog->updateData(false);
    const struct
    {
        // The pointers name members of the base class, so one table serves for the three handlers,
        // and the call goes through the dialog object itself.
        void (MQueryOptions::*click)();
        qint32 format, side, negation;
    } presets[] = { { &MQueryOptions::onEasyClicked, 0, 0, 0 },
                    { &MQueryOptions::onMediumClicked, 2, 2, 0 },
                    { &MQueryOptions::onHardClicked, 1, 2, 1 } };
    // The presets run one after another on the same dialog with no reset between them. The
    // question type and the provided graph must therefore survive all three clicks, while format
    // goes 0, 2, 1 and negation 0, 0, 1.
    for (const auto& p : presets) {
        (dialog->*p.click)();
        EXPECT_EQ(dialog->m_nNumberFormat, p.format);
        EXPECT_EQ(dialog->m_nVariableSide, p.side);
        EXPECT_EQ(dialog->m_nNegation, p.negation);
        EXPECT_EQ(dialog->m_nComplexity, 0);
        EXPECT_EQ(dialog->m_nQuestionType, 1);
        EXPECT_EQ(dialog->m_bGiveGraph, 0);
    }
}

}  // namespace mgraphinequalities_test
