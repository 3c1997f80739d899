#include "mworkoptions.h"

#include "mworkgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mworkoptions.h"

namespace {

constexpr int kLargestSizeIndex = 9;

// The presets' values; the question type stays.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 complexity;
};

// Easy's times run from 7 to 14: from 5 to 10 they allow only 15 pairs,
// too few for a set of 20.
constexpr Preset kEasy = { 3, 0, 0 };
constexpr Preset kMedium = { 4, 1, 0 };
constexpr Preset kHard = { 5, 0, 2 };

void setPresetFields(MWorkFields& f, const Preset& p)
{
    f.m_nNumberSize = p.numberSize;
    f.m_nNumberFormat = p.numberFormat;
    f.m_nComplexity = p.complexity;
}

} // namespace

MWorkOptions::MWorkOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MWorkOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MWorkOptions::~MWorkOptions()
{
    delete m_ui;
}

void MWorkOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_COMBINED, &m_nComplexity);
}

void MWorkOptions::updateRangeLabel()
{
    updateData(true);
    // The generator reads this dialog's position.
    m_ui->rangeLabel->setText(QString::number(MWorkGenerator::largestNumberAt(m_nNumberSize)));
}

void MWorkOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateRangeLabel();
    updateData(true);
    updateExamples();
}

void MWorkOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MWorkOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MWorkOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
