#include "mfactorspecialoptions.h"

#include "mfactorspecialgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfactorspecialoptions.h"

namespace {

constexpr int kLargestSizeIndex = 7;

struct Preset
{
    qint32 commonFactor;
    qint32 commonFactorVariable;
    qint32 twoVariables;
    qint32 unfactorable;
    qint32 variableLast;
    qint32 complexity;
    qint32 factorDegree;
    qint32 coefficientNot1;
    qint32 numberSize;
};

constexpr Preset kEasy = { 0, 0, 0, 0, 0, 2, 0, 1, 0 };
constexpr Preset kMedium = { 1, 0, 0, 0, 1, 2, 0, 1, 2 };
constexpr Preset kHard = { 2, 1, 0, 1, 1, 2, 0, 1, 4 };

void setPresetFields(MFactorSpecialFields& o, const Preset& p)
{
    o.p_nCommonFactor = p.commonFactor;
    o.p_bCommonFactorVariable = p.commonFactorVariable;
    o.p_bTwoVariables = p.twoVariables;
    o.p_bUnfactorable = p.unfactorable;
    o.p_bVariableLast = p.variableLast;
    o.p_nComplexity = p.complexity;
    o.p_nFactorDegree = p.factorDegree;
    o.p_bCoefficientNot1 = p.coefficientNot1;
    o.p_nNumberSize = p.numberSize;
}

} // namespace

MFactorSpecialOptions::MFactorSpecialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorSpecialOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorSpecialOptions::~MFactorSpecialOptions()
{
    delete m_ui;
}

void MFactorSpecialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->IDC_CFVARIABLE, &p_bCommonFactorVariable);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_UNFACTORABLE, &p_bUnfactorable);
    exchangeCheckInt(context, m_ui->IDC_VARLAST, &p_bVariableLast);
    exchangeRadioGroup(context, m_ui->IDC_DIFFOFSQUARES, &p_nComplexity);
    exchangeRadioGroup(context, m_ui->IDC_LINEAR, &p_nFactorDegree);
    exchangeCheckInt(context, m_ui->IDC_COEFNOT1, &p_bCoefficientNot1);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
}

void MFactorSpecialOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->IDC_CFVARIABLE->setEnabled(p_nCommonFactor != 0);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(MFactorSpecialGenerator::maxNumberOfIndex(p_nNumberSize)));
    updateExamples();
}

void MFactorSpecialOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MFactorSpecialOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MFactorSpecialOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
