#pragma once

// The exchange functions of the options dialogs: each binds one control to
// one field for one pass of MMFCDialog::dataExchange. A store (context.save)
// writes the control's state into the field; a load writes the field into the
// control. Nothing is validated and nothing fails.
//
// Loads keep the control's signals on, except for combo boxes and plain text
// edits, whose change signals would start a refresh of the options dialog's
// samples; those two are loaded with their signals blocked. (Line edits,
// sliders, check boxes and radio buttons emit their change notifications
// during a load, but the options dialog listens to clicks, slider actions
// and releases, which setting a value does not emit.)
//
// A range pass (context.ranges set, MMFCDialog::fieldRanges) moves nothing:
// a check box bound to an int allows 0 and 1, a slider its own range, a
// combo box its item indexes and a radio group its positions; line edits,
// bool check boxes and texts declare none.
//
// Radio groups are found from any one of their buttons: the button's
// QButtonGroup when it has one, otherwise the run of radio buttons among its
// parent's children (in creation order) that holds it.

#include "mmfcdialog.h"

#include "foundation/cstring.h"

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// Error codes of radioGroupIndex.
enum MRadioGroupError {
    kRadioRunSeveralChecked = -1,
    kRadioRunNoneChecked = -2,
    kRadioButtonGroupNoneChecked = -3,
    kRadioButtonGroupCheckedMissing = -4
};

// Text as a base-10 int; empty or non-numeric text stores 0. Loading leaves
// text that already reads as the field's value as it stands.
void exchangeLineEditInt(MExchangeContext& context, QLineEdit* edit, int* field);
void exchangeSlider(MExchangeContext& context, QAbstractSlider* slider, int* field);
void exchangeCheckBool(MExchangeContext& context, QAbstractButton* box, bool* field);
// Stores 1 or 0; loads checked for any nonzero value.
void exchangeCheckInt(MExchangeContext& context, QAbstractButton* box, int* field);
// Stores -1 when nothing is selected; loads with signals blocked.
void exchangeComboIndex(MExchangeContext& context, QComboBox* combo, int* field);
// Stores the checked position of the button's group, or keeps the field when
// radioGroupIndex reports an error; a load that cannot be placed changes
// nothing.
void exchangeRadioGroup(MExchangeContext& context, QAbstractButton* button, int* field);
// UTF-8; loads with signals blocked.
void exchangePlainText(MExchangeContext& context, QPlainTextEdit* edit, CString* field);

// Setters that emit nothing: the control's signals are blocked around one set
// and then left as they were.
void setComboIndexSilently(QComboBox* combo, int index);
void setPlainTextSilently(QPlainTextEdit* edit, const CString& text);
void setLineEditTextSilently(QLineEdit* edit, const CString& text);
void setSpinBoxSilently(QSpinBox* box, int value);
void setDoubleSpinBoxSilently(QDoubleSpinBox* box, double value);

// The position of the checked button within the button's group, or one of
// the MRadioGroupError codes.
int radioGroupIndex(QAbstractButton* button);
// Checks the button at that position of the button's group; false, changing
// nothing, when there is no such position. Checking a button that is already
// checked emits nothing.
bool setRadioGroupIndex(QAbstractButton* button, int index);
