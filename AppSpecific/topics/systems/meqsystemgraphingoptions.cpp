/*
 * Binds the graphing form's controls to the dialog's own copy of the option fields and fills that
 * copy from preset tables. Each preset slot passes its level to one helper, which picks the values
 * and writes them through member pointers. The presets change fields only; dataExchange is where
 * fields and controls meet.
 */
#include "meqsystemgraphingoptions.h"

#include "generators/dataexchange.h"

#include "ui_meqsystemgraphingoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

using Fields = MEqSystemGraphingFields;
// Medium and Hard differ only in the equation form: 1 is slope-intercept, 2 any arrangement.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::p_nAnswerRange,         0, 1, 1 },
    { &Fields::p_bIncludeSpecialCases, 0, 1, 1 },
    { &Fields::p_nEquationForm,        1, 1, 2 },
};
// Set only for multiple choice.
const MPresetRow<Fields> kMultipleChoicePresets[] = {
    { &Fields::p_bXOnly, 0, 1, 1 },
};

// The question type is read from the fields and never set, so a preset keeps the user's choice of
// it.
void setGraphingPreset(MEqSystemGraphingOptions& o, MPresetLevel level)
{
    setPresetFields<Fields>(o, kPresets, level);
    // With free response p_bXOnly stays as it was, even if an earlier preset turned it on.
    if (o.p_bMultipleChoice == 1)
        setPresetFields<Fields>(o, kMultipleChoicePresets, level);
}

} // namespace

MEqSystemGraphingOptions::MEqSystemGraphingOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MEqSystemGraphingOptions)
{
    // The form's widgets exist only after this call, so nothing may use them earlier.
    m_ui->setupUi(this);
    setupCommonControls();
}

MEqSystemGraphingOptions::~MEqSystemGraphingOptions()
{
    delete m_ui;
}

void MEqSystemGraphingOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_5UNITS, &p_nAnswerRange);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &p_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_INCLUDESPECIAL, &p_bIncludeSpecialCases);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &p_nEquationForm);
    exchangeCheckInt(context, m_ui->IDC_XONLY, &p_bXOnly);
}

void MEqSystemGraphingOptions::setEasyOptions()
{
    setGraphingPreset(*this, MPresetLevel::kEasy);
}

void MEqSystemGraphingOptions::setMediumOptions()
{
    setGraphingPreset(*this, MPresetLevel::kMedium);
}

void MEqSystemGraphingOptions::setHardOptions()
{
    setGraphingPreset(*this, MPresetLevel::kHard);
}
