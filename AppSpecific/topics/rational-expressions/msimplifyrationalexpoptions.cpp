/*
 * Ties the dialog's form to its inherited option fields. The constructor builds the form,
 * dataExchange carries values between controls and fields, and the preset setters write fields
 * from one table without touching a control themselves. The size label is worked out from the
 * numberSize field, not from the slider, so it is right only once that field is current.
 */
#include "msimplifyrationalexpoptions.h"

#include "rationaltopics.h"

#include "ui_msimplifyrationalexpoptions.h"
#include "topicsupport/mtopicpreset.h"
#include "topicsupport/sizetable.h"

namespace {

// The presets' values; the question type stays.
using Fields = MSimplifyRationalExpFields;
// The sizes are indexes, not bounds: 1 stands for numbers up to 5, and 3 for numbers up to 10.
// Medium and Hard differ only in the last two rows.
const MPresetRow<Fields> kPresets[] = {
    //                                 Easy Medium Hard
    { &Fields::numberSize,              1,   3,     3 },
    { &Fields::includeOppositeFactors,  0,   1,     1 },
    { &Fields::includeUnsimplifiable,   0,   1,     1 },
    { &Fields::hardFactoring,           0,   0,     1 },
    { &Fields::complexity,              1,   2,     3 },
};

} // namespace

MSimplifyRationalExpOptions::MSimplifyRationalExpOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MSimplifyRationalExpOptions)
{
    m_ui->setupUi(this);
    // Keeps the slider on indexes 0 to 8, the entries of the product size table;
    // productLargestNumber answers any other index with its fallback.
    m_ui->numRange->setRange(0, rational::kProductSizeCount - 1);
    setupCommonControls();
}

MSimplifyRationalExpOptions::~MSimplifyRationalExpOptions()
{
    // Frees only the struct of pointers; the widgets belong to their Qt parents.
    delete m_ui;
}

void MSimplifyRationalExpOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    const rational::MSevenOptionControls controls{ m_ui->quantity,
                                                   m_ui->freeResponse,
                                                   m_ui->numRange,
                                                   m_ui->IDC_SIMPLIFY,
                                                   { m_ui->IDC_OPPOSITEFACTORS, m_ui->IDC_CANTBESIMPLIFIED,
                                                     m_ui->IDC_HARDFACTORING },
                                                   m_ui->IDC_TWO };
    // Matched to controls by position: 0 question type, 1 slider, 2 directions, 3 to 5 the checks
    // in the order listed above, 6 complexity. Reordering either list alone binds a control to the
    // wrong field.
    qint32* const fields[] = { &useMultipleChoice,      &numberSize,   &directionsKind, &includeOppositeFactors,
                               &includeUnsimplifiable, &hardFactoring, &complexity };
    rational::exchangeSevenOptions(context, controls, &m_nNumQuestions, fields);
}

void MSimplifyRationalExpOptions::followOptions()
{
    m_ui->rangeLabel->setText(plusMinusLabel(rational::productLargestNumber(numberSize)));
}

void MSimplifyRationalExpOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MSimplifyRationalExpOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MSimplifyRationalExpOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
