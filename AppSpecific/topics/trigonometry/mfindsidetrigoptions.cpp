#include "mfindsidetrigoptions.h"

#include "mfindsidetriggenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfindsidetrigoptions.h"

namespace {

constexpr int kLargestPosition = 9;

// The presets' values; the question type stays.
struct Preset
{
    qint32 sideSize;
    qint32 simpleOrientation;
};

constexpr Preset kEasy = { 1, 1 };
constexpr Preset kMedium = { 3, 0 };
constexpr Preset kHard = { 5, 0 };

void setPresetFields(MFindSideTrigOptions& o, const Preset& p)
{
    o.m_nSideSize = p.sideSize;
    o.m_nUseSine = o.m_nUseCosine = o.m_nUseTangent = 1;
    o.m_nSimpleOrientation = p.simpleOrientation;
}

} // namespace

MFindSideTrigOptions::MFindSideTrigOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFindSideTrigOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestPosition);
    setupCommonControls();
}

MFindSideTrigOptions::~MFindSideTrigOptions()
{
    delete m_ui;
}

void MFindSideTrigOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nSideSize);
    exchangeCheckInt(context, m_ui->IDC_SINE, &m_nUseSine);
    exchangeCheckInt(context, m_ui->IDC_COSINE, &m_nUseCosine);
    exchangeCheckInt(context, m_ui->IDC_TANGENT, &m_nUseTangent);
    exchangeCheckInt(context, m_ui->IDC_SIMPLE, &m_nSimpleOrientation);
}

void MFindSideTrigOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(QString::number(MFindSideTrigGenerator::largestSideOfPosition(m_nSideSize)));
    if (!m_nUseSine && !m_nUseCosine && !m_nUseTangent) {
        m_nUseSine = 1;
        m_ui->IDC_SINE->setChecked(true);
    }
    updateData(true);
    updateExamples();
}

void MFindSideTrigOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MFindSideTrigOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MFindSideTrigOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
