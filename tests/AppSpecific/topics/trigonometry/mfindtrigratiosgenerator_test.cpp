// "Finding sine, cosine, tangent": the topic kit on every preset and option
// case, the registration, the stored form, named answers, the triangles'
// simple orientation, and the options dialog's rules.

#include "trigonometrytopics.h"
#include "choicelooks.h"
#include "topicclasssets.h"

#include "catalogue/malgebra1catalogue.h"

#include "topics/trigonometry/mfindtrigratiosgenerator.h"
#include "topics/trigonometry/mfindtrigratiosoptions.h"

#include "ui_mfindtrigratiosoptions.h"

#include "foundation/carchive.h"
#include "geometry/mtriangle.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cmath>

namespace mfindtrigratiosgenerator_test {

namespace {

using G = MFindTrigRatiosGenerator;

// The keyed choice as shown to the student, such as "0.8000" or "4 / 5".
QString answerText(const MExpQuestion& q)
{
    return q.getChoiceText(q.getCorrectIndex()).toQString();
}

// n questions made straight from the set on the seed.
template <typename Visit>
void forQuestions(G& set, int n, unsigned seed, Visit visit)
{
    // Seeding right before the loop makes the run depend on the seed and the set's options, not on
    // tests that ran earlier.
    threadSrand(seed);
    for (int i = 0; i < n; ++i) {
        // The question dies at the end of each turn, so visitors keep copies of texts and numbers,
        // not pointers into it.
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.makeQuestion()));
        visit(*q);
    }
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(FindTrigRatiosKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = trigRatiosTopic();
    for (const MTopicOptions& options : trigRatiosCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(FindTrigRatiosKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = trigRatiosTopic();
    for (const MTopicOptions& options : trigRatiosCases())
        expectOptionsRoundTrip(topic, options);
}

// Unlike the side-finding topic, this one does pull a stored value into range: a complexity that
// is too large loads as 1.
TEST(FindTrigRatiosKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(trigRatiosTopic());
}

TEST(FindTrigRatiosKit, FillsSetsOnWorkerThreads)
{
    const MTopicKitTopic topic = trigRatiosTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(FindTrigRatiosKit, TangentsOfAnglesRunOutAtNinety)
{
    // Complexity 0 asks about a bare angle. With the tangent alone, the whole degrees 0 to 89 give
    // 90 different questions, so a set of 100 cannot be filled and the generator has to report
    // that.
    expectExhaustionReported(trigRatiosTopic(), topicCase<G>("tangents of angles", [](G& g) {
                                 g.m_nComplexity = 0;
                                 g.m_nAccuracy = 1;
                                 g.m_nUseSine = g.m_nUseCosine = 0;
                             }),
                             100);
}

// --- the generator --------------------------------------------------------------------------

TEST(FindTrigRatiosGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    // Registration comes first, because the lookup below goes by class name.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MFindTrigRatiosGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->schema(), 1);
    // made keeps ownership, while set views the same object as its real type. The cast also proves
    // that the name leads to the right class.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    // The default options' directions; the title names the topic until a question is made.
    EXPECT_EQ(set->getDirections(), "Find the value of each trigonometric ratio.");
    EXPECT_EQ(set->getDescription(), "Finding Sine, Cosine, and Tangent");
    ASSERT_NE(set->options(), nullptr);
    // The dialog points back to the generator that made it, and must do so from the start.
    EXPECT_EQ(set->options()->m_pGenerator, set);
    EXPECT_EQ(set->options()->windowTitle(), "Finding Sine, Cosine, and Tangent");
    // This order is the test's own and must match defaults below; in the stored form complexity
    // comes sixth, not third.
    const qint32 inSet[] = { set->m_nQuestionType, set->m_nAccuracy,   set->m_nComplexity,       set->m_nUseSine,
                             set->m_nUseCosine,    set->m_nUseTangent, set->m_nSimpleOrientation };
    // A new set asks for exact ratios from a triangle, with all three functions on and the
    // orientation free.
    const qint32 defaults[] = { 0, 0, 1, 1, 1, 1, 0 };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(inSet[i], defaults[i]) << i;
}

TEST(FindTrigRatiosGenerator, ItsCatalogueRowOffersTheTopicUnderBeginningTrigonometry)
{
    // Stands in for the catalogue's view: it gathers the class name of each row with the wanted
    // title. Plain and indented rows go to the same place, so the row's level does not matter.
    struct Rows : MTopicRowFactory
    {
        void addPlainRow(const QString& title, const CString& className) override { add(title, className); }
        void addIndentedRow(const QString& title, const CString& className) override { add(title, className); }
        void add(const QString& title, const CString& className)
        {
            if (title == QLatin1String("Finding sine, cosine, tangent"))
                classNames << className;
        }
        QList<CString> classNames;
    } rows;
    MAlgebra1Catalogue().buildChapterCatalogue(rows);
    // Comparing the whole list catches a missing row, a second row with this title and a wrong
    // class name alike.
    EXPECT_EQ(rows.classNames, QList<CString>({ CString("MFindTrigRatiosGenerator") }));
}

TEST(FindTrigRatiosGenerator, StoresVersionOneAndTheSevenFieldsInFileOrder)
{
    // The expected bytes start with the version, 1, followed by the seven fields. Accuracy and
    // complexity get different values, as do neighbouring ratios, so exchanging them in the file
    // would show.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nQuestionType = 1;
        g.m_nAccuracy = 1;
        g.m_nComplexity = 0;
        g.m_nUseSine = 0;
        g.m_nUseCosine = 1;
        g.m_nUseTangent = 0;
        g.m_nSimpleOrientation = 1;
    });
    // Type, accuracy, sine, cosine, tangent, complexity, simple.
    const QByteArray expected = storedInts({ 1, 1, 1, 0, 1, 0, 0, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(FindTrigRatiosGenerator, AComplexityBeyondItsButtonsLoadsAsTheLastAndSignsWithoutOverflow)
{
    // 10 times the stored complexity would not fit in 32 bits.
    SetPtr<G> written = newTopicSet<G>([](G& g) {
        g.m_nAccuracy = 1;
        // Times 10 this is 2147483650, three more than the largest signed 32-bit number.
        g.m_nComplexity = 214748365;
    });
    // The value is corrected while loading, so the questions below come from the loaded copy; the
    // written set still holds the huge number.
    SetPtr<G> loaded(dynamic_cast<G*>(loadObject(storeObject(written.get()), written->getRuntimeClass())));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nComplexity, 1);
    EXPECT_EQ(loaded->m_nAccuracy, 1);
    // Accuracy and complexity are both 1 after loading, which makes the code 11.
    forQuestions(*loaded, 5, 3, [](const MExpQuestion& q) { EXPECT_EQ(q.getSignature()[1], 1 + 10 * 1); });
}

TEST(FindTrigRatiosGenerator, NamedAnglesHaveTheirRoundedRatios)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nComplexity = 0; });
    QMap<QString, QString> answers;
    // The question's text is the key, so a repeated question just writes its answer again. An
    // angle that never came up would give an empty text below and fail the comparison.
    forQuestions(*set, 3000, 3, [&](const MExpQuestion& q) { answers[q.bodyList().at(0)->toText().toQString()] = answerText(q); });
    // The tangent of 89 degrees is about 57.28996, which rounds to 57.2900 and keeps its two
    // zeros.
    EXPECT_EQ(answers.value(QStringLiteral("tan 89\u00b0")), "57.2900");
    EXPECT_EQ(answers.value(QStringLiteral("sin 0\u00b0")), "0.0000");
    // In floating point the cosine of 90 degrees comes out as a tiny number rather than 0; it must
    // still print as a plain zero without a minus sign.
    EXPECT_EQ(answers.value(QStringLiteral("cos 90\u00b0")), "0.0000");
    EXPECT_EQ(answers.value(QStringLiteral("sin 37\u00b0")), "0.6018");
    // The tangent has no value at 90 degrees, so that question must not be made, while sine and
    // cosine do go up to 90.
    EXPECT_FALSE(answers.contains(QStringLiteral("tan 90\u00b0")));
}

TEST(FindTrigRatiosGenerator, AThreeFourFiveTriangleGivesFourFifthsExactOrRounded)
{
    for (const int accuracy : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nAccuracy = accuracy;
            // Sine alone is left, so a matching triangle has one possible answer.
            g.m_nUseCosine = g.m_nUseTangent = 0;
        });
        int found = 0;
        forQuestions(*set, 3000, 11, [&](const MExpQuestion& q) {
            const MQuestionSignature& s = q.getSignature();
            // The signature holds the adjacent leg, the opposite leg and the hypotenuse in this
            // order, hence sin = 4/5. The mirrored triangle 4, 3, 5 has the answer 3/5 and is
            // skipped.
            if (s[3] != 3 || s[4] != 4 || s[5] != 5)
                return;
            ++found;
            EXPECT_EQ(answerText(q), accuracy ? "0.8000" : "4 / 5");
            // An exact ratio has to be an expression object and a rounded one plain text, even
            // where the texts alone would look right.
            const MMathObject* answer = q.choiceAt(q.getCorrectIndex()).at(0);
            EXPECT_EQ(answer->type(), accuracy ? kMathObjectText : kMathObjectExpression);
        });
        // Guards against passing with no 3, 4, 5 triangle among the 3000 questions.
        EXPECT_GT(found, 0) << accuracy;
    }
}

