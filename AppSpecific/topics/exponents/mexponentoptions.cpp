/*
 * Connects the option fields of the exponent topic to the widgets of their dialog. dataExchange
 * pairs each field with its control, followOptions brings the limit label, the variable buttons
 * and the property boxes in line with the current fields, and three presets take their values from
 * one table. The number limit comes from the generator, so label and questions agree.
 */
#include "mexponentoptions.h"

#include "mexponentgenerator.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mexponentoptions.h"
#include "topicsupport/sizetable.h"

namespace {

// The last index of the generator's two limit tables: 8 gives 10 in numeric mode and 30 in
// algebraic mode, while a larger index would get the fallback 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
using Fields = MExponentFields;
const MPresetRow<Fields> kPresets[] = {
    //                           Easy Medium Hard
    { &Fields::m_nNumRange,       1,    3,    2 },
    { &Fields::m_nComplexity,     1,    1,    1 },
    { &Fields::m_nNumVariables,   0,    1,    1 },
    { &Fields::m_bProductProp,    1,    1,    1 },
    { &Fields::m_bPowerProp,      0,    1,    1 },
    { &Fields::m_bQuotientProp,   0,    0,    1 },
    { &Fields::m_bUseNeg,         0,    1,    1 },
    { &Fields::m_bUseZero,        1,    1,    1 },
    { &Fields::m_bNoNeg,          1,    0,    0 },
};

} // namespace

MExponentOptions::MExponentOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MExponentOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MExponentOptions::~MExponentOptions()
{
    delete m_ui;
}

void MExponentOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumRange);
    exchangeCheckInt(context, m_ui->IDC_PRODUCTPROP, &m_bProductProp);
    exchangeCheckInt(context, m_ui->IDC_POWERPROP, &m_bPowerProp);
    exchangeCheckInt(context, m_ui->IDC_QUOTIENTPROP, &m_bQuotientProp);
    // The field holds a zero-based index, and makeTerm adds 1 to it, so 2 means three variables.
    exchangeRadioGroup(context, m_ui->IDC_1, &m_nNumVariables);
    exchangeCheckInt(context, m_ui->IDC_USENEG, &m_bUseNeg);
    exchangeCheckInt(context, m_ui->IDC_USEZERO, &m_bUseZero);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &m_bNoNeg);
    exchangeRadioGroup(context, m_ui->IDC_NUMERIC, &m_nComplexity);
}

void MExponentOptions::followOptions()
{
    // In numeric mode with the power property, every index above 2 shows 4.
    m_ui->rangeLabel->setText(plusMinusLabel(MExponentGenerator::numberLimit(*this)));
    const bool algebraic = m_nComplexity == 1;
    for (QWidget* radio : { m_ui->IDC_1, m_ui->IDC_2, m_ui->IDC_3 })
        radio->setEnabled(algebraic);
    // Without a property and without negative exponents no term qualifies.
    if (!m_bProductProp && !m_bPowerProp && !m_bQuotientProp && !m_bUseNeg) {
        // effectiveFields applies the same rule to the fields it is given. The label set above
        // stays right, since numberLimit does not read this flag.
        m_bProductProp = 1;
        updateData(false);
        updateData(true);
    }
}

void MExponentOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MExponentOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

// Differs from medium in two rows: quotients are on, and the range index drops from 3 to 2, so
// exponents reach 4 instead of 5. Coefficients stay within 2 in both.
void MExponentOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
