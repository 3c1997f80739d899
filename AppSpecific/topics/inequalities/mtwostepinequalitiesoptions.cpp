#include "mtwostepinequalitiesoptions.h"

#include "topicsupport/mtwostepbuilders.h"

#include "generators/dataexchange.h"

#include "ui_mtwostepinequalitiesoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type, the directions and "Provide a graph" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 bigDivision;
    qint32 divNeg;
};

constexpr Preset kEasy = { 1, 0, 0, 0, 0 };
constexpr Preset kMedium = { 4, 0, 0, 1, 0 };
constexpr Preset kHard = { 6, 0, 0, 1, 1 };

void setPresetFields(MTwoStepInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nVariableSide = p.variableSide;
    f.m_bBigDivision = p.bigDivision;
    f.m_bDivNeg = p.divNeg;
}

} // namespace

MTwoStepInequalitiesOptions::MTwoStepInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MTwoStepInequalitiesOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MTwoStepInequalitiesOptions::~MTwoStepInequalitiesOptions()
{
    delete m_ui;
}

void MTwoStepInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeCheckInt(context, m_ui->IDC_DIVNEG, &m_bDivNeg);
    exchangeCheckInt(context, m_ui->IDC_BIGDIVISION, &m_bBigDivision);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
}

void MTwoStepInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = twoStepLargestNumber(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    updateExamples();
}

void MTwoStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MTwoStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MTwoStepInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
