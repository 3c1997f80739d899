/*
 * Keeps each combo box item's index equal to the stored option value, so that dataExchange can
 * pass indexes straight between the controls and the dialog's copy of the fields. The presets go
 * through one table of field pointers with a column for each level, so a changed level is a
 * changed number there, with no new code.
 */
#include "mnamingpolyoptions.h"

#include "generators/dataexchange.h"
#include "topicsupport/mtopicpreset.h"

#include "ui_mnamingpolyoptions.h"

#include <QCoreApplication>

namespace {

// Index 6 is degree 6 and index 3 below is "4 terms"; both match the defaults in
// MNamingPolyFields.
constexpr int kDegreeIndexStart = 6;
constexpr int kTermsIndexStart = 3;
const char* const kTermItems[] = { QT_TRANSLATE_NOOP("MNamingPolyOptions", "1 term"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "2 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "3 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "4 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "5 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "6 terms") };
// The generator checks the stored index against the same 8, so a longer list needs its
// kDegreeIndexMax raised too.
constexpr int kLargestDegree = 8;

// The presets' values; the question type stays.
using Fields = MNamingPolyFields;
const MPresetRow<Fields> kPresets[] = {
    //                              Easy Medium Hard
    { &Fields::p_nMaxDegree,        3,   5,     8 },
    { &Fields::p_nMaxTerms,         2,   2,     5 },
    { &Fields::p_bQuartic,          0,   1,     1 },
    { &Fields::p_bQuintic,          0,   1,     1 },
    { &Fields::p_bNotStandardForm,  0,   0,     1 },
};

} // namespace

MNamingPolyOptions::MNamingPolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MNamingPolyOptions)
{
    // Creates the widgets, so it has to come before the lines that fill them.
    m_ui->setupUi(this);
    for (int degree = 0; degree <= kLargestDegree; ++degree)
        m_ui->IDC_MAXDEGREE->addItem(QCoreApplication::translate("MNamingPolyOptions", QByteArray::number(degree)));
    for (const char* item : kTermItems)
        m_ui->IDC_MAXNUMTERMS->addItem(QCoreApplication::translate("MNamingPolyOptions", item));
    m_ui->IDC_MAXDEGREE->setCurrentIndex(kDegreeIndexStart);
    m_ui->IDC_MAXNUMTERMS->setCurrentIndex(kTermsIndexStart);
    setupCommonControls();
}

MNamingPolyOptions::~MNamingPolyOptions()
{
    // The Ui object is no QObject and has no parent to delete it.
    delete m_ui;
}

void MNamingPolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeComboIndex(context, m_ui->IDC_MAXDEGREE, &p_nMaxDegree);
    // Index k allows up to k + 1 terms, and the generator adds the one: the hard preset's 5 means
    // 6 terms.
    exchangeComboIndex(context, m_ui->IDC_MAXNUMTERMS, &p_nMaxTerms);
    exchangeCheckInt(context, m_ui->IDC_QUARTIC, &p_bQuartic);
    exchangeCheckInt(context, m_ui->IDC_QUINTIC, &p_bQuintic);
    exchangeRadioGroup(context, m_ui->IDC_STANDARD, &p_bNotStandardForm);
}

void MNamingPolyOptions::setEasyOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kEasy);
}

void MNamingPolyOptions::setMediumOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kMedium);
}

void MNamingPolyOptions::setHardOptions()
{
    setPresetFields<Fields>(*this, kPresets, MPresetLevel::kHard);
}
