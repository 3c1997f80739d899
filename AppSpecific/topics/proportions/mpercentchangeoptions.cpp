#include "mpercentchangeoptions.h"

#include "mpercentchangegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mpercentchangeoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

struct Preset
{
    qint32 numberSize;
    qint32 above100;
    qint32 below2;
};

constexpr Preset kEasy = { 0, 0, 0 };
constexpr Preset kMedium = { 3, 1, 1 };
constexpr Preset kHard = { 6, 1, 1 };

void setPresetFields(MPercentChangeFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_bAbove100 = p.above100;
    f.m_bBelow2 = p.below2;
}

} // namespace

MPercentChangeOptions::MPercentChangeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MPercentChangeOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MPercentChangeOptions::~MPercentChangeOptions()
{
    delete m_ui;
}

void MPercentChangeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeCheckInt(context, m_ui->IDC_ABOVE100, &m_bAbove100);
    exchangeCheckInt(context, m_ui->IDC_BELOW1, &m_bBelow2);
    exchangeCheckInt(context, m_ui->IDC_USEUNITS, &m_bUseUnits);
    exchangeRadioGroup(context, m_ui->IDC_PERCENT, &m_nRounding);
}

void MPercentChangeOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(
        QStringLiteral("0 to %1").arg(MPercentChangeGenerator::largestQuantityOfIndex(m_nNumberSize)));
    updateExamples();
}

void MPercentChangeOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MPercentChangeOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MPercentChangeOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
