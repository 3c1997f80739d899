/*
 * Keeps the option fields and the form's controls in step through one exchange routine, while the
 * presets and the size label work on the fields alone. A preset therefore reaches the controls
 * only through a later exchange.
 */
#include "mrationalequationsoptions.h"

#include "rationaltopics.h"

#include "generators/dataexchange.h"

#include "ui_mrationalequationsoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MRationalEquationsFields;
// Medium and Hard share size index 4 and differ only in requireQuadratic, 0 against 1.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::numberSize,            3,   4,     4 },
    { &Fields::requireQuadratic,      0,   0,     1 },
    { &Fields::denominatorContent,    0,   1,     1 },
    { &Fields::includeNoDenominator,  0,   1,     1 },
};

} // namespace

MRationalEquationsOptions::MRationalEquationsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MRationalEquationsOptions)
{
    m_ui->setupUi(this);
    // Indices start at 0, so the last slider position is the count minus one.
    m_ui->numRange->setRange(0, rational::kSumSizeCount - 1);
    setupCommonControls();
}

MRationalEquationsOptions::~MRationalEquationsOptions()
{
    // The form object is no QObject, so Qt's parent ownership doesn't free it; the widgets it
    // points to belong to the dialog.
    delete m_ui;
}

void MRationalEquationsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    // A group is named by its first button, so 0 means free response.
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_NODENOM, &includeNoDenominator);
    exchangeRadioGroup(context, m_ui->IDC_LINEAR, &requireQuadratic);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIALS, &denominatorContent);
}

// Reads the field, not the slider, so a moved slider shows here only after dataExchange.
void MRationalEquationsOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(rational::sumLargestNumber(numberSize)));
}

void MRationalEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MRationalEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MRationalEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
