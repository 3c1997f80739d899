/*
 * Each exchange function ties one control to one field and does one of three things, as the
 * context says: with ranges set it moves no value and at most records the limits of the field;
 * otherwise save copies the control into the field, and a load copies the field into the control.
 * Ranges are tested before save, so save has no effect in a range pass. Radio buttons are
 * exchanged as a position, taken from their QButtonGroup or, without one, from the unbroken run of
 * sibling radio buttons around the given button. The silent setters change a control while its
 * signals are blocked.
 */
#include "dataexchange.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const char kTextCodec[] = "UTF-8";

// A run of sibling radio buttons: positions first to last (inclusive) among
// the parent's children. Empty (last < first) when the button has no parent.
struct RadioRun
{
    QObjectList siblings;
    int first = 0;
    int last = -1;
};

bool isRadioButton(const QObject* object)
{
    return qobject_cast<const QRadioButton*>(object) != nullptr;
}

RadioRun findRadioRun(QAbstractButton* button)
{
    RadioRun run;
    const QObject* parent = button->parent();
    if (!parent)
        return run;
    // The list is kept together with the positions, so that callers index the same snapshot the
    // run was measured in.
    run.siblings = parent->children();
    const int position = run.siblings.indexOf(button);
    if (position < 0)
        return run;
    run.first = position;
    // A sibling of another kind ends the run. With children label, radio, radio, radio, edit and
    // the button at 2, first becomes 1 and last 3.
    while (run.first > 0 && isRadioButton(run.siblings.at(run.first - 1)))
        --run.first;
    run.last = position;
    while (run.last + 1 < run.siblings.size() && isRadioButton(run.siblings.at(run.last + 1)))
        ++run.last;
    return run;
}

bool isCheckedButton(QObject* object)
{
    const auto* button = qobject_cast<QAbstractButton*>(object);
    return button && button->isChecked();
}

// The number of positions of the button's radio group.
int radioGroupSize(QAbstractButton* button)
{
    if (const QButtonGroup* group = button->group())
        return group->buttons().size();
    const RadioRun run = findRadioRun(button);
    // An empty run gives -1 - 0 + 1 = 0 positions.
    return run.last - run.first + 1;
}

// In a range pass, the field's range; false in a pass that moves values.
bool declareRange(MExchangeContext& context, const MFieldRange& range)
{
    if (!context.ranges)
        return false;
    // An empty combo box or radio run arrives here as 0 to -1. It is not recorded, yet the result
    // is still true, so that the caller moves no value.
    if (range.low <= range.high)
        context.ranges->push_back(range);
    return true;
}

} // namespace

// --- exchange functions ------------------------------------------------------------

void exchangeLineEditInt(MExchangeContext& context, QLineEdit* edit, int* field)
{
    // What a line edit holds (the quantity) is checked by its dialog's own
    // rules, not by a range of the control.
    if (context.ranges)
        return;
    // toInt gives 0 for empty or non-numeric text, as intended here.
    const int typed = edit->text().toInt(nullptr, 10);
    if (context.save) {
        *field = typed;
        return;
    }
    // Text that already says the field's value stays as typed: an option's
    // refresh reloads every control, and an empty count must not turn into
    // a "0" in front of the digits typed next.
    if (typed != *field)
        edit->setText(QString::number(*field, 10));
}

void exchangeSlider(MExchangeContext& context, QAbstractSlider* slider, int* field)
{
    if (declareRange(context, MFieldRange::of(field, slider->minimum(), slider->maximum())))
        return;
    if (context.save)
        *field = slider->value();
    else
        slider->setValue(*field);
}

void exchangeCheckBool(MExchangeContext& context, QAbstractButton* box, bool* field)
{
    if (context.ranges)
        return;
    if (context.save)
        *field = box->isChecked();
    else
        box->setChecked(*field);
}

