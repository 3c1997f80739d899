/*
 * Binds the quadratic graphing options to the dialog's controls and fills them from three
 * difficulty presets. The dialog is itself a set of option fields, so the exchange, the presets
 * and the enabling rules all work on the same inherited members. A preset button changes those
 * members through one table, while dataExchange ties them to the widgets. The function or
 * inequality mode is kept apart from the options and affects only the title and the notation
 * group.
 */
#include "mgraphquadraticoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphquadraticoptions.h"
#include "topicsupport/mtopicpreset.h"

#include <QCoreApplication>

namespace {

// The presets' values; the question type stays. Easy is y = (x + m)^2 + k,
// the parabola y = x^2 moved to a lattice point: the parabolas y = a x^2
// alone are eight, too few for a set of 20.
using Fields = MGraphQuadraticFields;
// Medium and Hard differ only in the last two varying rows: Hard takes the vertex off the lattice
// and turns fractions on.
const MPresetRow<Fields> kPresets[] = {
    //                         Easy                        Medium                      Hard
    { &Fields::p_nForm,        kGraphVertexForm,           kGraphStandardForm,         kGraphStandardForm },
    { &Fields::p_nNotation,    0,                          0,                          0 },
    { &Fields::p_nComplexity,  kGraphVertexAtLatticePoint, kGraphVertexAtLatticePoint, kGraphVertexOffLattice },
    { &Fields::p_bLeadCoefOne, 1,                          0,                          0 },
    { &Fields::p_bFractions,   0,                          0,                          1 },
};

} // namespace

MGraphQuadraticOptions::MGraphQuadraticOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphQuadraticOptions)
{
    // This creates the widgets that m_ui points to, so it must precede any use of them.
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphQuadraticOptions::~MGraphQuadraticOptions()
{
    // Frees only the struct of pointers; the widgets are children of the dialog, and Qt deletes
    // them with it.
    delete m_ui;
}

void MGraphQuadraticOptions::setInequalityMode(bool inequality)
{
    // Only the flag and title change here; the notation group follows when followOptions next
    // runs.
    m_bInequality = inequality ? 1 : 0;
    setWindowTitle(inequality ? QCoreApplication::translate("MGraphQuadraticOptions", "Graphing Quadratic Inequalities")
                              : QCoreApplication::translate("MGraphQuadraticOptions", "Graphing Quadratic Functions"));
}

void MGraphQuadraticOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_STANDARDFORM, &p_nForm);
    exchangeRadioGroup(context, m_ui->IDC_YNOTATION, &p_nNotation);
    exchangeRadioGroup(context, m_ui->IDC_QUADRATICONLY, &p_nComplexity);
    // Check boxes use qint32 fields, matching the 0 and 1 in the preset table.
    exchangeCheckInt(context, m_ui->IDC_LEADCOEF1, &p_bLeadCoefOne);
    exchangeCheckInt(context, m_ui->IDC_FRACTIONS, &p_bFractions);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &p_bProvideGraph);
}

void MGraphQuadraticOptions::followOptions()
{
    const bool shown = m_bInequality == 0;
    m_ui->groupBox_Notation->setVisible(shown);
    m_ui->IDC_YNOTATION->setVisible(shown);
    m_ui->IDC_FUNCTIONNOTATION->setVisible(shown);
    // Reads the field, not the radio button, so p_nForm must be current before this runs.
    // Disabling leaves p_nNotation as it was, so the choice returns with another form.
    const bool notation = p_nForm != kGraphTransformationalForm;
    m_ui->IDC_YNOTATION->setEnabled(notation);
    m_ui->IDC_FUNCTIONNOTATION->setEnabled(notation);
}

void MGraphQuadraticOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MGraphQuadraticOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MGraphQuadraticOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
