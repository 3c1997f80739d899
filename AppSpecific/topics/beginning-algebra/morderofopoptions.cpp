/*
 * Moves the question settings between the form's controls and the fields inherited from
 * MOrderOfOpFields, which dataExchange ties together one by one. followOptions then brings the
 * controls that depend on avoiding negatives into line and rewrites the range label. The presets
 * write the fields from one table.
 */
#include "morderofopoptions.h"

#include "morderofopgenerator.h"

#include "generators/dataexchange.h"

#include "ui_morderofopoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The last index of the builders' kLargestNumbers table (index 5 gives 30); the two must change
// together.
constexpr int kLargestSizeIndex = 5;

// The presets' values; the question type stays.
using Fields = MOrderOfOpFields;
// Values are indexes or 0/1 flags, not quantities: Easy's size 1 with negatives avoided draws from
// 1 to 6, Medium's size 2 from -10 to 10.
const MPresetRow<Fields> kPresets[] = {
    //                                   Easy Medium Hard
    { &Fields::m_nNumberFormat,          0,   0,     0 },
    { &Fields::m_nMultiplicationStyle,   0,   0,     0 },
    { &Fields::m_nDivisionStyle,         1,   0,     0 },
    { &Fields::m_bAvoidNegatives,        1,   0,     0 },
    { &Fields::m_bUseAbsoluteValue,      0,   0,     1 },
    { &Fields::m_nComplexity,            0,   0,     1 },
    { &Fields::m_nNumOperationsIndex,    0,   1,     2 },
    { &Fields::m_nNumberSize,            1,   2,     2 },
    { &Fields::m_bParenthesizeNegatives, 0,   1,     0 },
};

} // namespace

MOrderOfOpOptions::MOrderOfOpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MOrderOfOpOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MOrderOfOpOptions::~MOrderOfOpOptions()
{
    // The generated form object is no child of the dialog, so Qt's parent ownership does not free
    // it.
    delete m_ui;
}

void MOrderOfOpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_MULTX, &m_nMultiplicationStyle);
    exchangeRadioGroup(context, m_ui->IDC_DIVLINE, &m_nDivisionStyle);
    exchangeCheckInt(context, m_ui->IDC_NONEG, &m_bAvoidNegatives);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &m_bUseAbsoluteValue);
    exchangeRadioGroup(context, m_ui->IDC_NUMERIC, &m_nComplexity);
    exchangeRadioGroup(context, m_ui->IDC_NUMOP2, &m_nNumOperationsIndex);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeCheckInt(context, m_ui->IDC_USEPAREN, &m_bParenthesizeNegatives);
}

void MOrderOfOpOptions::followOptions()
{
    const bool avoid = m_bAvoidNegatives != 0;
    // Field and check box are cleared together, so that neither can bring the old setting back
    // through an exchange. Allowing negatives again enables the boxes but leaves them unchecked.
    if (avoid) {
        m_bUseAbsoluteValue = 0;
        m_bParenthesizeNegatives = 0;
        m_ui->IDC_USEABS->setChecked(false);
        m_ui->IDC_USEPAREN->setChecked(false);
    }
    m_ui->IDC_USEABS->setEnabled(!avoid);
    m_ui->IDC_USEPAREN->setEnabled(!avoid);
    int lo = 0;
    int hi = 0;
    // The builders take their range from this same function, so label and numbers agree: size 2
    // shows "-10 to 10", or "1 to 10" without negatives.
    MOrderOfOpGenerator::numberRangeOf(m_nNumberSize, avoid, lo, hi);
    m_ui->rangeLabel->setText(QStringLiteral("%1 to %2").arg(lo).arg(hi));
}

void MOrderOfOpOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MOrderOfOpOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MOrderOfOpOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
