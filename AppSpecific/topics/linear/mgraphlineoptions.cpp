/*
 * Ties the line options to the form's controls in dataExchange, while each preset changes
 * m_nComplexity alone, so the choice of a provided plane stays.
 */
#include "mgraphlineoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphlineoptions.h"

MGraphLineOptions::MGraphLineOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphLineOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphLineOptions::~MGraphLineOptions()
{
    delete m_ui;
}

void MGraphLineOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &m_bGiveGraph);
    exchangeRadioGroup(context, m_ui->IDC_INTERCEPTS, &m_nComplexity);
}

void MGraphLineOptions::setEasyOptions()
{
    m_nComplexity = 0;
}

void MGraphLineOptions::setMediumOptions()
{
    // 2 is slope-intercept form; 1, standard form, is the field's default and no preset selects
    // it.
    m_nComplexity = 2;
}

void MGraphLineOptions::setHardOptions()
{
    // 3 makes the question show a scrambled equation.
    m_nComplexity = 3;
}
