#include "mmultiplypolyoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplypolyoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

struct Preset
{
    qint32 numberSize;
    qint32 diffOfSquares;
    qint32 perfectSquares;
    qint32 factor1;
    qint32 factor2;
    qint32 leadPositive;
};

constexpr Preset kEasy = { 1, 0, 0, 1, 0, 1 };
constexpr Preset kMedium = { 2, 1, 1, 1, 0, 0 };
constexpr Preset kHard = { 2, 1, 1, 2, 1, 0 };

void setPresetFields(MMultiplyPolyFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nNumberFormat = 0;
    o.p_bTwoVariables = 0;
    o.p_bDiffOfSquares = p.diffOfSquares;
    o.p_bPerfectSquares = p.perfectSquares;
    o.p_nFactor1 = p.factor1;
    o.p_nFactor2 = p.factor2;
    o.p_bLeadCoefPositive = p.leadPositive;
}

} // namespace

MMultiplyPolyOptions::MMultiplyPolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyPolyOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MMultiplyPolyOptions::~MMultiplyPolyOptions()
{
    delete m_ui;
}

void MMultiplyPolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_DIFFOFSQUARES, &p_bDiffOfSquares);
    exchangeCheckInt(context, m_ui->IDC_PERFECTSQUARES, &p_bPerfectSquares);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIAL1, &p_nFactor1);
    exchangeRadioGroup(context, m_ui->IDC_BINOMIAL2, &p_nFactor2);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEFPOS, &p_bLeadCoefPositive);
}

void MMultiplyPolyOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
    updateExamples();
}

void MMultiplyPolyOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMultiplyPolyOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMultiplyPolyOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
