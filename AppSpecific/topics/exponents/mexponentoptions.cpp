#include "mexponentoptions.h"

#include "mexponentgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mexponentoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numRange;
    qint32 complexity;
    qint32 numVariables;
    qint32 product;
    qint32 power;
    qint32 quotient;
    qint32 useNeg;
    qint32 useZero;
    qint32 noNeg;
};

constexpr Preset kEasy = { 1, 1, 0, 1, 0, 0, 0, 1, 1 };
constexpr Preset kMedium = { 3, 1, 1, 1, 1, 0, 1, 1, 0 };
constexpr Preset kHard = { 2, 1, 1, 1, 1, 1, 1, 1, 0 };

void setPresetFields(MExponentFields& f, const Preset& p)
{
    f.m_nNumRange = p.numRange;
    f.m_nComplexity = p.complexity;
    f.m_nNumVariables = p.numVariables;
    f.m_bProductProp = p.product;
    f.m_bPowerProp = p.power;
    f.m_bQuotientProp = p.quotient;
    f.m_bUseNeg = p.useNeg;
    f.m_bUseZero = p.useZero;
    f.m_bNoNeg = p.noNeg;
}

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
    exchangeRadioGroup(context, m_ui->IDC_1, &m_nNumVariables);
    exchangeCheckInt(context, m_ui->IDC_USENEG, &m_bUseNeg);
    exchangeCheckInt(context, m_ui->IDC_USEZERO, &m_bUseZero);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &m_bNoNeg);
    exchangeRadioGroup(context, m_ui->IDC_NUMERIC, &m_nComplexity);
}

void MExponentOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MExponentGenerator::numberLimit(*this)));
    const bool algebraic = m_nComplexity == 1;
    for (QWidget* radio : { m_ui->IDC_1, m_ui->IDC_2, m_ui->IDC_3 })
        radio->setEnabled(algebraic);
    // Without a property and without negative exponents no term qualifies.
    if (!m_bProductProp && !m_bPowerProp && !m_bQuotientProp && !m_bUseNeg) {
        m_bProductProp = 1;
        updateData(false);
        updateData(true);
    }
}

void MExponentOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MExponentOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MExponentOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MExponentOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
