#include "mnamingpolyoptions.h"

#include "generators/dataexchange.h"

#include "ui_mnamingpolyoptions.h"

#include <QCoreApplication>

namespace {

constexpr int kDegreeIndexStart = 6;
constexpr int kTermsIndexStart = 3;
const char* const kTermItems[] = { QT_TRANSLATE_NOOP("MNamingPolyOptions", "1 term"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "2 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "3 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "4 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "5 terms"),
                                   QT_TRANSLATE_NOOP("MNamingPolyOptions", "6 terms") };
constexpr int kLargestDegree = 8;

} // namespace

MNamingPolyOptions::MNamingPolyOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_ui(new Ui::MNamingPolyOptions)
{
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
    delete m_ui;
}

void MNamingPolyOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    exchangeLineEditInt(context, m_ui->quantity, &m_nNumQuestions);
    exchangeRadioGroup(context, m_ui->freeResponse, &p_bMultipleChoice);
    exchangeComboIndex(context, m_ui->IDC_MAXDEGREE, &p_nMaxDegree);
    exchangeComboIndex(context, m_ui->IDC_MAXNUMTERMS, &p_nMaxTerms);
    exchangeCheckInt(context, m_ui->IDC_QUARTIC, &p_bQuartic);
    exchangeCheckInt(context, m_ui->IDC_QUINTIC, &p_bQuintic);
    exchangeRadioGroup(context, m_ui->IDC_STANDARD, &p_bNotStandardForm);
}

void MNamingPolyOptions::setPreset(qint32 maxDegree, qint32 maxTerms, qint32 quartic, qint32 quintic,
                                   qint32 notStandard)
{
    p_nMaxDegree = maxDegree;
    p_nMaxTerms = maxTerms;
    p_bQuartic = quartic;
    p_bQuintic = quintic;
    p_bNotStandardForm = notStandard;
}

void MNamingPolyOptions::setEasyOptions()
{
    setPreset(3, 2, 0, 0, 0);
}

void MNamingPolyOptions::setMediumOptions()
{
    setPreset(5, 2, 1, 1, 0);
}

void MNamingPolyOptions::setHardOptions()
{
    setPreset(8, 5, 1, 1, 1);
}
