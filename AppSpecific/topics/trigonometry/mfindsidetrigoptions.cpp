/*
 * Ties the topic's option fields to the dialog's controls: dataExchange pairs each field with its
 * widget, followOptions brings the label and the ratio boxes into line with the fields, and the
 * three presets write the fields from one table.
 */
#include "mfindsidetrigoptions.h"

#include "mfindsidetriggenerator.h"

#include "generators/dataexchange.h"

#include "ui_mfindsidetrigoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

// The last index of the generator's ten-entry size table; the two must change together, since a
// position past the table reads as 13.
constexpr int kLargestPosition = 9;

// The presets' values; the question type stays.
using Fields = MFindSideTrigFields;
// Side sizes here are slider positions, not lengths: 1, 3 and 5 stand for largest sides of 12, 20
// and 40.
const MPresetRow<Fields> kPresets[] = {
    //                               Easy Medium Hard
    { &Fields::m_nSideSize,          1,   3,     5 },
    { &Fields::m_nUseSine,           1,   1,     1 },
    { &Fields::m_nUseCosine,         1,   1,     1 },
    { &Fields::m_nUseTangent,        1,   1,     1 },
    { &Fields::m_nSimpleOrientation, 1,   0,     0 },
};

} // namespace

MFindSideTrigOptions::MFindSideTrigOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFindSideTrigOptions)
{
    // Creates the widgets, so it has to precede every use of m_ui's members.
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestPosition);
    setupCommonControls();
}

MFindSideTrigOptions::~MFindSideTrigOptions()
{
    delete m_ui;
}

void MFindSideTrigOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_nQuestionType);
    exchangeSlider(context, m_ui->numRange, &m_nSideSize);
    exchangeCheckInt(context, m_ui->IDC_SINE, &m_nUseSine);
    exchangeCheckInt(context, m_ui->IDC_COSINE, &m_nUseCosine);
    exchangeCheckInt(context, m_ui->IDC_TANGENT, &m_nUseTangent);
    exchangeCheckInt(context, m_ui->IDC_SIMPLE, &m_nSimpleOrientation);
}

void MFindSideTrigOptions::followOptions()
{
    m_ui->rangeLabel->setText(QString::number(MFindSideTrigGenerator::largestSideOfPosition(m_nSideSize)));
    // At least one ratio must stay enabled for the question maker to choose from. Field and check
    // box are set together, so that the exchange below finds them agreeing.
    if (!m_nUseSine && !m_nUseCosine && !m_nUseTangent) {
        m_nUseSine = 1;
        m_ui->IDC_SINE->setChecked(true);
    }
    updateData(true);
}

void MFindSideTrigOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFindSideTrigOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MFindSideTrigOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
