/*
 * Binds the form's controls to the inherited option fields and fills those fields from a preset
 * table. One list of bindings in dataExchange covers each field, the presets write fields without
 * touching a control here, and followOptions builds the range label from the size field, so that
 * field must be current first.
 */
#include "mmakeslopeoptions.h"

#include "mmakeslopegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mmakeslopeoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MMakeSlopeFields;
// The size row holds slider positions, not numbers: 1, 6 and 0 become 5, 20 and 3 through
// largestNumber.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberSize,             1, 6, 0 },
    { &Fields::m_nNumberFormat,           0, 0, 1 },
    { &Fields::m_nMissingVariable,        2, 2, 2 },
    { &Fields::m_bZeroAndUndefinedSlopes, 0, 1, 1 },
};

} // namespace

MMakeSlopeOptions::MMakeSlopeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMakeSlopeOptions)
{
    // setupUi creates the widgets, so nothing may use m_ui's members before it.
    m_ui->setupUi(this);
    setupCommonControls();
}

MMakeSlopeOptions::~MMakeSlopeOptions()
{
    // Frees only the struct of pointers; the widgets are the dialog's children and go with it.
    delete m_ui;
}

void MMakeSlopeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_SPECIALCASES, &m_bZeroAndUndefinedSlopes);
    exchangeRadioGroup(context, m_ui->IDC_X, &m_nMissingVariable);
}

void MMakeSlopeOptions::followOptions()
{
    // A plain format, without parentheses.
    m_ui->rangeLabel->setText(QString::asprintf("\u00b1%i", MMakeSlopeGenerator::largestNumber(m_nNumberSize)));
}

void MMakeSlopeOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMakeSlopeOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMakeSlopeOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
