#include "mverbalexpressionoptions.h"

#include "mverbalexpressiongenerator.h"

#include "generators/dataexchange.h"

#include "ui_mverbalexpressionoptions.h"

namespace {

// The presets' values, vocabulary in the order of the fields; a variable form
// of -1 leaves the field as it is.
struct Preset
{
    qint32 vocabulary[18];
    qint32 complexity;
    qint32 canBeEquation;
    qint32 canBeInequality;
    qint32 canBeExpression;
    qint32 variableForm;
};

constexpr Preset kEasy = { { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 }, 2, 0, 0, 0, -1 };
constexpr Preset kMedium = { { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 1, 1, 0, 1, 2 };
constexpr Preset kHard = { { 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1 }, 0, 1, 1, 0, 2 };

// The vocabulary fields in their stored order.
void vocabularyFields(MVerbalExpressionOptions& o, qint32* (&out)[18])
{
    qint32* fields[18] = { &o.m_bSum,       &o.m_bMoreThan,   &o.m_bIncreasedBy, &o.m_bPlus,  &o.m_bQuotient,
                           &o.m_bDividedBy, &o.m_bHalf,       &o.m_bDifference,  &o.m_bLessThan,
                           &o.m_bDecreasedBy, &o.m_bMinus,    &o.m_bProduct,     &o.m_bTimes, &o.m_bTwice,
                           &o.m_bSquared,   &o.m_bCubed,      &o.m_bNthPowerOf,  &o.m_bToTheNth };
    for (int i = 0; i < 18; ++i)
        out[i] = fields[i];
}

void setPresetFields(MVerbalExpressionOptions& o, const Preset& p)
{
    qint32* fields[18];
    vocabularyFields(o, fields);
    for (int i = 0; i < 18; ++i)
        *fields[i] = p.vocabulary[i];
    o.m_nComplexity = p.complexity;
    o.m_bCanBeEquation = p.canBeEquation;
    o.m_bCanBeInequality = p.canBeInequality;
    o.m_bCanBeExpression = p.canBeExpression;
    if (p.variableForm >= 0)
        o.m_nVariableForm = p.variableForm;
}

} // namespace

MVerbalExpressionOptions::MVerbalExpressionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MVerbalExpressionOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MVerbalExpressionOptions::~MVerbalExpressionOptions()
{
    delete m_ui;
}

void MVerbalExpressionOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    QCheckBox* const boxes[18] = { m_ui->IDC_SUM,        m_ui->IDC_MORETHAN,  m_ui->IDC_INCREASEDBY,
                                   m_ui->IDC_PLUS,       m_ui->IDC_QUOTIENT,  m_ui->IDC_DIVIDEDBY,
                                   m_ui->IDC_HALF,       m_ui->IDC_DIFFERENCE, m_ui->IDC_LESSTHAN,
                                   m_ui->IDC_DECREASEDBY, m_ui->IDC_MINUS,    m_ui->IDC_PRODUCT,
                                   m_ui->IDC_TIMES,      m_ui->IDC_TWICE,     m_ui->IDC_SQUARED,
                                   m_ui->IDC_CUBED,      m_ui->IDC_THENTHPOWEROF, m_ui->IDC_TOTHENTH };
    qint32* fields[18];
    vocabularyFields(*this, fields);
    for (int i = 0; i < 18; ++i)
        exchangeCheckInt(context, boxes[i], fields[i]);
    exchangeRadioGroup(context, m_ui->IDC_VERBALTOALGEBRA, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_CANBEEQUATION, &m_bCanBeEquation);
    exchangeCheckInt(context, m_ui->IDC_CANBEINEQUALITY, &m_bCanBeInequality);
    exchangeCheckInt(context, m_ui->IDC_CANBEEXPRESSION, &m_bCanBeExpression);
    exchangeRadioGroup(context, m_ui->IDC_VARLETTER, &m_nVariableForm);
}

void MVerbalExpressionOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    // A phrase of numbers to evaluate is never a sentence.
    const bool evaluate = m_nComplexity == MVerbalExpressionGenerator::kEvaluate;
    if (evaluate) {
        m_bCanBeEquation = 0;
        m_bCanBeInequality = 0;
        m_bCanBeExpression = 1;
    }
    for (QCheckBox* box : { m_ui->IDC_CANBEEQUATION, m_ui->IDC_CANBEINEQUALITY, m_ui->IDC_CANBEEXPRESSION })
        box->setEnabled(!evaluate);
    if (!m_bCanBeEquation && !m_bCanBeExpression && !m_bCanBeInequality)
        m_bCanBeExpression = 1;
    updateData(false);
    updateExamples();
}

void MVerbalExpressionOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MVerbalExpressionOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MVerbalExpressionOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
