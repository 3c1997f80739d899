/*
 * Each option lives in a field that this dialog inherits, and one exchange routine pairs the
 * fields with the form's controls. The presets write to the fields alone, from a shared table. The
 * size label and the state of the absolute-value box are worked out from the fields, not stored.
 */
#include "msimplifyradicaloptions.h"

#include "msimplifyradicalgenerator.h"
#include "radicaltopics.h"

#include "generators/dataexchange.h"

#include "ui_msimplifyradicaloptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays. Easy has numbers up to 6:
// up to 5 they allow only 16 radicands, too few for a set of 20.
using Fields = MSimplifyRadicalFields;
// The numberSize entries are slider positions, not numbers: 4 looks up 6 and 6 looks up 10 in
// kSingleRadicalLargest. Medium and Hard therefore share a size and differ in letters and absolute
// values.
const MPresetRow<Fields> kPresets[] = {
    //                                Easy Medium Hard
    { &Fields::numberSize,            4,   6,     6 },
    { &Fields::numVariables,          0,   1,     3 },
    { &Fields::haveCoefficients,      0,   1,     1 },
    { &Fields::includeUnsimplified,   0,   1,     1 },
    { &Fields::useAbsoluteValues,     0,   0,     1 },
};

} // namespace

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSimplifyRadicalOptions)
{
    m_ui->setupUi(this);
    // Positions 0 to 10 match the table's eleven entries, so the slider cannot reach the fallback
    // size.
    m_ui->numRange->setRange(0, radicals::kSizeCount - 1);
    setupCommonControls();
}

MSimplifyRadicalOptions::~MSimplifyRadicalOptions()
{
    delete m_ui;
}

void MSimplifyRadicalOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_ZERO, &numVariables);
    exchangeSlider(context, m_ui->numRange, &numberSize);
    exchangeCheckInt(context, m_ui->IDC_HAVECOEF, &haveCoefficients);
    exchangeCheckInt(context, m_ui->IDC_UNSIMPLIFIED, &includeUnsimplified);
    exchangeCheckInt(context, m_ui->IDC_USEABS, &useAbsoluteValues);
}

void MSimplifyRadicalOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(MSimplifyRadicalGenerator::largestNumber(numberSize)));
    // Disabling leaves useAbsoluteValues as it was; writeOptionTexts also checks numVariables, so
    // a box still ticked without letters keeps the plain directions.
    m_ui->IDC_USEABS->setEnabled(numVariables != kNoLetters);
}

void MSimplifyRadicalOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSimplifyRadicalOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSimplifyRadicalOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
