#include "mmultistepequationsoptions.h"

#include "mmultistepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mmultistepequationsoptions.h"
#include "topicsupport/sizetable.h"


namespace {

constexpr int kLargestSizeIndex = 13;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 distribute;
    qint32 bothSides;
    qint32 identityNoSolution;
};

constexpr Preset kEasy = { 3, 0, 2, 0, 0, 0 };
constexpr Preset kMedium = { 5, 0, 2, 1, 1, 1 };
constexpr Preset kHard = { 8, 0, 2, 2, 1, 1 };

void setPresetFields(MMultiStepEquationsFields& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nVariableSide = p.variableSide;
    o.m_nDistribute = p.distribute;
    o.m_bBothSides = p.bothSides;
    o.m_bIdentityNoSolution = p.identityNoSolution;
}

} // namespace

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiStepEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MMultiStepEquationsOptions::~MMultiStepEquationsOptions()
{
    delete m_ui;
}

void MMultiStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_NODIST, &m_nDistribute);
    exchangeRadioGroup(context, m_ui->IDC_ONESIDE, &m_bBothSides);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bIdentityNoSolution);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
}

void MMultiStepEquationsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MMultiStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    // The stored side still decides which side is written first.
    for (QWidget* side : { m_ui->IDC_LEFT, m_ui->IDC_RIGHT, m_ui->IDC_EITHER })
        side->setEnabled(!m_bBothSides);
    updateExamples();
}

void MMultiStepEquationsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMultiStepEquationsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMultiStepEquationsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
