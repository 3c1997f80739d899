#include "mgraphexponentialoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphexponentialoptions.h"

namespace {

// The presets' values (Easy and Medium agree); the question type stays.
struct Preset
{
    qint32 growthDecay;
    qint32 notation;
    qint32 complexity;
    qint32 provideGraph;
    qint32 positiveCoefs;
    qint32 negativeCoefs;
    qint32 shiftHorz;
    qint32 shiftVert;
};

constexpr Preset kEasy = { 0, 0, 0, 1, 1, 0, 0, 0 };
constexpr Preset kMedium = kEasy;
constexpr Preset kHard = { 0, 0, 1, 1, 1, 0, 0, 0 };

void setPresetFields(MGraphExponentialFields& f, const Preset& p)
{
    f.m_nGrowthDecay = p.growthDecay;
    f.m_nNotation = p.notation;
    f.m_nComplexity = p.complexity;
    f.m_bProvideGraph = p.provideGraph;
    f.m_bPositiveCoefs = p.positiveCoefs;
    f.m_bNegativeCoefs = p.negativeCoefs;
    f.m_bShiftHorz = p.shiftHorz;
    f.m_bShiftVert = p.shiftVert;
}

} // namespace

MGraphExponentialOptions::MGraphExponentialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphExponentialOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphExponentialOptions::~MGraphExponentialOptions()
{
    delete m_ui;
}

void MGraphExponentialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_GROWTH, &m_nGrowthDecay);
    exchangeRadioGroup(context, m_ui->IDC_YFORMAT, &m_nNotation);
    exchangeRadioGroup(context, m_ui->IDC_GRAPH, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &m_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_POSITIVE, &m_bPositiveCoefs);
    exchangeCheckInt(context, m_ui->IDC_NEG, &m_bNegativeCoefs);
    exchangeCheckInt(context, m_ui->IDC_SHIFTHORZ, &m_bShiftHorz);
    exchangeCheckInt(context, m_ui->IDC_SHIFTVERT, &m_bShiftVert);
}

void MGraphExponentialOptions::updateControls()
{
    updateData(true);
    if (m_nComplexity == 1) {
        m_bProvideGraph = 1;
        m_ui->IDC_PROVIDEGRAPH->setChecked(true);
        m_ui->IDC_PROVIDEGRAPH->setEnabled(false);
    } else {
        m_ui->IDC_PROVIDEGRAPH->setEnabled(true);
    }
}

void MGraphExponentialOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControls();
    updateData(true);
    updateExamples();
}

void MGraphExponentialOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MGraphExponentialOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MGraphExponentialOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
