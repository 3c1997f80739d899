#include "maddradicalsoptions.h"

#include "maddradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddradicalsoptions.h"
#include "topicsupport/sizetable.h"

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRadicalsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MAddRadicalsOptions::~MAddRadicalsOptions()
{
    delete m_ui;
}

void MAddRadicalsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_2, &complexity);
    exchangeCheckInt(context, m_ui->IDC_HAVECOEF, &haveCoefficients);
    exchangeCheckInt(context, m_ui->IDC_LIKETERMS, &alreadyLike);
}

void MAddRadicalsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MAddRadicalsGenerator::largestNumber(numberSize)));
    updateData(true);
    updateExamples();
}

void MAddRadicalsOptions::setPreset(qint32 size, qint32 complexityIndex, qint32 coefficients, qint32 like)
{
    numberSize = size;
    complexity = complexityIndex;
    haveCoefficients = coefficients;
    alreadyLike = like;
}

void MAddRadicalsOptions::setEasyOptions()
{
    setPreset(6, 0, 1, 1);
}

void MAddRadicalsOptions::setMediumOptions()
{
    setPreset(4, 1, 1, 0);
}

void MAddRadicalsOptions::setHardOptions()
{
    setPreset(5, 2, 1, 0);
}
