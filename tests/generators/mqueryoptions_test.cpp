// The options dialog base, worked through the fixture topic's form: the
// common controls, a run as the question set starts it, the quantity and
// directions, presets, the samples and what refreshes them.

#include "generatortesting.h"
#include "threadtesting.h"

#include "generators/dataexchange.h"
#include "support/scriptedinteraction.h"
#include "generators/mpreviewwidget.h"
#include "generators/mquestionwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

namespace mqueryoptions_test {

namespace {

// Tests compare this with the edit's whole style sheet, so the dialog must set exactly this text,
// down to the spacing.
const char kTint[] = "QLineEdit{background:#fffae0;}";

// Each test gets its own set, and the dialog under test is the one that set hands out. The members
// are public because the cases in EachOptionControlRefreshesOnce reach them through a plain
// OptionsDialogTest reference, which protected access would not allow from a derived test class.
class OptionsDialogTest : public ::testing::Test
{
public:
    // Runs before the fixture's members are destroyed, so the dialog is already hidden when the
    // set goes.
    void TearDown() override { dialog().hide(); }

    MFixtureSumOptions& dialog() { return *set->options(); }

    // Finds a control by its object name. The expectation names a missing control before null
    // reaches the caller, since callers mostly dereference the result at once. ASSERT_NE cannot
    // stand here because the function returns a value.
    template <typename T>
    T* control(const char* name)
    {
        T* found = dialog().findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // What the set does before it runs the dialog, then the show.
    void open(int quantity, int showAddContinue = 0, const char* caption = "Add && Continue")
    {
        // The fields go in before show() because showing the dialog loads them into the controls.
        // A quantity of 0 appears as an empty edit, 12 as "12".
        dialog().m_nNumQuestions = quantity;
        dialog().m_bShowAddContinue = showAddContinue;
        dialog().m_strAddContinueText = caption;
        dialog().show();
    }

    // Refreshes of the samples so far, with one sample per refresh.
    int refreshes() const { return set->madeCount() - m_madeBefore; }
    // Sets the mark that refreshes() subtracts. The set counts questions, not refreshes, so with
    // the default of four samples one refresh adds 4; tests that want one per refresh call
    // setSampleCount(1) first. Without a mark, the count runs from the set's creation.
    void countFromNow() { m_madeBefore = set->madeCount(); }

    SetPtr<MFixtureSumGenerator> set{ newFixtureSet() };

private:
    int m_madeBefore = 0;
};

// Records, at each exchange, whether the dialog says it is loading its
// controls; the first load also asks for an options change, as a control
// that changes while it is loaded would.
class LoadingProbe : public MFixtureSumOptions
{
public:
    LoadingProbe() : MFixtureSumOptions(nullptr) {}
    void dataExchange(MExchangeContext& context) override
    {
        // Recorded before anything else, so that an exchange nested in this one would add its own
        // entry after it.
        loading.append(loadingControls());
        // The list already holds this exchange's entry, so a size of 1 means the first one. The
        // limit also keeps a nested exchange from asking for another change and recursing.
        if (!context.save && loading.size() == 1)
            MQueryOptions::optionsChanged();
        MFixtureSumOptions::dataExchange(context);
    }
    // One entry for each exchange, in order: true while loading, false for a store.
    QList<bool> loading;
};

} // namespace

TEST(OptionsDialogLoadingTest, AChangeWhileTheControlsLoadStoresNothing)
{
    LoadingProbe probe;
    // A store started by the change would pass through the same override and leave a second entry,
    // so a list of exactly one true shows that the request was dropped.
    probe.updateData(false);
    EXPECT_EQ(probe.loading, QList<bool>({ true })) << "no store ran inside the load";
    EXPECT_FALSE(probe.loadingControls());
    probe.updateData(true);
    EXPECT_EQ(probe.loading, QList<bool>({ true, false }));
}

TEST_F(OptionsDialogTest, CommonControlsAreSetUp)
{
    struct Text
    {
        const char* name;
        const char* text;
    };
    // The doubled ampersand is Qt's way to show a single one; text() returns it still doubled.
    const Text buttons[] = { { "ok", "OK" },
                             { "addContinue", "Add && Continue" },
                             { "cancel", "Cancel" },
                             { "easy", "Easy" },
                             { "medium", "Medium" },
                             { "hard", "Hard" },
                             { "freeResponse", "Free response" },
                             { "multipleChoice", "Multiple choice" } };
    for (const Text& t : buttons)
        EXPECT_EQ(control<QAbstractButton>(t.name)->text(), QLatin1String(t.text)) << t.name;
    EXPECT_EQ(control<QLabel>("numQuestionsLabel")->text(), QStringLiteral("Number of questions:"));
    EXPECT_EQ(control<QGroupBox>("presetsGroup")->title(), QStringLiteral("Preset choices"));
    EXPECT_EQ(control<QGroupBox>("typeGroup")->title(), QStringLiteral("Question type"));
    EXPECT_EQ(control<QLabel>("moreExamples")->text(), QStringLiteral("<a href=\"More\">More samples</a>"));
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowContextHelpButtonHint);

