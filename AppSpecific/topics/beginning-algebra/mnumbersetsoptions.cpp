#include "mnumbersetsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mnumbersetsoptions.h"

namespace {

// The presets' values; the question type stays.
struct Preset
{
    qint32 unsimplified;
    qint32 useRoots;
    qint32 usePi;
    qint32 useE;
};

constexpr Preset kEasy = { 0, 1, 0, 0 };
constexpr Preset kMedium = { 1, 1, 0, 0 };
constexpr Preset kHard = { 1, 1, 1, 1 };

void setPresetFields(MNumberSetsOptions& o, const Preset& p)
{
    o.m_bUnsimplified = p.unsimplified;
    o.m_bUseRoots = p.useRoots;
    o.m_bUsePi = p.usePi;
    o.m_bUseE = p.useE;
}

} // namespace

MNumberSetsOptions::MNumberSetsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MNumberSetsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MNumberSetsOptions::~MNumberSetsOptions()
{
    delete m_ui;
}

void MNumberSetsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckInt(context, m_ui->IDC_UNSIMPLIFIED, &m_bUnsimplified);
    exchangeCheckInt(context, m_ui->IDC_USEROOTS, &m_bUseRoots);
    exchangeCheckInt(context, m_ui->IDC_USEPI, &m_bUsePi);
    exchangeCheckInt(context, m_ui->IDC_USEE, &m_bUseE);
}

void MNumberSetsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MNumberSetsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MNumberSetsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
