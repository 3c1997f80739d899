#include "mfactorbygroupingoptions.h"

#include "mfactorbygroupinggenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfactorbygroupingoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;
constexpr qint32 kUnchanged = -1;

struct Preset
{
    qint32 numberSize;
    qint32 commonFactor;
    qint32 commonFactorVariable;
    qint32 numVariables;
    qint32 complexity;
    qint32 noNegative;
};

constexpr Preset kEasy = { 1, 0, 0, kUnchanged, 0, 1 };
constexpr Preset kMedium = { 2, 1, 0, 0, 1, 0 };
constexpr Preset kHard = { 2, 2, 1, 3, 2, 0 };

void setPresetFields(MFactorByGroupingFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nCommonFactor = p.commonFactor;
    o.p_bCommonFactorVariable = p.commonFactorVariable;
    if (p.numVariables != kUnchanged)
        o.p_nNumVariables = p.numVariables;
    o.p_nComplexity = p.complexity;
    o.p_bNoNegative = p.noNegative;
}

} // namespace

MFactorByGroupingOptions::MFactorByGroupingOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorByGroupingOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorByGroupingOptions::~MFactorByGroupingOptions()
{
    delete m_ui;
}

void MFactorByGroupingOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->IDC_CFVARIABLE, &p_bCommonFactorVariable);
    exchangeRadioGroup(context, m_ui->IDC_TWO, &p_nNumVariables);
    exchangeRadioGroup(context, m_ui->IDC_LEVEL1, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &p_bNoNegative);
}

void MFactorByGroupingOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const bool severalVariables = p_nComplexity != 0;
    for (QWidget* radio : { static_cast<QWidget*>(m_ui->IDC_TWO), static_cast<QWidget*>(m_ui->IDC_THREE),
                            static_cast<QWidget*>(m_ui->IDC_FOUR), static_cast<QWidget*>(m_ui->IDC_DONTCARE) })
        radio->setEnabled(severalVariables);
    m_ui->IDC_CFVARIABLE->setEnabled(p_nCommonFactor != 0);
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(MFactorByGroupingGenerator::largestNumberOfIndex(p_nNumberSize)));
    updateExamples();
}

void MFactorByGroupingOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MFactorByGroupingOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MFactorByGroupingOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
