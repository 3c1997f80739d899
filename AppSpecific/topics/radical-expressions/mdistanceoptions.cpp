#include "mdistanceoptions.h"

#include "mdistancegenerator.h"

#include "generators/dataexchange.h"

#include "ui_mdistanceoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSize = 10;
constexpr qint32 kFormatDecimals = 2;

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

void MDistanceOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MDistanceGenerator::numberRange(numberSize)));
    // A graph's points are integers.
    const bool pairs = useGraph != 1;
    if (!pairs) {
        numberFormat = 0;
        m_ui->IDC_INTEGERS->setChecked(true);
    }
    for (QWidget* format : { static_cast<QWidget*>(m_ui->IDC_INTEGERS), static_cast<QWidget*>(m_ui->IDC_DECIMALS),
                             static_cast<QWidget*>(m_ui->IDC_RADICALS) })
        format->setEnabled(pairs);
    // Decimal distances are rounded.
    const bool decimals = numberFormat == kFormatDecimals;
    if (decimals) {
        roundAnswer = 1;
        updateData(false);
    }
    m_ui->IDC_EXACT->setEnabled(!decimals);
    m_ui->IDC_DECIMAL->setEnabled(!decimals);
}

void MDistanceOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MDistanceOptions::setPreset(qint32 size, qint32 format, qint32 rounded, qint32 graph)
{
    numberSize = size;
    numberFormat = format;
    roundAnswer = rounded;
    useGraph = graph;
}

void MDistanceOptions::setEasyOptions()
{
    setPreset(2, 0, 1, 1);
}

void MDistanceOptions::setMediumOptions()
{
    setPreset(3, 0, 0, 0);
}

void MDistanceOptions::setHardOptions()
{
    setPreset(2, 3, 0, 0);
}
