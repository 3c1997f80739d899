#include "mmultistepinequalitiesoptions.h"

#include "topicsupport/mmultistepbuilders.h"

#include "generators/dataexchange.h"

#include "ui_mmultistepinequalitiesoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 13;

// The presets' values; the question type, the directions and "Provide a graph" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 complexity;
    qint32 bothSides;
    qint32 specialCases;
};

constexpr Preset kEasy = { 3, 0, 2, 0, 0, 0 };
constexpr Preset kMedium = { 5, 0, 2, 1, 1, 1 };
constexpr Preset kHard = { 8, 0, 2, 2, 1, 1 };

void setPresetFields(MMultiStepInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nVariableSide = p.variableSide;
    f.m_nComplexity = p.complexity;
    f.m_bBothSides = p.bothSides;
    f.m_bIncludeSpecialCases = p.specialCases;
}

} // namespace

MMultiStepInequalitiesOptions::MMultiStepInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiStepInequalitiesOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MMultiStepInequalitiesOptions::~MMultiStepInequalitiesOptions()
{
    delete m_ui;
}

void MMultiStepInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_NODIST, &m_nComplexity);
    exchangeRadioGroup(context, m_ui->IDC_ONESIDE, &m_bBothSides);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bIncludeSpecialCases);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
}

void MMultiStepInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = multiStepLargestNumber(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    const bool oneSide = m_bBothSides != 1;
    m_ui->IDC_LEFT->setEnabled(oneSide);
    m_ui->IDC_RIGHT->setEnabled(oneSide);
    m_ui->IDC_EITHER->setEnabled(oneSide);
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    updateExamples();
}

void MMultiStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMultiStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMultiStepInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
