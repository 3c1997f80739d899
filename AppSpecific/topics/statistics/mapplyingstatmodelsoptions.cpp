/*
 * Binds the option fields to the form's controls, fills them from a preset table and repairs
 * selections that could not yield a question. The dialog inherits the fields themselves, so the
 * exchange, the presets and the rules all work on the same members. The rules sit in a static
 * function that needs no form, and followOptions carries their result back to the check boxes.
 */
#include "mapplyingstatmodelsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mapplyingstatmodelsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MApplyingStatModelsFields;
// Each column already satisfies settleFields, so a preset is not altered by the rules; keep that
// true when changing a row.
const MPresetRow<Fields, bool> kPresets[] = {
    //                                 Easy   Medium Hard
    { &Fields::linear,                 true,  true,  false },
    { &Fields::quadratic,              false, true,  true },
    { &Fields::exponential,            false, true,  true },
    { &Fields::provideData,            true,  true,  false },
    { &Fields::provideScatterPlot,     true,  true,  false },
    { &Fields::explainSlope,           false, false, false },
    { &Fields::explainYIntercept,      true,  true,  false },
    { &Fields::interpolate,            false, true,  false },
    { &Fields::extrapolate,            false, false, true },
    { &Fields::approximateXGivenY,     false, false, true },
};

} // namespace

MApplyingStatModelsOptions::MApplyingStatModelsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MApplyingStatModelsOptions)
{
    // The widgets behind m_ui exist only after this call.
    m_ui->setupUi(this);
    setupCommonControls();
}

MApplyingStatModelsOptions::~MApplyingStatModelsOptions()
{
    // The Ui object is a plain struct outside Qt's parent ownership, so it is deleted by hand.
    delete m_ui;
}

void MApplyingStatModelsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeCheckBool(context, m_ui->linear, &linear);
    exchangeCheckBool(context, m_ui->quadratic, &quadratic);
    exchangeCheckBool(context, m_ui->exponential, &exponential);
    exchangeCheckBool(context, m_ui->provideData, &provideData);
    exchangeCheckBool(context, m_ui->provideScatterPlot, &provideScatterPlot);
    exchangeCheckBool(context, m_ui->explainSlope, &explainSlope);
    exchangeCheckBool(context, m_ui->explainYIntercept, &explainYIntercept);
    exchangeCheckBool(context, m_ui->interpolate, &interpolate);
    exchangeCheckBool(context, m_ui->extrapolate, &extrapolate);
    exchangeCheckBool(context, m_ui->approximateXGivenY, &approximateXGivenY);
}

bool MApplyingStatModelsOptions::settleFields(MApplyingStatModelsFields& f)
{
    bool changed = false;
    // This rule runs first because the next one reads linear: with every field off, linear goes on
    // here and explainSlope below.
    if (!f.linear && !f.quadratic && !f.exponential) {
        f.linear = true;
        changed = true;
    }
    // explainSlope is left out of the test because it suits linear models only. Quadratic with
    // just the slope checked therefore gains explainYIntercept, while linear with just the slope
    // passes unchanged.
    if (!f.explainYIntercept && !f.interpolate && !f.extrapolate && !f.approximateXGivenY) {
        if (!f.linear) {
            f.explainYIntercept = true;
            changed = true;
        } else if (!f.explainSlope) {
            f.explainSlope = true;
            changed = true;
        }
    }
    return changed;
}

void MApplyingStatModelsOptions::followOptions()
{
    // Settling only ever turns on these three fields, so no other box needs refreshing. Settled
    // fields give false on a second pass.
    if (settleFields(*this)) {
        m_ui->linear->setChecked(linear);
        m_ui->explainSlope->setChecked(explainSlope);
        m_ui->explainYIntercept->setChecked(explainYIntercept);
    }
}

void MApplyingStatModelsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MApplyingStatModelsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MApplyingStatModelsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
