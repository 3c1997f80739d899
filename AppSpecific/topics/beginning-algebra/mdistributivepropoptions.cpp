#include "mdistributivepropoptions.h"

#include "mdistributivepropgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdistributivepropoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 complexity;
    qint32 distVar;
    qint32 leftOnly;
    qint32 neg;
};

constexpr Preset kEasy = { 3, 0, 0, 0, 1, 0 };
constexpr Preset kMedium = { 2, 0, 2, 0, 1, 0 };
constexpr Preset kHard = { 2, 0, 3, 1, 1, 0 };

void setPresetFields(MDistributivePropOptions& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nComplexity = p.complexity;
    o.m_bDistVar = p.distVar;
    o.m_bLeftOnly = p.leftOnly;
    o.m_bNeg = p.neg;
}

} // namespace

MDistributivePropOptions::MDistributivePropOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDistributivePropOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MDistributivePropOptions::~MDistributivePropOptions()
{
    delete m_ui;
}

void MDistributivePropOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ADDLIKETERMS, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_DISTVAR, &m_bDistVar);
    exchangeCheckInt(context, m_ui->IDC_LEFTONLY, &m_bLeftOnly);
    exchangeCheckInt(context, m_ui->IDC_NEG, &m_bNeg);
}

void MDistributivePropOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(
        plusMinusLabel(MDistributivePropGenerator::largestNumberOfIndex(m_nNumberSize)));
    updateExamples();
}

void MDistributivePropOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MDistributivePropOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MDistributivePropOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
