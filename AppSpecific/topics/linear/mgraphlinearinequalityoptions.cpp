/*
 * Ties the option fields to the form's controls through dataExchange; the presets write the fields
 * alone and touch no control themselves.
 */
#include "mgraphlinearinequalityoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphlinearinequalityoptions.h"

MGraphLinearInequalityOptions::MGraphLinearInequalityOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphLinearInequalityOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphLinearInequalityOptions::~MGraphLinearInequalityOptions()
{
    // The form object is not a QObject, so the parent chain that frees its widgets does not free
    // it.
    delete m_ui;
}

void MGraphLinearInequalityOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &m_nInequalityForm);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &m_bProvideGraph);
}

void MGraphLinearInequalityOptions::setEasyOptions()
{
    // 1 is slope-intercept form, where Hard takes 0, standard form; the question type and quantity
    // keep their values.
    m_nInequalityForm = 1;
    m_bProvideGraph = 1;
}

void MGraphLinearInequalityOptions::setMediumOptions()
{
    setEasyOptions();
}

void MGraphLinearInequalityOptions::setHardOptions()
{
    m_nInequalityForm = 0;
    m_bProvideGraph = 1;
}
