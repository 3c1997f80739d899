/*
 * Links the form's controls to the option fields the dialog inherits, and fills those fields from
 * a table of presets. dataExchange pairs each control with its field, the base class first;
 * followOptions then derives a control's enabled state and a label from the fields. The three
 * preset methods differ only in the column of the table they apply.
 */
#include "mfactorspecialoptions.h"

#include "mfactorspecialgenerator.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mfactorspecialoptions.h"

namespace {

// The slider's last position, which must match the last index of the generator's table of eight
// largest numbers.
constexpr int kLargestSizeIndex = 7;

using Fields = MFactorSpecialFields;
// The values are stored positions, not the quantities themselves: number sizes 0, 2 and 4 give
// largest numbers 5, 10 and 14, and factor degree 0 gives linear terms.
const MPresetRow<Fields> kPresets[] = {
    //                                   Easy Medium Hard
    { &Fields::p_nCommonFactor,           0,    1,    2 },
    { &Fields::p_bCommonFactorVariable,   0,    0,    1 },
    { &Fields::p_bTwoVariables,           0,    0,    0 },
    { &Fields::p_bUnfactorable,           0,    0,    1 },
    { &Fields::p_bVariableLast,           0,    1,    1 },
    { &Fields::p_nComplexity,             2,    2,    2 },
    { &Fields::p_nFactorDegree,           0,    0,    0 },
    { &Fields::p_bCoefficientNot1,        1,    1,    1 },
    { &Fields::p_nNumberSize,             0,    2,    4 },
};

} // namespace

MFactorSpecialOptions::MFactorSpecialOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MFactorSpecialOptions)
{
    m_ui->setupUi(this);
    m_ui->numRange->setRange(0, kLargestSizeIndex);
    setupCommonControls();
}

MFactorSpecialOptions::~MFactorSpecialOptions()
{
    delete m_ui;
}

void MFactorSpecialOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_CFNEVER, &p_nCommonFactor);
    exchangeCheckInt(context, m_ui->IDC_CFVARIABLE, &p_bCommonFactorVariable);
    exchangeCheckInt(context, m_ui->IDC_TWOVAR, &p_bTwoVariables);
    exchangeCheckInt(context, m_ui->IDC_UNFACTORABLE, &p_bUnfactorable);
    exchangeCheckInt(context, m_ui->IDC_VARLAST, &p_bVariableLast);
    exchangeRadioGroup(context, m_ui->IDC_DIFFOFSQUARES, &p_nComplexity);
    exchangeRadioGroup(context, m_ui->IDC_LINEAR, &p_nFactorDegree);
    exchangeCheckInt(context, m_ui->IDC_COEFNOT1, &p_bCoefficientNot1);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
}

void MFactorSpecialOptions::followOptions()
{
    m_ui->IDC_CFVARIABLE->setEnabled(p_nCommonFactor != kCommonFactorNever);
    // The generator's own lookup supplies the number, so the label agrees with the draws: position
    // 2 shows (±10).
    m_ui->rangeLabel->setText(tr("(\u00b1%1)").arg(MFactorSpecialGenerator::maxNumberOfIndex(p_nNumberSize)));
}

void MFactorSpecialOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MFactorSpecialOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MFactorSpecialOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
