/*
 * Ties the dialog's controls to the seven option fields it inherits, which the question maker
 * reads as its working copy. The constructor builds the form, dataExchange links controls and
 * fields, and the three preset slots write one column of a shared table into the same fields.
 */
#include "mmultrationalexpoptions.h"

#include "rationaltopics.h"

#include "ui_mmultrationalexpoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MMultRationalExpFields;
// Easy's size index 6 goes with complexity 0, all monomials, a path that never reads hardFactoring
// or includeOppositeFactors. Hard's complexity 3 asks for three slots of two factors each.
const MPresetRow<Fields> kPresets[] = {
    //                                 Easy Medium Hard
    { &Fields::numberSize,              6,   2,     3 },
    { &Fields::operation,               0,   2,     2 },
    { &Fields::hardFactoring,           0,   0,     1 },
    { &Fields::includeOppositeFactors,  0,   1,     1 },
    { &Fields::includeNoDenominator,    0,   0,     1 },
    { &Fields::complexity,              0,   2,     3 },
};

} // namespace

MMultRationalExpOptions::MMultRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MMultRationalExpOptions)
{
    // Creates the widgets, so it must run before any m_ui member is used.
    m_ui->setupUi(this);
    // Stops at the last index of the size table; an index outside it would mean the fallback bound
    // of 13.
    m_ui->numRange->setRange(0, rational::kProductSizeCount - 1);
    setupCommonControls();
}

MMultRationalExpOptions::~MMultRationalExpOptions()
{
    // The form object is no QObject, so Qt's parent ownership does not free it.
    delete m_ui;
}

void MMultRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    const rational::MSevenOptionControls controls{ m_ui->quantity,
                                                   m_ui->freeResponse,
                                                   m_ui->numRange,
                                                   m_ui->IDC_MULTIPLY,
                                                   { m_ui->IDC_HARDFACTORING, m_ui->IDC_OPPOSITEFACTORS,
                                                     m_ui->IDC_NODENOM },
                                                   m_ui->IDC_MONOMIALS };
    // Same order as in the set's serializeOptions; the fields are told apart by position alone.
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,           &operation, &hardFactoring,
                               &includeOppositeFactors, &includeNoDenominator, &complexity };
    rational::exchangeSevenOptions(context, controls, &m_nNumQuestions, fields);
}

void MMultRationalExpOptions::followOptions()
{
    // Uses the function that bounds the drawn numbers, so label and problems agree.
    m_ui->rangeLabel->setText(plusMinusLabel(rational::productLargestNumber(numberSize)));
}

void MMultRationalExpOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MMultRationalExpOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MMultRationalExpOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
