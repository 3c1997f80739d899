#include "maddpolynomialoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"

#include "ui_maddpolynomialoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;
// The terms fields' values of "Three terms" and "Four terms".
constexpr qint32 kAddendThree = 1;
constexpr qint32 kAddendFour = 2;
constexpr qint32 kThirdAddendThree = 2;
constexpr qint32 kThirdAddendFour = 3;

struct Preset
{
    qint32 numberSize;
    qint32 leadPositive;
    qint32 twoVariables;
    qint32 maxDegree;
    qint32 terms1;
    qint32 terms2;
    qint32 terms3;
};

constexpr Preset kEasy = { 1, 1, 0, 2, 0, 0, 0 };
constexpr Preset kMedium = { 5, 0, 0, 3, 1, 1, 0 };
constexpr Preset kHard = { 5, 0, 1, 2, 0, 1, 1 };

void setPresetFields(MAddPolynomialFields& o, const Preset& p)
{
    o.p_nNumberSize = p.numberSize;
    o.p_nNumberFormat = 0;
    o.p_nOperations = 2;
    o.p_bLeadCoefPositive = p.leadPositive;
    o.p_bUseParentheses = 1;
    o.p_bTwoVariables = p.twoVariables;
    o.p_nMaxDegree = p.maxDegree;
    o.p_nTerms1 = p.terms1;
    o.p_nTerms2 = p.terms2;
    o.p_nTerms3 = p.terms3;
}

} // namespace

MAddPolynomialOptions::MAddPolynomialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddPolynomialOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MAddPolynomialOptions::~MAddPolynomialOptions()
{
    delete m_ui;
}

void MAddPolynomialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ADDONLY, &p_nOperations);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEFPOS, &p_bLeadCoefPositive);
    exchangeCheckInt(context, m_ui->IDC_USEPAREN, &p_bUseParentheses);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeComboIndex(context, m_ui->IDC_MAXDEGREE, &p_nMaxDegree);
    exchangeRadioGroup(context, m_ui->IDC_TWOTERMS1, &p_nTerms1);
    exchangeRadioGroup(context, m_ui->IDC_TWOTERMS2, &p_nTerms2);
    exchangeRadioGroup(context, m_ui->IDC_NONE, &p_nTerms3);
}

void MAddPolynomialOptions::updateTermChoices()
{
    updateData(true);
    const bool fourTerms = p_nMaxDegree != 0 || p_bTwoVariables != 0;
    if (!fourTerms) {
        if (p_nTerms1 == kAddendFour)
            p_nTerms1 = kAddendThree;
        if (p_nTerms2 == kAddendFour)
            p_nTerms2 = kAddendThree;
        if (p_nTerms3 == kThirdAddendFour)
            p_nTerms3 = kThirdAddendThree;
        // Checking the three-term buttons switches the four-term ones off.
        updateData(false);
    }
    for (QAbstractButton* button : { m_ui->IDC_FOURTERMS1, m_ui->IDC_FOURTERMS2, m_ui->IDC_FOURTERMS3 })
        button->setEnabled(fourTerms);
}

void MAddPolynomialOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
    updateTermChoices();
    updateExamples();
}

void MAddPolynomialOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MAddPolynomialOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MAddPolynomialOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
