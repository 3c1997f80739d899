#include "mfactoroptions.h"

#include "mfactorgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfactoroptions.h"

namespace {

constexpr int kLargestSizeIndex = 7;

struct Preset
{
    qint32 numberSize;
    qint32 commonFactor;
    qint32 twoVariables;
    qint32 canBeBinomial;
    qint32 includeDiffSquares;
    qint32 includePerfectSquares;
    qint32 leadCoefNeg;
    qint32 canBeUnfactorable;
    qint32 complexity;
};

constexpr Preset kEasy = { 2, 0, 0, 0, 0, 1, 0, 0, 0 };
constexpr Preset kMedium = { 2, 1, 0, 1, 1, 1, 0, 1, 1 };
constexpr Preset kHard = { 2, 1, 0, 0, 1, 1, 1, 1, 2 };

void setPresetFields(MFactorFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nCommonFactor = p.commonFactor;
    o.p_bTwoVariables = p.twoVariables;
    o.p_bCanBeBinomial = p.canBeBinomial;
    o.p_bIncludeDiffSquares = p.includeDiffSquares;
    o.p_bIncludePerfectSquares = p.includePerfectSquares;
    o.p_bLeadCoefNeg = p.leadCoefNeg;
    o.p_bCanBeUnfactorable = p.canBeUnfactorable;
    o.p_nComplexity = p.complexity;
}

} // namespace

MFactorOptions::MFactorOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorOptions::~MFactorOptions()
{
    delete m_ui;
}

void MFactorOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->commonFactorNever, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->includeDiffSquares, &p_bIncludeDiffSquares);
    exchangeCheckInt(context, m_ui->includePerfectSquares, &p_bIncludePerfectSquares);
    exchangeCheckInt(context, m_ui->leadCoefNeg, &p_bLeadCoefNeg);
    exchangeRadioGroup(context, m_ui->coefOne, &p_nComplexity);
    exchangeCheckInt(context, m_ui->useTwoVars, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->canBeBinomial, &p_bCanBeBinomial);
    exchangeCheckInt(context, m_ui->canBeUnfactorable, &p_bCanBeUnfactorable);
}

void MFactorOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MFactorGenerator::largestNumberOfIndex(p_nNumberSize);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest, 0, 10, QLatin1Char(' ')));
    updateExamples();
}

void MFactorOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MFactorOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MFactorOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
