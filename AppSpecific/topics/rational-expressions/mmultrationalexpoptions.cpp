#include "mmultrationalexpoptions.h"

#include "rationaltopics.h"

#include "ui_mmultrationalexpoptions.h"
#include "topicsupport/sizetable.h"

MMultRationalExpOptions::MMultRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultRationalExpOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, rational::kProductSizeCount - 1);
    setupCommonControls();
}

MMultRationalExpOptions::~MMultRationalExpOptions()
{
    delete m_ui;
}

void MMultRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    const rational::MSevenOptionControls controls{ m_ui->quantity,
                                                   m_ui->freeResponse,
                                                   m_ui->numRange,
                                                   m_ui->IDC_MULTIPLY,
                                                   { m_ui->IDC_HARDFACTORING, m_ui->IDC_OPPOSITEFACTORS,
                                                     m_ui->IDC_NODENOM },
                                                   m_ui->IDC_MONOMIALS };
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,           &operation, &hardFactoring,
                               &includeOppositeFactors, &includeNoDenominator, &complexity };
    rational::exchangeSevenOptions(context, controls, &m_nNumQuestions, fields);
}

void MMultRationalExpOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(rational::productLargestNumber(numberSize)));
    updateExamples();
}

void MMultRationalExpOptions::setPreset(qint32 size, qint32 op, qint32 hard, qint32 opposite, qint32 bare,
                                        qint32 level)
{
    numberSize = size;
    operation = op;
    hardFactoring = hard;
    includeOppositeFactors = opposite;
    includeNoDenominator = bare;
    complexity = level;
}

void MMultRationalExpOptions::setEasyOptions()
{
    setPreset(6, 0, 0, 0, 0, 0);
}

void MMultRationalExpOptions::setMediumOptions()
{
    setPreset(2, 2, 0, 1, 0, 2);
}

void MMultRationalExpOptions::setHardOptions()
{
    setPreset(3, 2, 1, 1, 1, 3);
}
