/*
 * Connects the multi-step equation settings with their form and keeps the dependent widgets in
 * step. dataExchange pairs fields and controls; followOptions derives the range label and the
 * state of the side buttons from the fields, so it needs them current. Presets change fields
 * alone, which leaves label and buttons as they were until followOptions runs again.
 */
#include "mmultistepequationsoptions.h"

#include "mmultistepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mmultistepequationsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"


namespace {

// Last index that largestNumberOfIndex has an entry for (13 gives 100); past it the fallback
// applies, so the two must change together.
constexpr int kLargestSizeIndex = 13;

// The presets' values; the question type stays.
using Fields = MMultiStepEquationsFields;
// Sizes are indexes, not limits: 3, 5 and 8 give the largest numbers 6, 8 and 12.
const MPresetRow<Fields> kPresets[] = {
    //                                Easy Medium Hard
    { &Fields::m_nNumberSize,          3,   5,     8 },
    { &Fields::m_nNumberFormat,        0,   0,     0 },
    { &Fields::m_nVariableSide,        2,   2,     2 },
    { &Fields::m_nDistribute,          0,   1,     2 },
    { &Fields::m_bBothSides,           0,   1,     1 },
    { &Fields::m_bIdentityNoSolution,  0,   1,     1 },
};

} // namespace

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiStepEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MMultiStepEquationsOptions::~MMultiStepEquationsOptions()
{
    delete m_ui;
}

void MMultiStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    // In makeEquation 0 writes the variable's side on the left, 1 on the right and 2 leaves it to
    // chance, so the buttons must keep this order.
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_NODIST, &m_nDistribute);
    exchangeRadioGroup(context, m_ui->IDC_ONESIDE, &m_bBothSides);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bIdentityNoSolution);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
}

void MMultiStepEquationsOptions::followOptions()
{
    // Asks the generator's own table, so the label shows the limit the questions use: index 5
    // gives 8.
    const int largest = MMultiStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    // The stored side still decides which side is written first.
    for (QWidget* side : { m_ui->IDC_LEFT, m_ui->IDC_RIGHT, m_ui->IDC_EITHER })
        side->setEnabled(!m_bBothSides);
}

void MMultiStepEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiStepEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiStepEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
