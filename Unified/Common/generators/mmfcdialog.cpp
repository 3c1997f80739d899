#include "mmfcdialog.h"

MMFCDialog::MMFCDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::updateData(bool save)
{
    MExchangeContext context;
    context.save = save;
    dataExchange(context);
}

void MMFCDialog::dataExchange(MExchangeContext& /*context*/)
{
}

void MMFCDialog::onAccepted()
{
    updateData(true);
}
