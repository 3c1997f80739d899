#include "minequalitysystemsoptions.h"

#include "generators/dataexchange.h"

#include "ui_minequalitysystemsoptions.h"

namespace {

struct Preset
{
    qint32 answerRange;
    qint32 inequalityForm;
    qint32 provideGraph;
    qint32 includeSpecialCases;
};

constexpr Preset kEasy = { 0, 1, 1, 0 };
constexpr Preset kMedium = { 0, 1, 1, 1 };
constexpr Preset kHard = { 1, 0, 1, 1 };

void setPresetFields(MInequalitySystemsOptions& o, const Preset& p)
{
    o.p_nAnswerRange = p.answerRange;
    o.p_nInequalityForm = p.inequalityForm;
    o.p_bProvideGraph = p.provideGraph;
    o.p_bIncludeSpecialCases = p.includeSpecialCases;
}

} // namespace

MInequalitySystemsOptions::MInequalitySystemsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MInequalitySystemsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MInequalitySystemsOptions::~MInequalitySystemsOptions()
{
    delete m_ui;
}

void MInequalitySystemsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_5UNITS, &p_nAnswerRange);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &p_nInequalityForm);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &p_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_INCLUDESPECIAL, &p_bIncludeSpecialCases);
}

void MInequalitySystemsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MInequalitySystemsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MInequalitySystemsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
