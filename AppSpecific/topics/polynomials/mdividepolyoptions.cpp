#include "mdividepolyoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"

#include "ui_mdividepolyoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

struct Preset
{
    qint32 divisionKind;
    qint32 leadOne;
    qint32 noMissingPowers;
    qint32 standardForm;
    qint32 noRemainder;
    qint32 numberSize;
};

constexpr Preset kEasy = { 0, 1, 1, 1, 1, 3 };
constexpr Preset kMedium = { 1, 1, 1, 1, 0, 2 };
constexpr Preset kHard = { 2, 0, 0, 0, 0, 2 };

void setPresetFields(MDividePolyFields& o, const Preset& p)
{
    o.p_nDivisionKind = p.divisionKind;
    o.p_bLeadCoefOne = p.leadOne;
    o.p_bNoMissingPowers = p.noMissingPowers;
    o.p_bStandardForm = p.standardForm;
    o.p_bNoRemainder = p.noRemainder;
    o.p_nNumberSize = p.numberSize;
}

} // namespace

MDividePolyOptions::MDividePolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDividePolyOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MDividePolyOptions::~MDividePolyOptions()
{
    delete m_ui;
}

void MDividePolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIAL, &p_nDivisionKind);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEF1, &p_bLeadCoefOne);
    exchangeCheckInt(context, m_ui->IDC_NOMISSING, &p_bNoMissingPowers);
    exchangeCheckInt(context, m_ui->IDC_STANDARDFORM, &p_bStandardForm);
    exchangeCheckInt(context, m_ui->IDC_NOREMAINDER, &p_bNoRemainder);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
}

void MDividePolyOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
    updateExamples();
}

void MDividePolyOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MDividePolyOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MDividePolyOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
