/*
 * Connects the graphing dialog's controls to the option fields it inherits and fills those fields
 * from a preset table. The question kind governs the rest: followOptions enables or disables the
 * other option controls by it, and in write mode also changes a field.
 */
#include "mgraphinequalitiesoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type and "Provide a graph" stay.
using Fields = MGraphInequalitiesFields;
// Every level sets m_nComplexity to 0, so choosing a preset also leaves write mode.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberFormat, 0, 2, 1 },
    { &Fields::m_nVariableSide, 0, 2, 2 },
    { &Fields::m_nNegation,     0, 0, 1 },
    { &Fields::m_nComplexity,   0, 0, 0 },
};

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
    // Frees only the struct of pointers; the widgets are children of the dialog and Qt destroys
    // them with it.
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

void MGraphInequalitiesOptions::followOptions()
{
    const bool graph = m_nComplexity != 1;
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_ui->IDC_GIVEGRAPH, m_ui->IDC_INTEGERS, m_ui->IDC_FRACTIONS, m_ui->IDC_DECIMALS, m_ui->IDC_LEFT,
             m_ui->IDC_RIGHT, m_ui->IDC_EITHER, m_ui->IDC_NEVER, m_ui->IDC_SOMETIMES, m_ui->IDC_ALWAYS })
        control->setEnabled(graph);
    // The earlier format is not kept: fractions (1) become integers (0) and stay so after a return
    // to graph mode. With format 0 the boundary bound is 6, so lines run from -7 to 7. Side,
    // negation and m_bGiveGraph keep their values.
    if (!graph)
        m_nNumberFormat = 0;
    updateData(false);
}

void MGraphInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MGraphInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MGraphInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
