/*
 * Ties the option fields of the sums of rational expressions to the controls of their dialog.
 * dataExchange pairs each field with its control, and followOptions refreshes what depends on
 * other choices, then runs the exchange. The presets write a table column into the same fields and
 * leave the question type as it was.
 */
#include "maddrationalexpoptions.h"

#include "rationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddrationalexpoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MAddRationalExpFields;
// Hard factoring is 1 only beside denominator kind 2, because the generator reads it only for
// shapes drawn under that kind.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::numberSize,            3,   4,     4 },
    { &Fields::operation,             2,   2,     2 },
    { &Fields::complexity,            0,   1,     1 },
    { &Fields::denominatorKind,       0,   1,     2 },
    { &Fields::hardFactoring,         0,   0,     1 },
    { &Fields::includeNoDenominator,  0,   1,     1 },
    { &Fields::alreadyFactored,       1,   0,     0 },
};

} // namespace

MAddRationalExpOptions::MAddRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRationalExpOptions)
{
    m_ui->setupUi(this);
    // The slider's position is the index handed to sumLargestNumber, so it ends one below the
    // count.
    m_ui->numRange->setRange(0, rational::kSumSizeCount - 1);
    setupCommonControls();
}

MAddRationalExpOptions::~MAddRationalExpOptions()
{
    delete m_ui;
}

void MAddRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    // The field holds the chosen button's position, which is also the stored enum value: 2 must
    // stay addition or subtraction, so the buttons cannot be reordered freely.
    exchangeRadioGroup(context, m_ui->IDC_ADDONLY, &operation);
    exchangeCheckInt(context, m_ui->IDC_HARDFACTORING, &hardFactoring);
    exchangeCheckInt(context, m_ui->IDC_NODENOM, &includeNoDenominator);
    exchangeCheckInt(context, m_ui->IDC_ALREADYFACTORED, &alreadyFactored);
    exchangeRadioGroup(context, m_ui->IDC_LIKE, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALS, &denominatorKind);
}

void MAddRationalExpOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(rational::sumLargestNumber(numberSize)));
    // A bare polynomial only goes with unlike denominators.
    const bool unlike = m_ui->IDC_UNLIKE->isChecked();
    m_ui->IDC_NODENOM->setEnabled(unlike);
    if (!unlike)
        m_ui->IDC_NODENOM->setChecked(false);
    // Comes last so that the exchange meets the box already cleared.
    updateData(true);
}

void MAddRationalExpOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAddRationalExpOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAddRationalExpOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
