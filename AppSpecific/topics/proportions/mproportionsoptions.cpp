/*
 * Moves seven option values between the form's controls and the inherited fields, and keeps
 * dependent controls in step. Every exchange goes through dataExchange; updateControls reads the
 * form, derives the label, enabled states and forced answer format, then writes the result back.
 * Presets only assign fields from a table.
 */
#include "mproportionsoptions.h"

#include "topicsupport/mrationaltopics.h"
#include "generators/dataexchange.h"

#include "ui_mproportionsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and the coefficient option stay.
using Fields = MProportionsFields;
// Hard differs from Medium only in complexity: 3 puts a binomial in two terms, where 0 leaves the
// variable in a one-term expression.
const MPresetRow<Fields> kPresets[] = {
    //                           Easy Medium Hard
    { &Fields::m_nNumberSize,    2,   4,     4 },
    { &Fields::m_nNumberFormat,  0,   0,     0 },
    { &Fields::m_nAnswerFormat,  1,   1,     1 },
    { &Fields::m_nComplexity,    0,   0,     3 },
    { &Fields::m_bAllowNegative, 0,   1,     1 },
};

} // namespace

MProportionsOptions::MProportionsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MProportionsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MProportionsOptions::~MProportionsOptions()
{
    delete m_ui;
}

void MProportionsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ANSFRACTION, &m_nAnswerFormat);
    exchangeCheckInt(context, m_ui->IDC_ALLOWNEG, &m_bAllowNegative);
    exchangeRadioGroup(context, m_ui->IDC_ONEMONOMIAL, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_COEFNOT1, &m_bCoefNotOne);
}

// The fields must be read from the form first, since each step below depends on them.
void MProportionsOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(
        plusMinusLabel(multiplyRationalLargestNumber(m_nNumberSize)));
    // Disabling leaves the stored value alone; at complexity 0 the generator builds no binomial
    // and so ignores it.
    m_ui->IDC_COEFNOT1->setEnabled(m_nComplexity > 0);
    // Decimal numbers make decimal answers.
    const bool decimals = m_nNumberFormat == 1;
    m_ui->IDC_ANSFRACTION->setEnabled(!decimals);
    m_ui->IDC_ANSDECIMAL->setEnabled(!decimals);
    // This must precede the write-back, or the form would still show the old choice. Returning to
    // integers re-enables both buttons but leaves decimals chosen.
    if (decimals)
        m_nAnswerFormat = 1;
    updateData(false);
}

void MProportionsOptions::followOptions()
{
    updateControls();
    updateData(true);
}

void MProportionsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MProportionsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MProportionsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
