/*
 * Holds the option fields of the literal equations dialog in step with its controls. dataExchange
 * carries two check boxes and two radio groups between the form and the fields, and followOptions
 * then clears and locks the one-side box where it cannot matter. The presets write only to the
 * fields, each reading one column of the two tables below.
 */
#include "mliteralequationsoptions.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mliteralequationsoptions.h"

#include <QSignalBlocker>

namespace {

using Fields = MLiteralEquationsFields;

// Easy is the only preset with numbers; Hard keeps "Some" with factoring.
const MPresetRow<Fields, bool> kPresetChecks[] = {
    { &Fields::m_bNoNumbers, false, true, true },
    { &Fields::m_bVarOneSide, true, false, false },
};
// After the field, the columns are Easy, Medium and Hard; the values are positions within a radio
// group, counted from 0.
const MPresetRow<Fields> kPresetChoices[] = {
    { &Fields::m_nNumVariables, 0, 1, 1 },
    { &Fields::m_nComplexity, 0, 0, 1 },
};

} // namespace

MLiteralEquationsOptions::MLiteralEquationsOptions(QWidget* parent)
    : MStandardQueryOptions(parent)
    , m_ui(new Ui::MLiteralEquationsOptions)
{
    // setupUi creates the controls, so it has to run before anything that touches them.
    m_ui->setupUi(this);
    setupCommonControls();
}

MLiteralEquationsOptions::~MLiteralEquationsOptions()
{
    delete m_ui;
}

void MLiteralEquationsOptions::dataExchange(MExchangeContext& context)
{
    MStandardQueryOptions::dataExchange(context);
    exchangeCheckBool(context, m_ui->noNumbers, &m_bNoNumbers);
    exchangeCheckBool(context, m_ui->varOneSide, &m_bVarOneSide);
    exchangeRadioGroup(context, m_ui->few, &m_nNumVariables);
    exchangeRadioGroup(context, m_ui->noFactoring, &m_nComplexity);
}

void MLiteralEquationsOptions::followOptions()
{
    const bool alwaysIsolated = m_bNoNumbers && m_nNumVariables == kFewVariables && m_nComplexity == 0;
    if (alwaysIsolated) {
        // Without the blocker, setChecked would emit the box's signals from inside this update.
        // The field is therefore cleared by hand on the next lines, so that box and field agree.
        const QSignalBlocker quiet(m_ui->varOneSide);
        m_ui->varOneSide->setChecked(false);
        m_bVarOneSide = false;
    }
    m_ui->varOneSide->setEnabled(!alwaysIsolated);
}

void MLiteralEquationsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kEasy);
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kEasy);
}

void MLiteralEquationsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kMedium);
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kMedium);
}

void MLiteralEquationsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kHard);
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kHard);
}
