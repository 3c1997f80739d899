#include "mstandardqueryoptions.h"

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
