#include "mtwostepequationsoptions.h"

#include "mtwostepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mtwostepequationsoptions.h"
#include "topicsupport/sizetable.h"


namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays. Every preset writes the
// variable on the left with integers, whatever the defaults say.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 bigDivision;
    qint32 negDivisor;
};

constexpr Preset kEasy = { 1, 0, 0, 0, 0 };
constexpr Preset kMedium = { 4, 0, 0, 1, 0 };
constexpr Preset kHard = { 6, 0, 0, 1, 1 };

void setPresetFields(MTwoStepEquationsFields& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nVariableSide = p.variableSide;
    o.m_bBigDivision = p.bigDivision;
    o.m_bNegDivisor = p.negDivisor;
}

} // namespace

MTwoStepEquationsOptions::MTwoStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MTwoStepEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MTwoStepEquationsOptions::~MTwoStepEquationsOptions()
{
    delete m_ui;
}

void MTwoStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeCheckInt(context, m_ui->IDC_DIVNEG, &m_bNegDivisor);
    exchangeCheckInt(context, m_ui->IDC_BIGDIVISION, &m_bBigDivision);
}

void MTwoStepEquationsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MTwoStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    updateExamples();
}

void MTwoStepEquationsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MTwoStepEquationsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MTwoStepEquationsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
