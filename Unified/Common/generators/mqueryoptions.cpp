#include "mqueryoptions.h"

#include <QCoreApplication>

MQueryOptions::MQueryOptions(QWidget* parent)
    : QDialog(parent)
    , m_strAddContinueText(QCoreApplication::translate("MQueryOptions", "Add && Continue"))
{
}

MQueryOptions::~MQueryOptions() = default;
