#include "mmultiplypolyspecialoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplypolyspecialoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

struct Preset
{
    qint32 numberSize;
    qint32 twoVariables;
    qint32 leadPositive;
    qint32 leadOne;
    qint32 alwaysLinear;
    qint32 variableLast;
};

// Easy's numbers reach 8: up to 5 they allow only 15 products, too few for
// a set of 20.
constexpr Preset kEasy = { 2, 0, 1, 1, 1, 0 };
constexpr Preset kMedium = { 2, 0, 1, 0, 0, 1 };
constexpr Preset kHard = { 3, 1, 0, 0, 0, 1 };

void setPresetFields(MMultiplyPolySpecialFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nNumberFormat = 0;
    o.p_bTwoVariables = p.twoVariables;
    o.p_bLeadCoefPositive = p.leadPositive;
    o.p_bLeadCoefOne = p.leadOne;
    o.p_nComplexity = 2;
    o.p_bAlwaysLinear = p.alwaysLinear;
    o.p_bVariableLast = p.variableLast;
}

} // namespace

MMultiplyPolySpecialOptions::MMultiplyPolySpecialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyPolySpecialOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MMultiplyPolySpecialOptions::~MMultiplyPolySpecialOptions()
{
    delete m_ui;
}

void MMultiplyPolySpecialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEFPOS, &p_bLeadCoefPositive);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEF1, &p_bLeadCoefOne);
    exchangeRadioGroup(context, m_ui->IDC_DIFFOFSQUARES, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_BINOMIALSLINEAR, &p_bAlwaysLinear);
    exchangeCheckInt(context, m_ui->IDC_VARLAST, &p_bVariableLast);
}

void MMultiplyPolySpecialOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
    updateExamples();
}

void MMultiplyPolySpecialOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMultiplyPolySpecialOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMultiplyPolySpecialOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
