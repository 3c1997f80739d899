#include "mdivideradicalsoptions.h"

#include "mdivideradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mdivideradicalsoptions.h"
#include "topicsupport/sizetable.h"

namespace {

// Every preset keeps L = 5, coefficients "sometimes" and no absolute values.
constexpr qint32 kPresetSize = 2;
constexpr qint32 kPresetCoefficients = 1;
constexpr qint32 kFirstBinomialDenominator = 2;

} // namespace

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDivideRadicalsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MDivideRadicalsOptions::~MDivideRadicalsOptions()
{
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
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALMONOMIAL, &complexity);
    exchangeRadioGroup(context, m_ui->IDC_NEVER, &coefficientMode);
    exchangeCheckInt(context, m_ui->IDC_MUSTMULT, &mustMultiply);
}

void MDivideRadicalsOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MDivideRadicalsGenerator::largestNumber(numberSize)));
    // A binomial denominator always needs its conjugate.
    if (complexity >= kFirstBinomialDenominator) {
        m_ui->IDC_MUSTMULT->setChecked(true);
        m_ui->IDC_MUSTMULT->setEnabled(false);
        m_ui->IDC_USEVARS->setEnabled(true);
    } else {
        m_ui->IDC_MUSTMULT->setEnabled(true);
        const bool variablesAllowed = m_ui->IDC_MUSTMULT->isChecked() || complexity != 0;
        if (!variablesAllowed)
            m_ui->IDC_USEVARS->setChecked(false);
        m_ui->IDC_USEVARS->setEnabled(variablesAllowed);
    }
    m_ui->IDC_USEABS->setEnabled(m_ui->IDC_USEVARS->isChecked());
    updateData(true);
}

void MDivideRadicalsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateExamples();
}

void MDivideRadicalsOptions::setPreset(qint32 complexityIndex, qint32 variables, qint32 multiply)
{
    numberSize = kPresetSize;
    complexity = complexityIndex;
    coefficientMode = kPresetCoefficients;
    useVariables = variables;
    useAbsoluteValues = 0;
    mustMultiply = multiply;
}

void MDivideRadicalsOptions::setEasyOptions()
{
    setPreset(0, 0, 0);
}

void MDivideRadicalsOptions::setMediumOptions()
{
    setPreset(2, 0, 1);
}

void MDivideRadicalsOptions::setHardOptions()
{
    setPreset(3, 1, 1);
}
