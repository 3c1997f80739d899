/*
 * Carries the option values between the form's controls and the fields inherited from
 * MFactorByGroupingFields. dataExchange pairs each control with its field, and the presets write
 * fields without touching a widget. followOptions reads fields, not widgets, so the fields must be
 * current before it runs.
 */
#include "mfactorbygroupingoptions.h"

#include "mfactorbygroupinggenerator.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mfactorbygroupingoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;
// The presets' values; the question type stays, and Easy leaves the
// number of variables as it is.
using Fields = MFactorByGroupingFields;
const MPresetRow<Fields> kPresets[] = {
    //                                 Easy Medium Hard
    { &Fields::p_nNumberSize,           1,   2,     2 },
    { &Fields::p_nCommonFactor,         0,   1,     2 },
    { &Fields::p_bCommonFactorVariable, 0,   0,     1 },
    { &Fields::p_nComplexity,           0,   1,     2 },
    { &Fields::p_bNoNegative,           1,   0,     0 },
};
// Kept out of kPresets because a row there holds a value for all three levels.
constexpr qint32 kMediumVariables = kGroupingTwoVariables;
constexpr qint32 kHardVariables = kGroupingAnyVariableCount;

} // namespace

MFactorByGroupingOptions::MFactorByGroupingOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorByGroupingOptions)
{
    m_ui->setupUi(this);
    // Positions 0 to 8 are those largestNumberOfIndex lists; position 9 would fall back to 13.
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorByGroupingOptions::~MFactorByGroupingOptions()
{
    // The form object has no Qt parent, so it is deleted by hand; the widgets are children of the
    // dialog.
    delete m_ui;
}

void MFactorByGroupingOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->IDC_CFVARIABLE, &p_bCommonFactorVariable);
    exchangeRadioGroup(context, m_ui->IDC_TWO, &p_nNumVariables);
    exchangeRadioGroup(context, m_ui->IDC_LEVEL1, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &p_bNoNegative);
}

void MFactorByGroupingOptions::followOptions()
{
    // Depends on p_nComplexity, not p_nNumVariables; greying the radios leaves the stored number
    // of variables as it was.
    const bool severalVariables = p_nComplexity != kGroupingOneVariable;
    for (QWidget* radio : { static_cast<QWidget*>(m_ui->IDC_TWO), static_cast<QWidget*>(m_ui->IDC_THREE),
                            static_cast<QWidget*>(m_ui->IDC_FOUR), static_cast<QWidget*>(m_ui->IDC_DONTCARE) })
        radio->setEnabled(severalVariables);
    m_ui->IDC_CFVARIABLE->setEnabled(p_nCommonFactor != kCommonFactorNever);
    // Medium and Hard both store size 2, which shows as ±8.
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(MFactorByGroupingGenerator::largestNumberOfIndex(p_nNumberSize)));
}

void MFactorByGroupingOptions::setEasyOptions()
{
    // After Hard, Easy still has kGroupingAnyVariableCount in p_nNumVariables.
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFactorByGroupingOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
    p_nNumVariables = kMediumVariables;
}

void MFactorByGroupingOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
    p_nNumVariables = kHardVariables;
}
