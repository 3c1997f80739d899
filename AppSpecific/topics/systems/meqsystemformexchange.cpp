/*
 * Moves values between form controls and option fields through pointers, so two dialogs with
 * separate field structs can share one exchange.
 */
#include "meqsystemformexchange.h"

#include "meqsystemchoices.h"

#include "generators/dataexchange.h"
#include "topicsupport/sizetable.h"

#include <QLabel>

void exchangeSystemForm(MExchangeContext& context, const MSystemFormControls& c, const MSystemFormFields& f)
{
    exchangeLineEditInt(context, c.quantity, f.numQuestions);
    exchangeRadioGroup(context, c.freeResponse, f.multipleChoice);
    exchangeRadioGroup(context, c.firstComplexity, f.complexity);
    exchangeSlider(context, c.numRange, f.numberSize);
    exchangeCheckInt(context, c.xOnly, f.xOnly);
    exchangeCheckInt(context, c.includeSpecial, f.includeSpecial);
    exchangeCheckInt(context, c.lastOption, f.lastOption);
}

// Question count, question type and x alone keep their values, and no control is touched here.
void applySystemPreset(const MSystemFormFields& f, const MSystemFormPreset& p)
{
    *f.complexity = p.complexity;
    *f.numberSize = p.numberSize;
    *f.includeSpecial = p.includeSpecial;
    *f.lastOption = p.lastOption;
}

void showSystemRange(QLabel* label, int numberSize)
{
    // The substitution generator draws with this same conversion, so label and questions agree on
    // R.
    label->setText(plusMinusLabel(systemRangeFromSize(numberSize)));
}
