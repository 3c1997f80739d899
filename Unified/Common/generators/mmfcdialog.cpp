/*
 * Both passes fill an MExchangeContext on the stack and run the virtual dataExchange once, so a
 * subclass lists its controls in one place for loading, storing and the range query alike.
 */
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

std::vector<MFieldRange> MMFCDialog::fieldRanges()
{
    std::vector<MFieldRange> ranges;
    MExchangeContext context;
    context.ranges = &ranges;
    dataExchange(context);
    return ranges;
}

void MMFCDialog::dataExchange(MExchangeContext& /*context*/)
{
}

void MMFCDialog::onAccepted()
{
    updateData(true);
}
