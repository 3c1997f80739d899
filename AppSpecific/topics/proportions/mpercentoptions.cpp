/*
 * Binds the form of the percent problems to the option fields the dialog inherits, so control
 * values and preset values end up in one place. Each preset slot picks a column of one table and
 * writes it into those fields. The range label turns the slider position into a quantity by asking
 * the generator.
 */
#include "mpercentoptions.h"

#include "mpercentgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mpercentoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// Must stay one less than the number of entries in the generator's kLargestQuantities, which has
// nine.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and the units stay.
using Fields = MPercentFields;
// Complexity is 3 (any kind) at every level, so a preset also undoes an earlier choice of a single
// kind.
const MPresetRow<Fields> kPresets[] = {
    //                        Easy Medium Hard
    { &Fields::m_nNumberSize, 2,   4,     5 },
    { &Fields::m_nComplexity, 3,   3,     3 },
    { &Fields::m_bAbove100,   0,   1,     1 },
    { &Fields::m_bBelow1,     0,   1,     1 },
};

} // namespace

MPercentOptions::MPercentOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MPercentOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MPercentOptions::~MPercentOptions()
{
    // Frees only the struct of pointers; the controls are children of the dialog, and Qt deletes
    // them with it.
    delete m_ui;
}

void MPercentOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_PERCENT, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_ABOVE100, &m_bAbove100);
    exchangeCheckInt(context, m_ui->IDC_BELOW1, &m_bBelow1);
    exchangeCheckInt(context, m_ui->IDC_USEUNITS, &m_bUseUnits);
}

void MPercentOptions::followOptions()
{
    // Position 4, the Medium preset, reads "0 to 200".
    m_ui->rangeLabel->setText(QStringLiteral("0 to %1").arg(MPercentGenerator::largestQuantityOfIndex(m_nNumberSize)));
}

void MPercentOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MPercentOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MPercentOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
