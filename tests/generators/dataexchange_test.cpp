// The options dialogs' data exchange: the dialog base's store on accepting,
// the exchange functions in both directions and which signals a load emits,
// the silent setters, and radio groups found from one button.

#include "generators/dataexchange.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace dataexchange_test {

namespace {

MExchangeContext storing()
{
    MExchangeContext context;
    context.save = true;
    return context;
}

// Relies on save being false in a newly made context, which is the direction from field to
// control.
MExchangeContext loading()
{
    return MExchangeContext();
}

// Counts the passes and notes whether the dialog was still visible then.
class CountingDialog : public MMFCDialog
{
public:
    CountingDialog() : MMFCDialog(nullptr) {}
    void dataExchange(MExchangeContext& context) override
    {
        MMFCDialog::dataExchange(context);
        (context.save ? stores : loads) += 1;
        // Overwritten on every pass, loads included, so it describes the latest pass. It starts
        // out true, which means the check after accepting fails unless a pass has seen the dialog
        // hidden.
        visibleAtStore = isVisible();
    }
    int stores = 0;
    int loads = 0;
    bool visibleAtStore = true;
};

// Radio buttons made in order under one parent; other children between
// them come from the names "label" and "layout".
struct Siblings
{
    explicit Siblings(std::initializer_list<const char*> kinds)
    {
        // Creation order is what matters here, because Qt keeps children in the order they were
        // added. { "a", "label", "b" } gives three children of parent but two entries in radios.
        for (const char* kind : kinds) {
            const QString name = QString::fromLatin1(kind);
            if (name == QLatin1String("label"))
                new QLabel(&parent);
            else if (name == QLatin1String("layout"))
                new QVBoxLayout(&parent);
            else
                radios << new QRadioButton(name, &parent);
        }
    }
    // Owns every widget and layout made in the constructor. radios merely points at the buttons,
    // so its indices skip labels and layouts.
    QWidget parent;
    QList<QRadioButton*> radios;
};

} // namespace

// --- the dialog base ---------------------------------------------------------------------

TEST(DataExchangeTest, DialogBaseHasNoHelpButtonAndPassesOnce)
{
    CountingDialog dialog;
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    dialog.updateData(false);
    dialog.updateData(true);
    EXPECT_EQ(dialog.loads, 1);
    EXPECT_EQ(dialog.stores, 1);
}

TEST(DataExchangeTest, OnlyAcceptingStores)
{
    struct Case
    {
        const char* what;
        std::function<void(QDialog&)> close;
        int stores;
    };
    // Of the codes tried, Accepted alone, which is 1, brings a store. A dialog closed with another
    // code, such as 909, keeps its edits out of the fields even though it was not cancelled.
    const Case cases[] = {
        { "accept", [](QDialog& d) { d.accept(); }, 1 },
        { "done(1)", [](QDialog& d) { d.done(QDialog::Accepted); }, 1 },
        { "reject", [](QDialog& d) { d.reject(); }, 0 },
        { "done(909)", [](QDialog& d) { d.done(909); }, 0 },
    };
    for (const Case& c : cases) {
        CountingDialog dialog;
        dialog.show();
        c.close(dialog);
        EXPECT_EQ(dialog.stores, c.stores) << c.what;
        if (c.stores > 0) {
            EXPECT_FALSE(dialog.visibleAtStore) << c.what << ": the store comes after hiding";
        }
    }
}

// --- exchange functions --------------------------------------------------------------------

TEST(DataExchangeTest, LineEditInt)
{
    struct Case
    {
        const char* text;
        int stored;
    };
    // The whole text has to be a number, so "7x" stores 0 and not 7, and empty text stores 0 too.
    // Leading zeros are read as decimal: "099" gives 99.
    const Case stores[] = { { "", 0 }, { "12", 12 }, { "-5", -5 }, { "abc", 0 }, { "7x", 0 }, { "099", 99 } };
    QLineEdit edit;
    MExchangeContext save = storing();
    for (const Case& c : stores) {
        // A value none of the cases expects, so a stored 0 can be told from a field that was not
        // written.
        int field = 1234;
        edit.setText(QString::fromLatin1(c.text));
        exchangeLineEditInt(save, &edit, &field);
        EXPECT_EQ(field, c.stored) << c.text;
    }

    // Made after the store cases so their setText calls are not counted. The text then goes from
    // "099" to "0", "-5" and "42", a real change each time, which accounts for the three signals.
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    MExchangeContext load = loading();
    for (int value : { 0, -5, 42 }) {
        exchangeLineEditInt(load, &edit, &value);
        EXPECT_EQ(edit.text(), QString::number(value));
    }
    EXPECT_EQ(changed.count(), 3) << "a line edit loads with its signals on";
}

