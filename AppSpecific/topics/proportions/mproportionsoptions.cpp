#include "mproportionsoptions.h"

#include "topicsupport/mrationaltopics.h"
#include "generators/dataexchange.h"

#include "ui_mproportionsoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 answerFormat;
    qint32 complexity;
    qint32 allowNegative;
};

constexpr Preset kEasy = { 2, 0, 1, 0, 0 };
constexpr Preset kMedium = { 4, 0, 1, 0, 1 };
constexpr Preset kHard = { 4, 0, 1, 3, 1 };

void setPresetFields(MProportionsFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nAnswerFormat = p.answerFormat;
    f.m_nComplexity = p.complexity;
    f.m_bAllowNegative = p.allowNegative;
}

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

void MProportionsOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(
        plusMinusLabel(multiplyRationalLargestNumber(m_nNumberSize)));
    m_ui->IDC_COEFNOT1->setEnabled(m_nComplexity > 0);
    // Decimal numbers make decimal answers.
    const bool decimals = m_nNumberFormat == 1;
    m_ui->IDC_ANSFRACTION->setEnabled(!decimals);
    m_ui->IDC_ANSDECIMAL->setEnabled(!decimals);
    if (decimals)
        m_nAnswerFormat = 1;
    updateData(false);
}

void MProportionsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MProportionsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MProportionsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MProportionsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
