#include "mapplyingstatmodelsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mapplyingstatmodelsoptions.h"

namespace {

// The presets' values; the question type stays.
struct Preset
{
    bool linear, quadratic, exponential;
    bool provideData, provideScatterPlot;
    bool explainSlope, explainYIntercept, interpolate, extrapolate, approximateXGivenY;
};

constexpr Preset kEasy = { true, false, false, true, true, false, true, false, false, false };
constexpr Preset kMedium = { true, true, true, true, true, false, true, true, false, false };
constexpr Preset kHard = { false, true, true, false, false, false, false, false, true, true };

void setPresetFields(MApplyingStatModelsFields& f, const Preset& p)
{
    f.linear = p.linear;
    f.quadratic = p.quadratic;
    f.exponential = p.exponential;
    f.provideData = p.provideData;
    f.provideScatterPlot = p.provideScatterPlot;
    f.explainSlope = p.explainSlope;
    f.explainYIntercept = p.explainYIntercept;
    f.interpolate = p.interpolate;
    f.extrapolate = p.extrapolate;
    f.approximateXGivenY = p.approximateXGivenY;
}

} // namespace

MApplyingStatModelsOptions::MApplyingStatModelsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MApplyingStatModelsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MApplyingStatModelsOptions::~MApplyingStatModelsOptions()
{
    delete m_ui;
}

void MApplyingStatModelsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckBool(context, m_ui->linear, &linear);
    exchangeCheckBool(context, m_ui->quadratic, &quadratic);
    exchangeCheckBool(context, m_ui->exponential, &exponential);
    exchangeCheckBool(context, m_ui->provideData, &provideData);
    exchangeCheckBool(context, m_ui->provideScatterPlot, &provideScatterPlot);
    exchangeCheckBool(context, m_ui->explainSlope, &explainSlope);
    exchangeCheckBool(context, m_ui->explainYIntercept, &explainYIntercept);
    exchangeCheckBool(context, m_ui->interpolate, &interpolate);
    exchangeCheckBool(context, m_ui->extrapolate, &extrapolate);
    exchangeCheckBool(context, m_ui->approximateXGivenY, &approximateXGivenY);
}

bool MApplyingStatModelsOptions::settleFields(MApplyingStatModelsFields& f)
{
    bool changed = false;
    if (!f.linear && !f.quadratic && !f.exponential) {
        f.linear = true;
        changed = true;
    }
    if (!f.explainYIntercept && !f.interpolate && !f.extrapolate && !f.approximateXGivenY) {
        if (!f.linear) {
            f.explainYIntercept = true;
            changed = true;
        } else if (!f.explainSlope) {
            f.explainSlope = true;
            changed = true;
        }
    }
    return changed;
}

void MApplyingStatModelsOptions::followOptions()
{
    if (settleFields(*this)) {
        m_ui->linear->setChecked(linear);
        m_ui->explainSlope->setChecked(explainSlope);
        m_ui->explainYIntercept->setChecked(explainYIntercept);
    }
}

void MApplyingStatModelsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MApplyingStatModelsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MApplyingStatModelsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
