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
    const bool givesPoint = given == 1 || (given >= 6 && given <= 9);
    m_ui->IDC_POINTSLOPEFORM->setEnabled(givesPoint);
    if (!givesPoint && m_nWriteForm == 2)
        m_nWriteForm = 1;
    m_ui->IDC_SLOPEINTERCEPT->setEnabled(given != 3);
    if (given == 3 && m_nWriteForm == 1)
        m_nWriteForm = 0;
    m_ui->IDC_STANDARDFORM->setEnabled(given != 2);
    if (given == 2 && m_nWriteForm == 0)
        m_nWriteForm = 1;

    QRadioButton* const kinds[] = { m_ui->IDC_GRAPH,         m_ui->IDC_SLOPEANDINTERCEPT, m_ui->IDC_STANDARD,
                                    m_ui->IDC_SIFORM,        m_ui->IDC_POINTSLOPE,        m_ui->IDC_ANY,
                                    m_ui->IDC_POINTANDSLOPE, m_ui->IDC_TWOPOINTS,         m_ui->IDC_POINTPARALLEL,
                                    m_ui->IDC_POINTPERP };
    for (int kind = 0; kind < 10; ++kind) {
        bool enabled = true;
        if (m_nWriteForm == 0)
            enabled = kind != 2;
        else if (m_nWriteForm == 1)
            enabled = kind != 3;
        else
            enabled = kind == 1 || kind >= 6;
        kinds[kind]->setEnabled(enabled);
    }
    updateData(false);
}

void MLinearEquationsOptions::optionsChanged()
{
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
