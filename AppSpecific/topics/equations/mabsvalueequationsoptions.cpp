#include "mabsvalueequationsoptions.h"

#include "mabsvalueequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mabsvalueequationsoptions.h"

namespace {

constexpr int kLargestSizeIndex = 12;
constexpr int kPreviewMinimumWidth = 412;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 opsInside;
    qint32 opsOutside;
    qint32 specialCases;
    qint32 subVar;
    qint32 bigDiv;
};

constexpr Preset kEasy = { 3, 0, 1, 0, 0, 0, 0 };
constexpr Preset kMedium = { 7, 0, 2, 0, 1, 0, 1 };
constexpr Preset kHard = { 7, 0, 2, 1, 1, 1, 1 };

void setPresetFields(MAbsValueEquationsFields& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nOpsInside = p.opsInside;
    o.m_nOpsOutside = p.opsOutside;
    o.m_bSpecialCases = p.specialCases;
    o.m_bSubVar = p.subVar;
    o.m_bBigDiv = p.bigDiv;
}

} // namespace

MAbsValueEquationsOptions::MAbsValueEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAbsValueEquationsOptions)
{
    m_ui->setupUi(this);
    m_ui->preview->setMinimumWidth(kPreviewMinimumWidth);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MAbsValueEquationsOptions::~MAbsValueEquationsOptions()
{
    delete m_ui;
}

void MAbsValueEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ZERO, &m_nOpsInside);
    exchangeRadioGroup(context, m_ui->IDC_ZEROOUT, &m_nOpsOutside);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeCheckInt(context, m_ui->IDC_IDENTITYNOSOLUTION, &m_bSpecialCases);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR2, &m_bSubVar);
    exchangeCheckInt(context, m_ui->IDC_BIGDIV, &m_bBigDiv);
}

void MAbsValueEquationsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MAbsValueEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest));
    // A greyed-out box keeps its value.
    m_ui->IDC_SUBVAR2->setEnabled(m_nOpsInside == 1 || m_nOpsOutside == 1);
    m_ui->IDC_BIGDIV->setEnabled(m_nOpsInside > 0 && m_nOpsOutside == 1);
    updateExamples();
}

void MAbsValueEquationsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MAbsValueEquationsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MAbsValueEquationsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
