#include "mdistanceratetimeoptions.h"

#include "generators/dataexchange.h"

#include "ui_mdistanceratetimeoptions.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberFormat;
    qint32 find;
    qint32 complexity;
    qint32 opposite;
    qint32 roundTrip;
    qint32 catchUp;
};

constexpr Preset kEasy = { 0, 2, 0, 0, 1, 1 };
constexpr Preset kMedium = { 0, 2, 2, 1, 1, 1 };
constexpr Preset kHard = { 1, 2, 1, 1, 1, 1 };

void setPresetFields(MDistanceRateTimeFields& f, const Preset& p)
{
    f.m_nNumberFormat = p.numberFormat;
    f.m_nFind = p.find;
    f.m_nComplexity = p.complexity;
    f.m_bOpposite = p.opposite;
    f.m_bRoundTrip = p.roundTrip;
    f.m_bCatchUp = p.catchUp;
}

} // namespace

MDistanceRateTimeOptions::MDistanceRateTimeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDistanceRateTimeOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MDistanceRateTimeOptions::~MDistanceRateTimeOptions()
{
    delete m_ui;
}

void MDistanceRateTimeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_TIME, &m_nFind);
    exchangeRadioGroup(context, m_ui->IDC_GIVEONE, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_OPPOSITE, &m_bOpposite);
    exchangeCheckInt(context, m_ui->IDC_ROUNDTRIP, &m_bRoundTrip);
    exchangeCheckInt(context, m_ui->IDC_CATCHUP, &m_bCatchUp);
}

void MDistanceRateTimeOptions::updateComplexityLabels()
{
    updateData(true);
    // Set directly, without translation.
    if (m_nFind == 0) {
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one time"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in time"));
    } else if (m_nFind == 1) {
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one speed"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in speeds"));
    } else {
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one time/speed"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in time/speed"));
    }
    if (!m_bOpposite && !m_bRoundTrip && !m_bCatchUp) {
        m_bOpposite = 1;
        m_ui->IDC_OPPOSITE->setChecked(true);
    }
}

void MDistanceRateTimeOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateComplexityLabels();
    updateData(true);
    updateExamples();
}

void MDistanceRateTimeOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MDistanceRateTimeOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MDistanceRateTimeOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
