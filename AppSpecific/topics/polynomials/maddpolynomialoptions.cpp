/*
 * Binds the option fields to the form's controls, fills them from a table of presets and withdraws
 * four-term addends where the settings leave too few variable parts. One function, dataExchange,
 * lists the field and control pairs for both directions: updateData(true) reads the form into the
 * fields, updateData(false) writes them back. followOptions then brings the label and the
 * four-term buttons into line.
 */
#include "maddpolynomialoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"

#include "topicsupport/mtopicpreset.h"

#include "ui_maddpolynomialoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

// The presets' values; the question type stays.
using Fields = MAddPolynomialFields;
// A field without a row keeps its value when a preset is chosen. In the last row 0 means no third
// addend, so Easy and Medium give two addends and Hard gives three.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::p_nNumberSize,        1,   5,     5 },
    { &Fields::p_nNumberFormat,      0,   0,     0 },
    { &Fields::p_nOperations,        2,   2,     2 },
    { &Fields::p_bLeadCoefPositive,  1,   0,     0 },
    { &Fields::p_bUseParentheses,    1,   1,     1 },
    { &Fields::p_bTwoVariables,      0,   0,     1 },
    { &Fields::p_nMaxDegree,         2,   3,     2 },
    { &Fields::p_nTerms1,            0,   1,     0 },
    { &Fields::p_nTerms2,            0,   1,     1 },
    { &Fields::p_nTerms3,            0,   0,     1 },
};

} // namespace

MAddPolynomialOptions::MAddPolynomialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddPolynomialOptions)
{
    // Creates the widgets, so it must come before anything that touches m_ui's members.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MAddPolynomialOptions::~MAddPolynomialOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog, and Qt deletes
    // them with it.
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
    // Index 0 is "none" here but two terms in the groups above, hence the separate constants for
    // the third addend in updateTermChoices.
    exchangeRadioGroup(context, m_ui->IDC_NONE, &p_nTerms3);
}

void MAddPolynomialOptions::updateTermChoices()
{
    // The fields must be current before the test, and also because updateData(false) below
    // rewrites the whole form: stale fields would undo what the user has just entered.
    updateData(true);
    const bool fourTerms = p_nMaxDegree != kHighestDegreeTwo || p_bTwoVariables != 0;
    if (!fourTerms) {
        if (p_nTerms1 == kAddendFourTerms)
            p_nTerms1 = kAddendThreeTerms;
        if (p_nTerms2 == kAddendFourTerms)
            p_nTerms2 = kAddendThreeTerms;
        if (p_nTerms3 == kThirdAddendFourTerms)
            p_nTerms3 = kThirdAddendThreeTerms;
        // Checking the three-term buttons switches the four-term ones off.
        updateData(false);
    }
    // Runs in both cases, so the buttons come back once a higher degree or a second variable is
    // chosen; an addend already lowered to three terms stays there.
    for (QAbstractButton* button : { m_ui->IDC_FOURTERMS1, m_ui->IDC_FOURTERMS2, m_ui->IDC_FOURTERMS3 })
        button->setEnabled(fourTerms);
}

void MAddPolynomialOptions::followOptions()
{
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
    updateTermChoices();
}

void MAddPolynomialOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAddPolynomialOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAddPolynomialOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
