#include "mscinotoperationsoptions.h"

#include "ui_mscinotoperationsoptions.h"

MSciNotOperationsOptions::MSciNotOperationsOptions(QWidget* parent)
    : MSciNotationOptionsBase(parent)
    , m_ui(new Ui::MSciNotOperationsOptions)
{
    m_ui->setupUi(this);
    bind({ m_ui->quantity, m_ui->freeResponse, m_ui->numRange, m_ui->IDC_MULT, m_ui->IDC_UNSIMPLIFIED, m_ui->rangeLabel },
         { &m_bMultipleChoice, &m_nNumberSize, &m_nOperation, &m_bUnsimplified });
}

MSciNotOperationsOptions::~MSciNotOperationsOptions()
{
    delete m_ui;
}

void MSciNotOperationsOptions::setEasyOptions()
{
    setPreset(1, 0, 0);
}

void MSciNotOperationsOptions::setMediumOptions()
{
    setPreset(4, 3, 0);
}

void MSciNotOperationsOptions::setHardOptions()
{
    setPreset(6, 3, 1);
}
