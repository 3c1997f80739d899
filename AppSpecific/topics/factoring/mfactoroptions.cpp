/*
 * Keeps the inherited option fields in step with the form's controls through one exchange routine,
 * and overwrites them from a preset table when a level is picked. Radio groups are held as numbers
 * that the generator compares with its enums, so button order, table values and enums must agree.
 * The number label is looked up in the generator's size table, which also bounds the constants
 * drawn.
 */
#include "mfactoroptions.h"

#include "mfactorgenerator.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mfactoroptions.h"

namespace {

// Must match the generator's eight-entry size table: position 7 gives 50, and a larger one would
// fall back to 10.
constexpr int kLargestSizeIndex = 7;

using Fields = MFactorFields;
// Size stays at position 2, numbers up to 10, so difficulty comes from the other rows. Zeros count
// too: with difference of squares off, Easy makes the generator redraw constants such as 3 and -3.
const MPresetRow<Fields> kPresets[] = {
    //                                    Easy Medium Hard
    { &Fields::p_nNumberSize,              2,    2,    2 },
    { &Fields::p_nCommonFactor,            0,    1,    1 },
    { &Fields::p_bTwoVariables,            0,    0,    0 },
    { &Fields::p_bCanBeBinomial,           0,    1,    0 },
    { &Fields::p_bIncludeDiffSquares,      0,    1,    1 },
    { &Fields::p_bIncludePerfectSquares,   1,    1,    1 },
    { &Fields::p_bLeadCoefNeg,             0,    0,    1 },
    { &Fields::p_bCanBeUnfactorable,       0,    1,    1 },
    { &Fields::p_nComplexity,              0,    1,    2 },
};

} // namespace

MFactorOptions::MFactorOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorOptions::~MFactorOptions()
{
    delete m_ui;
}

void MFactorOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->commonFactorNever, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->includeDiffSquares, &p_bIncludeDiffSquares);
    exchangeCheckInt(context, m_ui->includePerfectSquares, &p_bIncludePerfectSquares);
    exchangeCheckInt(context, m_ui->leadCoefNeg, &p_bLeadCoefNeg);
    // Positions are MTrinomialLeadingCoefficient values: 0 one, 1 prime, 2 composite.
    exchangeRadioGroup(context, m_ui->coefOne, &p_nComplexity);
    exchangeCheckInt(context, m_ui->useTwoVars, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->canBeBinomial, &p_bCanBeBinomial);
    exchangeCheckInt(context, m_ui->canBeUnfactorable, &p_bCanBeUnfactorable);
}

void MFactorOptions::followOptions()
{
    const int largest = MFactorGenerator::largestNumberOfIndex(p_nNumberSize);
    // Position 2 gives "(±10)", as constants are drawn from -10 to 10.
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest, 0, 10, QLatin1Char(' ')));
}

void MFactorOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFactorOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MFactorOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
