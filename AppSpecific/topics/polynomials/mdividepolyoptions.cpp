/*
 * Links the form's controls to the dialog's own copy of the options and fills that copy from a
 * preset table. Each preset writes one column of the table into the fields, and the exchange ties
 * those same fields to the widgets. The size label is worked out from the size field, not from the
 * slider.
 */
#include "mdividepolyoptions.h"

#include "mpolynomialtopic.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mdividepolyoptions.h"

namespace {

constexpr int kLargestSizePosition = 8;

using Fields = MDividePolyFields;
// Columns follow the preset levels: Hard gives division kind 2, all four switches 0 and size 2.
// Easy has the larger size, 3, so difficulty comes from the kind and the switches.
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::p_nDivisionKind,      0,    1,    2 },
    { &Fields::p_bLeadCoefOne,       1,    1,    0 },
    { &Fields::p_bNoMissingPowers,   1,    1,    0 },
    { &Fields::p_bStandardForm,      1,    1,    0 },
    { &Fields::p_bNoRemainder,       1,    0,    0 },
    { &Fields::p_nNumberSize,        3,    2,    2 },
};

} // namespace

MDividePolyOptions::MDividePolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MDividePolyOptions)
{
    m_ui->setupUi(this);
    // Must follow setupUi, which creates the slider.
    m_ui->numRange->setRange(0, kLargestSizePosition);
    setupCommonControls();
}

MDividePolyOptions::~MDividePolyOptions()
{
    // The form object is no QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MDividePolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_MONOMIAL, &p_nDivisionKind);
    exchangeCheckInt(context, m_ui->IDC_LEADCOEF1, &p_bLeadCoefOne);
    exchangeCheckInt(context, m_ui->IDC_NOMISSING, &p_bNoMissingPowers);
    exchangeCheckInt(context, m_ui->IDC_STANDARDFORM, &p_bStandardForm);
    exchangeCheckInt(context, m_ui->IDC_NOREMAINDER, &p_bNoRemainder);
    exchangeSlider(context, m_ui->numRange, &p_nNumberSize);
}

void MDividePolyOptions::followOptions()
{
    m_ui->rangeLabel->setText(polynomialtopic::rangeText(p_nNumberSize));
}

void MDividePolyOptions::setEasyOptions()
{
    // Passed as Fields, the dialog exposes only its option fields here, so no control changes in
    // this call.
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MDividePolyOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MDividePolyOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
