#include "msolvequadformulaoptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadformulaoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' fields from the size on; the question type is not theirs.
MSolveQuadFormulaFields preset(qint32 size, qint32 noLinearTerm, qint32 noRealSolution, qint32 onLeft,
                               qint32 decimals, qint32 complexity, qint32 form, qint32 leadNegative)
{
    MSolveQuadFormulaFields f;
    f.numberSize = size;
    f.includeNoLinearTerm = noLinearTerm;
    f.includeNoRealSolution = noRealSolution;
    f.quadraticOnLeft = onLeft;
    f.irrationalAsDecimals = decimals;
    f.complexity = complexity;
    f.equationForm = form;
    f.leadingCanBeNegative = leadNegative;
    return f;
}

} // namespace

MSolveQuadFormulaOptions::MSolveQuadFormulaOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadFormulaOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadFormulaOptions::~MSolveQuadFormulaOptions()
{
    delete m_ui;
}

void MSolveQuadFormulaOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_NOLINEARTERM, &includeNoLinearTerm);
    exchangeCheckInt(context, m_ui->IDC_NOSOLUTION, &includeNoRealSolution);
    exchangeCheckInt(context, m_ui->IDC_QUADRATICONLEFT, &quadraticOnLeft);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &irrationalAsDecimals);
    exchangeRadioGroup(context, m_ui->IDC_RATIONAL, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
    exchangeCheckInt(context, m_ui->IDC_LEADNEGATIVE, &leadingCanBeNegative);
}

void MSolveQuadFormulaOptions::followOptions()
{
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(quadsolve::largestNumberOfIndex(numberSize)));
}

void MSolveQuadFormulaOptions::setPreset(const MSolveQuadFormulaFields& preset)
{
    const qint32 multipleChoice = useMultipleChoice;
    static_cast<MSolveQuadFormulaFields&>(*this) = preset;
    useMultipleChoice = multipleChoice;
}

void MSolveQuadFormulaOptions::setEasyOptions()
{
    setPreset(preset(1, 0, 1, 1, 1, 0, 0, 0));
}

void MSolveQuadFormulaOptions::setMediumOptions()
{
    setPreset(preset(3, 1, 1, 1, 1, 2, 2, 0));
}

void MSolveQuadFormulaOptions::setHardOptions()
{
    setPreset(preset(3, 1, 1, 0, 0, 2, 3, 1));
}
