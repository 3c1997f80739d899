/*
 * Ties the form's controls to the option fields and enables the controls that suit the chosen kind
 * of question. A change passes through optionsChanged, which stores the controls, sets what is
 * enabled and then renews the examples.
 */
#include "mslopeoptions.h"

#include "generators/dataexchange.h"

#include "ui_mslopeoptions.h"

namespace {

enum Kind { kGraph = 0, kTwoPoints = 1 };

} // namespace

MSlopeOptions::MSlopeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSlopeOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MSlopeOptions::~MSlopeOptions()
{
    delete m_ui;
}

void MSlopeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &m_nEquationForm);
    exchangeCheckInt(context, m_ui->IDC_DRAWPOINTS, &m_bDrawPoints);
    exchangeRadioGroup(context, m_ui->IDC_GRAPH, &m_nComplexity);
}

void MSlopeOptions::updateControls()
{
    updateData(true);
    // Kinds other than 0 and 1 count as equations: 4 enables the three forms and disables the
    // points box.
    const bool equation = m_nComplexity != kGraph && m_nComplexity != kTwoPoints;
    m_ui->IDC_DRAWPOINTS->setEnabled(m_nComplexity == kGraph);
    m_ui->IDC_STANDARDFORM->setEnabled(equation);
    m_ui->IDC_SLOPEINTERCEPT->setEnabled(equation);
    m_ui->IDC_RANDOM->setEnabled(equation);
}

void MSlopeOptions::optionsChanged()
{
    // Storing while the controls are still being loaded could overwrite fields not yet shown.
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MSlopeOptions::setEasyOptions()
{
    m_nEquationForm = 1;
    m_nComplexity = 2;
}

void MSlopeOptions::setMediumOptions()
{
    m_bDrawPoints = 0;
    m_nComplexity = 0;
}

// Asks for a perpendicular slope from any arrangement; m_bDrawPoints keeps its value.
void MSlopeOptions::setHardOptions()
{
    m_nEquationForm = 2;
    m_nComplexity = 4;
}
