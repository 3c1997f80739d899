/*
 * Fills the dialog's inherited option fields in two ways: from the form's controls through one
 * exchange routine, or from a table with a column for each preset level. The form must be set up
 * before any control is touched, since that step creates them. The number label is looked up in
 * the generator's own size table, so the dialog keeps no second copy of those limits.
 */
#include "mfactorcommonfactoroptions.h"

#include "mfactorcommonfactorgenerator.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mfactorcommonfactoroptions.h"

namespace {

// Last position in the generator's size table, standing for 250; a position past it would fall
// back to 13.
constexpr int kLargestSizeIndex = 9;

using Fields = MFactorCommonFactorFields;
const MPresetRow<Fields> kPresets[] = {
    //                                  Easy Medium Hard
    { &Fields::p_nNumberSize,            1,    3,    4 },
    { &Fields::p_nNumVariables,          0,    1,    2 },
    { &Fields::p_nNumTerms,              0,    1,    2 },
    { &Fields::p_bCanFactorFurther,      0,    0,    1 },
    { &Fields::p_bAllowNoCommonFactor,   0,    0,    1 },
};

} // namespace

MFactorCommonFactorOptions::MFactorCommonFactorOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorCommonFactorOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorCommonFactorOptions::~MFactorCommonFactorOptions()
{
    // Frees only the form's structure of pointers; the widgets are children of the dialog and go
    // with it.
    delete m_ui;
}

void MFactorCommonFactorOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
    exchangeRadioGroup(context, m_ui->IDC_ONEVAR, &p_nNumVariables);
    exchangeRadioGroup(context, m_ui->IDC_TWOTERMS, &p_nNumTerms);
    exchangeCheckInt(context, m_ui->IDC_CANFACTOR, &p_bCanFactorFurther);
    exchangeCheckInt(context, m_ui->IDC_NOFACTOR, &p_bAllowNoCommonFactor);
}

void MFactorCommonFactorOptions::followOptions()
{
    // Position 3, the Medium preset, shows 10.
    m_ui->rangeLabel->setText(QString::number(MFactorCommonFactorGenerator::largestNumberOfIndex(p_nNumberSize)));
}

void MFactorCommonFactorOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFactorCommonFactorOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MFactorCommonFactorOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
