#include "mrepresentingdataoptions.h"

#include "generators/dataexchange.h"

#include "ui_mrepresentingdataoptions.h"

namespace {

// The presets' values; the question type stays.
struct Preset
{
    qint32 dataSize;
    bool sortData;
    qint32 plotType;
    qint32 presentation;
};

constexpr Preset kEasy = { 0, true, 0, 0 };
constexpr Preset kMedium = { 1, false, 2, 2 };
constexpr Preset kHard = { 2, false, 3, 2 };

void setPresetFields(MRepresentingDataOptions& o, const Preset& p)
{
    o.m_nDataSize = p.dataSize;
    o.m_bSortData = p.sortData;
    o.m_nPlotType = p.plotType;
    o.m_nPresentation = p.presentation;
}

} // namespace

MRepresentingDataOptions::MRepresentingDataOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MRepresentingDataOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MRepresentingDataOptions::~MRepresentingDataOptions()
{
    delete m_ui;
}

void MRepresentingDataOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->smallSize, &m_nDataSize);
    exchangeRadioGroup(context, m_ui->dotPlot, &m_nPlotType);
    exchangeCheckBool(context, m_ui->sortValues, &m_bSortData);
    exchangeRadioGroup(context, m_ui->justNumbers, &m_nPresentation);
}

void MRepresentingDataOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MRepresentingDataOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MRepresentingDataOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
