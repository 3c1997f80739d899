/*
 * Ties the form's controls to the option fields the dialog inherits, and keeps options that depend
 * on each other consistent. Values pass between controls and fields in the data exchange, while
 * the presets write the fields alone from two tables. The dependency rules read the fields and not
 * the controls, so the fields must be current before those rules run.
 */
#include "mscatterplotsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mscatterplotsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MScatterPlotsFields;
// Each column must already satisfy followOptions: at least one task, r² only with a fitted line,
// and a graph only with a plot or a line. Hard, for example, turns on r² together with fitLine.
const MPresetRow<Fields, bool> kPresetChecks[] = {
    //                                 Easy   Medium Hard
    { &Fields::construct,              false, true,  true },
    { &Fields::describeCorrelation,    true,  true,  false },
    { &Fields::stateModelType,         false, true,  false },
    { &Fields::fitLine,                false, false, true },
    { &Fields::findRSquared,           false, false, true },
    { &Fields::provideGraph,           false, true,  true },
    { &Fields::sortData,               false, true,  false },
};
const MPresetRow<Fields> kPresetSizes[] = {
    //                                 Easy   Medium Hard
    { &Fields::m_nDataSize,            0,     1,     2 },
};

} // namespace

MScatterPlotsOptions::MScatterPlotsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MScatterPlotsOptions)
{
    // Creates the widgets; the pointers in m_ui are not usable before this call.
    m_ui->setupUi(this);
    setupCommonControls();
}

MScatterPlotsOptions::~MScatterPlotsOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and Qt destroys
    // them with it.
    delete m_ui;
}

void MScatterPlotsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckBool(context, m_ui->construct, &construct);
    exchangeCheckBool(context, m_ui->describeCorrelation, &describeCorrelation);
    exchangeCheckBool(context, m_ui->stateModelType, &stateModelType);
    exchangeCheckBool(context, m_ui->fitLine, &fitLine);
    exchangeCheckBool(context, m_ui->findRSquared, &findRSquared);
    exchangeRadioGroup(context, m_ui->smallSize, &m_nDataSize);
    exchangeCheckBool(context, m_ui->provideGraph, &provideGraph);
    exchangeCheckBool(context, m_ui->sortData, &sortData);
}

void MScatterPlotsOptions::followOptions()
{
    // Each control that changes here changes its field with it.
    m_ui->findRSquared->setEnabled(fitLine);
    // Disabling the box alone would leave a ticked r² in the field, so both are cleared.
    if (!fitLine) {
        findRSquared = false;
        m_ui->findRSquared->setChecked(false);
    }
    m_ui->provideGraph->setEnabled(construct || fitLine);
    // Construction decides the label even when a line is fitted too, because a filled graph would
    // give away the plot asked for.
    if (construct) {
        m_ui->provideGraph->setText(tr("Provide a blank graph"));
    } else if (!fitLine) {
        provideGraph = false;
        m_ui->provideGraph->setChecked(false);
    } else {
        m_ui->provideGraph->setText(tr("Provide a graph"));
    }
    if (!construct && !describeCorrelation && !stateModelType && !fitLine) {
        // Reached when the last task is unticked: construction comes on, so a question is never
        // left without a task.
        construct = true;
        m_ui->construct->setChecked(true);
    }
}

void MScatterPlotsOptions::setEasyOptions()
{
    // Naming Fields makes the call work on the option-field base of the dialog.
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kEasy);
    setPresetFields<Fields>(*this, kPresetSizes, MPresetLevel::kEasy);
}

void MScatterPlotsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kMedium);
    setPresetFields<Fields>(*this, kPresetSizes, MPresetLevel::kMedium);
}

void MScatterPlotsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kHard);
    setPresetFields<Fields>(*this, kPresetSizes, MPresetLevel::kHard);
}