TEST(DataExchangeTest, SliderKeepsItsRange)
{
    QSlider slider;
    slider.setRange(1, 50);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QSignalSpy released(&slider, &QSlider::sliderReleased);
    QSignalSpy action(&slider, &QSlider::actionTriggered);
    MExchangeContext load = loading();
    MExchangeContext save = storing();
    // Pairs of the field loaded and the value expected after clamping to 1..50: 500 stops at 50
    // and -3 at 1. The store then returns the clamped value, so a load followed by a store can
    // change an out-of-range field.
    for (const auto& c : { std::make_pair(30, 30), std::make_pair(500, 50), std::make_pair(-3, 1) }) {
        int field = c.first;
        exchangeSlider(load, &slider, &field);
        EXPECT_EQ(slider.value(), c.second);
        field = 0;
        exchangeSlider(save, &slider, &field);
        EXPECT_EQ(field, c.second);
    }
    // setRange had already moved the slider from 0 to 1 before the spy existed. From there it goes
    // to 30, 50 and back to 1, three changes.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(released.count() + action.count(), 0) << "nothing that refreshes samples";
}

TEST(DataExchangeTest, CheckBoxes)
{
    QCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    QSignalSpy clicked(&box, &QCheckBox::clicked);
    MExchangeContext load = loading();
    MExchangeContext save = storing();

    int intField = 5;
    exchangeCheckInt(load, &box, &intField);
    EXPECT_TRUE(box.isChecked()) << "any nonzero value checks";
    exchangeCheckInt(save, &box, &intField);
    EXPECT_EQ(intField, 1) << "stored back as 1";
    intField = 0;
    exchangeCheckInt(load, &box, &intField);
    EXPECT_FALSE(box.isChecked());
    intField = 7;
    exchangeCheckInt(save, &box, &intField);
    EXPECT_EQ(intField, 0);

    bool boolField = true;
    exchangeCheckBool(load, &box, &boolField);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    exchangeCheckBool(save, &box, &boolField);
    EXPECT_FALSE(boolField);

    // Three of the four come from loads: 5 checks, 0 unchecks, true checks. The fourth is the
    // test's own setChecked(false); a store changes no box.
    EXPECT_EQ(toggled.count(), 4) << "a load emits toggled";
    EXPECT_EQ(clicked.count(), 0) << "but never clicked";
}

TEST(DataExchangeTest, ComboBoxLoadsSilently)
{
    QComboBox combo;
    MExchangeContext save = storing();
    int field = 9;
    exchangeComboIndex(save, &combo, &field);
    EXPECT_EQ(field, -1) << "nothing selected";

    // Adding items to an empty combo box selects the first one and emits currentIndexChanged, so
    // the spy is made afterwards.
    combo.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    MExchangeContext load = loading();
    field = 2;
    exchangeComboIndex(load, &combo, &field);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0) << "loading a combo box emits no currentIndexChanged";
    EXPECT_FALSE(combo.signalsBlocked()) << "its signals are on again";

    // The load has to put back the blocking state it found; simply unblocking at the end would
    // switch on signals that the caller had turned off.
    combo.blockSignals(true);
    field = 0;
    exchangeComboIndex(load, &combo, &field);
    EXPECT_TRUE(combo.signalsBlocked()) << "a control blocked before stays blocked";
    combo.blockSignals(false);

    combo.setCurrentIndex(1);
    exchangeComboIndex(save, &combo, &field);
    EXPECT_EQ(field, 1);
}

