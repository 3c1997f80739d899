/*
 * Ties the form's controls to the inherited option fields and fills those fields from a preset
 * table. dataExchange pairs each control with its field, the three preset slots write one column
 * of the table into the same fields, and followOptions derives the size label and the enabled
 * boxes from them. An option added to the fields needs its own line in dataExchange, and a table
 * row if the presets are to set it.
 */
#include "mabsvalueinequalitiesoptions.h"

#include "mabsvalueinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mabsvalueinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// Slider positions run from 0 to 12 and serve as indexes for largestNumberOfIndex, so the two must
// keep the same range.
constexpr int kLargestSizeIndex = 12;

// The presets' values; the question type and the directions stay.
using Fields = MAbsValueInequalitiesFields;
// Rows hold member pointers, which work on the dialog because it derives from Fields. Hard differs
// from Medium only in outside operations and reversed subtraction, both going from 0 to 1.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberSize,          3, 7, 7 },
    { &Fields::m_nNumberFormat,        0, 0, 0 },
    { &Fields::m_nInsideOperations,    1, 2, 2 },
    { &Fields::m_nOutsideOperations,   0, 0, 1 },
    { &Fields::m_bProvideGraph,        1, 1, 1 },
    { &Fields::m_bSpecialCases,        0, 1, 1 },
    { &Fields::m_bReversedSubtraction, 0, 0, 1 },
    { &Fields::m_bDivisionFirst,       0, 1, 1 },
};

} // namespace

MAbsValueInequalitiesOptions::MAbsValueInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAbsValueInequalitiesOptions)
{
    // setupUi creates the widgets, so it must come before any use of the form's members.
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

void MAbsValueInequalitiesOptions::followOptions()
{
    const int largest = MAbsValueInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest, 0, 10, QLatin1Char(' ')));
    // Disabling a box leaves its field as it was; only the control's enabled state changes here.
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    m_ui->IDC_SUBVAR2->setEnabled(m_nInsideOperations == kOneOperation || m_nOutsideOperations == kOneOperation);
    m_ui->IDC_BIGDIV->setEnabled(m_nInsideOperations > kNoOperations && m_nOutsideOperations == kOneOperation);
}

void MAbsValueInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAbsValueInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAbsValueInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
