#include "mfactorcommonfactoroptions.h"

#include "mfactorcommonfactorgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfactorcommonfactoroptions.h"

namespace {

constexpr int kLargestSizeIndex = 9;

struct Preset
{
    qint32 numberSize;
    qint32 numVariables;
    qint32 numTerms;
    qint32 canFactorFurther;
    qint32 allowNoCommonFactor;
};

constexpr Preset kEasy = { 1, 0, 0, 0, 0 };
constexpr Preset kMedium = { 3, 1, 1, 0, 0 };
constexpr Preset kHard = { 4, 2, 2, 1, 1 };

void setPresetFields(MFactorCommonFactorFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nNumVariables = p.numVariables;
    o.p_nNumTerms = p.numTerms;
    o.p_bCanFactorFurther = p.canFactorFurther;
    o.p_bAllowNoCommonFactor = p.allowNoCommonFactor;
}

} // namespace

MFactorCommonFactorOptions::MFactorCommonFactorOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorCommonFactorOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorCommonFactorOptions::~MFactorCommonFactorOptions()
{
    delete m_ui;
}

void MFactorCommonFactorOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_ONEVAR, &p_nNumVariables);
    exchangeRadioGroup(context, m_ui->IDC_TWOTERMS, &p_nNumTerms);
    exchangeCheckInt(context, m_ui->IDC_CANFACTOR, &p_bCanFactorFurther);
    exchangeCheckInt(context, m_ui->IDC_NOFACTOR, &p_bAllowNoCommonFactor);
}

void MFactorCommonFactorOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(QString::number(MFactorCommonFactorGenerator::largestNumberOfIndex(p_nNumberSize)));
    updateData(true);
    updateExamples();
}

void MFactorCommonFactorOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MFactorCommonFactorOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MFactorCommonFactorOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
