#include "mscientificnotationoptions.h"

#include "ui_mscientificnotationoptions.h"

MScientificNotationOptions::MScientificNotationOptions(QWidget* parent)
    : MSciNotationOptionsBase(parent)
    , m_ui(new Ui::MScientificNotationOptions)
{
    m_ui->setupUi(this);
    bind({ m_ui->quantity, m_ui->freeResponse, m_ui->numRange, m_ui->IDC_SCINOT, m_ui->IDC_UNSIMPLIFIED, m_ui->rangeLabel },
         { &m_bMultipleChoice, &m_nNumberSize, &m_nDirection, &m_bUnsimplified });
}

MScientificNotationOptions::~MScientificNotationOptions()
{
    delete m_ui;
}

void MScientificNotationOptions::setEasyOptions()
{
    setPreset(1, 1, 0);
}

void MScientificNotationOptions::setMediumOptions()
{
    setPreset(4, 0, 1);
}

void MScientificNotationOptions::setHardOptions()
{
    setPreset(6, 0, 1);
}
