#include "msolvequadcompletesquareoptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadcompletesquareoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

} // namespace

MSolveQuadCompleteSquareOptions::MSolveQuadCompleteSquareOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadCompleteSquareOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadCompleteSquareOptions::~MSolveQuadCompleteSquareOptions()
{
    delete m_ui;
}

void MSolveQuadCompleteSquareOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_LEADCOEF1, &leadingCoefficient);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &irrationalAsDecimals);
    exchangeCheckInt(context, m_ui->IDC_QUADRATICONLEFT, &quadraticOnLeft);
    exchangeCheckInt(context, m_ui->IDC_NOSOLUTION, &includeNoRealSolution);
    exchangeRadioGroup(context, m_ui->IDC_FRACTIONS, &fractionsRequired);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
    exchangeSlider(context, m_ui->numRange, &numberSize);
}

void MSolveQuadCompleteSquareOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(quadsolve::largestNumberOfIndex(numberSize)));
    updateExamples();
}

void MSolveQuadCompleteSquareOptions::setPreset(qint32 lead, qint32 decimals, qint32 onLeft, qint32 noRealSolution,
                                                qint32 fractions, qint32 form, qint32 size)
{
    leadingCoefficient = lead;
    irrationalAsDecimals = decimals;
    quadraticOnLeft = onLeft;
    includeNoRealSolution = noRealSolution;
    fractionsRequired = fractions;
    equationForm = form;
    numberSize = size;
}

void MSolveQuadCompleteSquareOptions::setEasyOptions()
{
    setPreset(0, 1, 1, 0, 0, 0, 2);
}

void MSolveQuadCompleteSquareOptions::setMediumOptions()
{
    setPreset(2, 1, 1, 1, 0, 1, 3);
}

void MSolveQuadCompleteSquareOptions::setHardOptions()
{
    setPreset(2, 1, 0, 1, 1, 3, 4);
}
