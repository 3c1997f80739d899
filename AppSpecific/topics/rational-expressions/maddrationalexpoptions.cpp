#include "maddrationalexpoptions.h"

#include "rationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddrationalexpoptions.h"
#include "topicsupport/sizetable.h"

MAddRationalExpOptions::MAddRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRationalExpOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, rational::kSumSizeCount - 1);
    setupCommonControls();
}

MAddRationalExpOptions::~MAddRationalExpOptions()
{
    delete m_ui;
}

void MAddRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_ADDONLY, &operation);
    exchangeCheckInt(context, m_ui->IDC_HARDFACTORING, &hardFactoring);
    exchangeCheckInt(context, m_ui->IDC_NODENOM, &includeNoDenominator);
    exchangeCheckInt(context, m_ui->IDC_ALREADYFACTORED, &alreadyFactored);
    exchangeRadioGroup(context, m_ui->IDC_LIKE, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALS, &denominatorKind);
}

void MAddRationalExpOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(rational::sumLargestNumber(numberSize)));
    // A bare polynomial only goes with unlike denominators.
    const bool unlike = m_ui->IDC_UNLIKE->isChecked();
    m_ui->IDC_NODENOM->setEnabled(unlike);
    if (!unlike)
        m_ui->IDC_NODENOM->setChecked(false);
    updateData(true);
    updateExamples();
}

void MAddRationalExpOptions::setPreset(qint32 size, qint32 level, qint32 kind, qint32 hard, qint32 bare,
                                       qint32 factored)
{
    numberSize = size;
    operation = 2;
    complexity = level;
    denominatorKind = kind;
    hardFactoring = hard;
    includeNoDenominator = bare;
    alreadyFactored = factored;
}

void MAddRationalExpOptions::setEasyOptions()
{
    setPreset(3, 0, 0, 0, 0, 1);
}

void MAddRationalExpOptions::setMediumOptions()
{
    setPreset(4, 1, 1, 0, 1, 0);
}

void MAddRationalExpOptions::setHardOptions()
{
    setPreset(4, 1, 2, 1, 1, 0);
}