TEST(DataExchangeTest, PlainTextAsUtf8AndSilently)
{
    QPlainTextEdit edit;
    QSignalSpy changed(&edit, &QPlainTextEdit::textChanged);
    // Holds characters of two and three bytes and a line break, so a load that took the bytes one
    // by one as Latin-1 would show different text.
    const CString text("Solve for \xc3\xa9 \xe2\x89\xa4 3\nline two");
    CString field = text;
    MExchangeContext load = loading();
    exchangePlainText(load, &edit, &field);
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("Solve for \xc3\xa9 \xe2\x89\xa4 3\nline two"));
    EXPECT_EQ(changed.count(), 0) << "loading a plain text edit emits no textChanged";
    EXPECT_FALSE(edit.signalsBlocked());

    edit.setPlainText(QString::fromUtf8("x \xc2\xb1 1"));
    MExchangeContext save = storing();
    exchangePlainText(save, &edit, &field);
    EXPECT_EQ(field, CString("x \xc2\xb1 1"));
}

TEST(DataExchangeTest, SilentSettersEmitNothingAndRestoreBlocking)
{
    QComboBox combo;
    combo.addItems({ QStringLiteral("a"), QStringLiteral("b") });
    QPlainTextEdit plain;
    QLineEdit line;
    QSpinBox spin;
    QDoubleSpinBox doubleSpin;
    QSignalSpy comboChanged(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy plainChanged(&plain, &QPlainTextEdit::textChanged);
    QSignalSpy lineChanged(&line, &QLineEdit::textChanged);
    QSignalSpy spinChanged(&spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy doubleChanged(&doubleSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged));

    for (const bool blockedBefore : { false, true }) {
        SCOPED_TRACE(blockedBefore);
        for (QObject* control : std::initializer_list<QObject*>{ &combo, &plain, &line, &spin, &doubleSpin })
            control->blockSignals(blockedBefore);
        // Each pass gives every control a value it does not hold yet: the combo goes from 0 to 1
        // and back to 0, the spin box to 10 and then 11. A setter that let its signal out would
        // therefore be heard in the first pass; in the second the signals are off beforehand and
        // must still be off afterwards.
        const int step = blockedBefore ? 1 : 0;
        setComboIndexSilently(&combo, 1 - step);
        setPlainTextSilently(&plain, CString(blockedBefore ? "two" : "one"));
        setLineEditTextSilently(&line, CString(blockedBefore ? "\xc2\xbd" : "half"));
        setSpinBoxSilently(&spin, 10 + step);
        setDoubleSpinBoxSilently(&doubleSpin, 2.5 + step);
        for (QObject* control : std::initializer_list<QObject*>{ &combo, &plain, &line, &spin, &doubleSpin })
            EXPECT_EQ(control->signalsBlocked(), blockedBefore);
    }
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("two"));
    EXPECT_EQ(line.text(), QString::fromUtf8("\xc2\xbd"));
    EXPECT_EQ(spin.value(), 11);
    EXPECT_DOUBLE_EQ(doubleSpin.value(), 3.5);
    EXPECT_EQ(comboChanged.count() + plainChanged.count() + lineChanged.count() + spinChanged.count()
                  + doubleChanged.count(),
              0);
}

// --- radio groups --------------------------------------------------------------------------

TEST(RadioGroupTest, SiblingRunFromAnyButton)
{
    Siblings run({ "a", "b", "c" });
    run.radios[1]->setChecked(true);
    // Radio buttons under one parent exclude each other by default, so b is the one checked. Its
    // index is counted from the start of the run, not from the button passed in.
    for (QRadioButton* button : run.radios)
        EXPECT_EQ(radioGroupIndex(button), 1) << button->text().toStdString();

    // Stored whichever button the dialog passes.
    MExchangeContext save = storing();
    for (QRadioButton* button : run.radios) {
        int field = -7;
        exchangeRadioGroup(save, button, &field);
        EXPECT_EQ(field, 1);
    }
}

