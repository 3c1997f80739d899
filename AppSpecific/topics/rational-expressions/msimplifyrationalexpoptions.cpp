#include "msimplifyrationalexpoptions.h"

#include "rationaltopics.h"

#include "ui_msimplifyrationalexpoptions.h"
#include "topicsupport/sizetable.h"

MSimplifyRationalExpOptions::MSimplifyRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSimplifyRationalExpOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, rational::kProductSizeCount - 1);
    setupCommonControls();
}

MSimplifyRationalExpOptions::~MSimplifyRationalExpOptions()
{
    delete m_ui;
}

void MSimplifyRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    const rational::MSevenOptionControls controls{ m_ui->quantity,
                                                   m_ui->freeResponse,
                                                   m_ui->numRange,
                                                   m_ui->IDC_SIMPLIFY,
                                                   { m_ui->IDC_OPPOSITEFACTORS, m_ui->IDC_CANTBESIMPLIFIED,
                                                     m_ui->IDC_HARDFACTORING },
                                                   m_ui->IDC_TWO };
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,   &directionsKind, &includeOppositeFactors,
                               &includeUnsimplifiable, &hardFactoring, &complexity };
    rational::exchangeSevenOptions(context, controls, &m_nNumQuestions, fields);
}

void MSimplifyRationalExpOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(rational::productLargestNumber(numberSize)));
    updateExamples();
}

void MSimplifyRationalExpOptions::setPreset(qint32 size, qint32 opposite, qint32 unsimplifiable, qint32 hard,
                                            qint32 level)
{
    numberSize = size;
    includeOppositeFactors = opposite;
    includeUnsimplifiable = unsimplifiable;
    hardFactoring = hard;
    complexity = level;
}

void MSimplifyRationalExpOptions::setEasyOptions()
{
    setPreset(1, 0, 0, 0, 1);
}

void MSimplifyRationalExpOptions::setMediumOptions()
{
    setPreset(3, 1, 1, 0, 2);
}

void MSimplifyRationalExpOptions::setHardOptions()
{
    setPreset(3, 1, 1, 1, 3);
}
