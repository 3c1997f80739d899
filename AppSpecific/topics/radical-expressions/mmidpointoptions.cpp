#include "mmidpointoptions.h"

#include "mmidpointgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mmidpointoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr qint32 kFormatDecimals = 2;

} // namespace

MMidpointOptions::MMidpointOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMidpointOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MMidpointOptions::~MMidpointOptions()
{
    delete m_ui;
}

void MMidpointOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &numberFormat);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &decimalAnswer);
    exchangeRadioGroup(context, m_ui->IDC_MIDPOINT, &findEndpoint);
}

void MMidpointOptions::updateControls()
{
    updateData(true);
    m_ui->rangeLabel->setText(plusMinusLabel(MMidpointGenerator::numberRange(numberSize)));
    // Decimal coordinates give decimal answers.
    const bool decimals = numberFormat == kFormatDecimals;
    if (decimals) {
        decimalAnswer = 1;
        updateData(false);
    }
    m_ui->IDC_EXACT->setEnabled(!decimals);
    m_ui->IDC_DECIMAL->setEnabled(!decimals);
}

void MMidpointOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MMidpointOptions::setPreset(qint32 size, qint32 format, qint32 decimal, qint32 endpoint)
{
    numberSize = size;
    numberFormat = format;
    decimalAnswer = decimal;
    findEndpoint = endpoint;
}

void MMidpointOptions::setEasyOptions()
{
    setPreset(1, 0, 1, 0);
}

void MMidpointOptions::setMediumOptions()
{
    setPreset(4, 2, 1, 0);
}

void MMidpointOptions::setHardOptions()
{
    setPreset(2, 1, 0, 1);
}
