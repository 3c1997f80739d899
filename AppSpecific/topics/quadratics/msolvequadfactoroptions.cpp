#include "msolvequadfactoroptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadfactoroptions.h"

#include <QRadioButton>

namespace {

constexpr int kLargestSizeIndex = 8;

} // namespace

MSolveQuadFactorOptions::MSolveQuadFactorOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadFactorOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadFactorOptions::~MSolveQuadFactorOptions()
{
    delete m_ui;
}

void MSolveQuadFactorOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &commonFactorMode);
    exchangeCheckInt(context, m_ui->IDC_NOLINEARTERM, &includeNoLinearTerm);
    exchangeCheckInt(context, m_ui->IDC_QUADRATICONLEFT, &quadraticOnLeft);
    exchangeRadioGroup(context, m_ui->IDC_FACTORED, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
}

void MSolveQuadFactorOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    // A factored left side only reads as "... = 0".
    const bool factored = complexity == 0;
    if (factored) {
        equationForm = 0;
        m_ui->IDC_RIGHTZERO->setChecked(true);
    }
    for (QRadioButton* button : { m_ui->IDC_RIGHTZERO, m_ui->IDC_RIGHTNUM, m_ui->IDC_TERMSMOVED,
                                  m_ui->IDC_DUPLICATETERMS })
        button->setEnabled(!factored);
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(quadsolve::largestNumberOfIndex(numberSize)));
    updateExamples();
}

void MSolveQuadFactorOptions::setPreset(qint32 size, qint32 commonFactor, qint32 noLinearTerm, qint32 onLeft,
                                        qint32 complexityIndex, qint32 form)
{
    numberSize = size;
    commonFactorMode = commonFactor;
    includeNoLinearTerm = noLinearTerm;
    quadraticOnLeft = onLeft;
    complexity = complexityIndex;
    equationForm = form;
}

void MSolveQuadFactorOptions::setEasyOptions()
{
    setPreset(1, 0, 1, 1, 0, 0);
}

void MSolveQuadFactorOptions::setMediumOptions()
{
    setPreset(2, 1, 1, 1, 1, 2);
}

void MSolveQuadFactorOptions::setHardOptions()
{
    setPreset(2, 1, 0, 0, 2, 3);
}
