/*
 * Ties the dialog's controls to its working copy of the options, which the question maker reads.
 * The constructor builds the form, dataExchange pairs each control with its field, and the preset
 * slots write table values into the same fields. The range label is worked out from the size field
 * through the generator's own table, so the two cannot disagree.
 */
#include "mpercentchangeoptions.h"

#include "mpercentchangegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mpercentchangeoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The last of the nine size positions; past it largestQuantityOfIndex falls back to 13.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type, the rounding and the units stay.
using Fields = MPercentChangeFields;
// The sizes are slider positions, not quantities: 0, 3 and 6 give largest quantities of 20, 100
// and 400.
const MPresetRow<Fields> kPresets[] = {
    //                        Easy Medium Hard
    { &Fields::m_nNumberSize, 0,   3,     6 },
    { &Fields::m_bAbove100,   0,   1,     1 },
    { &Fields::m_bBelow2,     0,   1,     1 },
};

} // namespace

MPercentChangeOptions::MPercentChangeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MPercentChangeOptions)
{
    // Creates the controls, so it must come before any use of m_ui's members.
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

void MPercentChangeOptions::followOptions()
{
    m_ui->rangeLabel->setText(
        QStringLiteral("0 to %1").arg(MPercentChangeGenerator::largestQuantityOfIndex(m_nNumberSize)));
}

void MPercentChangeOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MPercentChangeOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MPercentChangeOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