void exchangeCheckInt(MExchangeContext& context, QAbstractButton* box, int* field)
{
    if (declareRange(context, MFieldRange::flagOf(field)))
        return;
    // Any non-zero field loads as checked but is saved as 1, so a field of 5 comes back as 1.
    if (context.save)
        *field = box->isChecked() ? 1 : 0;
    else
        box->setChecked(*field != 0);
}

void exchangeComboIndex(MExchangeContext& context, QComboBox* combo, int* field)
{
    if (declareRange(context, MFieldRange::of(field, 0, combo->count() - 1)))
        return;
    if (context.save)
        *field = combo->currentIndex();
    else
        setComboIndexSilently(combo, *field);
}

void exchangeRadioGroup(MExchangeContext& context, QAbstractButton* button, int* field)
{
    if (declareRange(context, MFieldRange::of(field, 0, radioGroupSize(button) - 1)))
        return;
    if (context.save) {
        const int index = radioGroupIndex(button);
        // The results for no single checked button must stay negative: this test then leaves the
        // field as it was.
        if (index >= 0)
            *field = index;
        return;
    }
    setRadioGroupIndex(button, *field);
}

void exchangePlainText(MExchangeContext& context, QPlainTextEdit* edit, CString* field)
{
    if (context.ranges)
        return;
    if (context.save)
        *field = CString(edit->toPlainText());
    else
        setPlainTextSilently(edit, *field);
}

// --- silent setters -------------------------------------------------------------------

void setComboIndexSilently(QComboBox* combo, int index)
{
    // The blocker restores the earlier blocking state on return, so a block set by the caller
    // stays in force.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void setPlainTextSilently(QPlainTextEdit* edit, const CString& text)
{
    const QSignalBlocker blocker(edit);
    // Replacing the text also clears the undo history, even when the new text equals the old.
    edit->setPlainText(text.toQString(kTextCodec));
}

void setLineEditTextSilently(QLineEdit* edit, const CString& text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text.toQString(kTextCodec));
}

void setSpinBoxSilently(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    // The box clamps the value to its own minimum and maximum, and with signals blocked no slot
    // hears of it.
    box->setValue(value);
}

void setDoubleSpinBoxSilently(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker blocker(box);
    // Besides clamping, the box rounds to its number of decimals: with two, 0.126 becomes 0.13.
    box->setValue(value);
}

// --- radio groups -----------------------------------------------------------------------

int radioGroupIndex(QAbstractButton* button)
{
    if (const QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return kRadioButtonGroupNoneChecked;
        // This is the place in the group's button list, not the button's id; setRadioGroupIndex
        // reads the same list, so a saved index selects the same button again.
        const int index = group->buttons().indexOf(checked);
        return index >= 0 ? index : kRadioButtonGroupCheckedMissing;
    }
    const RadioRun run = findRadioRun(button);
    if (run.last < run.first)
        return kRadioRunNoneChecked;
    int found = -1;
    for (int i = run.first; i <= run.last; ++i) {
        if (!isCheckedButton(run.siblings.at(i)))
            continue;
        if (found >= 0)
            return kRadioRunSeveralChecked;
        found = i;
    }
    // The position counts from the start of the run: a run from 2 to 4 with 3 checked gives 1.
    return found >= 0 ? found - run.first : kRadioRunNoneChecked;
}

bool setRadioGroupIndex(QAbstractButton* button, int index)
{
    QAbstractButton* target = nullptr;
    if (const QButtonGroup* group = button->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        if (index < 0 || index >= buttons.size())
            return false;
        target = buttons.at(index);
    } else {
        const RadioRun run = findRadioRun(button);
        // For an empty run the difference is -1, so index 0 is refused too.
        if (index < 0 || index > run.last - run.first)
            return false;
        target = qobject_cast<QAbstractButton*>(run.siblings.at(run.first + index));
    }
    // The other buttons are not cleared here; that is left to the exclusivity of the group or of
    // the siblings. Signals are not blocked, so slots on toggled run.
    if (target && !target->isChecked())
        target->setChecked(true);
    return true;
}
