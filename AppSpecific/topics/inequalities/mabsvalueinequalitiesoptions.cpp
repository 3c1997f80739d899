#include "mabsvalueinequalitiesoptions.h"

#include "mabsvalueinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mabsvalueinequalitiesoptions.h"

namespace {

constexpr int kLargestSizeIndex = 12;

// The presets' values; the question type and the directions stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 inside;
    qint32 outside;
    qint32 provideGraph;
    qint32 specialCases;
    qint32 reversedSubtraction;
    qint32 divisionFirst;
};

constexpr Preset kEasy = { 3, 0, 1, 0, 1, 0, 0, 0 };
constexpr Preset kMedium = { 7, 0, 2, 0, 1, 1, 0, 1 };
constexpr Preset kHard = { 7, 0, 2, 1, 1, 1, 1, 1 };

void setPresetFields(MAbsValueInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nInsideOperations = p.inside;
    f.m_nOutsideOperations = p.outside;
    f.m_bProvideGraph = p.provideGraph;
    f.m_bSpecialCases = p.specialCases;
    f.m_bReversedSubtraction = p.reversedSubtraction;
    f.m_bDivisionFirst = p.divisionFirst;
}

} // namespace

MAbsValueInequalitiesOptions::MAbsValueInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAbsValueInequalitiesOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MAbsValueInequalitiesOptions::~MAbsValueInequalitiesOptions()
{
    delete m_ui;
}

void MAbsValueInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeRadioGroup(context, m_ui->IDC_ZERO, &m_nInsideOperations);
    exchangeRadioGroup(context, m_ui->IDC_ZEROOUT, &m_nOutsideOperations);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bSpecialCases);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR2, &m_bReversedSubtraction);
    exchangeCheckInt(context, m_ui->IDC_BIGDIV, &m_bDivisionFirst);
}

void MAbsValueInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MAbsValueInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest, 0, 10, QLatin1Char(' ')));
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    m_ui->IDC_SUBVAR2->setEnabled(m_nInsideOperations == 1 || m_nOutsideOperations == 1);
    m_ui->IDC_BIGDIV->setEnabled(m_nInsideOperations > 0 && m_nOutsideOperations == 1);
    updateExamples();
}

void MAbsValueInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MAbsValueInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MAbsValueInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
