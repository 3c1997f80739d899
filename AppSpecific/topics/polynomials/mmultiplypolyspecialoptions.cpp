/*
 * Moves the choices for conjugates and perfect squares between the form and the inherited option
 * fields, which the product builder works from. Presets go through the same fields, one table
 * column per level, so a new option needs a line in the exchange and, if the levels should set it,
 * a row in the table.
 */
#include "mmultiplypolyspecialoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mmultiplypolyspecialoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

using Fields = MMultiplyPolySpecialFields;
// Easy sets both lead options; the product builder tests p_bLeadCoefOne first, so the first
// coefficient is 1. Hard clears both, and it may be negative. With p_bAlwaysLinear at 0, Medium
// and Hard may raise each base to a higher power.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::p_nNumberSize,         2,    2,    3 },
    { &Fields::p_nNumberFormat,       0,    0,    0 },
    { &Fields::p_bTwoVariables,       0,    0,    1 },
    { &Fields::p_bLeadCoefPositive,   1,    1,    0 },
    { &Fields::p_bLeadCoefOne,        1,    0,    0 },
    { &Fields::p_nComplexity,         2,    2,    2 },
    { &Fields::p_bAlwaysLinear,       1,    0,    0 },
    { &Fields::p_bVariableLast,       0,    1,    1 },
};

} // namespace

MMultiplyPolySpecialOptions::MMultiplyPolySpecialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyPolySpecialOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MMultiplyPolySpecialOptions::~MMultiplyPolySpecialOptions()
{
    delete m_ui;
}

void MMultiplyPolySpecialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEFPOS, &p_bLeadCoefPositive);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEF1, &p_bLeadCoefOne);
    // The button's place in its group is the number stored: 0 conjugates, 1 perfect squares, 2
    // both. The buttons must keep the order of MSpecialProductKinds.
    exchangeRadioGroup(context, m_ui->IDC_DIFFOFSQUARES, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_BINOMIALSLINEAR, &p_bAlwaysLinear);
    exchangeCheckInt(context, m_ui->IDC_VARLAST, &p_bVariableLast);
}

void MMultiplyPolySpecialOptions::followOptions()
{
    // Reads the field, not the slider, so the field must be current before this runs.
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
}

void MMultiplyPolySpecialOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiplyPolySpecialOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiplyPolySpecialOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
