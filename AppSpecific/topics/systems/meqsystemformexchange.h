#pragma once

// The one data exchange of the elimination and substitution dialogs, whose
// forms hold the same controls in the same places: the question count, the
// question type, the Complexity group, the size-of-numbers slider, then
// three check boxes; and their size-of-numbers label, "±" and R.

#include <QtGlobal>

class MExchangeContext;
class QAbstractButton;
class QAbstractSlider;
class QLabel;
class QLineEdit;

struct MSystemFormControls
{
    QLineEdit* quantity;
    QAbstractButton* freeResponse;
    QAbstractButton* firstComplexity;
    QAbstractSlider* numRange;
    QAbstractButton* xOnly;
    QAbstractButton* includeSpecial;
    // "Equations require arranging terms" or "Include equations like y = 5".
    QAbstractButton* lastOption;
};

// The fields in the order of the controls above (after the question count).
struct MSystemFormFields
{
    int* numQuestions;
    qint32* multipleChoice;
    qint32* complexity;
    qint32* numberSize;
    qint32* xOnly;
    qint32* includeSpecial;
    qint32* lastOption;
};

// A preset of either dialog: the fields it sets, in the fields' order.
struct MSystemFormPreset
{
    qint32 complexity;
    qint32 numberSize;
    qint32 includeSpecial;
    qint32 lastOption;
};

void applySystemPreset(const MSystemFormFields& fields, const MSystemFormPreset& preset);

void exchangeSystemForm(MExchangeContext& context, const MSystemFormControls& controls, const MSystemFormFields& fields);
// "±R" for the slider position.
void showSystemRange(QLabel* label, int numberSize);