TEST(FindTrigRatiosGenerator, SimpleOrientationPutsTheAskedAngleBottomLeft)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nSimpleOrientation = 1; });
    forQuestions(*set, 200, 4, [&](const MExpQuestion& q) {
        const MTriangle* t = bodyTriangle(q);
        // This leaves the visitor for the current question; the loop goes on with the next one.
        ASSERT_NE(t, nullptr);
        // The asked angle is at vertex 1 here, so side 1 is the adjacent leg and side 2 the
        // opposite one, the other way round from the side-finding topic with its angle at vertex
        // 3.
        const double adj = sideLabel(*t, 1).toDouble();
        const double opp = sideLabel(*t, 2).toDouble();
        // The hypotenuse follows from the legs, as 3 and 4 give 5. An empty text means that the
        // drawing fits, in the simple orientation.
        EXPECT_EQ(triangleGeometryProblem(*t, std::hypot(adj, opp), adj, opp, 1, true).toStdString(), "");
    });
}

TEST(FindTrigRatiosGenerator, TextsFollowTheKindOfQuestion)
{
    struct Case
    {
        int complexity, accuracy;
        const char* directions;
        const char* title;
    };
    // An angle with an exact answer has no row: the dialog turns that pair into a rounded one.
    const Case cases[] = {
        { 0, 1, "Find the value of each trigonometric ratio to the nearest ten-thousandth.", "Finding Trig. Ratios of Angles" },
        { 1, 0, "Find the value of each trigonometric ratio.", "Finding Trig. Ratios Given Diagrams" },
        { 1, 1, "Find the value of each trigonometric ratio to the nearest ten-thousandth.", "Finding Trig. Ratios Given Diagrams" },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nComplexity = c.complexity;
            g.m_nAccuracy = c.accuracy;
        });
        // The set takes the texts with the question it accepts.
        ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
        EXPECT_EQ(set->getDirections(), c.directions);
        EXPECT_EQ(set->getDescription(), c.title);
    }
}

