/*
 * Ties nine option fields to a form and fills eight of them from presets. The fields are
 * inherited, so the exchange, the presets and the size label all work on the same members of this
 * object. The presets write fields alone: a control shows a preset's value only after an exchange
 * has carried it there, and the label only after followOptions has run again.
 */
#include "msolvequadformulaoptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadformulaoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets set every field from the size on; the question type stays.
using Fields = MSolveQuadFormulaFields;
// A field without a row keeps its value, as useMultipleChoice does. Medium and Hard share size
// position 3, which gives N = 10, so Hard differs only in the quadratic's side, the equation form,
// exact answers and negative leading numbers.
const MPresetRow<Fields> kPresets[] = {
    //                                 Easy Medium Hard
    { &Fields::numberSize,             1,   3,     3 },
    { &Fields::includeNoLinearTerm,    0,   1,     1 },
    { &Fields::includeNoRealSolution,  1,   1,     1 },
    { &Fields::quadraticOnLeft,        1,   1,     0 },
    { &Fields::irrationalAsDecimals,   1,   1,     0 },
    { &Fields::complexity,             0,   2,     2 },
    { &Fields::equationForm,           0,   2,     3 },
    { &Fields::leadingCanBeNegative,   0,   0,     1 },
};

} // namespace

MSolveQuadFormulaOptions::MSolveQuadFormulaOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadFormulaOptions)
{
    // Creates the widgets, so numRange can be given its range only after this call.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadFormulaOptions::~MSolveQuadFormulaOptions()
{
    // The form object is no QObject and has no parent to free it; the widgets it points to belong
    // to the dialog.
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

void MSolveQuadFormulaOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSolveQuadFormulaOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSolveQuadFormulaOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
