/*
 * Ties the dialog's own copy of the option fields to the form and fills it from a table of
 * presets. Controls and fields meet in dataExchange, while the two click slots settle a pair of
 * check boxes before they call optionsChanged. The size label takes its number from the
 * generator's table, so it shows the same bound that the drawn numbers use.
 */
#include "maddrationaloptions.h"

#include "maddrationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddrationaloptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The last index of the generator's table of nine sizes, where 8 gives 1000; an index past it
// would fall back to 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
using Fields = MAddRationalFields;
// Hard, for example, takes size index 6, which is 100, and complexity 2, which buildProblem turns
// into 2 + 2 = 4 numbers.
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::m_nNumberSize,       1,   5,     6 },
    { &Fields::m_nNumberFormat,     0,   0,     0 },
    { &Fields::m_nOperations,       2,   2,     2 },
    { &Fields::m_bNegInParen,       1,   1,     1 },
    { &Fields::m_nComplexity,       0,   1,     2 },
    { &Fields::m_bAvoidAllPositive, 1,   1,     1 },
    { &Fields::m_bCanUseZero,       0,   0,     0 },
};

} // namespace

MAddRationalOptions::MAddRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDADDPOS);
}

MAddRationalOptions::~MAddRationalOptions()
{
    // The Ui object is a plain class without a Qt parent, so no parent widget deletes it.
    delete m_ui;
}

void MAddRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ADDONLY, &m_nOperations);
    exchangeCheckInt(context, m_ui->IDC_NEGINPAREN, &m_bNegInParen);
    exchangeRadioGroup(context, m_ui->IDC_TWONUM, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_AVOIDADDPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MAddRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    // setChecked emits no clicked signal, so the other box's slot does not run in turn.
    m_ui->IDC_AVOIDADDPOS->setChecked(false);
    optionsChanged();
}

void MAddRationalOptions::on_IDC_AVOIDADDPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MAddRationalOptions::followOptions()
{
    showLargestNumber(*m_ui->rangeLabel, MAddRationalGenerator::largestNumberOfIndex(m_nNumberSize));
}

void MAddRationalOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAddRationalOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAddRationalOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
