#include "mcompoundinequalitiesoptions.h"

#include "mabsvalueinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mcompoundinequalitiesoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 12;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 junctionType;
    qint32 directions;
    qint32 conjunctionFormat;
    qint32 complexity;
    qint32 giveGraph;
    qint32 specialCases;
    qint32 tenMinusX;
};

constexpr Preset kEasy = { 3, 0, 2, 0, 0, 0, 1, 0, 0 };
constexpr Preset kMedium = { 8, 0, 2, 0, 2, 1, 1, 0, 1 };
constexpr Preset kHard = { 10, 0, 2, 0, 2, 2, 1, 1, 1 };

void setPresetFields(MCompoundInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nJunctionType = p.junctionType;
    f.m_nDirections = p.directions;
    f.m_nConjunctionFormat = p.conjunctionFormat;
    f.m_nComplexity = p.complexity;
    f.m_bGiveGraph = p.giveGraph;
    f.m_bIncludeSpecialCases = p.specialCases;
    f.m_bTreatTenMinusX = p.tenMinusX;
}

} // namespace

MCompoundInequalitiesOptions::MCompoundInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCompoundInequalitiesOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MCompoundInequalitiesOptions::~MCompoundInequalitiesOptions()
{
    delete m_ui;
}

void MCompoundInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_AND, &m_nJunctionType);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeRadioGroup(context, m_ui->IDC_SHORTFORM, &m_nConjunctionFormat);
    exchangeRadioGroup(context, m_ui->IDC_ONESTEP, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bIncludeSpecialCases);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR2, &m_bTreatTenMinusX);
}

void MCompoundInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MAbsValueInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    m_ui->IDC_SUBVAR2->setEnabled(m_nComplexity == 0);
    updateExamples();
}

void MCompoundInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MCompoundInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MCompoundInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
