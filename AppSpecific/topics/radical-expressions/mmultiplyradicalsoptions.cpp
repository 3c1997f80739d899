/*
 * Binds one set of multiplication option fields to a form and fills them from preset columns.
 * dataExchange pairs each field with its control, so the dialog's inherited fields are the shared
 * state. followOptions derives the size label and the absolute-value box's state from those
 * fields, while the preset slots write fields and touch no control themselves.
 */
#include "mmultiplyradicalsoptions.h"

#include "mmultiplyradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplyradicalsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MMultiplyRadicalsFields;
// Each row names a field and its value per level: Hard gives numberSize 4, coefficientMode 2,
// complexity 2 and useVariables 1.
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::numberSize,          2,   2,     4 },
    { &Fields::coefficientMode,     0,   1,     2 },
    { &Fields::complexity,          0,   1,     2 },
    { &Fields::useVariables,        0,   0,     1 },
    { &Fields::useAbsoluteValues,   0,   0,     0 },
};

} // namespace

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyRadicalsOptions)
{
    m_ui->setupUi(this);
    // The slider holds an index into the size table, so its last position is one less than the
    // entry count. setupUi must come first because it creates the slider.
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MMultiplyRadicalsOptions::~MMultiplyRadicalsOptions()
{
    // The Ui object is no QObject child, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MMultiplyRadicalsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_NEVER, &coefficientMode);
    exchangeCheckInt(context, m_ui->IDC_USEVARS, &useVariables);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &useAbsoluteValues);
    exchangeRadioGroup(context, m_ui->IDC_MONMON, &complexity);
}

void MMultiplyRadicalsOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MMultiplyRadicalsGenerator::largestNumber(numberSize)));
    // Disabling the box leaves useAbsoluteValues as it was.
    m_ui->IDC_USEABS->setEnabled(useVariables != 0);
}

void MMultiplyRadicalsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultiplyRadicalsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultiplyRadicalsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
