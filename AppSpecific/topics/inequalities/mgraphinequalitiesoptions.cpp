#include "mgraphinequalitiesoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphinequalitiesoptions.h"

namespace {

// The presets' values; the question type and "Provide a graph" stay.
struct Preset
{
    qint32 numberFormat;
    qint32 variableSide;
    qint32 negation;
    qint32 complexity;
};

constexpr Preset kEasy = { 0, 0, 0, 0 };
constexpr Preset kMedium = { 2, 2, 0, 0 };
constexpr Preset kHard = { 1, 2, 1, 0 };

void setPresetFields(MGraphInequalitiesFields& f, const Preset& p)
{
    f.m_nNumberFormat = p.numberFormat;
    f.m_nVariableSide = p.variableSide;
    f.m_nNegation = p.negation;
    f.m_nComplexity = p.complexity;
}

} // namespace

MGraphInequalitiesOptions::MGraphInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphInequalitiesOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphInequalitiesOptions::~MGraphInequalitiesOptions()
{
    delete m_ui;
}

void MGraphInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_NEVER, &m_nNegation);
    exchangeRadioGroup(context, m_ui->IDC_GRAPH, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
}

void MGraphInequalitiesOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const bool graph = m_nComplexity != 1;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui->IDC_GIVEGRAPH, m_ui->IDC_INTEGERS, m_ui->IDC_FRACTIONS, m_ui->IDC_DECIMALS, m_ui->IDC_LEFT,
             m_ui->IDC_RIGHT, m_ui->IDC_EITHER, m_ui->IDC_NEVER, m_ui->IDC_SOMETIMES, m_ui->IDC_ALWAYS })
        control->setEnabled(graph);
    if (!graph)
        m_nNumberFormat = 0;
    updateData(false);
    updateExamples();
}

void MGraphInequalitiesOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MGraphInequalitiesOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MGraphInequalitiesOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