    // The quantity edit: six x's wide, fixed, and 0 to 99.
    QLineEdit* quantity = control<QLineEdit>("quantity");
    // Measured with the edit's own font, so the expected width holds whatever font the platform
    // supplies.
    const int width = QFontMetrics(quantity->font()).horizontalAdvance(QStringLiteral("xxxxxx"));
    EXPECT_EQ(quantity->minimumSize(), quantity->maximumSize());
    EXPECT_EQ(quantity->minimumWidth(), width);
    const auto* validator = qobject_cast<const QIntValidator*>(quantity->validator());
    ASSERT_NE(validator, nullptr);
    // The validator lets 0 be typed although it is no usable count; the disabled OK button is what
    // keeps it from being accepted.
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 99);
    EXPECT_EQ(validator->parent(), &dialog());

    // The size-of-numbers label keeps room for "(±100)" and its own text.
    QLabel* range = control<QLabel>("rangeLabel");
    EXPECT_EQ(range->text(), QStringLiteral("(1 to 20)"));
    // The literal is split because a hex escape takes as many hex digits as follow it: unsplit,
    // the digits of 100 would become part of the escape.
    QLabel widest(QString::fromUtf8("(\xc2\xb1" "100)"));
    widest.setFont(range->font());
    EXPECT_EQ(range->minimumSize(), widest.sizeHint());

    // Four question views in the preview area.
    auto* area = control<QScrollArea>("preview");
    EXPECT_TRUE(area->widgetResizable());
    auto* preview = qobject_cast<MPreviewWidget*>(area->widget());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview, dialog().preview());
    EXPECT_EQ(preview->questionWidgets().size(), 4);
    EXPECT_EQ(control<QSlider>("IDC_MAXADDEND")->pageStep(), 2);
    EXPECT_EQ(dialog().sampleCount(), 4);
}

TEST_F(OptionsDialogTest, QuantityEnablesOkAndAddContinue)
{
    // Asks for the Add && Continue button as well, so that both buttons can be followed through
    // the same keys.
    open(0, 1);
    QLineEdit* quantity = control<QLineEdit>("quantity");
    QPushButton* ok = control<QPushButton>("ok");
    QPushButton* addContinue = control<QPushButton>("addContinue");
    EXPECT_TRUE(quantity->text().isEmpty()) << "a new set starts with an empty quantity";
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(addContinue->isEnabled());
    // Asks the dialog rather than the application, so the check does not depend on the window
    // being active.
    EXPECT_EQ(dialog().focusWidget(), quantity);

    // The buttons follow the number and not the mere presence of text: "0" leaves them disabled,
    // and the next key makes "01", which counts as 1 and enables them.
    QTest::keyClicks(quantity, QStringLiteral("0"));
    EXPECT_EQ(quantity->text(), QStringLiteral("0"));
    EXPECT_FALSE(ok->isEnabled()) << "0 questions";
    EXPECT_FALSE(addContinue->isEnabled());
    QTest::keyClicks(quantity, QStringLiteral("1"));
    EXPECT_EQ(quantity->text(), QStringLiteral("01"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(addContinue->isEnabled());

    // The limit is the edit's tip, and a refused key shows it at once.
    const QString limit = QStringLiteral("Type a number of questions from 1 to 99.");
    EXPECT_EQ(quantity->toolTip(), limit);
    // Clears away any earlier tip, so that one seen below can only come from the keys typed here.
    // The 1 and the 0 give 10, which is allowed; another 0 would give 100, above 99, and is the
    // first key refused.
    QToolTip::hideText();
    quantity->clear();
    QTest::keyClicks(quantity, QStringLiteral("10"));
    EXPECT_FALSE(QToolTip::isVisible()) << "nothing refused yet";
    QTest::keyClicks(quantity, QStringLiteral("0"));
    EXPECT_EQ(quantity->text(), QStringLiteral("10")) << "the validator refuses numbers above 99";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), limit);
    QToolTip::hideText();
    quantity->clear();
    // The minus is refused and raises the tip, then the 3 is accepted; the tip is read only after
    // both keys.
    QTest::keyClicks(quantity, QStringLiteral("-3"));
    EXPECT_EQ(quantity->text(), QStringLiteral("3"));
    EXPECT_EQ(QToolTip::text(), limit) << "a sign is refused with the same hint";
    QToolTip::hideText();
}

