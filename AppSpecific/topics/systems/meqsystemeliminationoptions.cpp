/*
 * Ties the elimination form's controls to the dialog's own copy of the option fields. formFields
 * hands out pointers into this object, so the shared exchange and the three presets write straight
 * to its fields. The size label follows from the slider after each such read in updateRangeLabel.
 */
#include "meqsystemeliminationoptions.h"

#include "meqsystemformexchange.h"

#include "ui_meqsystemeliminationoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

// In field order, Hard below means complexity 3, slider position 4, special cases and arranged
// terms both on.
constexpr MSystemFormPreset kEasy = { 0, 1, 0, 0 };
constexpr MSystemFormPreset kMedium = { 2, 3, 1, 0 };
constexpr MSystemFormPreset kHard = { 3, 4, 1, 1 };

} // namespace

MEqSystemEliminationOptions::MEqSystemEliminationOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MEqSystemEliminationOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MEqSystemEliminationOptions::~MEqSystemEliminationOptions()
{
    delete m_ui;
}

void MEqSystemEliminationOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeSystemForm(context,
                       { m_ui->quantity, m_ui->freeResponse, m_ui->IDC_ADDONLY, m_ui->numRange, m_ui->IDC_XONLY,
                         m_ui->IDC_INCLUDESPECIAL, m_ui->IDC_ARRANGE },
                       formFields());
}

MSystemFormFields MEqSystemEliminationOptions::formFields()
{
    // Filled by position: two qint32 pointers in the wrong order would still compile and cross the
    // options.
    return { &m_nNumQuestions, &p_bMultipleChoice, &p_nComplexity, &p_nNumberSize, &p_bXOnly,
             &p_bIncludeSpecialCases, &p_bArrangeTerms };
}

void MEqSystemEliminationOptions::updateRangeLabel()
{
    // Without this read the label would show the range of the previous slider position.
    updateData(true);
    showSystemRange(m_ui->rangeLabel, p_nNumberSize);
}

void MEqSystemEliminationOptions::followOptions()
{
    updateRangeLabel();
}

void MEqSystemEliminationOptions::setEasyOptions()
{
    applySystemPreset(formFields(), kEasy);
}

void MEqSystemEliminationOptions::setMediumOptions()
{
    applySystemPreset(formFields(), kMedium);
}

void MEqSystemEliminationOptions::setHardOptions()
{
    applySystemPreset(formFields(), kHard);
}