// --- the options dialog ---------------------------------------------------------------------

TEST(FindTrigRatiosOptions, AnAngleMeasureForcesRoundingAndGreysOutAccuracyAndOrientation)
{
    SetPtr<G> set = newTopicSet<G>();
    MFindTrigRatiosOptions& d = *set->options();
    Ui::MFindTrigRatiosOptions& ui = *d.form();
    // Brings the widgets in line with the dialog's fields, so that the checks start from the
    // default, no rounding.
    d.updateData(false);
    EXPECT_TRUE(ui.IDC_NOROUND->isChecked());
    ui.IDC_ANGLE->setChecked(true);
    // The rule runs inside optionsChanged, so it has to be called before the widgets and the
    // fields are read.
    d.optionsChanged();
    EXPECT_TRUE(ui.IDC_ROUND->isChecked());
    EXPECT_EQ(d.m_nAccuracy, 1);
    EXPECT_EQ(d.m_nComplexity, 0);
    EXPECT_FALSE(ui.IDC_NOROUND->isEnabled());
    EXPECT_FALSE(ui.IDC_ROUND->isEnabled());
    EXPECT_FALSE(ui.IDC_SIMPLE->isEnabled());
    // Going back to a triangle must make both settings available again; otherwise a single visit
    // to the angle button would lock them.
    ui.IDC_TRIANGLE->setChecked(true);
    d.optionsChanged();
    EXPECT_TRUE(ui.IDC_NOROUND->isEnabled());
    EXPECT_TRUE(ui.IDC_SIMPLE->isEnabled());
}