TEST_F(OptionsDialogTest, AnExistingSetShowsItsCountSelected)
{
    open(12);
    QLineEdit* quantity = control<QLineEdit>("quantity");
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));
    // With the whole count selected, the first digit typed replaces it instead of being added to
    // it.
    EXPECT_EQ(quantity->selectedText(), QStringLiteral("12"));
    EXPECT_TRUE(control<QPushButton>("ok")->isEnabled());
}

TEST_F(OptionsDialogTest, AddAndContinueShownOnlyOnRequest)
{
    QPushButton* addContinue = control<QPushButton>("addContinue");
    open(3, 0);
    EXPECT_FALSE(addContinue->isVisible());
    // Showing a visible dialog does nothing, so it must be hidden first for the second open() to
    // take up the new fields.
    dialog().hide();
    open(3, 1, "Edit && Continue");
    EXPECT_TRUE(addContinue->isVisible());
    EXPECT_EQ(addContinue->text(), QStringLiteral("Edit && Continue"));
}

TEST_F(OptionsDialogTest, AddAndContinueReturns909WithTheFieldsStored)
{
    MScriptedInteraction script;
    script.onDialog([this](QDialog& shown) {
        // The handler shows the dialog itself, and does so first: the load that comes with the
        // show would overwrite anything set in the controls before it.
        shown.show();
        QTest::keyClicks(control<QLineEdit>("quantity"), QStringLiteral("3"));
        control<QSlider>("IDC_MAXADDEND")->setValue(7);
        control<QCheckBox>("IDC_SHOWWORK")->setChecked(true);
        control<QRadioButton>("freeResponse")->click();
        QTest::mouseClick(control<QPushButton>("addContinue"), Qt::LeftButton);
    });
    // The new questions are made under the progress dialog.
    expectProgressDialog(script);
    EXPECT_EQ(set->edit(0, 1, 0, QStringLiteral("Add && Continue")), MQueryOptions::kAddAndContinue);
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_EQ(dialog().m_nNumQuestions, 3);
    EXPECT_EQ(dialog().m_nMaxAddend, 7);
    EXPECT_EQ(dialog().m_bShowWork, 1);
    EXPECT_EQ(dialog().m_bMultipleChoice, 0);
    // The set took the stored options and made its questions from them.
    EXPECT_EQ(set->m_nMaxAddend, 7);
    EXPECT_EQ(set->m_bMultipleChoice, 0);
    // Asserted rather than expected, because the loop below indexes the questions by this count.
    ASSERT_EQ(set->getQuestionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // Looks at the questions themselves: had they been made before the set took the new
        // options, the old maximum of 20 could let values above 7 through.
        EXPECT_LE(set->getQuestionAt(i)->getSignature()[1], 7);
        EXPECT_EQ(set->getQuestionAt(i)->getQuestionType(), kQuestionFreeResponse);
    }
}

