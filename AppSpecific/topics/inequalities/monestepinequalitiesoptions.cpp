#include "monestepinequalitiesoptions.h"

#include "monestepinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_monestepinequalitiesoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type, the directions and "Provide a graph" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 complexity;
    qint32 subVar;
    qint32 negPlusVar;
    qint32 subNeg;
    qint32 addNeg;
    qint32 negInParen;
};

constexpr Preset kEasy = { 1, 0, 0, 2, 0, 0, 0, 0, 1 };
constexpr Preset kMedium = { 4, 0, 2, 2, 1, 1, 1, 1, 1 };
constexpr Preset kHard = { 7, 0, 2, 2, 1, 1, 1, 1, 1 };

void setPresetFields(MOneStepInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nVariableSide = p.variableSide;
    f.m_nComplexity = p.complexity;
    f.m_bSubVar = p.subVar;
    f.m_bNegPlusVar = p.negPlusVar;
    f.m_bSubNeg = p.subNeg;
    f.m_bAddNeg = p.addNeg;
    f.m_bNegInParen = p.negInParen;
}

} // namespace

MOneStepInequalitiesOptions::MOneStepInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MOneStepInequalitiesOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MOneStepInequalitiesOptions::~MOneStepInequalitiesOptions()
{
    delete m_ui;
}

void MOneStepInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_ADDORSUB, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR, &m_bSubVar);
    exchangeCheckInt(context, m_ui->IDC_NEGPLUSVAR, &m_bNegPlusVar);
    exchangeCheckInt(context, m_ui->IDC_SUBNEG, &m_bSubNeg);
    exchangeCheckInt(context, m_ui->IDC_ADDNEG, &m_bAddNeg);
    exchangeCheckInt(context, m_ui->IDC_NEGINPAREN, &m_bNegInParen);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
}

void MOneStepInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MOneStepInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    updateExamples();
}

void MOneStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MOneStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MOneStepInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
