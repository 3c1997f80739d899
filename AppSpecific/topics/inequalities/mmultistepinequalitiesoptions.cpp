/*
 * Ties the form's controls to the option fields the dialog inherits, so the question maker reads
 * what the controls were last exchanged into. dataExchange pairs each control with its field,
 * followOptions derives the label and the enabled states from those fields, and the presets
 * overwrite six of them from one table.
 */
#include "mmultistepinequalitiesoptions.h"

#include "topicsupport/mmultistepbuilders.h"

#include "generators/dataexchange.h"

#include "ui_mmultistepinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 13;

// The presets' values; the question type, the directions and "Provide a graph" stay.
using Fields = MMultiStepInequalitiesFields;
// Medium differs from the fields' defaults only in m_bBothSides, 1 instead of 0. Every level also
// puts the number format back to integers.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberSize,          3, 5, 8 },
    { &Fields::m_nNumberFormat,        0, 0, 0 },
    { &Fields::m_nVariableSide,        2, 2, 2 },
    { &Fields::m_nComplexity,          0, 1, 2 },
    { &Fields::m_bBothSides,           0, 1, 1 },
    { &Fields::m_bIncludeSpecialCases, 0, 1, 1 },
};

} // namespace

MMultiStepInequalitiesOptions::MMultiStepInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiStepInequalitiesOptions)
{
    // Creates the widgets, so it must run before any use of a control through m_ui.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MMultiStepInequalitiesOptions::~MMultiStepInequalitiesOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

void MMultiStepInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    // A radio group is named by its button for value 0, here free response.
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

void MMultiStepInequalitiesOptions::followOptions()
{
    // The generator bounds its numbers with the same function, so label and questions agree.
    const int largest = multiStepLargestNumber(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    const bool oneSide = m_bBothSides != 1;
    // Disabling leaves m_nVariableSide unchanged, and makeInequality still reads it.
    m_ui->IDC_LEFT->setEnabled(oneSide);
    m_ui->IDC_RIGHT->setEnabled(oneSide);
    m_ui->IDC_EITHER->setEnabled(oneSide);
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
}

void MMultiStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiStepInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
