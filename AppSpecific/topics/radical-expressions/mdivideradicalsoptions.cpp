/*
 * Binds the option fields this dialog inherits to its form's controls and keeps combinations of
 * boxes consistent. dataExchange pairs each control with its field, and followOptions then reads
 * the fields to adjust the label and the boxes, storing the result again. The presets write fields
 * only, from one table with a column for each level.
 */
#include "mdivideradicalsoptions.h"

#include "mdivideradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mdivideradicalsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// Every preset keeps L = 5, coefficients "sometimes" and no absolute values.
constexpr qint32 kPresetSize = 2;
constexpr qint32 kPresetCoefficients = 1;
constexpr qint32 kFirstBinomialDenominator = kMonomialOverBinomial;

// The presets' values; the question type stays.
using Fields = MDivideRadicalsFields;
const MPresetRow<Fields> kPresets[] = {
    //                            Easy                 Medium               Hard
    { &Fields::numberSize,        kPresetSize,         kPresetSize,         kPresetSize },
    { &Fields::complexity,        0,                   2,                   3 },
    { &Fields::coefficientMode,   kPresetCoefficients, kPresetCoefficients, kPresetCoefficients },
    { &Fields::useVariables,      0,                   0,                   1 },
    { &Fields::useAbsoluteValues, 0,                   0,                   0 },
    { &Fields::mustMultiply,      0,                   1,                   1 },
};

} // namespace

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDivideRadicalsOptions)
{
    m_ui->setupUi(this);
    // The slider's value is an index into the sizes, so its top is one below their count.
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MDivideRadicalsOptions::~MDivideRadicalsOptions()
{
    // The form object is not a QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MDivideRadicalsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_USEVARS, &useVariables);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &useAbsoluteValues);
    // followOptions compares this number by order, so the buttons must stay in the order of the
    // shape constants.
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALMONOMIAL, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_NEVER, &coefficientMode);
    exchangeCheckInt(context, m_ui->IDC_MUSTMULT, &mustMultiply);
}

void MDivideRadicalsOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MDivideRadicalsGenerator::largestNumber(numberSize)));
    // A binomial denominator always needs its conjugate.
    if (complexity >= kFirstBinomialDenominator) {
        // The tick outlasts the lock: going back to a monomial denominator enables the box but
        // leaves it checked.
        m_ui->IDC_MUSTMULT->setChecked(true);
        m_ui->IDC_MUSTMULT->setEnabled(false);
        m_ui->IDC_USEVARS->setEnabled(true);
    } else {
        m_ui->IDC_MUSTMULT->setEnabled(true);
        const bool variablesAllowed = m_ui->IDC_MUSTMULT->isChecked() || complexity != kMonomialOverMonomial;
        // Unticking "must multiply" on a monomial over a monomial clears the variables here,
        // before the absolute-value box below reads that state.
        if (!variablesAllowed)
            m_ui->IDC_USEVARS->setChecked(false);
        m_ui->IDC_USEVARS->setEnabled(variablesAllowed);
    }
    // Disabling leaves the tick as it was, so useAbsoluteValues can stay 1 while variables are
    // off.
    m_ui->IDC_USEABS->setEnabled(m_ui->IDC_USEVARS->isChecked());
    // Without this, the fields would keep the values from before the boxes were changed above.
    updateData(true);
}

void MDivideRadicalsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDivideRadicalsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDivideRadicalsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
