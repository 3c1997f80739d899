/*
 * Adjusts a new dialog's window flags before any subclass constructor body runs.
 */
#include "mfixedsizedialog.h"

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
}
