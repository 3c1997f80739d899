/*
 * Ties the inherited factoring options to the form's controls, fills them from a preset table and
 * keeps dependent controls consistent. Unlike a plain binding, followOptions also changes a field:
 * the complexity decides whether the arrangement is free or fixed. The exchange, the presets and
 * that rule all work on the same inherited fields, which the constructor's form setup makes
 * reachable through m_ui.
 */
#include "msolvequadfactoroptions.h"

#include "quadraticsolving.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadfactoroptions.h"
#include "topicsupport/mtopicpreset.h"

#include <QRadioButton>

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
using Fields = MSolveQuadFactorFields;
// Easy selects complexity 0, kLeftSideFactored, for which followOptions fixes the arrangement, so
// another equationForm in that column would not survive it. Medium's 1 in commonFactorMode means
// "sometimes".
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::numberSize,           1,   2,     2 },
    { &Fields::commonFactorMode,     0,   1,     1 },
    { &Fields::includeNoLinearTerm,  1,   1,     0 },
    { &Fields::quadraticOnLeft,      1,   1,     0 },
    { &Fields::complexity,           0,   1,     2 },
    { &Fields::equationForm,         0,   2,     3 },
};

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
    // A radio field holds the position of the chosen button, counted from 0, and the set stores
    // that same number. Reordering the buttons would therefore change what saved options mean.
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &commonFactorMode);
    exchangeCheckInt(context, m_ui->IDC_NOLINEARTERM, &includeNoLinearTerm);
    exchangeCheckInt(context, m_ui->IDC_QUADRATICONLEFT, &quadraticOnLeft);
    exchangeRadioGroup(context, m_ui->IDC_FACTORED, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_RIGHTZERO, &equationForm);
}

void MSolveQuadFactorOptions::followOptions()
{
    // A factored left side only reads as "... = 0".
    const bool factored = complexity == kLeftSideFactored;
    // Field and button change together so they cannot disagree. The earlier arrangement is not
    // remembered: after a return to another complexity, kRightSideZero stays until something else
    // is chosen.
    if (factored) {
        equationForm = kRightSideZero;
        m_ui->IDC_RIGHTZERO->setChecked(true);
    }
    // Runs in both cases, so leaving the factored complexity enables the four buttons again.
    for (QRadioButton* button : { m_ui->IDC_RIGHTZERO, m_ui->IDC_RIGHTNUM, m_ui->IDC_TERMSMOVED,
                                  m_ui->IDC_DUPLICATETERMS })
        button->setEnabled(!factored);
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(quadsolve::largestNumberOfIndex(numberSize)));
}

void MSolveQuadFactorOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSolveQuadFactorOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSolveQuadFactorOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
