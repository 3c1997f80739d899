/*
 * Binds the option fields inherited from the fields struct to the form's controls, so the question
 * maker can read the user's choices from the dialog itself. The data exchange carries values
 * between fields and controls, and the follow-up step then brings the label and the answer buttons
 * in line with them. Presets write through the same fields.
 */
#include "mmidpointoptions.h"

#include "mmidpointgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmidpointoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MMidpointFields;
// Medium has the larger size index, 4 against Hard's 2; Hard differs by number format 1, exact
// answers and the missing endpoint.
const MPresetRow<Fields> kPresets[] = {
    //                         Easy Medium Hard
    { &Fields::numberSize,     1,   4,     2 },
    { &Fields::numberFormat,   0,   2,     1 },
    { &Fields::decimalAnswer,  1,   1,     0 },
    { &Fields::findEndpoint,   0,   0,     1 },
};


} // namespace

MMidpointOptions::MMidpointOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMidpointOptions)
{
    m_ui->setupUi(this);
    // The slider's value is an index into a size table, so its last position is the count less
    // one.
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MMidpointOptions::~MMidpointOptions()
{
    // The form object is no QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MMidpointOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &numberFormat);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &decimalAnswer);
    exchangeRadioGroup(context, m_ui->IDC_MIDPOINT, &findEndpoint);
}

void MMidpointOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MMidpointGenerator::numberRange(numberSize)));
    // Decimal coordinates give decimal answers.
    const bool decimals = numberFormat == kMidpointDecimals;
    if (decimals) {
        // An earlier exact choice is overwritten and does not return when the format changes back.
        decimalAnswer = 1;
        updateData(false);
    }
    m_ui->IDC_EXACT->setEnabled(!decimals);
    m_ui->IDC_DECIMAL->setEnabled(!decimals);
}

void MMidpointOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMidpointOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMidpointOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
