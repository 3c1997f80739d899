#include "maddrationaloptions.h"

#include "maddrationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddrationaloptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 operations;
    qint32 negInParen;
    qint32 complexity;
    qint32 avoidAllPositive;
    qint32 canUseZero;
};

constexpr Preset kEasy = { 1, 0, 2, 1, 0, 1, 0 };
constexpr Preset kMedium = { 5, 0, 2, 1, 1, 1, 0 };
constexpr Preset kHard = { 6, 0, 2, 1, 2, 1, 0 };

void setPresetFields(MAddRationalOptions& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nOperations = p.operations;
    o.m_bNegInParen = p.negInParen;
    o.m_nComplexity = p.complexity;
    o.m_bAvoidAllPositive = p.avoidAllPositive;
    o.m_bCanUseZero = p.canUseZero;
}

} // namespace

MAddRationalOptions::MAddRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDADDPOS);
}

MAddRationalOptions::~MAddRationalOptions()
{
    delete m_ui;
}

void MAddRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ADDONLY, &m_nOperations);
    exchangeCheckInt(context, m_ui->IDC_NEGINPAREN, &m_bNegInParen);
    exchangeRadioGroup(context, m_ui->IDC_TWONUM, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_AVOIDADDPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MAddRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    m_ui->IDC_AVOIDADDPOS->setChecked(false);
    optionsChanged();
}

void MAddRationalOptions::on_IDC_AVOIDADDPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MAddRationalOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    showLargestNumber(*m_ui->rangeLabel, MAddRationalGenerator::largestNumberOfIndex(m_nNumberSize));
    updateExamples();
}

void MAddRationalOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MAddRationalOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MAddRationalOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
