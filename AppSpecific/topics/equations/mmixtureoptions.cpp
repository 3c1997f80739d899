#include "mmixtureoptions.h"

#include "generators/dataexchange.h"

#include "ui_mmixtureoptions.h"

#include <QCheckBox>

namespace {

// The presets' values; the question type stays and every scenario is allowed.
struct Preset
{
    qint32 numberFormat;
    qint32 findMixConcentration;
    qint32 findAmount;
    qint32 findConcentration;
    qint32 findTwoAmounts;
    qint32 allowPure;
};

constexpr Preset kEasy = { 0, 1, 0, 0, 0, 0 };
constexpr Preset kMedium = { 0, 0, 1, 1, 0, 1 };
constexpr Preset kHard = { 1, 0, 0, 0, 1, 1 };

void setPresetFields(MMixtureFields& f, const Preset& p)
{
    f.m_nNumberFormat = p.numberFormat;
    f.m_bFindMixConcentration = p.findMixConcentration;
    f.m_bFindAmount = p.findAmount;
    f.m_bFindConcentration = p.findConcentration;
    f.m_bFindTwoAmounts = p.findTwoAmounts;
    f.m_bAllowPure = p.allowPure;
    f.m_bChemistry = f.m_bMetals = f.m_bJuices = f.m_bDirt = f.m_bMixedNuts = f.m_bUnitCost = 1;
}

} // namespace

MMixtureOptions::MMixtureOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMixtureOptions)
{
    // The dialog's own default; the set's value replaces it before any use.
    m_bFindConcentration = 1;
    m_ui->setupUi(this);
    setupCommonControls();
}

MMixtureOptions::~MMixtureOptions()
{
    delete m_ui;
}

void MMixtureOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TYPE1, &m_bFindMixConcentration);
    exchangeCheckInt(context, m_ui->IDC_TYPE2, &m_bFindAmount);
    exchangeCheckInt(context, m_ui->IDC_TYPE3, &m_bFindConcentration);
    exchangeCheckInt(context, m_ui->IDC_TYPE4, &m_bFindTwoAmounts);
    exchangeCheckInt(context, m_ui->IDC_PURE, &m_bAllowPure);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO1, &m_bChemistry);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO2, &m_bMetals);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO3, &m_bJuices);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO4, &m_bDirt);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO5, &m_bMixedNuts);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO11, &m_bUnitCost);
}

void MMixtureOptions::ensureSelections()
{
    updateData(true);
    if (!m_bFindTwoAmounts && !m_bFindMixConcentration && !m_bFindAmount && !m_bFindConcentration) {
        m_bFindMixConcentration = 1;
        m_ui->IDC_TYPE1->setChecked(true);
    }
    if (!m_bChemistry && !m_bMetals && !m_bJuices && !m_bDirt && !m_bMixedNuts && !m_bUnitCost) {
        m_bChemistry = 1;
        m_ui->IDC_SCENARIO1->setChecked(true);
    }
}

void MMixtureOptions::optionsChanged()
{
    if (loadingControls())
        return;
    ensureSelections();
    updateData(true);
    updateExamples();
}

void MMixtureOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MMixtureOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MMixtureOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
