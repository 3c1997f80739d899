#include "mstandardqueryoptions.h"

#include "dataexchange.h"

#include <QLineEdit>
#include <QRadioButton>

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent)
    : MQueryOptions(parent)
{
}

MStandardQueryOptions::~MStandardQueryOptions() = default;

QRadioButton* MStandardQueryOptions::freeResponseButton()
{
    if (!m_pFreeResponseButton)
        m_pFreeResponseButton = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    return m_pFreeResponseButton;
}

void MStandardQueryOptions::dataExchange(MExchangeContext& context)
{
    MQueryOptions::dataExchange(context);
    QRadioButton* format = freeResponseButton();
    // The common controls are wired by then; a form that never wired them
    // still has its quantity edit by name.
    QLineEdit* quantity = m_pQuantityEdit ? m_pQuantityEdit : findChild<QLineEdit*>(QStringLiteral("quantity"));
    if (quantity)
        exchangeLineEditInt(context, quantity, &m_nNumQuestions);
    if (format)
        exchangeRadioGroup(context, format, &m_nQuestionFormat);
}
