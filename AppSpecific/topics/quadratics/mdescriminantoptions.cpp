/*
 * Ties the form's controls to the five option fields the dialog inherits and fills four of them
 * from a preset table. The size field holds a slider position rather than a number, so
 * followOptions asks the generator for the number to show, and the label and the questions share
 * one table.
 */
#include "mdescriminantoptions.h"

#include "mdescriminantgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdescriminantoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

constexpr int kLargestSizeIndex = 9;

// The presets' values; the question type stays.
using Fields = MDescriminantFields;
// Sizes are slider positions: 1, 3 and 5 give largest numbers of 6, 10 and 14. The other rows hold
// option codes.
const MPresetRow<Fields> kPresets[] = {
    //                            Easy Medium Hard
    { &Fields::numberSize,         1,   3,     5 },
    { &Fields::questionKind,       0,   2,     2 },
    { &Fields::equationForm,       0,   1,     3 },
    { &Fields::discriminateKinds,  0,   0,     1 },
};

} // namespace

MDescriminantOptions::MDescriminantOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDescriminantOptions)
{
    m_ui->setupUi(this);
    // Positions 0 to 9 match the entries of the generator's size table; a position outside it
    // would get the fallback of 13.
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MDescriminantOptions::~MDescriminantOptions()
{
    delete m_ui;
}

void MDescriminantOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_FIND, &questionKind);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
    exchangeCheckInt(context, m_ui->IDC_DESCRIMINATE, &discriminateKinds);
}

void MDescriminantOptions::followOptions()
{
    m_ui->rangeLabel->setText(QString::number(MDescriminantGenerator::largestNumberOfIndex(numberSize)));
}

void MDescriminantOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDescriminantOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDescriminantOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