TEST_F(OptionsDialogTest, OkStoresAndCancelDoesNot)
{
    struct Case
    {
        const char* button;
        int result;
        int storedMaxAddend;
    };
    const Case cases[] = { { "ok", QDialog::Accepted, 33 }, { "cancel", QDialog::Rejected, 20 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both the set and the dialog go back to 20 for each case, since the OK case leaves 33
        // behind and the cancel case could then not show that 20 was kept.
        set->m_nMaxAddend = 20;
        set->settingsToDialog();
        dialog().m_nMaxAddend = 20;
        open(2);
        control<QSlider>("IDC_MAXADDEND")->setValue(33);
        QTest::mouseClick(control<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(dialog().result(), c.result);
        EXPECT_FALSE(dialog().isVisible());
        // The slider stood at 33 in both cases. OK carries it into the field, while cancel leaves
        // the field at 20.
        EXPECT_EQ(dialog().m_nMaxAddend, c.storedMaxAddend);
    }
}

TEST_F(OptionsDialogTest, CustomDirectionsAreTinted)
{
    open(2);
    QLineEdit* directions = control<QLineEdit>("directions");
    EXPECT_EQ(directions->text(), QStringLiteral("Find each sum."));
    EXPECT_EQ(directions->cursorPosition(), 0);
    EXPECT_TRUE(directions->styleSheet().isEmpty());

    // The change alone updates the tint and both custom fields; no button is pressed. Setting the
    // original text again below clears all three, so custom means different from the set's own
    // directions, not merely edited.
    directions->setText(QStringLiteral("Add the numbers."));
    EXPECT_EQ(directions->styleSheet(), QLatin1String(kTint));
    EXPECT_EQ(dialog().m_bUseCustomDirections, 1);
    EXPECT_EQ(dialog().m_strCustomDirections, "Add the numbers.");

    directions->setText(QStringLiteral("Find each sum."));
    EXPECT_TRUE(directions->styleSheet().isEmpty()) << "the set's own directions are not custom";
    EXPECT_EQ(dialog().m_bUseCustomDirections, 0);
    EXPECT_TRUE(dialog().m_strCustomDirections.isEmpty());

    // Custom directions typed in one run show again, tinted, in the next.
    MScriptedInteraction script;
    // Both handlers are queued before the first run, one for each edit() below. The first selects
    // all the text so that its keys replace the directions instead of adding to them.
    script.onDialog([&](QDialog& shown) {
        shown.show();
        QTest::keyClicks(control<QLineEdit>("quantity"), QStringLiteral("2"));
        directions->selectAll();
        QTest::keyClicks(directions, QStringLiteral("Add."));
        control<QPushButton>("ok")->click();
    });
    QString shownAgain;
    QString tintAgain;
    script.onDialog([&](QDialog& shown) {
        shown.show();
        // Copied while the dialog is up, as the handler ends by rejecting it and the checks come
        // after the run.
        shownAgain = directions->text();
        tintAgain = directions->styleSheet();
        shown.reject();
    });
    // The dialog is still visible from open(2); hidden first, the handler's show() is a real show
    // that loads the fields again.
    dialog().hide();
    EXPECT_EQ(set->edit(0, 0, 0, QStringLiteral("Add && Continue")), QDialog::Accepted);
    EXPECT_EQ(set->getEffectiveDirections(), "Add.");
    EXPECT_TRUE(set->usesCustomDirections());
    set->edit(0, 0, -1, QStringLiteral("Add && Continue"));
    EXPECT_EQ(shownAgain, QStringLiteral("Add."));
    EXPECT_EQ(tintAgain, QLatin1String(kTint));
}

TEST_F(OptionsDialogTest, PresetsChangeOnlyTheirOptions)
{
    open(0);
    QLineEdit* quantity = control<QLineEdit>("quantity");
    QTest::keyClicks(quantity, QStringLiteral("7"));
    // No preset sets this option. For it and the typed 7 to last, a preset must change only its
    // own options and load the rest back as the controls held them.
    control<QCheckBox>("IDC_BOLD")->setChecked(true);
    struct Case
    {
        const char* button;
        int maxAddend;
    };
    // The maximum starts at 20, so this order makes every click a real change: 20 to 100, to 10,
    // and back to 20. With medium first, a button that did nothing would pass.
    const Case cases[] = { { "hard", 100 }, { "easy", 10 }, { "medium", 20 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        countFromNow();
        control<QPushButton>(c.button)->click();
        EXPECT_EQ(dialog().m_nMaxAddend, c.maxAddend);
        EXPECT_EQ(control<QSlider>("IDC_MAXADDEND")->value(), c.maxAddend) << "the preset is loaded";
        EXPECT_EQ(control<QLabel>("rangeLabel")->text(), QStringLiteral("(1 to %1)").arg(c.maxAddend));
        EXPECT_EQ(quantity->text(), QStringLiteral("7")) << "the typed quantity stays";
        EXPECT_EQ(dialog().m_nNumQuestions, 7);
        EXPECT_TRUE(dialog().m_bBold);
        EXPECT_EQ(refreshes(), 4) << "one refresh of four samples";
    }
}

// A new set's empty count stays empty through a preset, so the count typed
// next is the count; a third digit is refused, whatever the two before.
TEST_F(OptionsDialogTest, APresetKeepsAnEmptyCountEmpty)
{
    open(0, 1);
    QLineEdit* quantity = control<QLineEdit>("quantity");
    for (const char* button : { "easy", "medium", "hard" }) {
        SCOPED_TRACE(button);
        // The round before left "10" in the edit.
        quantity->clear();
        control<QPushButton>(button)->click();
        EXPECT_TRUE(quantity->text().isEmpty());
        EXPECT_FALSE(control<QPushButton>("ok")->isEnabled());
        // If the preset had loaded the count as "0", these keys would give "01" with the last 0
        // refused, and not "10".
        QTest::keyClicks(quantity, QStringLiteral("10"));
        EXPECT_EQ(quantity->text(), QStringLiteral("10"));
        EXPECT_TRUE(control<QPushButton>("ok")->isEnabled());
        EXPECT_TRUE(control<QPushButton>("addContinue")->isEnabled());
    }
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // "105" and "999" are cut because their values pass 99, but "010" is only 10 in value, so it
    // is the number of digits that must refuse its last key.
    const Case cases[] = { { "105", "10" }, { "010", "01" }, { "999", "99" } };
    for (const Case& c : cases) {
        quantity->clear();
        QTest::keyClicks(quantity, QString::fromLatin1(c.typed));
        EXPECT_EQ(quantity->text(), QLatin1String(c.shown)) << c.typed;
    }
    // The edit still holds "99" from the last case, and accepting stores it.
    dialog().accept();
    EXPECT_EQ(dialog().m_nNumQuestions, 99);
}

TEST_F(OptionsDialogTest, SamplesShowTheirAnswersInTheViews)
{
    open(2);
    const QList<MQuestionWidget*>& views = dialog().preview()->questionWidgets();
    for (int i = 0; i < 4; ++i) {
        MQuestion* sample = dialog().sample(i);
        ASSERT_NE(sample, nullptr) << i;
        EXPECT_EQ(sample->getNumber(), i + 1);
        EXPECT_TRUE(sample->isAnswerRevealed());
        // The view shows the dialog's own sample object, not a copy.
        EXPECT_EQ(views.at(i)->question(), sample);
        EXPECT_GT(views.at(i)->sizeHint().height(), 0);
    }

    // There are only four views, so a count of 7 leaves the dialog at 4 samples.
    dialog().setSampleCount(7);
    EXPECT_EQ(dialog().sampleCount(), 4);
    dialog().setSampleCount(1);
    // The new count takes effect at a refresh. The slots beyond it are then emptied in the dialog
    // and in the views alike, so that no view keeps showing a sample the dialog has dropped.
    dialog().updateExamples();
    EXPECT_NE(dialog().sample(0), nullptr);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(dialog().sample(i), nullptr) << i;
        EXPECT_EQ(views.at(i)->question(), nullptr) << i;
    }
}

TEST_F(OptionsDialogTest, MoreSamplesRefreshWithoutAStore)
{
    dialog().setSampleCount(1);
    open(2);
    countFromNow();
    QSlider* slider = control<QSlider>("IDC_MAXADDEND");
    // Leaves the control at 5 and the field at 20, so that the last check can tell a refresh that
    // stores the controls from one that does not.
    slider->setValue(5);
    EXPECT_EQ(refreshes(), 0) << "setting a value is no option change";
    // Emitting the label's signal stands in for a click on its link.
    emit control<QLabel>("moreExamples")->linkActivated(QStringLiteral("More"));
    // A new sample was made and shown (the allocator may give it the old
    // one's address, so the address tells nothing).
    EXPECT_EQ(refreshes(), 1);
    EXPECT_NE(dialog().sample(0), nullptr);
    EXPECT_EQ(dialog().m_nMaxAddend, 20) << "the fields are not stored";
}

TEST_F(OptionsDialogTest, EachOptionControlRefreshesOnce)
{
    dialog().setSampleCount(1);
    open(2);
    // Compared with the total and not with a mark, so it also shows that nothing was made while
    // the dialog was being set up.
    EXPECT_EQ(set->madeCount(), 1) << "the show refreshes once; its load starts nothing";
    struct Case
    {
        const char* what;
        std::function<void(OptionsDialogTest&)> act;
    };
    // The cases run in turn on the same dialog without a reset, and the field checks after the
    // loop read their combined result.
    const Case cases[] = {
        { "check box clicked", [](OptionsDialogTest& t) { t.control<QCheckBox>("IDC_SHOWWORK")->click(); } },
        { "radio button clicked", [](OptionsDialogTest& t) { t.control<QRadioButton>("freeResponse")->click(); } },
        { "grouped radio button clicked",
          [](OptionsDialogTest& t) { t.control<QRadioButton>("IDC_ORDER2")->click(); } },
        { "combo entry chosen", [](OptionsDialogTest& t) { t.control<QComboBox>("IDC_LAYOUT")->setCurrentIndex(1); } },
        { "plain text typed",
          [](OptionsDialogTest& t) { QTest::keyClicks(t.control<QPlainTextEdit>("IDC_NOTE"), "x"); } },
        { "slider dragged",
          [](OptionsDialogTest& t) {
              QSlider* slider = t.control<QSlider>("IDC_MAXADDEND");
              // While the slider is held down, the moves to 40 and 41 must not refresh; letting go
              // makes the single refresh, with 41 stored.
              slider->setSliderDown(true);
              slider->setSliderPosition(40);
              slider->setSliderPosition(41);
              slider->setSliderDown(false);
          } },
    };
    for (const Case& c : cases) {
        countFromNow();
        c.act(*this);
        EXPECT_EQ(refreshes(), 1) << c.what;
    }
    EXPECT_EQ(dialog().m_bShowWork, 1);
    EXPECT_EQ(dialog().m_bMultipleChoice, 0);
    EXPECT_EQ(dialog().m_nOrder, 2);
    EXPECT_EQ(dialog().m_nLayout, 1);
    EXPECT_EQ(dialog().m_strNote, "x");
    EXPECT_EQ(dialog().m_nMaxAddend, 41) << "a drag refreshes on release";

    // A step refreshes once, after the slider holds its new value.
    QSlider* slider = control<QSlider>("IDC_MAXADDEND");
    countFromNow();
    // Qt announces a slider step before the value changes, so a refresh made at once would store
    // the old 41. It has to wait for the event loop, which is why the count is still 0 on the next
    // line.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(refreshes(), 0) << "not before the slider moved";
    QCoreApplication::processEvents();
    // A second pass also runs whatever the first one posted, so a late or doubled refresh would
    // show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(dialog().m_nMaxAddend, 42);
    countFromNow();
    // One page step of 2 takes the slider from 42 to 44.
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes(), 1);
    EXPECT_EQ(dialog().m_nMaxAddend, 44) << "page step 2";

    // Spin boxes are no option controls of the base.
    countFromNow();
    control<QSpinBox>("IDC_DISTINCTLIMIT")->setValue(3);
    EXPECT_EQ(refreshes(), 0);
}

TEST_F(OptionsDialogTest, LoadingEmitsNoRefresh)
{
    dialog().setSampleCount(1);
    open(2);
    countFromNow();
    // The values differ from what the controls show, so the load really changes them. The combo
    // box and the text edit signal changes made by code as well as by the user, so only the
    // loading state keeps them from refreshing.
    dialog().m_nLayout = 1;
    dialog().m_strNote = "loaded";
    dialog().m_nOrder = 1;
    dialog().m_bShowWork = 1;
    dialog().m_bMultipleChoice = 0;
    dialog().updateData(false);
    EXPECT_EQ(refreshes(), 0);
    EXPECT_EQ(control<QComboBox>("IDC_LAYOUT")->currentIndex(), 1);
    EXPECT_EQ(control<QPlainTextEdit>("IDC_NOTE")->toPlainText(), QStringLiteral("loaded"));
    EXPECT_TRUE(control<QRadioButton>("IDC_ORDER1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("freeResponse")->isChecked());
}

TEST_F(OptionsDialogTest, PlainTextEditsCanBeDisconnected)
{
    dialog().setSampleCount(1);
    open(2);
    // After this, typing in the note must no longer refresh the samples.
    dialog().disconnectPlainTextEdits();
    countFromNow();
    QTest::keyClicks(control<QPlainTextEdit>("IDC_NOTE"), QStringLiteral("y"));
    EXPECT_EQ(refreshes(), 0);

    // Static because a message handler is a plain function pointer, so its lambda can capture
    // nothing. Cleared because a static list would keep its entries if the test ran again in the
    // same process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    // The form's one plain text edit is already disconnected, so this second call has nothing to
    // undo and warns. The earlier handler returns before the check, so a failure is reported in
    // the usual way.
    dialog().disconnectPlainTextEdits();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList{ QStringLiteral("Failed to disconnect signal for 1 out of 1 plain text edits") });

    dialog().connectPlainTextEdits();
    // Exactly one refresh shows that the edit is connected again, and only once; a doubled
    // connection would count 2.
    QTest::keyClicks(control<QPlainTextEdit>("IDC_NOTE"), QStringLiteral("z"));
    EXPECT_EQ(refreshes(), 1);
}

}  // namespace mqueryoptions_test
