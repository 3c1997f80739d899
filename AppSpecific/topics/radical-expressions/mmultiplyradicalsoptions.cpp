#include "mmultiplyradicalsoptions.h"

#include "mmultiplyradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplyradicalsoptions.h"
#include "topicsupport/sizetable.h"

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyRadicalsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MMultiplyRadicalsOptions::~MMultiplyRadicalsOptions()
{
    delete m_ui;
}

void MMultiplyRadicalsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_NEVER, &coefficientMode);
    exchangeCheckInt(context, m_ui->IDC_USEVARS, &useVariables);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &useAbsoluteValues);
    exchangeRadioGroup(context, m_ui->IDC_MONMON, &complexity);
}

void MMultiplyRadicalsOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MMultiplyRadicalsGenerator::largestNumber(numberSize)));
    m_ui->IDC_USEABS->setEnabled(useVariables != 0);
}

void MMultiplyRadicalsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MMultiplyRadicalsOptions::setPreset(qint32 size, qint32 coefficients, qint32 complexityIndex, qint32 variables,
                                         qint32 absolute)
{
    numberSize = size;
    coefficientMode = coefficients;
    complexity = complexityIndex;
    useVariables = variables;
    useAbsoluteValues = absolute;
}

void MMultiplyRadicalsOptions::setEasyOptions()
{
    setPreset(2, 0, 0, 0, 0);
}

void MMultiplyRadicalsOptions::setMediumOptions()
{
    setPreset(2, 1, 1, 0, 0);
}

void MMultiplyRadicalsOptions::setHardOptions()
{
    setPreset(4, 2, 2, 1, 0);
}
