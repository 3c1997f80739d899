#include "msolvequadwithrootsoptions.h"

#include "msolvequadwithrootsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadwithrootsoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

} // namespace

MSolveQuadWithRootsOptions::MSolveQuadWithRootsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadWithRootsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadWithRootsOptions::~MSolveQuadWithRootsOptions()
{
    delete m_ui;
}

void MSolveQuadWithRootsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_RATIONAL, &p_nAnswerType);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &p_nIrrationalAs);
    exchangeCheckInt(context, m_ui->IDC_NOSOLUTION, &p_bNoSolution);
    exchangeRadioGroup(context, m_ui->IDC_ONESTEP, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_FRACTIONS, &p_bFractions);
}

void MSolveQuadWithRootsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(MSolveQuadWithRootsGenerator::largestNumberOfIndex(p_nNumberSize)));
    updateExamples();
}

void MSolveQuadWithRootsOptions::setPreset(qint32 numberSize, qint32 answerType, qint32 irrationalAs,
                                           qint32 noSolution, qint32 complexity, qint32 fractions)
{
    p_nNumberSize = numberSize;
    p_nAnswerType = answerType;
    p_nIrrationalAs = irrationalAs;
    p_bNoSolution = noSolution;
    p_nComplexity = complexity;
    p_bFractions = fractions;
}

void MSolveQuadWithRootsOptions::setEasyOptions()
{
    setPreset(2, 0, 1, 1, 1, 0);
}

void MSolveQuadWithRootsOptions::setMediumOptions()
{
    setPreset(3, 2, 1, 1, 2, 1);
}

void MSolveQuadWithRootsOptions::setHardOptions()
{
    setPreset(6, 2, 1, 1, 2, 1);
}
