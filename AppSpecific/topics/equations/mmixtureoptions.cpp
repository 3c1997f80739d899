/*
 * Ties the mixture word problem settings to the dialog's form. The constructor builds the form,
 * dataExchange pairs the fields with their controls, and followOptions works on both to keep the
 * two checkbox groups from staying empty, so it needs current fields. A preset writes one column
 * of a table into the same fields, and the controls show it only after another exchange.
 */
#include "mmixtureoptions.h"

#include "generators/dataexchange.h"

#include "ui_mmixtureoptions.h"
#include "topicsupport/mtopicpreset.h"

#include <QCheckBox>

namespace {

// The presets' values; the question type stays and every scenario is allowed.
using Fields = MMixtureFields;
// Each column leaves at least one kind and one scenario on, so followOptions has nothing to
// restore after a preset: Medium, for example, turns on amount and concentration and clears the
// other two kinds.
const MPresetRow<Fields> kPresets[] = {
    //                                   Easy Medium Hard
    { &Fields::m_nNumberFormat,          0,   0,     1 },
    { &Fields::m_bFindMixConcentration,  1,   0,     0 },
    { &Fields::m_bFindAmount,            0,   1,     0 },
    { &Fields::m_bFindConcentration,     0,   1,     0 },
    { &Fields::m_bFindTwoAmounts,        0,   0,     1 },
    { &Fields::m_bAllowPure,             0,   1,     1 },
    { &Fields::m_bChemistry,             1,   1,     1 },
    { &Fields::m_bMetals,                1,   1,     1 },
    { &Fields::m_bJuices,                1,   1,     1 },
    { &Fields::m_bDirt,                  1,   1,     1 },
    { &Fields::m_bMixedNuts,             1,   1,     1 },
    { &Fields::m_bUnitCost,              1,   1,     1 },
};

} // namespace

MMixtureOptions::MMixtureOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMixtureOptions)
{
    // The dialog's own default; the set's value replaces it before any use.
    m_bFindConcentration = 1;
    // Creates the widgets, so it must run before anything that reaches them through m_ui.
    m_ui->setupUi(this);
    setupCommonControls();
}

MMixtureOptions::~MMixtureOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

void MMixtureOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    // Only the group's first button is named; the field holds the position of the checked one,
    // counted from 0.
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeCheckInt(context, m_ui->IDC_TYPE1, &m_bFindMixConcentration);
    exchangeCheckInt(context, m_ui->IDC_TYPE2, &m_bFindAmount);
    exchangeCheckInt(context, m_ui->IDC_TYPE3, &m_bFindConcentration);
    exchangeCheckInt(context, m_ui->IDC_TYPE4, &m_bFindTwoAmounts);
    exchangeCheckInt(context, m_ui->IDC_PURE, &m_bAllowPure);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO1, &m_bChemistry);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO2, &m_bMetals);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO3, &m_bJuices);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO4, &m_bDirt);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO5, &m_bMixedNuts);
    exchangeCheckInt(context, m_ui->IDC_SCENARIO11, &m_bUnitCost);
}

void MMixtureOptions::followOptions()
{
    // A group left empty gets back its first box, field and control alike.
    if (!m_bFindTwoAmounts && !m_bFindMixConcentration && !m_bFindAmount && !m_bFindConcentration) {
        // Both are written because an exchange that read a clear box would put the field back to
        // 0.
        m_bFindMixConcentration = 1;
        m_ui->IDC_TYPE1->setChecked(true);
    }
    if (!m_bChemistry && !m_bMetals && !m_bJuices && !m_bDirt && !m_bMixedNuts && !m_bUnitCost) {
        m_bChemistry = 1;
        m_ui->IDC_SCENARIO1->setChecked(true);
    }
}

void MMixtureOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMixtureOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMixtureOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
