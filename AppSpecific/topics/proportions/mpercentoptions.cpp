#include "mpercentoptions.h"

#include "mpercentgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mpercentoptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

struct Preset
{
    qint32 numberSize;
    qint32 complexity;
    qint32 above100;
    qint32 below1;
};

constexpr Preset kEasy = { 2, 3, 0, 0 };
constexpr Preset kMedium = { 4, 3, 1, 1 };
constexpr Preset kHard = { 5, 3, 1, 1 };

void setPresetFields(MPercentFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nComplexity = p.complexity;
    f.m_bAbove100 = p.above100;
    f.m_bBelow1 = p.below1;
}

} // namespace

MPercentOptions::MPercentOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MPercentOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MPercentOptions::~MPercentOptions()
{
    delete m_ui;
}

void MPercentOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_PERCENT, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_ABOVE100, &m_bAbove100);
    exchangeCheckInt(context, m_ui->IDC_BELOW1, &m_bBelow1);
    exchangeCheckInt(context, m_ui->IDC_USEUNITS, &m_bUseUnits);
}

void MPercentOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(QStringLiteral("0 to %1").arg(MPercentGenerator::largestQuantityOfIndex(m_nNumberSize)));
    updateExamples();
}

void MPercentOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MPercentOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MPercentOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
