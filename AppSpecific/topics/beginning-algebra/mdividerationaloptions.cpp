/*
 * Carries the option fields between the form's controls and this object, which inherits them as
 * its working copy. dataExchange ties each field to its control, a click on one of two opposed
 * boxes clears the other, and the presets copy a column of one table into the fields.
 * followOptions derives the size label from the current index.
 */
#include "mdividerationaloptions.h"

#include "mdividerationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mdividerationaloptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// Tied to the generator's size list: index 8 gives 100, while 9 would fall back to 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
using Fields = MDivideRationalFields;
// Sizes are indices: Medium's 4 means numbers up to 15 and Hard's 3 only up to 10, but Hard
// switches to fractions and rules out a zero dividend.
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::m_nNumberSize,       2,   4,     3 },
    { &Fields::m_nNumberFormat,     0,   0,     1 },
    { &Fields::m_nDivisionStyle,    1,   1,     1 },
    { &Fields::m_bAvoidAllPositive, 0,   0,     0 },
    { &Fields::m_bCanUseZero,       1,   1,     0 },
};

} // namespace

MDivideRationalOptions::MDivideRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDivideRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDDIVPOS);
}

MDivideRationalOptions::~MDivideRationalOptions()
{
    // The form object is no QObject, so no parent frees it; the widgets it points to belong to the
    // dialog.
    delete m_ui;
}

void MDivideRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_DIVLINE, &m_nDivisionStyle);
    exchangeCheckInt(context, m_ui->IDC_AVOIDDIVPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MDivideRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    // setChecked does not emit clicked, so clearing this box does not run its slot in turn.
    m_ui->IDC_AVOIDDIVPOS->setChecked(false);
    optionsChanged();
}

void MDivideRationalOptions::on_IDC_AVOIDDIVPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MDivideRationalOptions::followOptions()
{
    showLargestNumber(*m_ui->rangeLabel, MDivideRationalGenerator::largestNumberOfIndex(m_nNumberSize));
}

void MDivideRationalOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDivideRationalOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDivideRationalOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
