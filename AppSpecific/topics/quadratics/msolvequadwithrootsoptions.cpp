/*
 * Binds seven option fields, inherited as this object's own members, to a form and lets three
 * presets overwrite six of them. The size label is worked out by the generator's own function, so
 * it shows the same N that makeEquation draws its numbers from.
 */
#include "msolvequadwithrootsoptions.h"

#include "msolvequadwithrootsgenerator.h"

#include "generators/dataexchange.h"

#include "ui_msolvequadwithrootsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// Position 8 gives N = 100; one step further would fall back to N = 13. At 100 the largest product
// a·t is 100 · 10000 = 1000000, which fits an int.
constexpr int kLargestSizeIndex = 8;

// The presets' values; the question type stays.
using Fields = MSolveQuadWithRootsFields;
// Medium and Hard differ in size alone: N is 10 against 20, so numbers under an irrational root
// reach 100 against 400. Easy keeps to rational answers and two-step equations with N = 8.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::p_nNumberSize,    2,   3,     6 },
    { &Fields::p_nAnswerType,    0,   2,     2 },
    { &Fields::p_nIrrationalAs,  1,   1,     1 },
    { &Fields::p_bNoSolution,    1,   1,     1 },
    { &Fields::p_nComplexity,    1,   2,     2 },
    { &Fields::p_bFractions,     0,   1,     1 },
};

} // namespace

MSolveQuadWithRootsOptions::MSolveQuadWithRootsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSolveQuadWithRootsOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MSolveQuadWithRootsOptions::~MSolveQuadWithRootsOptions()
{
    delete m_ui;
}

void MSolveQuadWithRootsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    // The stored number is the chosen button's position, so the form's button order has to match
    // MWithRootsAnswerType.
    exchangeRadioGroup(context, m_ui->IDC_RATIONAL, &p_nAnswerType);
    exchangeRadioGroup(context, m_ui->IDC_EXACT, &p_nIrrationalAs);
    exchangeCheckInt(context, m_ui->IDC_NOSOLUTION, &p_bNoSolution);
    exchangeRadioGroup(context, m_ui->IDC_ONESTEP, &p_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_FRACTIONS, &p_bFractions);
}

void MSolveQuadWithRootsOptions::followOptions()
{
    // Reads the field and not the slider, so the field has to be current first; position 3 shows
    // ±10.
    m_ui->rangeLabel->setText(tr("\u00b1%1").arg(MSolveQuadWithRootsGenerator::largestNumberOfIndex(p_nNumberSize)));
}

void MSolveQuadWithRootsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSolveQuadWithRootsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSolveQuadWithRootsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
