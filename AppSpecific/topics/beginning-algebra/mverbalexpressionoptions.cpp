/*
 * Ties the dialog's working option fields to the widgets of its form and fills them from the Easy,
 * Medium or Hard preset. dataExchange is the single list of field and control pairs. The presets
 * write fields only, through one table whose column is picked by level. followOptions then settles
 * combinations that make no sense together and pushes the result to the form, so a change to the
 * fields reaches the screen through it.
 */
#include "mverbalexpressionoptions.h"

#include "mverbalexpressiongenerator.h"

#include "generators/dataexchange.h"

#include "ui_mverbalexpressionoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values, vocabulary in its stored order; Easy leaves the way
// of writing variables as it is, Medium and Hard set it (kPresetVariableForm).
using Fields = MVerbalExpressionFields;
// Easy is the evaluate kind (2) and leaves all three sentence flags at 0; followOptions then turns
// m_bCanBeExpression on. Medium (1, to words) admits bare phrases and equations, while Hard (0, to
// algebra) admits equations and inequalities but no bare phrase.
const MPresetRow<Fields> kPresets[] = {
    //                             Easy Medium Hard
    { &Fields::m_bSum,             1,   1,     1 },
    { &Fields::m_bMoreThan,        1,   1,     1 },
    { &Fields::m_bIncreasedBy,     1,   1,     1 },
    { &Fields::m_bPlus,            1,   1,     0 },
    { &Fields::m_bQuotient,        1,   1,     1 },
    { &Fields::m_bDividedBy,       1,   1,     0 },
    { &Fields::m_bHalf,            1,   1,     1 },
    { &Fields::m_bDifference,      1,   1,     1 },
    { &Fields::m_bLessThan,        1,   1,     1 },
    { &Fields::m_bDecreasedBy,     1,   1,     1 },
    { &Fields::m_bMinus,           1,   1,     0 },
    { &Fields::m_bProduct,         1,   1,     1 },
    { &Fields::m_bTimes,           1,   1,     0 },
    { &Fields::m_bTwice,           1,   1,     1 },
    { &Fields::m_bSquared,         1,   1,     1 },
    { &Fields::m_bCubed,           1,   1,     1 },
    { &Fields::m_bNthPowerOf,      0,   1,     1 },
    { &Fields::m_bToTheNth,        0,   1,     1 },
    { &Fields::m_nComplexity,      2,   1,     0 },
    { &Fields::m_bCanBeEquation,   0,   1,     1 },
    { &Fields::m_bCanBeInequality, 0,   0,     1 },
    { &Fields::m_bCanBeExpression, 0,   1,     0 },
};
// Either way of writing variables.
constexpr qint32 kPresetVariableForm = 2;

// The vocabulary fields in their stored order.
void vocabularyFields(MVerbalExpressionOptions& o, qint32* (&out)[18])
{
    // Position i here must name the same phrase as position i of the boxes array in dataExchange.
    // Exchanging two entries in one list alone would make a box switch another phrase.
    qint32* fields[18] = { &o.m_bSum,       &o.m_bMoreThan,   &o.m_bIncreasedBy, &o.m_bPlus,  &o.m_bQuotient,
                           &o.m_bDividedBy, &o.m_bHalf,       &o.m_bDifference,  &o.m_bLessThan,
                           &o.m_bDecreasedBy, &o.m_bMinus,    &o.m_bProduct,     &o.m_bTimes, &o.m_bTwice,
                           &o.m_bSquared,   &o.m_bCubed,      &o.m_bNthPowerOf,  &o.m_bToTheNth };
    for (int i = 0; i < 18; ++i)
        out[i] = fields[i];
}

} // namespace

MVerbalExpressionOptions::MVerbalExpressionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MVerbalExpressionOptions)
{
    // The form's widgets exist only after this call, so it precedes any setup that touches them.
    m_ui->setupUi(this);
    setupCommonControls();
}

MVerbalExpressionOptions::~MVerbalExpressionOptions()
{
    // The dialog owns this holder of widget pointers; the widgets themselves are its Qt children
    // and go with it.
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
    // The group's positions are the values of MVerbalExpressionGenerator::Complexity, so the order
    // of the buttons must follow that enum.
    exchangeRadioGroup(context, m_ui->IDC_VERBALTOALGEBRA, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_CANBEEQUATION, &m_bCanBeEquation);
    exchangeCheckInt(context, m_ui->IDC_CANBEINEQUALITY, &m_bCanBeInequality);
    exchangeCheckInt(context, m_ui->IDC_CANBEEXPRESSION, &m_bCanBeExpression);
    exchangeRadioGroup(context, m_ui->IDC_VARLETTER, &m_nVariableForm);
}

void MVerbalExpressionOptions::followOptions()
{
    // A phrase of numbers to evaluate is never a sentence.
    const bool evaluate = m_nComplexity == MVerbalExpressionGenerator::kEvaluate;
    if (evaluate) {
        m_bCanBeEquation = 0;
        m_bCanBeInequality = 0;
        m_bCanBeExpression = 1;
    }
    // The boxes are also disabled for an evaluate question, and enabled again as soon as another
    // kind is chosen.
    for (QCheckBox* box : { m_ui->IDC_CANBEEQUATION, m_ui->IDC_CANBEINEQUALITY, m_ui->IDC_CANBEEXPRESSION })
        box->setEnabled(!evaluate);
    // Reached with all three at 0 only for the other kinds, as when the last ticked box is
    // cleared: the bare phrase comes back on.
    if (!m_bCanBeEquation && !m_bCanBeExpression && !m_bCanBeInequality)
        m_bCanBeExpression = 1;
    // Fields to form, so that the boxes show the values corrected above.
    updateData(false);
}

void MVerbalExpressionOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MVerbalExpressionOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
    // Set apart from the table, where a row would need a value for Easy too.
    m_nVariableForm = kPresetVariableForm;
}

void MVerbalExpressionOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
    m_nVariableForm = kPresetVariableForm;
}
