#include "mmakeslopeoptions.h"

#include "mmakeslopegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mmakeslopeoptions.h"

namespace {

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 missingVariable;
    qint32 zeroAndUndefined;
};

constexpr Preset kEasy = { 1, 0, 2, 0 };
constexpr Preset kMedium = { 6, 0, 2, 1 };
constexpr Preset kHard = { 0, 1, 2, 1 };

void setPresetFields(MMakeSlopeFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nMissingVariable = p.missingVariable;
    f.m_bZeroAndUndefinedSlopes = p.zeroAndUndefined;
}

} // namespace

MMakeSlopeOptions::MMakeSlopeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMakeSlopeOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MMakeSlopeOptions::~MMakeSlopeOptions()
{
    delete m_ui;
}

void MMakeSlopeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_SPECIALCASES, &m_bZeroAndUndefinedSlopes);
    exchangeRadioGroup(context, m_ui->IDC_X, &m_nMissingVariable);
}

void MMakeSlopeOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    // A plain format, without parentheses.
    m_ui->rangeLabel->setText(QString::asprintf("\u00b1%i", MMakeSlopeGenerator::largestNumber(m_nNumberSize)));
    updateExamples();
}

void MMakeSlopeOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMakeSlopeOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMakeSlopeOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
