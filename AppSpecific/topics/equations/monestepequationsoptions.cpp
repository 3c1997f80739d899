/*
 * Binds the one-step equation form to the dialog's own option fields, fills those fields from a
 * preset table, and keeps conflicting check boxes apart as the user clicks. The constructor builds
 * the form and wires it; after that dataExchange pairs each control with its field. Clicks on the
 * four sign boxes take their own path, which first clears the opposing boxes and then calls
 * optionsChanged. The size label is worked out from the size field by the generator's table.
 */
#include "monestepequationsoptions.h"

#include "monestepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_monestepequationsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// Last index that largestNumberOfIndex lists, giving 1000. A higher index would fall to that
// function's default of 13, so the slider and that table must grow together.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use only positive numbers" stay.
using Fields = MOneStepEquationsFields;
// Sizes are slider indexes, not numbers: 1, 4 and 7 stand for largest numbers of 10, 30 and 100.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,   1,   4,     7 },
    { &Fields::m_nNumberFormat, 0,   0,     0 },
    { &Fields::m_nVariableSide, 0,   2,     2 },
    { &Fields::m_nComplexity,   2,   2,     2 },
    { &Fields::m_bSubVar,       0,   1,     1 },
    { &Fields::m_bNegPlusVar,   0,   1,     1 },
    { &Fields::m_bSubNeg,       0,   1,     1 },
    { &Fields::m_bAddNeg,       0,   1,     1 },
    { &Fields::m_bNegInParen,   1,   1,     1 },
};

} // namespace

MOneStepEquationsOptions::MOneStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MOneStepEquationsOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    // The disconnect below can only cut connections that already exist, so it has to stay after
    // this call.
    setupCommonControls();
    // These four boxes refresh through their own slots, which keep
    // positive-only and the negative-number problems apart first.
    for (QCheckBox* box : { m_ui->IDC_ALLPOS, m_ui->IDC_NEGPLUSVAR, m_ui->IDC_SUBNEG, m_ui->IDC_ADDNEG })
        disconnect(box, &QAbstractButton::clicked, this, &MQueryOptions::optionsChanged);
}

MOneStepEquationsOptions::~MOneStepEquationsOptions()
{
    // Frees only the struct of widget pointers; the widgets themselves are Qt children of the
    // dialog.
    delete m_ui;
}

void MOneStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_ADDORSUB, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR, &m_bSubVar);
    exchangeCheckInt(context, m_ui->IDC_NEGPLUSVAR, &m_bNegPlusVar);
    exchangeCheckInt(context, m_ui->IDC_SUBNEG, &m_bSubNeg);
    exchangeCheckInt(context, m_ui->IDC_ADDNEG, &m_bAddNeg);
    exchangeCheckInt(context, m_ui->IDC_NEGINPAREN, &m_bNegInParen);
    exchangeCheckInt(context, m_ui->IDC_ALLPOS, &m_bAllPositive);
}

void MOneStepEquationsOptions::on_IDC_ALLPOS_clicked()
{
    // setChecked does not emit clicked, so clearing a box here does not run that box's slot and
    // the two groups cannot call each other in a loop.
    m_ui->IDC_NEGPLUSVAR->setChecked(false);
    m_ui->IDC_SUBNEG->setChecked(false);
    m_ui->IDC_ADDNEG->setChecked(false);
    optionsChanged();
}

void MOneStepEquationsOptions::on_IDC_NEGPLUSVAR_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::on_IDC_SUBNEG_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::on_IDC_ADDNEG_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::clearAllPositive()
{
    // Cleared before optionsChanged, so the refresh meets boxes that already agree.
    m_ui->IDC_ALLPOS->setChecked(false);
    optionsChanged();
}

void MOneStepEquationsOptions::followOptions()
{
    // Index 4, for example, gives 30 and so a label of ±30.
    const int largest = MOneStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
}

void MOneStepEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MOneStepEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MOneStepEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
