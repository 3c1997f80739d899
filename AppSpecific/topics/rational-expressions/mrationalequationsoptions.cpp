#include "mrationalequationsoptions.h"

#include "rationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mrationalequationsoptions.h"
#include "topicsupport/sizetable.h"

MRationalEquationsOptions::MRationalEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MRationalEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, rational::kSumSizeCount - 1);
    setupCommonControls();
}

MRationalEquationsOptions::~MRationalEquationsOptions()
{
    delete m_ui;
}

void MRationalEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_NODENOM, &includeNoDenominator);
    exchangeRadioGroup(context, m_ui->IDC_LINEAR, &requireQuadratic);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALS, &denominatorContent);
}

void MRationalEquationsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(rational::sumLargestNumber(numberSize)));
    updateExamples();
}

void MRationalEquationsOptions::setPreset(qint32 size, qint32 quadratic, qint32 content, qint32 bare)
{
    numberSize = size;
    requireQuadratic = quadratic;
    denominatorContent = content;
    includeNoDenominator = bare;
}

void MRationalEquationsOptions::setEasyOptions()
{
    setPreset(3, 0, 0, 0);
}

void MRationalEquationsOptions::setMediumOptions()
{
    setPreset(4, 0, 1, 1);
}

void MRationalEquationsOptions::setHardOptions()
{
    setPreset(4, 1, 1, 1);
}
