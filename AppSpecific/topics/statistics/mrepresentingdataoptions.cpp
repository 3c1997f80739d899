/*
 * Moves the chart options between the form's controls and the fields inherited here, and
 * overwrites four of those fields when a preset is chosen. The exchange runs through one function
 * for both directions, with the context deciding which way values go. The presets read two tables,
 * one row per field and one value per level.
 */
#include "mrepresentingdataoptions.h"

#include "generators/dataexchange.h"

#include "ui_mrepresentingdataoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

using Fields = MRepresentingDataFields;

// The presets' values; the question type stays.
const MPresetRow<Fields> kPresetChoices[] = {
    { &Fields::m_nDataSize, 0, 1, 2 },
    { &Fields::m_nPlotType, 0, 2, 3 },
    { &Fields::m_nPresentation, 0, 2, 2 },
};
// Kept apart from the choices because a pointer to a bool member has another type than one to an
// integer member.
const MPresetRow<Fields, bool> kPresetChecks[] = {
    { &Fields::m_bSortData, true, false, false },
};

} // namespace

MRepresentingDataOptions::MRepresentingDataOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MRepresentingDataOptions)
{
    // Comes first: until it runs, the control pointers in m_ui are unset.
    m_ui->setupUi(this);
    setupCommonControls();
}

MRepresentingDataOptions::~MRepresentingDataOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog, and Qt deletes
    // them with it.
    delete m_ui;
}

void MRepresentingDataOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->smallSize, &m_nDataSize);
    // The stored number is the button's place in its group, so the buttons must keep the order of
    // PlotType, dot plot first as 0.
    exchangeRadioGroup(context, m_ui->dotPlot, &m_nPlotType);
    exchangeCheckBool(context, m_ui->sortValues, &m_bSortData);
    exchangeRadioGroup(context, m_ui->justNumbers, &m_nPresentation);
}

void MRepresentingDataOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kEasy);
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kEasy);
}

void MRepresentingDataOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kMedium);
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kMedium);
}

void MRepresentingDataOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresetChoices, MPresetLevel::kHard);
    setPresetFields<Fields>(*this, kPresetChecks, MPresetLevel::kHard);
}
