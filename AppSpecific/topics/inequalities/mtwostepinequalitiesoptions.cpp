/*
 * Connects the two-step option fields to the form's controls and loads them with the Easy, Medium
 * or Hard values. The fields sit in a base class of the dialog, so the exchange, the presets and
 * the label all work on one copy. The label is computed from the size field, not from the slider,
 * and so is right only once the field holds the slider's position.
 */
#include "mtwostepinequalitiesoptions.h"

#include "topicsupport/mtwostepbuilders.h"

#include "generators/dataexchange.h"

#include "ui_mtwostepinequalitiesoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type, the directions and "Provide a graph" stay.
using Fields = MTwoStepInequalitiesFields;
// Each row lists a field and its three values. Hard adds negative denominators and a larger size
// to Medium, and Easy also drops the forms that multiply first. Every level puts the variable on
// the left, although the field's default is either side.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberSize,   1,   4,     6 },
    { &Fields::m_nNumberFormat, 0,   0,     0 },
    { &Fields::m_nVariableSide, 0,   0,     0 },
    { &Fields::m_bBigDivision,  0,   1,     1 },
    { &Fields::m_bDivNeg,       0,   0,     1 },
};

} // namespace

MTwoStepInequalitiesOptions::MTwoStepInequalitiesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MTwoStepInequalitiesOptions)
{
    // Creates the controls, so it has to come before the slider's range is set.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MTwoStepInequalitiesOptions::~MTwoStepInequalitiesOptions()
{
    delete m_ui;
}

void MTwoStepInequalitiesOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_LEFT, &m_nVariableSide);
    exchangeCheckInt(context, m_ui->IDC_DIVNEG, &m_bDivNeg);
    exchangeCheckInt(context, m_ui->IDC_BIGDIVISION, &m_bBigDivision);
    exchangeRadioGroup(context, m_ui->IDC_SOLVEANDGRAPH, &m_nDirections);
    exchangeCheckInt(context, m_ui->IDC_GIVEGRAPH, &m_bGiveGraph);
}

void MTwoStepInequalitiesOptions::followOptions()
{
    // The same function gives makeInequality its largest number, so the label and the questions
    // agree for any position.
    const int largest = twoStepLargestNumber(m_nNumberSize);
    m_ui->rangeLabel->setText(plusMinusLabel(largest));
    m_ui->IDC_GIVEGRAPH->setEnabled(m_nDirections != 1);
}

void MTwoStepInequalitiesOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MTwoStepInequalitiesOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MTwoStepInequalitiesOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
