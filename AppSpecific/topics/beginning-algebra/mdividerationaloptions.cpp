#include "mdividerationaloptions.h"

#include "mdividerationalgenerator.h"
#include "topicsupport/mrationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mdividerationaloptions.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use all positive numbers" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 divisionStyle;
    qint32 avoidAllPositive;
    qint32 canUseZero;
};

constexpr Preset kEasy = { 2, 0, 1, 0, 1 };
constexpr Preset kMedium = { 4, 0, 1, 0, 1 };
constexpr Preset kHard = { 3, 1, 1, 0, 0 };

void setPresetFields(MDivideRationalOptions& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nDivisionStyle = p.divisionStyle;
    o.m_bAvoidAllPositive = p.avoidAllPositive;
    o.m_bCanUseZero = p.canUseZero;
}

} // namespace

MDivideRationalOptions::MDivideRationalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDivideRationalOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    detachExclusiveBoxes(*this, m_ui->IDC_ALLPOSITIVE, m_ui->IDC_AVOIDDIVPOS);
}

MDivideRationalOptions::~MDivideRationalOptions()
{
    delete m_ui;
}

void MDivideRationalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_DIVLINE, &m_nDivisionStyle);
    exchangeCheckInt(context, m_ui->IDC_AVOIDDIVPOS, &m_bAvoidAllPositive);
    exchangeCheckInt(context, m_ui->IDC_CANUSEZERO, &m_bCanUseZero);
    exchangeCheckInt(context, m_ui->IDC_ALLPOSITIVE, &m_bAllPositive);
}

void MDivideRationalOptions::on_IDC_ALLPOSITIVE_clicked()
{
    m_ui->IDC_AVOIDDIVPOS->setChecked(false);
    optionsChanged();
}

void MDivideRationalOptions::on_IDC_AVOIDDIVPOS_clicked()
{
    m_ui->IDC_ALLPOSITIVE->setChecked(false);
    optionsChanged();
}

void MDivideRationalOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    showLargestNumber(*m_ui->rangeLabel, MDivideRationalGenerator::largestNumberOfIndex(m_nNumberSize));
    updateExamples();
}

void MDivideRationalOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MDivideRationalOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MDivideRationalOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
