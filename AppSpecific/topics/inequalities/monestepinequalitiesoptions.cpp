/*
 * Keeps a working copy of the one-step option fields in step with the form's controls and fills
 * that copy from three difficulty levels. The constructor builds the form first, dataExchange then
 * pairs each control with its field, and followOptions derives the range label and the state of
 * the graph box from those fields. The presets work on the fields rather than the controls, so the
 * form shows a preset only after an exchange.
 */
#include "monestepinequalitiesoptions.h"

#include "monestepinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_monestepinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The last position largestNumberOfIndex has an entry for (200); a slider reaching 9 would get its
// fallback of 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type, the directions and "Provide a graph" stay.
using Fields = MOneStepInequalitiesFields;
// Medium and Hard differ only in size: positions 4 and 7 give 30 and 100, while Easy's position 1
// gives 10. A preset also puts the number format back to 0.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberSize,   1, 4, 7 },
    { &Fields::m_nNumberFormat, 0, 0, 0 },
    { &Fields::m_nVariableSide, 0, 2, 2 },
    { &Fields::m_nComplexity,   2, 2, 2 },
    { &Fields::m_bSubVar,       0, 1, 1 },
    { &Fields::m_bNegPlusVar,   0, 1, 1 },
    { &Fields::m_bSubNeg,       0, 1, 1 },
    { &Fields::m_bAddNeg,       0, 1, 1 },
    { &Fields::m_bNegInParen,   1, 1, 1 },
};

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
    // The form object has no Qt parent to free it; the widgets it points to belong to the dialog.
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

void MOneStepInequalitiesOptions::followOptions()
{
    const int largest = MOneStepInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    // Direction 1 leaves nothing to graph; disabling the box does not change its tick.
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
}

void MOneStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MOneStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MOneStepInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
