/*
 * Connects the two-step equation form to the dialog's working copy of the options and fills that
 * copy from a table of presets. No option here rules out another, so the common wiring set up in
 * the constructor is enough and no box needs a click slot. The size label takes its number from
 * the same generator function that bounds the equations.
 */
#include "mtwostepequationsoptions.h"

#include "mtwostepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mtwostepequationsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"


namespace {

// Index 8 gives 100, the last entry of the generator's table; anything above it would read as 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays. Every preset writes the
// variable on the left with integers, whatever the defaults say.
using Fields = MTwoStepEquationsFields;
// The size indexes 1, 4 and 6 mean largest numbers of 5, 12 and 20.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,    1,   4,     6 },
    { &Fields::m_nNumberFormat,  0,   0,     0 },
    { &Fields::m_nVariableSide,  0,   0,     0 },
    { &Fields::m_bBigDivision,   0,   1,     1 },
    { &Fields::m_bNegDivisor,    0,   0,     1 },
};

} // namespace

MTwoStepEquationsOptions::MTwoStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MTwoStepEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MTwoStepEquationsOptions::~MTwoStepEquationsOptions()
{
    delete m_ui;
}

void MTwoStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    // The generator reads 0 as variable side on the left, 1 as on the right, and 2 as an even
    // random choice for each equation.
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeCheckInt(context, m_ui->IDC_DIVNEG, &m_bNegDivisor);
    exchangeCheckInt(context, m_ui->IDC_BIGDIVISION, &m_bBigDivision);
}

void MTwoStepEquationsOptions::followOptions()
{
    // Wrong choices reach twice this number: at index 3 the label shows ±10, while they are drawn
    // from -20 to 20.
    const int largest = MTwoStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
}

void MTwoStepEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MTwoStepEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MTwoStepEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