TEST(RadioGroupTest, ErrorCodesLeaveTheFieldAlone)
{
    MExchangeContext save = storing();

    Siblings none({ "a", "b", "c" });
    EXPECT_EQ(radioGroupIndex(none.radios[0]), kRadioRunNoneChecked);

    Siblings two({ "a", "b", "c" });
    // With auto-exclusion on, checking c would clear a, and the run could not hold two checked
    // buttons.
    for (QRadioButton* button : two.radios)
        button->setAutoExclusive(false);
    two.radios[0]->setChecked(true);
    two.radios[2]->setChecked(true);
    EXPECT_EQ(radioGroupIndex(two.radios[1]), kRadioRunSeveralChecked);

    QRadioButton orphan(QStringLiteral("alone"));
    EXPECT_EQ(radioGroupIndex(&orphan), kRadioRunNoneChecked) << "no parent: an empty run";

    // Buttons in a QButtonGroup are judged by the group and not by their siblings, and report
    // nothing checked through a separate code.
    QWidget parent;
    QButtonGroup group;
    QList<QRadioButton*> grouped;
    for (int i = 0; i < 3; ++i) {
        grouped << new QRadioButton(&parent);
        group.addButton(grouped.last());
    }
    EXPECT_EQ(radioGroupIndex(grouped[1]), kRadioButtonGroupNoneChecked);

    // One button from each kind of failure: none checked, several checked, and a group with none
    // checked. An error code must not reach the field, where it could be taken for an index.
    QAbstractButton* const failing[] = { none.radios[1], two.radios[0], grouped[2] };
    for (QAbstractButton* button : failing) {
        int field = 2;
        exchangeRadioGroup(save, button, &field);
        EXPECT_EQ(field, 2) << "an error keeps the previous value";
    }
}

TEST(RadioGroupTest, ButtonGroupCountsInTheOrderButtonsWereAdded)
{
    QWidget parent;
    // Created a, b, c but added to the group c, a, b.
    auto* a = new QRadioButton(QStringLiteral("a"), &parent);
    auto* b = new QRadioButton(QStringLiteral("b"), &parent);
    auto* c = new QRadioButton(QStringLiteral("c"), &parent);
    QButtonGroup group;
    group.addButton(c);
    group.addButton(a);
    group.addButton(b);
    a->setChecked(true);
    // The indices are c 0, a 1 and b 2. Asked through c, the answer is 1 because a is checked; by
    // creation order a would have been 0.
    EXPECT_EQ(radioGroupIndex(c), 1);
    EXPECT_TRUE(setRadioGroupIndex(a, 0));
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(setRadioGroupIndex(a, 3));
    EXPECT_FALSE(setRadioGroupIndex(a, -1));
    EXPECT_TRUE(c->isChecked());
}

TEST(RadioGroupTest, OtherChildrenSplitRuns)
{
    for (const char* between : { "label", "layout" }) {
        SCOPED_TRACE(between);
        Siblings siblings({ "a", "b", between, "c", "d" });
        QList<QRadioButton*>& r = siblings.radios;
        // Qt's own exclusion works across the radio buttons of a parent, whatever stands between
        // them. Turning it off leaves the splitting to the functions under test.
        for (QRadioButton* button : r)
            button->setAutoExclusive(false);
        r[3]->setChecked(true);
        EXPECT_EQ(radioGroupIndex(r[0]), kRadioRunNoneChecked) << "c and d are another run";
        EXPECT_EQ(radioGroupIndex(r[2]), 1);
        EXPECT_TRUE(setRadioGroupIndex(r[3], 0));
        EXPECT_TRUE(r[2]->isChecked());
        EXPECT_FALSE(setRadioGroupIndex(r[2], 2)) << "the run ends at d";
        EXPECT_FALSE(r[0]->isChecked() || r[1]->isChecked());
    }
}

TEST(RadioGroupTest, LoadingPlacesOrRefuses)
{
    Siblings run({ "a", "b", "c" });
    run.radios[0]->setChecked(true);
    QSignalSpy toggledA(run.radios[0], &QRadioButton::toggled);
    QSignalSpy toggledC(run.radios[2], &QRadioButton::toggled);
    MExchangeContext load = loading();

    // The run has indices 0 to 2, so 3 is the first one past the end. A refused load leaves a
    // checked.
    for (int index : { 3, -1, 1000 }) {
        int field = index;
        exchangeRadioGroup(load, run.radios[1], &field);
        EXPECT_TRUE(run.radios[0]->isChecked()) << index << " changes nothing";
    }
    int field = 0;
    exchangeRadioGroup(load, run.radios[2], &field);
    // Also covers the three refused loads, since the spy has been listening since before them.
    EXPECT_EQ(toggledA.count(), 0) << "the checked button is left alone";

    field = 2;
    exchangeRadioGroup(load, run.radios[0], &field);
    EXPECT_TRUE(run.radios[2]->isChecked());
    EXPECT_FALSE(run.radios[0]->isChecked()) << "the exclusive run clears the old one";
    EXPECT_EQ(toggledC.count(), 1) << "radio buttons load with their signals on";
}

}  // namespace dataexchange_test
