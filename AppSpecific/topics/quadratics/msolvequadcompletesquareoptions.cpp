/*
 * Ties the option fields this dialog inherits to the controls of its form and fills them from a
 * preset table. dataExchange matches fields with controls, the three preset slots write fields,
 * and followOptions derives the label from numberSize, so the inherited fields are the state these
 * methods share. The form has to be set up in the constructor before any of them can reach a
 * control through m_ui.
 */
#include "msolvequadcompletesquareoptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadcompletesquareoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The slider gives an index, not the size itself: quadsolve::largestNumberOfIndex turns a position
// from 0 to 8 into the N that the label shows.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
using Fields = MSolveQuadCompleteSquareFields;
// A preset touches just the fields that have a row here, so a new option without one keeps its old
// value when a preset is chosen. For example, Hard puts 4 into numberSize, which is again a slider
// index.
const MPresetRow<Fields> kPresets[] = {
    //                                Easy Medium Hard
    { &Fields::leadingCoefficient,     0,   2,     2 },
    { &Fields::irrationalAsDecimals,   1,   1,     1 },
    { &Fields::quadraticOnLeft,        1,   1,     0 },
    { &Fields::includeNoRealSolution,  0,   1,     1 },
    { &Fields::fractionsRequired,      0,   0,     1 },
    { &Fields::equationForm,           0,   1,     3 },
    { &Fields::numberSize,             2,   3,     4 },
};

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
    // The generated form class is no QObject, so Qt's parent ownership does not free it.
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

void MSolveQuadCompleteSquareOptions::followOptions()
{
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(quadsolve::largestNumberOfIndex(numberSize)));
}

void MSolveQuadCompleteSquareOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSolveQuadCompleteSquareOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSolveQuadCompleteSquareOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
