/*
 * Connects the dialog's working fields with the form's controls and loads them from a table of
 * presets. Each preset slot applies one column of that table, and dataExchange pairs every field
 * with its control. The label turns the size index into a number through the generator's lookup,
 * so both read one table.
 */
#include "mdistributivepropoptions.h"

#include "mdistributivepropgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdistributivepropoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
using Fields = MDistributivePropFields;
// Medium and Hard use smaller numbers than Easy, index 2 for 8 against index 3 for 10, while the
// shape grows from like terms to two products.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,   3,   2,     2 },
    { &Fields::m_nNumberFormat, 0,   0,     0 },
    { &Fields::m_nComplexity,   0,   2,     3 },
    { &Fields::m_bDistVar,      0,   0,     1 },
    { &Fields::m_bLeftOnly,     1,   1,     1 },
    { &Fields::m_bNeg,          0,   0,     0 },
};

} // namespace

MDistributivePropOptions::MDistributivePropOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDistributivePropOptions)
{
    m_ui->setupUi(this);
    // The slider's position serves as the size index, so its range has to match the generator's
    // table, from 0 for 3 to 8 for 100.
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
    // The group's values have to follow the complexity codes 0 to 3; complexityOf reads any other
    // value as 0.
    exchangeRadioGroup(context, m_ui->IDC_ADDLIKETERMS, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_DISTVAR, &m_bDistVar);
    exchangeCheckInt(context, m_ui->IDC_LEFTONLY, &m_bLeftOnly);
    exchangeCheckInt(context, m_ui->IDC_NEG, &m_bNeg);
}

void MDistributivePropOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MDistributivePropGenerator::largestNumberOfIndex(m_nNumberSize)));
}

void MDistributivePropOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDistributivePropOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDistributivePropOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
