/*
 * Backs the compound inequality dialog with the option fields it inherits, so the form edits the
 * working copy itself. One exchange routine pairs fields with controls, and a table of member
 * pointers supplies the three presets. From the current fields followOptions derives the size
 * label and whether two check boxes are enabled.
 */
#include "mcompoundinequalitiesoptions.h"

#include "mabsvalueinequalitiesgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mcompoundinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The slider holds a position from 0 to 12, not a number used in questions; the sizes in kPresets
// are positions too and must stay within this limit.
constexpr int kLargestSizeIndex = 12;

// The presets' values; the question type stays.
using Fields = MCompoundInequalitiesFields;
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberSize,          3, 8, 10 },
    { &Fields::m_nNumberFormat,        0, 0, 0 },
    { &Fields::m_nJunctionType,        2, 2, 2 },
    { &Fields::m_nDirections,          0, 0, 0 },
    { &Fields::m_nConjunctionFormat,   0, 2, 2 },
    { &Fields::m_nComplexity,          0, 1, 2 },
    { &Fields::m_bGiveGraph,           1, 1, 1 },
    { &Fields::m_bIncludeSpecialCases, 0, 0, 1 },
    { &Fields::m_bTreatTenMinusX,      0, 1, 1 },
};

} // namespace

MCompoundInequalitiesOptions::MCompoundInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCompoundInequalitiesOptions)
{
    // Creates the widgets; until then the pointers in m_ui are unset, so the slider's range has to
    // come after.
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

void MCompoundInequalitiesOptions::followOptions()
{
    const int largest = MAbsValueInequalitiesGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    // Disabling a box leaves its field as it was, so the earlier choice still stands once the box
    // is enabled again.
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
    m_ui->IDC_SUBVAR2->setEnabled(m_nComplexity == kCompoundOneStepParts);
}

void MCompoundInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MCompoundInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

// Takes the table's last column: size position 10, complexity 2, special cases on.
void MCompoundInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
