/*
 * Moves the dialog's option fields to and from its form controls and keeps their combinations
 * consistent. dataExchange pairs each control with an inherited field, and the presets fill those
 * same fields from one table. followOptions then works from the fields, not the controls, so they
 * must be current when it runs.
 */
#include "mdistanceoptions.h"

#include "mdistancegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdistanceoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MDistanceFields;
// Hard needs useGraph 0, since followOptions would overwrite its number format on a graph.
const MPresetRow<Fields> kPresets[] = {
    //                        Easy Medium Hard
    { &Fields::numberSize,    2,   3,     2 },
    { &Fields::numberFormat,  0,   0,     3 },
    { &Fields::roundAnswer,   1,   0,     0 },
    { &Fields::useGraph,      1,   0,     0 },
};

// Past 10, numberRange would return its fallback of 13.
constexpr int kLargestSize = 10;

} // namespace

MDistanceOptions::MDistanceOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDistanceOptions)
{
    m_ui->setupUi(this);
    m_ui->radioButtonUnusedFiller->hide();
    m_ui->numRange->setRange(0, kLargestSize);
    setupCommonControls();
}

MDistanceOptions::~MDistanceOptions()
{
    // The form object is not a QObject child, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MDistanceOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &numberFormat);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &roundAnswer);
    exchangeRadioGroup(context, m_ui->IDC_ORDEREDPAIRS, &useGraph);
}

void MDistanceOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MDistanceGenerator::numberRange(numberSize)));
    // A graph's points are integers.
    const bool pairs = useGraph != 1;
    // This comes before the decimals test: switching from decimals to a graph resets the format
    // first, so rounding is not forced and both answer buttons stay enabled.
    if (!pairs) {
        numberFormat = kDistanceIntegers;
        m_ui->IDC_INTEGERS->setChecked(true);
    }
    for (QWidget* format : { static_cast<QWidget*>(m_ui->IDC_INTEGERS), static_cast<QWidget*>(m_ui->IDC_DECIMALS),
                             static_cast<QWidget*>(m_ui->IDC_RADICALS) })
        format->setEnabled(pairs);
    // Decimal distances are rounded.
    const bool decimals = numberFormat == kDistanceDecimals;
    // With decimals chosen, an exact setting of 0 becomes 1, and updateData(false) shows that on
    // the buttons before they are disabled.
    if (decimals) {
        roundAnswer = 1;
        updateData(false);
    }
    m_ui->IDC_EXACT->setEnabled(!decimals);
    m_ui->IDC_DECIMAL->setEnabled(!decimals);
}

void MDistanceOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDistanceOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDistanceOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
