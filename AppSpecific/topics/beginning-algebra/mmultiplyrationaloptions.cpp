/*
 * Binds the form's controls to the dialog's working copy of the option fields and fills that copy
 * from one preset table. User edits pass through dataExchange, while the presets write the fields
 * directly and leave the controls alone. Two click slots keep the all-positive and
 * avoid-all-positive boxes from both being checked by clicking.
 */
#include "mmultiplyrationaloptions.h"

#include "mmultiplyrationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplyrationaloptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The last index largestNumberOfIndex knows, giving 100; a higher one would fall to its default of
// 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
using Fields = MMultiplyRationalFields;
// Difficulty does not follow the size index: Medium's 6 gives numbers up to 20, Hard's 3 only up
// to 10, but Hard raises the complexity index to 1.
const MPresetRow<Fields> kPresets[] = {
    //                                 Easy Medium Hard
    { &Fields::m_nNumberSize,          1,   6,     3 },
    { &Fields::m_nNumberFormat,        0,   0,     0 },
    { &Fields::m_nMultiplicationStyle, 1,   1,     1 },
    { &Fields::m_bAvoidAllPositive,    0,   1,     1 },
    { &Fields::m_bCanUseZero,          0,   1,     0 },
    { &Fields::m_nComplexity,          0,   0,     1 },
};

} // namespace

MMultiplyRationalOptions::MMultiplyRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDMULTPOS);
}

// The form object is not a QObject, so no parent deletes it; the widgets it points to belong to
// the dialog.
MMultiplyRationalOptions::~MMultiplyRationalOptions()
{
    delete m_ui;
}

void MMultiplyRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_MULTX, &m_nMultiplicationStyle);
    exchangeCheckInt(context, m_ui->IDC_AVOIDMULTPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeRadioGroup(context, m_ui->IDC_TWONUM, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MMultiplyRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    // In Qt, setChecked does not emit clicked, so the two slots cannot call each other in a loop.
    // Clicking a checked box clears it, which leaves both off.
    m_ui->IDC_AVOIDMULTPOS->setChecked(false);
    optionsChanged();
}

void MMultiplyRationalOptions::on_IDC_AVOIDMULTPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MMultiplyRationalOptions::followOptions()
{
    // The slider holds an index, so it is translated first: position 4 gives 12.
    showLargestNumber(*m_ui->rangeLabel, MMultiplyRationalGenerator::largestNumberOfIndex(m_nNumberSize));
}

void MMultiplyRationalOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiplyRationalOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiplyRationalOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
