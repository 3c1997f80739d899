/*
 * Keeps an equation dialog's fields and controls consistent where one choice restricts another.
 * dataExchange pairs fields with controls, and the preset slots fill the fields from a table.
 * followOptions then applies the limits that the chosen complexity puts on the step count and the
 * isolation box, moving values both ways between fields and form.
 */
#include "mradicalequationoptions.h"

#include "mradicalequationgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mradicalequationoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The moreSteps value for which buildEquation draws a step count of 1 or 2.
constexpr qint32 kOneOrTwoSteps = 1;

// The presets' values; the question type stays.
using Fields = MRadicalEquationFields;
// Medium pairs complexity 2 with alwaysIsolated 1, but followOptions unchecks the isolation box
// for that complexity, so the field ends at 0.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::numberSize,      1,   3,     3 },
    { &Fields::moreSteps,       0,   1,     1 },
    { &Fields::complexity,      0,   2,     3 },
    { &Fields::alwaysIsolated,  1,   1,     0 },
};

} // namespace

MRadicalEquationOptions::MRadicalEquationOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MRadicalEquationOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MRadicalEquationOptions::~MRadicalEquationOptions()
{
    delete m_ui;
}

void MRadicalEquationOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_ZEROONE, &moreSteps);
    // The button order must match MRadicalEquationComplexity, since the stored index selects the
    // builder in buildEquation.
    exchangeRadioGroup(context, m_ui->IDC_SINGLE, &complexity);
    exchangeCheckInt(context, m_ui->IDC_ISOLATED, &alwaysIsolated);
}

void MRadicalEquationOptions::followOptions()
{
    // The label shows the range, not the index: numberSize 3 gives 10.
    m_ui->rangeLabel->setText(plusMinusLabel(MRadicalEquationGenerator::numberRange(numberSize)));
    const bool binomial = complexity == kRadicalBinomial;
    // Radical = binomial squares to a quadratic only with two steps.
    if (binomial) {
        // The forced value must reach the buttons now, or the closing read would bring the old
        // choice back into moreSteps.
        moreSteps = kOneOrTwoSteps;
        updateData(false);
    }
    m_ui->IDC_ZEROONE->setEnabled(!binomial);
    m_ui->IDC_ONETWO->setEnabled(!binomial);
    // Two radicals, or a radical and the variable alone, have nothing to move off the radical's side.
    const bool isolatable = complexity == kSingleRadical || binomial;
    // Only the control changes here; alwaysIsolated follows at the closing read.
    if (!isolatable)
        m_ui->IDC_ISOLATED->setChecked(false);
    m_ui->IDC_ISOLATED->setEnabled(isolatable);
    updateData(true);
}

void MRadicalEquationOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MRadicalEquationOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MRadicalEquationOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
