#include "morderofopoptions.h"

#include "morderofopgenerator.h"

#include "generators/dataexchange.h"

#include "ui_morderofopoptions.h"

namespace {

constexpr int kLargestSizeIndex = 5;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberFormat;
    qint32 multiplicationStyle;
    qint32 divisionStyle;
    qint32 avoidNegatives;
    qint32 useAbsoluteValue;
    qint32 complexity;
    qint32 numOperationsIndex;
    qint32 numberSize;
    qint32 parenthesizeNegatives;
};

constexpr Preset kEasy = { 0, 0, 1, 1, 0, 0, 0, 1, 0 };
constexpr Preset kMedium = { 0, 0, 0, 0, 0, 0, 1, 2, 1 };
constexpr Preset kHard = { 0, 0, 0, 0, 1, 1, 2, 2, 0 };

void setPresetFields(MOrderOfOpOptions& o, const Preset& p)
{
    o.m_nNumberFormat = p.numberFormat;
    o.m_nMultiplicationStyle = p.multiplicationStyle;
    o.m_nDivisionStyle = p.divisionStyle;
    o.m_bAvoidNegatives = p.avoidNegatives;
    o.m_bUseAbsoluteValue = p.useAbsoluteValue;
    o.m_nComplexity = p.complexity;
    o.m_nNumOperationsIndex = p.numOperationsIndex;
    o.m_nNumberSize = p.numberSize;
    o.m_bParenthesizeNegatives = p.parenthesizeNegatives;
}

} // namespace

MOrderOfOpOptions::MOrderOfOpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MOrderOfOpOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MOrderOfOpOptions::~MOrderOfOpOptions()
{
    delete m_ui;
}

void MOrderOfOpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_MULTX, &m_nMultiplicationStyle);
    exchangeRadioGroup(context, m_ui->IDC_DIVLINE, &m_nDivisionStyle);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &m_bAvoidNegatives);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &m_bUseAbsoluteValue);
    exchangeRadioGroup(context, m_ui->IDC_NUMERIC, &m_nComplexity);
    exchangeRadioGroup(context, m_ui->IDC_NUMOP2, &m_nNumOperationsIndex);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeCheckInt(context, m_ui->IDC_USEPAREN, &m_bParenthesizeNegatives);
}

void MOrderOfOpOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const bool avoid = m_bAvoidNegatives != 0;
    if (avoid) {
        m_bUseAbsoluteValue = 0;
        m_bParenthesizeNegatives = 0;
        m_ui->IDC_USEABS->setChecked(false);
        m_ui->IDC_USEPAREN->setChecked(false);
    }
    m_ui->IDC_USEABS->setEnabled(!avoid);
    m_ui->IDC_USEPAREN->setEnabled(!avoid);
    int lo = 0;
    int hi = 0;
    MOrderOfOpGenerator::numberRangeOf(m_nNumberSize, avoid, lo, hi);
    m_ui->rangeLabel->setText(QStringLiteral("%1 to %2").arg(lo).arg(hi));
    updateExamples();
}

void MOrderOfOpOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MOrderOfOpOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MOrderOfOpOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
