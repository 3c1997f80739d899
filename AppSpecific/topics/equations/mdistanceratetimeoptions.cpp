/*
 * Ties the form's controls to the option fields the dialog inherits, which are the state its
 * methods share. The exchange pairs each field with its control, the presets write fields from one
 * table, and the follow-up step reads the fields to reword two labels and keep a scenario chosen.
 */
#include "mdistanceratetimeoptions.h"

#include "generators/dataexchange.h"

#include "ui_mdistanceratetimeoptions.h"
#include "topicsupport/mtopicpreset.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The presets' values; the question type stays.
using Fields = MDistanceRateTimeFields;
// Hard, for example, sets tenths (1), either unknown (2), only the difference given (1) and all
// three scenarios, while Easy leaves out opposite directions.
const MPresetRow<Fields> kPresets[] = {
    //                          Easy Medium Hard
    { &Fields::m_nNumberFormat, 0,   0,     1 },
    { &Fields::m_nFind,         2,   2,     2 },
    { &Fields::m_nComplexity,   0,   2,     1 },
    { &Fields::m_bOpposite,     0,   1,     1 },
    { &Fields::m_bRoundTrip,    1,   1,     1 },
    { &Fields::m_bCatchUp,      1,   1,     1 },
};

} // namespace

MDistanceRateTimeOptions::MDistanceRateTimeOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDistanceRateTimeOptions)
{
    // Creates the controls, so it must precede any use of the pointers in m_ui.
    m_ui->setupUi(this);
    setupCommonControls();
}

MDistanceRateTimeOptions::~MDistanceRateTimeOptions()
{
    // The form object is no QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MDistanceRateTimeOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &m_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_INTEGERS, &m_nNumberFormat);
    // The button's place in its group is the stored number, so reordering the form's buttons would
    // change what saved sets mean.
    exchangeRadioGroup(context, m_ui->IDC_TIME, &m_nFind);
    exchangeRadioGroup(context, m_ui->IDC_GIVEONE, &m_nComplexity);
    exchangeCheckInt(context, m_ui->IDC_OPPOSITE, &m_bOpposite);
    exchangeCheckInt(context, m_ui->IDC_ROUNDTRIP, &m_bRoundTrip);
    exchangeCheckInt(context, m_ui->IDC_CATCHUP, &m_bCatchUp);
}

void MDistanceRateTimeOptions::followOptions()
{
    // Set directly, without translation.
    if (m_nFind == kFindTheTime) {
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one time"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in time"));
    } else if (m_nFind == kFindTheSpeed) {
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one speed"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in speeds"));
    } else {
        // Any value other than 0 or 1 lands here, matching the default that effectiveFields falls
        // back to.
        m_ui->IDC_GIVEONE->setText(QStringLiteral("Give one time/speed"));
        m_ui->IDC_DIFFERENCE->setText(QStringLiteral("Give the difference in time/speed"));
    }
    // Field and check box change together so they agree. Left at zero, all three flags would make
    // the generator allow every scenario, not just this one.
    if (!m_bOpposite && !m_bRoundTrip && !m_bCatchUp) {
        m_bOpposite = 1;
        m_ui->IDC_OPPOSITE->setChecked(true);
    }
}

void MDistanceRateTimeOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDistanceRateTimeOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDistanceRateTimeOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
