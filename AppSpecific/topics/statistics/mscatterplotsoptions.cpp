#include "mscatterplotsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mscatterplotsoptions.h"

namespace {

// The presets' values; the question type stays.
struct Preset
{
    bool construct;
    bool describeCorrelation;
    bool stateModelType;
    bool fitLine;
    bool findRSquared;
    qint32 size;
    bool provideGraph;
    bool sortData;
};

constexpr Preset kEasy = { false, true, false, false, false, 0, false, false };
constexpr Preset kMedium = { true, true, true, false, false, 1, true, true };
constexpr Preset kHard = { true, false, false, true, true, 2, true, false };

void setPresetFields(MScatterPlotsFields& f, const Preset& p)
{
    f.construct = p.construct;
    f.describeCorrelation = p.describeCorrelation;
    f.stateModelType = p.stateModelType;
    f.fitLine = p.fitLine;
    f.findRSquared = p.findRSquared;
    f.m_nDataSize = p.size;
    f.provideGraph = p.provideGraph;
    f.sortData = p.sortData;
}

} // namespace

MScatterPlotsOptions::MScatterPlotsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MScatterPlotsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MScatterPlotsOptions::~MScatterPlotsOptions()
{
    delete m_ui;
}

void MScatterPlotsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckBool(context, m_ui->construct, &construct);
    exchangeCheckBool(context, m_ui->describeCorrelation, &describeCorrelation);
    exchangeCheckBool(context, m_ui->stateModelType, &stateModelType);
    exchangeCheckBool(context, m_ui->fitLine, &fitLine);
    exchangeCheckBool(context, m_ui->findRSquared, &findRSquared);
    exchangeRadioGroup(context, m_ui->smallSize, &m_nDataSize);
    exchangeCheckBool(context, m_ui->provideGraph, &provideGraph);
    exchangeCheckBool(context, m_ui->sortData, &sortData);
}

void MScatterPlotsOptions::followOptions()
{
    // Each control that changes here changes its field with it.
    m_ui->findRSquared->setEnabled(fitLine);
    if (!fitLine) {
        findRSquared = false;
        m_ui->findRSquared->setChecked(false);
    }
    m_ui->provideGraph->setEnabled(construct || fitLine);
    if (construct) {
        m_ui->provideGraph->setText(tr("Provide a blank graph"));
    } else if (!fitLine) {
        provideGraph = false;
        m_ui->provideGraph->setChecked(false);
    } else {
        m_ui->provideGraph->setText(tr("Provide a graph"));
    }
    if (!construct && !describeCorrelation && !stateModelType && !fitLine) {
        construct = true;
        m_ui->construct->setChecked(true);
    }
}

void MScatterPlotsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MScatterPlotsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MScatterPlotsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
