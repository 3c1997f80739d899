/*
 * Ties the dialog's controls to its inherited option fields and keeps the combination one that a
 * question can be made from. dataExchange pairs each control with its field, the presets overwrite
 * six of the fields from one table, and followOptions corrects choices that conflict. Fields and
 * controls hold the same state twice, so a forced change is made to both.
 */
#include "mfindtrigratiosoptions.h"

#include "generators/dataexchange.h"

#include "ui_mfindtrigratiosoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using Fields = MFindTrigRatiosFields;
// Easy asks about angles, so its accuracy must be 1: followOptions would turn a 0 back to 1. Only
// Hard asks for exact ratios.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::m_nAccuracy,          1,   1,     0 },
    { &Fields::m_nComplexity,        0,   1,     1 },
    { &Fields::m_nUseSine,           1,   1,     1 },
    { &Fields::m_nUseCosine,         1,   1,     1 },
    { &Fields::m_nUseTangent,        1,   1,     1 },
    { &Fields::m_nSimpleOrientation, 1,   1,     0 },
};

} // namespace

MFindTrigRatiosOptions::MFindTrigRatiosOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFindTrigRatiosOptions)
{
    // Creates the widgets that every later use of m_ui reaches, so it has to come first.
    m_ui->setupUi(this);
    setupCommonControls();
}

MFindTrigRatiosOptions::~MFindTrigRatiosOptions()
{
    // Frees only the struct of pointers; the widgets belong to the dialog as their Qt parent.
    delete m_ui;
}

void MFindTrigRatiosOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_NOROUND, &m_nAccuracy);
    exchangeCheckInt(context, m_ui->IDC_SINE, &m_nUseSine);
    exchangeCheckInt(context, m_ui->IDC_COSINE, &m_nUseCosine);
    exchangeCheckInt(context, m_ui->IDC_TANGENT, &m_nUseTangent);
    exchangeRadioGroup(context, m_ui->IDC_ANGLE, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_SIMPLE, &m_nSimpleOrientation);
}

void MFindTrigRatiosOptions::followOptions()
{
    if (!m_nUseSine && !m_nUseCosine && !m_nUseTangent) {
        m_nUseSine = 1;
        m_ui->IDC_SINE->setChecked(true);
    }
    // An angle's ratio has no exact form to give, and no triangle to orient.
    const bool triangle = m_nComplexity != 0;
    // Returning to triangles enables the buttons again but leaves rounding chosen, since the
    // earlier accuracy is not kept.
    if (!triangle) {
        m_nAccuracy = 1;
        m_ui->IDC_ROUND->setChecked(true);
    }
    m_ui->IDC_NOROUND->setEnabled(triangle);
    m_ui->IDC_ROUND->setEnabled(triangle);
    m_ui->IDC_SIMPLE->setEnabled(triangle);
    updateData(true);
}

void MFindTrigRatiosOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFindTrigRatiosOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MFindTrigRatiosOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
