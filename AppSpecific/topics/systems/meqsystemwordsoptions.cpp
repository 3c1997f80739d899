/*
 * Binds the thirteen option fields, which the dialog inherits as its own members, to the form's
 * controls and keeps the scenario choice to what the number format and complexity allow. A change
 * runs through optionsChanged, which reads the controls, applies the rules to fields and boxes
 * alike, reads again and then refreshes the examples. The rules run after the read because they
 * judge the format and complexity just chosen.
 */
#include "meqsystemwordsoptions.h"

#include "meqsystemwordsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_meqsystemwordsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

constexpr int kLargestSizePosition = 9;
constexpr int kDecimals = 1;
constexpr int kFallbackScenario = 3;

using Fields = MEqSystemWordsFields;
// p_bMultipleChoice has no row, so the table holds no value for the answer form.
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::p_nNumberSize,   1, 3, 5 },
    { &Fields::p_nNumberFormat, 0, 0, 0 },
    { &Fields::p_nComplexity,   0, 1, 2 },
    { &Fields::p_bXOnly,        0, 0, 0 },
    { &Fields::p_bScenario1,    1, 0, 0 },
    { &Fields::p_bScenario2,    1, 0, 0 },
    { &Fields::p_bScenario3,    1, 1, 1 },
    { &Fields::p_bScenario4,    1, 1, 1 },
    { &Fields::p_bScenario5,    1, 1, 1 },
    { &Fields::p_bScenario6,    0, 1, 1 },
    { &Fields::p_bScenario7,    0, 1, 1 },
    { &Fields::p_bScenario8,    0, 1, 1 },
};

} // namespace

MEqSystemWordsOptions::MEqSystemWordsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MEqSystemWordsOptions)
{
    // Has to come first: it creates the widgets that the lines below reach through m_ui.
    m_ui->setupUi(this);
    // Positions 0..9 match the ten sizes of sizeLimitOfPosition; any other would give 13.
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MEqSystemWordsOptions::~MEqSystemWordsOptions()
{
    delete m_ui;
}

QCheckBox* MEqSystemWordsOptions::scenarioBox(int n) const
{
    // Box n has to stand at place n - 1, since dataExchange pairs it with scenarioFlag(n); n must
    // lie in 1..8.
    QCheckBox* const boxes[] = { m_ui->IDC_SCENARIO1, m_ui->IDC_SCENARIO2, m_ui->IDC_SCENARIO3, m_ui->IDC_SCENARIO4,
                                 m_ui->IDC_SCENARIO5, m_ui->IDC_SCENARIO6, m_ui->IDC_SCENARIO7, m_ui->IDC_SCENARIO8 };
    return boxes[n - 1];
}

void MEqSystemWordsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &p_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ADDORSUB, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_ONLYX, &p_bXOnly);
    for (int n = 1; n <= kScenarioCount; ++n)
        exchangeCheckInt(context, scenarioBox(n), &scenarioFlag(n));
}

// Field and box are cleared together so that the next read finds them agreeing. Allowing the
// scenario again only enables the box; the tick does not come back.
void MEqSystemWordsOptions::keepScenario(int n, bool allowed)
{
    QCheckBox* box = scenarioBox(n);
    box->setEnabled(allowed);
    if (!allowed) {
        scenarioFlag(n) = 0;
        box->setChecked(false);
    }
}

void MEqSystemWordsOptions::updateControlStates()
{
    updateData(true);
    // Shows the size itself, not the slider position: position 4 reads 14.
    m_ui->rangeLabel->setText(QString::number(MEqSystemWordsGenerator::sizeLimitOfPosition(p_nNumberSize)));
    const bool decimals = p_nNumberFormat == kDecimals;
    // Vans and buses carry whole students.
    keepScenario(6, !decimals);
    // Sums and differences and the easy current only ever add or subtract.
    keepScenario(1, p_nComplexity != kWordsMultiplyOne && p_nComplexity != kWordsMultiplyBoth);
    keepScenario(2, p_nComplexity != kWordsMultiplyOne && p_nComplexity != kWordsMultiplyBoth);
    // Digits are whole and their system needs one multiplication.
    keepScenario(8, (p_nComplexity == kWordsMultiplyOne || p_nComplexity == kWordsAnyComplexity) && !decimals);
    keepScenario(7, p_nComplexity != kWordsAddOrSubtract);
    // The rules can clear every ticked scenario: with only 6 ticked, a switch to decimals leaves
    // none. Scenario 3 then steps in, as no rule above ever rules it out.
    bool any = false;
    for (int n = 1; n <= kScenarioCount; ++n)
        any = any || scenarioFlag(n);
    if (!any) {
        scenarioFlag(kFallbackScenario) = 1;
        scenarioBox(kFallbackScenario)->setChecked(true);
    }
}

void MEqSystemWordsOptions::optionsChanged()
{
    if (loadingControls())
        return;
    updateControlStates();
    updateData(true);
    updateExamples();
}

void MEqSystemWordsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MEqSystemWordsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MEqSystemWordsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
