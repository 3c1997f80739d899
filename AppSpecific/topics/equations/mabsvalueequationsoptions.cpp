/*
 * Binds the set's option fields to the form's controls and fills them from a table of presets. The
 * constructor builds the form, dataExchange ties each field to its control, and the preset slots
 * write straight into the fields inherited from MAbsValueEquationsFields. followOptions then
 * derives the range label and the enabled boxes from those same fields.
 */
#include "mabsvalueequationsoptions.h"

#include "mabsvalueequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_mabsvalueequationsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// Must stay the last index that largestNumberOfIndex knows: 12 gives 60, while an index beyond it
// falls back to 13.
constexpr int kLargestSizeIndex = 12;
constexpr int kPreviewMinimumWidth = 412;

// The presets' values; the question type stays.
using Fields = MAbsValueEquationsFields;
// The first row holds slider indexes, not sizes: 3 stands for numbers up to 6 and 7 for numbers up
// to 10.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,   3,   7,     7 },
    { &Fields::m_nNumberFormat, 0,   0,     0 },
    { &Fields::m_nOpsInside,    1,   2,     2 },
    { &Fields::m_nOpsOutside,   0,   0,     1 },
    { &Fields::m_bSpecialCases, 0,   1,     1 },
    { &Fields::m_bSubVar,       0,   0,     1 },
    { &Fields::m_bBigDiv,       0,   1,     1 },
};

} // namespace

MAbsValueEquationsOptions::MAbsValueEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAbsValueEquationsOptions)
{
    // Creates the widgets, so it has to run before anything reaches through m_ui.
    m_ui->setupUi(this);
    m_ui->preview->setMinimumWidth(kPreviewMinimumWidth);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MAbsValueEquationsOptions::~MAbsValueEquationsOptions()
{
    // The form object is a plain struct without a Qt parent, so the dialog frees it itself; the
    // widgets belong to the dialog.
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

void MAbsValueEquationsOptions::followOptions()
{
    const int largest = MAbsValueEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(largest));
    // A greyed-out box keeps its value.
    m_ui->IDC_SUBVAR2->setEnabled(m_nOpsInside == kAbsValueOneOperation || m_nOpsOutside == kAbsValueOneOperation);
    m_ui->IDC_BIGDIV->setEnabled(m_nOpsInside > kAbsValueNoOperation && m_nOpsOutside == kAbsValueOneOperation);
}

void MAbsValueEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAbsValueEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAbsValueEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
