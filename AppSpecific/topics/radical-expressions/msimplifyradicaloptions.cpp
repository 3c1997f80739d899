#include "msimplifyradicaloptions.h"

#include "msimplifyradicalgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_msimplifyradicaloptions.h"
#include "topicsupport/sizetable.h"

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSimplifyRadicalOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MSimplifyRadicalOptions::~MSimplifyRadicalOptions()
{
    delete m_ui;
}

void MSimplifyRadicalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_ZERO, &numVariables);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_HAVECOEF, &haveCoefficients);
    exchangeCheckInt(context, m_ui->IDC_UNSIMPLIFIED, &includeUnsimplified);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &useAbsoluteValues);
}

void MSimplifyRadicalOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MSimplifyRadicalGenerator::largestNumber(numberSize)));
    m_ui->IDC_USEABS->setEnabled(numVariables != 0);
    updateData(true);
    updateExamples();
}

void MSimplifyRadicalOptions::setPreset(qint32 size, qint32 variables, qint32 coefficients, qint32 unsimplified,
                                        qint32 absolute)
{
    numberSize = size;
    numVariables = variables;
    haveCoefficients = coefficients;
    includeUnsimplified = unsimplified;
    useAbsoluteValues = absolute;
}

void MSimplifyRadicalOptions::setEasyOptions()
{
    // Numbers up to 6: up to 5 they allow only 16 radicands, too few for a
    // set of 20.
    setPreset(4, 0, 0, 0, 0);
}

void MSimplifyRadicalOptions::setMediumOptions()
{
    setPreset(6, 1, 1, 1, 0);
}

void MSimplifyRadicalOptions::setHardOptions()
{
    setPreset(6, 3, 1, 1, 1);
}
