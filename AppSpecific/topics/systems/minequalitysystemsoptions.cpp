/*
 * Ties the five option fields, which the dialog inherits, to the controls of its form and gives
 * three preset levels for them. The constructor builds the controls, and dataExchange then pairs
 * each field with its control through the context it is handed. The preset slots pass the dialog
 * itself, as the field struct, to setPresetFields with the table and a level.
 */
#include "minequalitysystemsoptions.h"

#include "generators/dataexchange.h"

#include "ui_minequalitysystemsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

using Fields = MInequalitySystemsFields;
// p_bMultipleChoice has no row, so the table gives no preset value for it. Medium differs from
// Easy only in allowing special cases; Hard also takes range index 1 (±10) and form 0 (standard).
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::p_nAnswerRange,         0, 0, 1 },
    { &Fields::p_nInequalityForm,      1, 1, 0 },
    { &Fields::p_bProvideGraph,        1, 1, 1 },
    { &Fields::p_bIncludeSpecialCases, 0, 1, 1 },
};

} // namespace

MInequalitySystemsOptions::MInequalitySystemsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MInequalitySystemsOptions)
{
    m_ui->setupUi(this);
    // The controls exist only once setupUi has run.
    setupCommonControls();
}

MInequalitySystemsOptions::~MInequalitySystemsOptions()
{
    delete m_ui;
}

void MInequalitySystemsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_5UNITS, &p_nAnswerRange);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &p_nInequalityForm);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &p_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_INCLUDESPECIAL, &p_bIncludeSpecialCases);
}

void MInequalitySystemsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MInequalitySystemsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MInequalitySystemsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
