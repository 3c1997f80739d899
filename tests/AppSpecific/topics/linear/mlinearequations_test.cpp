// "Writing linear equations": the topic kit on every preset and on a pair
// of each kind and form (each answer checked against the line the body
// describes, read back from its points, slope, equation or graph), the
// texts, the dialog's rules for the pair, the stored record, and the kinds'
// own rules.

#include "lineartopics.h"
#include "choicelooks.h"
#include "lookcues.h"

#include "topics/linear/mlinearequationsgenerator.h"
#include "topics/linear/mlinearequationsoptions.h"
#include "topicsupport/choiceforms.h"

#include "ui_mlinearequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QRadioButton>

#include <memory>

namespace mlinearequations_test {

namespace {

using G = MLinearEquationsGenerator;

std::unique_ptr<MExpQuestion> make(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

QString textAt(const MExpQuestion& q, int i)
{
    return QString::fromUtf8(q.bodyList().at(i)->toText().constData());
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(LinearEquationsKit, EveryPresetAndPairSweepsCleanly)
{
    const MTopicKitTopic topic = linearEquationsTopic();
    for (const MTopicOptions& options : linearEquationsCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(LinearEquationsKit, OptionsRoundTripOutOfRangeAndThreads)
{
    const MTopicKitTopic topic = linearEquationsTopic();
    for (const MTopicOptions& options : topicPresets())
        expectOptionsRoundTrip(topic, options);
    // Point-slope form of a given point-slope equation, which the dialog
    // never makes, is made as slope-intercept form.
    expectOutOfRangeLoadsCleanly(topic, 200);
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

// --- the pair of kind and form ----------------------------------------------------------------

TEST(LinearEquationsOptions, ControlUpdateChangesTheFormNeverTheKind)
{
    SetPtr<G> set = newLinearSet<G>();
    MLinearEquationsOptions* dialog = set->options();
    Ui::MLinearEquationsOptions& ui = *dialog->form();
    for (qint32 given = 0; given < 10; ++given) {
        for (qint32 form = 0; form < 3; ++form) {
            dialog->m_nGiven = given;
            dialog->m_nWriteForm = form;
            dialog->updateData(false);
            dialog->updateControls();
            qint32 expected = form;
            if (form == 2 && (given == 0 || (given >= 2 && given <= 5)))
                expected = 1;
            if (given == 3 && expected == 1)
                expected = 0;
            if (given == 2 && expected == 0)
                expected = 1;
            EXPECT_EQ(dialog->m_nGiven, given);
            EXPECT_EQ(dialog->m_nWriteForm, expected) << given << " " << form;
            const MLinearEquationsFields allowed = allowedLinearEquationsPair(*dialog);
            EXPECT_EQ(allowed.m_nWriteForm, expected) << "the question maker reads the pair alike";
            QRadioButton* const forms[] = { ui.IDC_STANDARDFORM, ui.IDC_SLOPEINTERCEPT, ui.IDC_POINTSLOPEFORM };
            EXPECT_TRUE(forms[expected]->isChecked()) << "a changed form shows at once";
            EXPECT_EQ(ui.IDC_STANDARD->isEnabled(), expected == 1);
            EXPECT_EQ(ui.IDC_SIFORM->isEnabled(), expected == 0);
            EXPECT_EQ(ui.IDC_GRAPH->isEnabled(), expected != 2);
            EXPECT_TRUE(ui.IDC_POINTPERP->isEnabled());
        }
    }
    dialog->m_nQuestionType = 1;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->m_nGiven, 1);
    EXPECT_EQ(dialog->m_nWriteForm, 1);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->m_nGiven, 6);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->m_nGiven, 9);
    EXPECT_EQ(dialog->m_nWriteForm, 0);
    EXPECT_EQ(dialog->m_nQuestionType, 1);
}

// --- texts and record ---------------------------------------------------------------------------

TEST(LinearEquationsGenerator, TextsRunTheFormAndTheKindTogether)
{
    SetPtr<G> set = newLinearSet<G>();
    EXPECT_EQ(set->getDirections(), "Write the slope-intercept form of the equation of each line.");
    EXPECT_EQ(set->getDescription(), "Writing Slope-Intercept Form Given a Graph");
    std::unique_ptr<MExpQuestion> q = make(*set);
    EXPECT_EQ(q->getInstructionText(), "Write the slope-intercept form equation of: ");
    EXPECT_TRUE(q->getShowInstruction());
    EXPECT_EQ(q->getSignature()[0], 140);

    set->options()->m_nGiven = 7;
    set->options()->m_nWriteForm = 2;
    q = make(*set);
    EXPECT_EQ(q->getInstructionText(), "Write the point-slope form of the equation of the line through: ");
    // Making a question leaves the set's texts alone; they follow the
    // options once the dialog's are confirmed.
    EXPECT_EQ(set->getDirections(), "Write the slope-intercept form of the equation of each line.");
    set->dialogToSettings();
    EXPECT_EQ(set->getDirections(), "Write the point-slope form of the equation of the line through the given points.");
    EXPECT_EQ(set->getDescription(), "Writing Point-Slope Form Given Two Points");
    EXPECT_EQ(q->getSignature()[1], 7);
}

TEST(LinearEquationsGenerator, IsMadeByClassNameAndStoresItsThreeFields)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MLinearEquationsGenerator");
    ASSERT_NE(record, nullptr);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "Writing Linear Equations");
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nGiven = 8;
        g.m_nWriteForm = 2;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        for (qint32 v : { 1, 1, 8, 2 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

// --- the kinds' own rules ---------------------------------------------------------------------------

TEST(LinearEquationsGenerator, KindsShowTheirSpecialLinesAsTheySay)
{
    struct Case
    {
        qint32 given;
        qint32 form;
    };
    int undefinedSlopes = 0;
    int perpToXZero = 0;
    int parallelToXZero = 0;
    // Vertical lines are asked for in standard form only.
    for (const Case& c : { Case{ 1, 0 }, Case{ 6, 0 }, Case{ 8, 0 }, Case{ 9, 1 } }) {
        SetPtr<G> set = newLinearSet<G>([&c](G& g) {
            g.m_nGiven = c.given;
            g.m_nWriteForm = c.form;
        });
        threadSrand(17 + unsigned(c.given));
        for (int i = 0; i < 400; ++i) {
            const std::unique_ptr<MExpQuestion> q = make(*set);
            const auto& s = q->getSignature();
            const bool vertical = s[3] == 0;
            const bool horizontal = s[2] == 0;
            if (c.given == 1) {
                EXPECT_FALSE(vertical) << "never a vertical line";
                EXPECT_EQ(textAt(*q, 2), ",   y-intercept = ");
            } else if (c.given == 6 && vertical) {
                EXPECT_EQ(textAt(*q, 3), "undefined");
                ++undefinedSlopes;
            } else if (c.given == 8 && vertical) {
                EXPECT_EQ(textAt(*q, 3), "x = 0");
                ++parallelToXZero;
            } else if (c.given == 9 && horizontal) {
                EXPECT_EQ(textAt(*q, 3), "x = 0");
                ++perpToXZero;
            }
        }
    }
    EXPECT_GT(undefinedSlopes, 5);
    EXPECT_GT(parallelToXZero, 5);
    EXPECT_GT(perpToXZero, 5);
}

TEST(LinearEquationsGenerator, SlopeFormsAreNeverAskedOfAVerticalLine)
{
    // A graph of x = -2 asked for in slope-intercept form once answered "x = -2".
    const int kinds[] = { 0, 2, 4, 5, 6, 7, 8, 9 };
    for (int form : { 1, 2 }) {
        for (int kind : kinds) {
            SCOPED_TRACE(kind * 10 + form);
            SetPtr<G> set = newLinearSet<G>([&](G& g) {
                g.m_nGiven = kind;
                g.m_nWriteForm = form;
            });
            threadSrand(41 + unsigned(kind));
            for (int i = 0; i < 150; ++i) {
                const std::unique_ptr<MExpQuestion> q = make(*set);
                ASSERT_FALSE(q->isRejected());
                if (q->getSignature()[1] != kind)
                    continue; // the dialog's rules moved the pair
                const QString answer = q->getChoiceText(q->getCorrectIndex()).toQString();
                EXPECT_NE(q->getSignature()[3], 0) << answer.toStdString();
                EXPECT_FALSE(answer.startsWith(QLatin1String("x ="))) << answer.toStdString();
                EXPECT_FALSE(answer.startsWith(QLatin1String("0 ="))) << answer.toStdString();
            }
        }
    }
}

TEST(LinearEquationsGenerator, PointSlopeAnswerGoesThroughThePointShownFirst)
{
    SetPtr<G> set = newLinearSet<G>([](G& g) {
        g.m_nGiven = 7;
        g.m_nWriteForm = 2;
    });
    threadSrand(23);
    for (int i = 0; i < 200; ++i) {
        const std::unique_ptr<MExpQuestion> q = make(*set);
        const MMathList& answer = q->choiceAt(q->getCorrectIndex());
        const auto* e = static_cast<const MEquation*>(answer.at(0)->getObject());
        const auto* s = static_cast<const MOrderedPair*>(q->bodyList().at(1)->getObject());
        double x = 0, y = 0;
        s->first().evaluate(&x);
        s->second().evaluate(&y);
        // y - y0 = m (x - x0), or 0 = x - x0: both sides vanish at S.
        MExpression left = e->left();
        MExpression right = e->right();
        for (MExpression* side : { &left, &right }) {
            side->substituteVariable('x', MExpression(x), 0);
            side->substituteVariable('y', MExpression(y), 0);
            double v = 1;
            EXPECT_TRUE(side->evaluate(&v));
            EXPECT_NEAR(v, 0, 1e-9) << answer.at(0)->toText().constData();
        }
    }
}

TEST(LinearEquationsGenerator, TheAnswerKeepsAWrongChoiceOfItsPrintedForm)
{
    // y = (2/3)x + 4 once stood alone among whole slopes, and y = -1 among
    // fraction slopes, in about one question of sixteen.
    for (const MTopicOptions& options : linearEquationsCases()) {
        QString example;
        EXPECT_LE(kitGiveaways(linearEquationsTopic(), options, 11, 100, &example), 1)
            << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(LinearEquationsGenerator, AStandardFormAnswerIsNotAloneInItsNumberedTerms)
{
    // Hard wrote a coefficient on both x and y in the answer alone (standard
    // form, "perpendicular to"): 3x + 2y = 6 beside x - 2y = 7.
    QString example;
    EXPECT_EQ(kitAnswersAloneInLook(linearEquationsTopic(), topicPreset(MTopicPreset::kHard), 5, 300,
                                    choiceforms::printedLookName(choiceforms::kLookNumberedTerms), &example),
              0)
        << example.toStdString();
}

TEST(LinearEquationsGenerator, AHorizontalOrVerticalAnswerIsNotTheOnlySuchLine)
{
    // For "through (3, 2), slope = 0" the answer y = 2 was the only choice
    // without an x term (Medium 2.4 %): its wrong choices were variants
    // that each kept one. Now they are the lines a student confuses with
    // it (x = 3, y = 3, x = 2), so that another choice shown is such a line
    // and the answer stands alone in no letter.
    for (const MTopicOptions& options : topicPresets()) {
        int axisAnswers = 0;
        int alone = 0;
        QString example;
        forEachTopicQuestion(linearEquationsTopic(), options, 5, 500, [&](const MExpQuestion& q) {
            const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
            if (answer.contains(QLatin1Char('x')) && answer.contains(QLatin1Char('y')))
                return;
            ++axisAnswers;
            int axisLines = 0;
            for (int i = 0; i < shownChoiceCount(q); ++i) {
                const QString choice = q.getChoiceText(i).toQString();
                axisLines += choice.contains(QLatin1Char('x')) != choice.contains(QLatin1Char('y')) ? 1 : 0;
            }
            EXPECT_GE(axisLines, 2) << describeChoices(q).toStdString();
            if (answerAloneInLooks(q).contains(QStringLiteral("each letter"))) {
                ++alone;
                example = describeChoices(q);
            }
        }, true);
        EXPECT_GT(axisAnswers, 0) << options.name.toStdString();
        EXPECT_EQ(alone, 0) << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(LinearEquationsGenerator, NoChoiceStandsApartByItsSignsOrItsNumbers)
{
    // y = -2/5 x + 1 was the one equation adding its constant among sign
    // slipped variants (Defaults 10.4 %), 5x - 6y = -10 the one with a
    // negative constant (Hard 11.0 %), and y = -3/2 x + 1/2 printed four
    // numbers beside a graph, whose answers cross the y-axis at a whole
    // number and never do (Defaults 16.3 %, wrong choices alone).
    expectNoCuesInLooks(linearEquationsTopic(), linearEquationsCases(),
                        { QStringLiteral("a leading sign"), QStringLiteral("a minus between terms"),
                          QStringLiteral("a plus between terms"), QStringLiteral("the count of numbers"),
                          QStringLiteral("parentheses"), QStringLiteral("the count of terms") },
                        7, 400);
}

}  // namespace mlinearequations_test
