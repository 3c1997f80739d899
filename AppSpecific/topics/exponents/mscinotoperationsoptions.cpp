/*
 * Connects the operations form to its inherited option fields, leaving exchange and label refresh
 * to the shared base, and fills three of those fields from a table when a preset is chosen.
 */
#include "mscinotoperationsoptions.h"

#include "ui_mscinotoperationsoptions.h"

#include "topicsupport/mtopicpreset.h"

namespace {

// The presets' values; the question type stays.
using OperationsFields = MSciNotOperationsFields;
// Easy fixes the operation to multiply (0), while Medium and Hard draw any (3). Almost-scientific
// operands appear only at Hard, where size 6 allows exponents up to 8.
const MPresetRow<OperationsFields> kPresets[] = {
    //                                    Easy Medium Hard
    { &OperationsFields::m_nNumberSize,   1,   4,     6 },
    { &OperationsFields::m_nOperation,    0,   3,     3 },
    { &OperationsFields::m_bUnsimplified, 0,   0,     1 },
};

} // namespace

MSciNotOperationsOptions::MSciNotOperationsOptions(QWidget* parent)
    : MSciNotationOptionsBase(parent)
    , m_ui(new Ui::MSciNotOperationsOptions)
{
    m_ui->setupUi(this);
    // The order follows Controls and Fields member by member; IDC_MULT stands for its whole radio
    // group, whose index lands in m_nOperation.
    bind({ m_ui->quantity, m_ui->freeResponse, m_ui->numRange, m_ui->IDC_MULT, m_ui->IDC_UNSIMPLIFIED, m_ui->rangeLabel },
         { &m_bMultipleChoice, &m_nNumberSize, &m_nOperation, &m_bUnsimplified });
}

MSciNotOperationsOptions::~MSciNotOperationsOptions()
{
    delete m_ui;
}

void MSciNotOperationsOptions::setEasyOptions()
{
    setPresetFields<OperationsFields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSciNotOperationsOptions::setMediumOptions()
{
    setPresetFields<OperationsFields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSciNotOperationsOptions::setHardOptions()
{
    setPresetFields<OperationsFields>(*this, kPresets, MPresetLevel::kHard);
}
