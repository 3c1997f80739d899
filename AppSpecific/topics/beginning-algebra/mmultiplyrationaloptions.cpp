#include "mmultiplyrationaloptions.h"

#include "mmultiplyrationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmultiplyrationaloptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 multiplicationStyle;
    qint32 avoidAllPositive;
    qint32 canUseZero;
    qint32 complexity;
};

constexpr Preset kEasy = { 1, 0, 1, 0, 0, 0 };
constexpr Preset kMedium = { 6, 0, 1, 1, 1, 0 };
constexpr Preset kHard = { 3, 0, 1, 1, 0, 1 };

void setPresetFields(MMultiplyRationalOptions& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nMultiplicationStyle = p.multiplicationStyle;
    o.m_bAvoidAllPositive = p.avoidAllPositive;
    o.m_bCanUseZero = p.canUseZero;
    o.m_nComplexity = p.complexity;
}

} // namespace

MMultiplyRationalOptions::MMultiplyRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultiplyRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDMULTPOS);
}

MMultiplyRationalOptions::~MMultiplyRationalOptions()
{
    delete m_ui;
}

void MMultiplyRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_MULTX, &m_nMultiplicationStyle);
    exchangeCheckInt(context, m_ui->IDC_AVOIDMULTPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeRadioGroup(context, m_ui->IDC_TWONUM, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MMultiplyRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    m_ui->IDC_AVOIDMULTPOS->setChecked(false);
    optionsChanged();
}

void MMultiplyRationalOptions::on_IDC_AVOIDMULTPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MMultiplyRationalOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    showLargestNumber(*m_ui->rangeLabel, MMultiplyRationalGenerator::largestNumberOfIndex(m_nNumberSize));
    updateExamples();
}

void MMultiplyRationalOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMultiplyRationalOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMultiplyRationalOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
