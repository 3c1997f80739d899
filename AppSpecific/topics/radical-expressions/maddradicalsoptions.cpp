/*
 * Ties the option fields of the radicals topic to the controls of a form and fills them from a
 * table of presets. One exchange method pairs each control with its field, and the three preset
 * slots differ only in the column they take.
 */
#include "maddradicalsoptions.h"

#include "maddradicalsgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_maddradicalsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MAddRadicalsFields;
// Easy has the highest size position but sums only two radicals, already alike.
const MPresetRow<Fields> kPresets[] = {
    //                             Easy Medium Hard
    { &Fields::numberSize,         6,   4,     5 },
    { &Fields::complexity,         0,   1,     2 },
    { &Fields::haveCoefficients,   1,   1,     1 },
    { &Fields::alreadyLike,        1,   0,     0 },
};

} // namespace

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MAddRadicalsOptions)
{
    // Creates the controls, so it must precede every use of them through m_ui.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MAddRadicalsOptions::~MAddRadicalsOptions()
{
    // The form object is not a QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MAddRadicalsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeRadioGroup(context, m_ui->IDC_2, &complexity);
    exchangeCheckInt(context, m_ui->IDC_HAVECOEF, &haveCoefficients);
    exchangeCheckInt(context, m_ui->IDC_LIKETERMS, &alreadyLike);
}

void MAddRadicalsOptions::followOptions()
{
    // Shows the number the slider position stands for; a position outside the table reads as 13.
    m_ui->rangeLabel->setText(plusMinusLabel(MAddRadicalsGenerator::largestNumber(numberSize)));
}

void MAddRadicalsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MAddRadicalsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MAddRadicalsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
