/*
 * Ties nine option fields to the controls of a form, in both directions through one exchange
 * routine, and keeps them consistent. Presets write to the fields alone, so the controls show a
 * preset only after an exchange from fields to form.
 */
#include "mgraphexponentialoptions.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mgraphexponentialoptions.h"

namespace {

// The presets' values (Easy and Medium agree); the question type stays.
using Fields = MGraphExponentialFields;
// Hard differs from the others only in m_nComplexity: 1 asks for the equation of a given graph, 0
// for a sketch. All three narrow the default growth-or-decay (2) to growth only (0).
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nGrowthDecay,   0,   0,     0 },
    { &Fields::m_nNotation,      0,   0,     0 },
    { &Fields::m_nComplexity,    0,   0,     1 },
    { &Fields::m_bProvideGraph,  1,   1,     1 },
    { &Fields::m_bPositiveCoefs, 1,   1,     1 },
    { &Fields::m_bNegativeCoefs, 0,   0,     0 },
    { &Fields::m_bShiftHorz,     0,   0,     0 },
    { &Fields::m_bShiftVert,     0,   0,     0 },
};

} // namespace

MGraphExponentialOptions::MGraphExponentialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphExponentialOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphExponentialOptions::~MGraphExponentialOptions()
{
    // Frees only the struct of control pointers; the widgets are children of the dialog, and Qt
    // deletes them.
    delete m_ui;
}

void MGraphExponentialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    // A radio group stores the index of the chosen button, so free response is 0.
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_GROWTH, &m_nGrowthDecay);
    exchangeRadioGroup(context, m_ui->IDC_YFORMAT, &m_nNotation);
    exchangeRadioGroup(context, m_ui->IDC_GRAPH, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &m_bProvideGraph);
    exchangeCheckInt(context, m_ui->IDC_POSITIVE, &m_bPositiveCoefs);
    exchangeCheckInt(context, m_ui->IDC_NEG, &m_bNegativeCoefs);
    exchangeCheckInt(context, m_ui->IDC_SHIFTHORZ, &m_bShiftHorz);
    exchangeCheckInt(context, m_ui->IDC_SHIFTVERT, &m_bShiftVert);
}

void MGraphExponentialOptions::followOptions()
{
    // Field and check box are set together so that they agree. Returning to sketch mode only
    // re-enables the box: an earlier unchecked state is not restored.
    if (m_nComplexity == 1) {
        m_bProvideGraph = 1;
        m_ui->IDC_PROVIDEGRAPH->setChecked(true);
        m_ui->IDC_PROVIDEGRAPH->setEnabled(false);
    } else {
        m_ui->IDC_PROVIDEGRAPH->setEnabled(true);
    }
}

void MGraphExponentialOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MGraphExponentialOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MGraphExponentialOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
