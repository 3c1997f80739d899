#include "mgraphabsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphabsoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type and "Provide a graph" stay. Easy
// shifts y = |x| or y = -|x| along one axis: y = |x| alone allows 16 graphs,
// too few for a set of 20.
using Fields = MGraphAbsFields;
const MPresetRow<Fields> kPresets[] = {
    // field, Easy, Medium, Hard
    { &Fields::m_nNumberFormat, 0, 0, 0 },
    { &Fields::m_nAbsShape,     2, 0, 2 },
    { &Fields::m_nShiftAxes,    0, 2, 2 },
};

} // namespace

MGraphAbsOptions::MGraphAbsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MGraphAbsOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MGraphAbsOptions::~MGraphAbsOptions()
{
    delete m_ui;
}

void MGraphAbsOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    exchangeRadioGroup(context, m_ui->IDC_ABSX, &m_nAbsShape);
    exchangeRadioGroup(context, m_ui->IDC_ONEAXIS, &m_nShiftAxes);
    exchangeCheckInt(context, m_ui->IDC_PROVIDEGRAPH, &m_bProvideGraph);
}

void MGraphAbsOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MGraphAbsOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MGraphAbsOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
