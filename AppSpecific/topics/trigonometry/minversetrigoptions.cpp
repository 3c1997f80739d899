/*
 * Ties the dialog's option fields to the form's controls and keeps them consistent with each
 * other. dataExchange() pairs each field with its control, and the three preset slots each write
 * one column of kPresets into the fields. followOptions() then applies the rules between options,
 * changing a field and its check box together so that the two agree when updateData() runs at its
 * end.
 */
#include "minversetrigoptions.h"

#include "generators/dataexchange.h"

#include "ui_minversetrigoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MInverseTrigFields;
// The hard column gives sides 1 and complexity 1, so followOptions() finds allRatios false and
// leaves the ratio group open.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::m_nSidesGiven,        0,   0,     1 },
    { &Fields::m_nComplexity,        0,   1,     1 },
    { &Fields::m_nUseSine,           1,   1,     1 },
    { &Fields::m_nUseCosine,         1,   1,     1 },
    { &Fields::m_nUseTangent,        1,   1,     1 },
    { &Fields::m_nSimpleOrientation, 1,   1,     0 },
};

} // namespace

MInverseTrigOptions::MInverseTrigOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MInverseTrigOptions)
{
    // Creates the widgets behind m_ui, so it has to come before any code that touches a control.
    m_ui->setupUi(this);
    setupCommonControls();
}

MInverseTrigOptions::~MInverseTrigOptions()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and are
    // destroyed with it.
    delete m_ui;
}

void MInverseTrigOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_ALL, &m_nSidesGiven);
    exchangeCheckInt(context, m_ui->IDC_SINE, &m_nUseSine);
    exchangeCheckInt(context, m_ui->IDC_COSINE, &m_nUseCosine);
    exchangeCheckInt(context, m_ui->IDC_TANGENT, &m_nUseTangent);
    exchangeCheckInt(context, m_ui->IDC_SIMPLE, &m_nSimpleOrientation);
    exchangeRadioGroup(context, m_ui->IDC_ANGLE, &m_nComplexity);
}

void MInverseTrigOptions::followOptions()
{
    if (!m_nUseSine && !m_nUseCosine && !m_nUseTangent) {
        m_nUseSine = 1;
        m_ui->IDC_SINE->setChecked(true);
    }
    const bool triangle = m_nComplexity == 1;
    m_ui->IDC_ALL->setEnabled(triangle);
    m_ui->IDC_FEW->setEnabled(triangle);
    m_ui->IDC_SIMPLE->setEnabled(triangle);
    // With all three sides shown any ratio will do.
    const bool allRatios = triangle && m_nSidesGiven == 0;
    // Complexity 1 with sides 0, as in the medium preset, switches all three ratios on and locks
    // their group. Complexity 0 leaves the ratios free.
    if (allRatios) {
        m_nUseSine = m_nUseCosine = m_nUseTangent = 1;
        for (QCheckBox* box : { m_ui->IDC_SINE, m_ui->IDC_COSINE, m_ui->IDC_TANGENT })
            box->setChecked(true);
    }
    m_ui->groupBox_Ratios_to_use->setEnabled(!allRatios);
    updateData(true);
}

void MInverseTrigOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MInverseTrigOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MInverseTrigOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
