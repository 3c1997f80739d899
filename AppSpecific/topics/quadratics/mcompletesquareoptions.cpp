#include "mcompletesquareoptions.h"

#include "generators/dataexchange.h"

#include "ui_mcompletesquareoptions.h"

namespace {

constexpr qint32 kNoFractions = 0;
constexpr qint32 kFractions = 1;
constexpr qint32 kEither = 2;

} // namespace

MCompleteSquareOptions::MCompleteSquareOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCompleteSquareOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MCompleteSquareOptions::~MCompleteSquareOptions()
{
    delete m_ui;
}

void MCompleteSquareOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_NOFRACTIONS, &complexity);
}

void MCompleteSquareOptions::setEasyOptions()
{
    complexity = kNoFractions;
}

void MCompleteSquareOptions::setMediumOptions()
{
    complexity = kEither;
}

void MCompleteSquareOptions::setHardOptions()
{
    complexity = kFractions;
}
