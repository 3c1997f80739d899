/*
 * Ties the form's controls to the option fields this dialog inherits, so that the exchange and the
 * presets work on the same members. The constructor has to build the form before it touches a
 * control. A preset copies its column of the table into those fields and leaves the number of
 * questions and the question type alone. The range label takes its text from the size field.
 */
#include "mmultiplypolyoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mmultiplypolyoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

using Fields = MMultiplyPolyFields;
// The two factor rows count from different starts: p_nFactor1 from the monomial button, p_nFactor2
// from the binomial one. Medium's 1 and 0 therefore mean binomial times binomial, and Hard's 2 and
// 1 trinomial times trinomial.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::p_nNumberSize,         1,    2,    2 },
    { &Fields::p_nNumberFormat,       0,    0,    0 },
    { &Fields::p_bTwoVariables,       0,    0,    0 },
    { &Fields::p_bDiffOfSquares,      0,    1,    1 },
    { &Fields::p_bPerfectSquares,     0,    1,    1 },
    { &Fields::p_nFactor1,            1,    1,    2 },
    { &Fields::p_nFactor2,            0,    0,    1 },
    { &Fields::p_bLeadCoefPositive,   1,    0,    0 },
};

} // namespace

MMultiplyPolyOptions::MMultiplyPolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyPolyOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MMultiplyPolyOptions::~MMultiplyPolyOptions()
{
    // Frees the struct of control pointers; the widgets are children of the dialog, and Qt deletes
    // them with it.
    delete m_ui;
}

void MMultiplyPolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_DIFFOFSQUARES, &p_bDiffOfSquares);
    exchangeCheckInt(context, m_ui->IDC_PERFECTSQUARES, &p_bPerfectSquares);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIAL1, &p_nFactor1);
    exchangeRadioGroup(context, m_ui->IDC_BINOMIAL2, &p_nFactor2);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEFPOS, &p_bLeadCoefPositive);
}

void MMultiplyPolyOptions::followOptions()
{
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
}

void MMultiplyPolyOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiplyPolyOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiplyPolyOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
