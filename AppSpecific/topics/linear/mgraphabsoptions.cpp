#include "mgraphabsoptions.h"

#include "generators/dataexchange.h"

#include "ui_mgraphabsoptions.h"

namespace {

// The presets' values; the question type and "Provide a graph" stay.
struct Preset
{
    qint32 numberFormat;
    qint32 absShape;
    qint32 shiftAxes;
};

// Easy shifts y = |x| or y = -|x| along one axis: y = |x| alone allows
// 16 graphs, too few for a set of 20.
constexpr Preset kEasy = { 0, 2, 0 };
constexpr Preset kMedium = { 0, 0, 2 };
constexpr Preset kHard = { 0, 2, 2 };

void setPresetFields(MGraphAbsFields& f, const Preset& p)
{
    f.m_nNumberFormat = p.numberFormat;
    f.m_nAbsShape = p.absShape;
    f.m_nShiftAxes = p.shiftAxes;
}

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
    setPresetFields(*this, kEasy);
}

void MGraphAbsOptions::setMediumOptions()
{
    setPresetFields(*this, kMedium);
}

void MGraphAbsOptions::setHardOptions()
{
    setPresetFields(*this, kHard);
}
