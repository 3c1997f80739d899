/*
 * Ties the form's controls to the dialog's working copy of the option fields, and lets three
 * presets overwrite part of that copy from one table. The presets touch fields, not controls;
 * dataExchange is where the two are paired.
 */
#include "mnumbersetsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mnumbersetsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MNumberSetsFields;
// Roots stay on at every level, so makeNumber can always draw an irrational number; with roots, pi
// and e all off it redraws the class instead.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_bUnsimplified, 0,   1,     1 },
    { &Fields::m_bUseRoots,     1,   1,     1 },
    { &Fields::m_bUsePi,        0,   0,     1 },
    { &Fields::m_bUseE,         0,   0,     1 },
};

} // namespace

MNumberSetsOptions::MNumberSetsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MNumberSetsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MNumberSetsOptions::~MNumberSetsOptions()
{
    // The form object has no QObject parent to free it, so the dialog must.
    delete m_ui;
}

void MNumberSetsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    // The question count is not among the five option fields, so no preset changes it.
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckInt(context, m_ui->IDC_UNSIMPLIFIED, &m_bUnsimplified);
    exchangeCheckInt(context, m_ui->IDC_USEROOTS, &m_bUseRoots);
    exchangeCheckInt(context, m_ui->IDC_USEPI, &m_bUsePi);
    exchangeCheckInt(context, m_ui->IDC_USEE, &m_bUseE);
}

void MNumberSetsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MNumberSetsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MNumberSetsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
