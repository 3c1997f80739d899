/*
 * Ties the substitution dialog's controls to the working fields the dialog inherits, keeps the
 * size label and the special-cases box in step with them, and loads three presets. A change in the
 * controls reaches optionsChanged, which refreshes the label, stores the fields again and updates
 * the samples. The exchange and the presets both go through formFields, so its order must suit
 * both.
 */
#include "meqsystemsubstitutionoptions.h"

#include "meqsystemformexchange.h"

#include "ui_meqsystemsubstitutionoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

constexpr MSystemFormPreset kEasy = { 0, 0, 0, 1 };
constexpr MSystemFormPreset kMedium = { 2, 2, 1, 1 };
constexpr MSystemFormPreset kHard = { 3, 2, 1, 1 };

} // namespace

MEqSystemSubstitutionOptions::MEqSystemSubstitutionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MEqSystemSubstitutionOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MEqSystemSubstitutionOptions::~MEqSystemSubstitutionOptions()
{
    // Frees the form object only; the widgets it points to belong to Qt's parent tree.
    delete m_ui;
}

void MEqSystemSubstitutionOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeSystemForm(context,
                       { m_ui->quantity, m_ui->freeResponse, m_ui->IDC_BOTH, m_ui->numRange, m_ui->IDC_XONLY,
                         m_ui->IDC_INCLUDESPECIAL, m_ui->IDC_HORIZONTAL },
                       formFields());
}

MSystemFormFields MEqSystemSubstitutionOptions::formFields()
{
    // Pointers into this dialog, so a write through them changes its working copy.
    return { &m_nNumQuestions, &p_bMultipleChoice, &p_nComplexity, &p_nNumberSize, &p_bXOnly,
             &p_bIncludeSpecialCases, &p_bHorizontalLines };
}

void MEqSystemSubstitutionOptions::updateRangeLabel()
{
    // The label and the enabling rule below read the fields, so the controls are stored first.
    updateData(true);
    showSystemRange(m_ui->rangeLabel, p_nNumberSize);
    // Two equations solved for y make no special case.
    const bool special = p_nComplexity != kBothSolvedForY;
    m_ui->IDC_INCLUDESPECIAL->setEnabled(special);
    if (!special)
        m_ui->IDC_INCLUDESPECIAL->setChecked(false);
}

void MEqSystemSubstitutionOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateRangeLabel();
    updateData(true);
    updateExamples();
}

void MEqSystemSubstitutionOptions::setEasyOptions()
{
    applySystemPreset(formFields(), kEasy);
}

void MEqSystemSubstitutionOptions::setMediumOptions()
{
    applySystemPreset(formFields(), kMedium);
}

void MEqSystemSubstitutionOptions::setHardOptions()
{
    applySystemPreset(formFields(), kHard);
}