TEST(FindTrigRatiosOptions, UncheckingEveryRatioChecksSine)
{
    SetPtr<G> set = newTopicSet<G>();
    MFindTrigRatiosOptions& d = *set->options();
    Ui::MFindTrigRatiosOptions& ui = *d.form();
    d.updateData(false);
    for (QCheckBox* box : { ui.IDC_SINE, ui.IDC_COSINE, ui.IDC_TANGENT })
        box->setChecked(false);
    // Sine comes back in the box and in the field together, and cosine stays off: the dialog
    // restores one ratio, not the earlier choice.
    d.optionsChanged();
    EXPECT_TRUE(ui.IDC_SINE->isChecked());
    EXPECT_EQ(d.m_nUseSine, 1);
    EXPECT_EQ(d.m_nUseCosine, 0);
}

TEST(FindTrigRatiosOptions, PresetsSetTheirValues)
{
    // The type starts at 1, which is not its default, so the last check in the loop shows that no
    // preset touches it.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nQuestionType = 1; });
    MFindTrigRatiosOptions& d = *set->options();
    struct Case
    {
        void (MFindTrigRatiosOptions::*preset)();
        qint32 accuracy, complexity, simple;
    };
    // Easy asks for rounded ratios of angles, Medium for rounded ratios from triangles, and Hard
    // for exact ratios from triangles in free orientation.
    const Case cases[] = { { &MFindTrigRatiosOptions::setEasyOptions, 1, 0, 1 },
                           { &MFindTrigRatiosOptions::setMediumOptions, 1, 1, 1 },
                           { &MFindTrigRatiosOptions::setHardOptions, 0, 1, 0 } };
    for (const Case& c : cases) {
        // All three ratios are cleared before each preset, so a sum of 3 shows that the preset
        // itself turned them on.
        d.m_nUseSine = d.m_nUseCosine = d.m_nUseTangent = 0;
        (d.*c.preset)();
        EXPECT_EQ(d.m_nAccuracy, c.accuracy);
        EXPECT_EQ(d.m_nComplexity, c.complexity);
        EXPECT_EQ(d.m_nSimpleOrientation, c.simple);
        EXPECT_EQ(d.m_nUseSine + d.m_nUseCosine + d.m_nUseTangent, 3);
        EXPECT_EQ(d.m_nQuestionType, 1);
    }
}

TEST(FindTrigRatiosGenerator, TheAnswersTrailingZeroOrItsLackIsShared)
{
    // 0.8290 stood alone with its trailing zero among 0.5592, 1.7883 and
    // 1.4826 (Easy 10 %), and 1.3333 alone without one among 0.8000, 0.6000
    // and 1.2500 (Medium 8.4 %).
    for (const MTopicOptions& options : trigRatiosCases()) {
        const MLookCount found
            = countLook(trigRatiosTopic(), options, kLookTrailingZeros, QStringLiteral("yes"), 17, 400);
        // At most one question in the sample may have an answer that its trailing zero, or the
        // lack of one, sets apart from the other choices.
        EXPECT_LE(found.answerAlone, 1) << options.name.toStdString() << ": " << found.example.toStdString();
    }
}

}  // namespace mfindtrigratiosgenerator_test
