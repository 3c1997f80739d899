/*
 * Moves three option fields between the dialog's radio buttons and line edit and the object, and
 * keeps the pair of given kind and asked form consistent. A change runs through optionsChanged,
 * which has updateControls read the controls, correct the form and write it back before the
 * examples are renewed. The presets only assign fields.
 */
#include "mlinearequationsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mlinearequationsoptions.h"

#include <QRadioButton>

MLinearEquationsOptions::MLinearEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MLinearEquationsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MLinearEquationsOptions::~MLinearEquationsOptions()
{
    // Frees only the form object; the widgets it points to are children of the dialog, and Qt
    // deletes them.
    delete m_ui;
}

void MLinearEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_GRAPH, &m_nGiven);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &m_nWriteForm);
}

void MLinearEquationsOptions::updateControls()
{
    updateData(true);
    const int given = m_nGiven;
    const bool givesPoint = givesAPointOfTheLine(given);
    m_ui->IDC_POINTSLOPEFORM->setEnabled(givesPoint);
    // This must come before the slope-intercept test: a kind that rules out both forms then falls
    // through to standard form.
    if (!givesPoint && m_nWriteForm == kWritePointSlopeForm)
        m_nWriteForm = kWriteSlopeInterceptForm;
    m_ui->IDC_SLOPEINTERCEPT->setEnabled(given != kGivenSlopeInterceptForm);
    if (given == kGivenSlopeInterceptForm && m_nWriteForm == kWriteSlopeInterceptForm)
        m_nWriteForm = kWriteStandardForm;
    m_ui->IDC_STANDARDFORM->setEnabled(given != kGivenStandardForm);
    if (given == kGivenStandardForm && m_nWriteForm == kWriteStandardForm)
        m_nWriteForm = kWriteSlopeInterceptForm;

    // Indexed by the given kind, so the order must match the kGiven constants.
    QRadioButton* const kinds[] = { m_ui->IDC_GRAPH,         m_ui->IDC_SLOPEANDINTERCEPT, m_ui->IDC_STANDARD,
                                    m_ui->IDC_SIFORM,        m_ui->IDC_POINTSLOPE,        m_ui->IDC_ANY,
                                    m_ui->IDC_POINTANDSLOPE, m_ui->IDC_TWOPOINTS,         m_ui->IDC_POINTPARALLEL,
                                    m_ui->IDC_POINTPERP };
    // Uses the corrected form, so the kind now chosen stays enabled.
    for (int kind = kGivenGraph; kind < kGivenKindCount; ++kind) {
        bool enabled = true;
        if (m_nWriteForm == kWriteStandardForm)
            enabled = kind != kGivenStandardForm;
        else if (m_nWriteForm == kWriteSlopeInterceptForm)
            enabled = kind != kGivenSlopeInterceptForm;
        else
            enabled = givesAPointOfTheLine(kind);
        kinds[kind]->setEnabled(enabled);
    }
    updateData(false);
}

void MLinearEquationsOptions::optionsChanged()
{
    // Changes signalled while the controls are being loaded are ignored, since reading a
    // half-filled dialog would overwrite the fields.
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MLinearEquationsOptions::setEasyOptions()
{
    m_nGiven = 1;
    m_nWriteForm = 1;
}

void MLinearEquationsOptions::setMediumOptions()
{
    m_nGiven = 6;
    m_nWriteForm = 1;
}

void MLinearEquationsOptions::setHardOptions()
{
    m_nGiven = 9;
    m_nWriteForm = 0;
}
