#include "meqsystemgraphingoptions.h"

#include "generators/dataexchange.h"

#include "ui_meqsystemgraphingoptions.h"

namespace {

struct Preset
{
    qint32 answerRange;
    qint32 includeSpecialCases;
    qint32 equationForm;
    // Set only for multiple choice.
    qint32 xOnly;
};

constexpr Preset kEasy = { 0, 0, 1, 0 };
constexpr Preset kMedium = { 1, 1, 1, 1 };
constexpr Preset kHard = { 1, 1, 2, 1 };

void setPresetFields(MEqSystemGraphingOptions& o, const Preset& p)
{
    o.p_nAnswerRange = p.answerRange;
    o.p_bIncludeSpecialCases = p.includeSpecialCases;
    o.p_nEquationForm = p.equationForm;
    if (o.p_bMultipleChoice == 1)
        o.p_bXOnly = p.xOnly;
}

} // namespace

MEqSystemGraphingOptions::MEqSystemGraphingOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MEqSystemGraphingOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MEqSystemGraphingOptions::~MEqSystemGraphingOptions()
{
    delete m_ui;
}

void MEqSystemGraphingOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_5UNITS, &p_nAnswerRange);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &p_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_INCLUDESPECIAL, &p_bIncludeSpecialCases);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &p_nEquationForm);
    exchangeCheckInt(context, m_ui->IDC_XONLY, &p_bXOnly);
}

void MEqSystemGraphingOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MEqSystemGraphingOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MEqSystemGraphingOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
