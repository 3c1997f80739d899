#include "mworkoptions.h"

#include "mworkgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mworkoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

constexpr int kLargestSizeIndex = 9;

// The presets' values; the question type stays. Easy's times run from 7
// to 14: from 5 to 10 they allow only 15 pairs, too few for a set of 20.
using Fields = MWorkFields;
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,    3,   4,     5 },
    { &Fields::m_nNumberFormat,  0,   1,     0 },
    { &Fields::m_nComplexity,    0,   0,     2 },
};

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

void MWorkOptions::followOptions()
{
    // The generator reads this dialog's position.
    m_ui->rangeLabel->setText(QString::number(MWorkGenerator::largestNumberAt(m_nNumberSize)));
}

void MWorkOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MWorkOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MWorkOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
