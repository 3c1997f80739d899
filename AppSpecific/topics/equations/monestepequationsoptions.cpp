#include "monestepequationsoptions.h"

#include "monestepequationsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_monestepequationsoptions.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type and "Use only positive numbers" stay.
struct Preset
{
    qint32 numberSize;
    qint32 numberFormat;
    qint32 variableSide;
    qint32 complexity;
    qint32 subVar;
    qint32 negPlusVar;
    qint32 subNeg;
    qint32 addNeg;
    qint32 negInParen;
};

constexpr Preset kEasy = { 1, 0, 0, 2, 0, 0, 0, 0, 1 };
constexpr Preset kMedium = { 4, 0, 2, 2, 1, 1, 1, 1, 1 };
constexpr Preset kHard = { 7, 0, 2, 2, 1, 1, 1, 1, 1 };

} // namespace

MOneStepEquationsOptions::MOneStepEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MOneStepEquationsOptions)
{
    // setupUi also connects the on_<name>_clicked slots by name.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
    // These four boxes refresh through their own slots, which keep
    // positive-only and the negative-number problems apart first.
    for (QCheckBox* box : { m_ui->IDC_ALLPOS, m_ui->IDC_NEGPLUSVAR, m_ui->IDC_SUBNEG, m_ui->IDC_ADDNEG })
        disconnect(box, &QAbstractButton::clicked, this, &MQueryOptions::optionsChanged);
}

MOneStepEquationsOptions::~MOneStepEquationsOptions()
{
    delete m_ui;
}

void MOneStepEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeRadioGroup(context, m_ui->IDC_ADDORSUB, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_SUBVAR, &m_bSubVar);
    exchangeCheckInt(context, m_ui->IDC_NEGPLUSVAR, &m_bNegPlusVar);
    exchangeCheckInt(context, m_ui->IDC_SUBNEG, &m_bSubNeg);
    exchangeCheckInt(context, m_ui->IDC_ADDNEG, &m_bAddNeg);
    exchangeCheckInt(context, m_ui->IDC_NEGINPAREN, &m_bNegInParen);
    exchangeCheckInt(context, m_ui->IDC_ALLPOS, &m_bAllPositive);
}

void MOneStepEquationsOptions::on_IDC_ALLPOS_clicked()
{
    m_ui->IDC_NEGPLUSVAR->setChecked(false);
    m_ui->IDC_SUBNEG->setChecked(false);
    m_ui->IDC_ADDNEG->setChecked(false);
    optionsChanged();
}

void MOneStepEquationsOptions::on_IDC_NEGPLUSVAR_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::on_IDC_SUBNEG_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::on_IDC_ADDNEG_clicked()
{
    clearAllPositive();
}

void MOneStepEquationsOptions::clearAllPositive()
{
    m_ui->IDC_ALLPOS->setChecked(false);
    optionsChanged();
}

void MOneStepEquationsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateData(true);
    const int largest = MOneStepEquationsGenerator::largestNumberOfIndex(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    updateExamples();
}

namespace {

void setPresetFields(MOneStepEquationsOptions& o, const Preset& p)
{
    o.m_nNumberSize = p.numberSize;
    o.m_nNumberFormat = p.numberFormat;
    o.m_nVariableSide = p.variableSide;
    o.m_nComplexity = p.complexity;
    o.m_bSubVar = p.subVar;
    o.m_bNegPlusVar = p.negPlusVar;
    o.m_bSubNeg = p.subNeg;
    o.m_bAddNeg = p.addNeg;
    o.m_bNegInParen = p.negInParen;
}

} // namespace

void MOneStepEquationsOptions::setEasyOptions()
{
    setPresetFields(*this, kEasy);
}

void MOneStepEquationsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MOneStepEquationsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
