/*
 * Ties a generated Qt form to the four option fields the dialog inherits: the shared base moves
 * values between the two, and each preset picks its level's column from one table.
 */
#include "mscientificnotationoptions.h"

#include "ui_mscientificnotationoptions.h"

#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using NotationFields = MScientificNotationFields;
// Size indices 1, 4 and 6 give largest exponents 3, 6 and 8. Easy asks for standard notation
// (direction 1), the other two for scientific notation.
const MPresetRow<NotationFields> kPresets[] = {
    //                                  Easy Medium Hard
    { &NotationFields::m_nNumberSize,   1,   4,     6 },
    { &NotationFields::m_nDirection,    1,   0,     0 },
    { &NotationFields::m_bUnsimplified, 0,   1,     1 },
};

} // namespace

MScientificNotationOptions::MScientificNotationOptions(QWidget* parent)
    : MSciNotationOptionsBase(parent)
    , m_ui(new Ui::MScientificNotationOptions)
{
    m_ui->setupUi(this);
    // Must follow setupUi, which creates the controls passed here. The four field pointers share
    // one type, so a swapped pair would still compile.
    bind({ m_ui->quantity, m_ui->freeResponse, m_ui->numRange, m_ui->IDC_SCINOT, m_ui->IDC_UNSIMPLIFIED, m_ui->rangeLabel },
         { &m_bMultipleChoice, &m_nNumberSize, &m_nDirection, &m_bUnsimplified });
}

MScientificNotationOptions::~MScientificNotationOptions()
{
    delete m_ui;
}

void MScientificNotationOptions::setEasyOptions()
{
    setPresetFields<NotationFields>(*this, kPresets, MPresetLevel::kEasy);
}

void MScientificNotationOptions::setMediumOptions()
{
    setPresetFields<NotationFields>(*this, kPresets, MPresetLevel::kMedium);
}

void MScientificNotationOptions::setHardOptions()
{
    setPresetFields<NotationFields>(*this, kPresets, MPresetLevel::kHard);
}
