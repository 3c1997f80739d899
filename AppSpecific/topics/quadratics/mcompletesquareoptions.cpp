/*
 * Ties the form's controls to the option fields the dialog inherits. The constructor builds the
 * form, dataExchange pairs controls with fields, and each preset slot copies its level's column of
 * one table into complexity, leaving the other fields alone.
 */
#include "mcompletesquareoptions.h"

#include "generators/dataexchange.h"

#include "ui_mcompletesquareoptions.h"
#include "topicsupport/mtopicpreset.h"

namespace {

constexpr qint32 kNoFractions = 0;
constexpr qint32 kFractions = 1;
constexpr qint32 kEither = 2;

using Fields = MCompleteSquareFields;
const MPresetRow<Fields> kPresets[] = {
    //                      Easy          Medium   Hard
    { &Fields::complexity,  kNoFractions, kEither, kFractions },
};

} // namespace

MCompleteSquareOptions::MCompleteSquareOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MCompleteSquareOptions)
{
    m_ui->setupUi(this);
    setupCommonControls();
}

MCompleteSquareOptions::~MCompleteSquareOptions()
{
    // The form object is owned here. The widgets it points to are children of the dialog, and Qt
    // deletes them with it.
    delete m_ui;
}

void MCompleteSquareOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &useMultipleChoice);
    exchangeRadioGroup(context, m_ui->IDC_NOFRACTIONS, &complexity);
}

void MCompleteSquareOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MCompleteSquareOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MCompleteSquareOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
