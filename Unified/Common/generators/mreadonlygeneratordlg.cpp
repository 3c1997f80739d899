/*
 * Builds a small dialog in code, with a wrapped note above a single OK button. It reads and
 * changes no options. The widgets are children of the dialog, so Qt deletes them with it.
 */
#include "mreadonlygeneratordlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kInitialWidth = 346;
constexpr int kInitialHeight = 122;

} // namespace

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent)
    : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    // Only the starting size; the layout places the widgets again when the user resizes the
    // dialog.
    resize(kInitialWidth, kInitialHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate("MReadOnlyGeneratorDlg", "This question set was created in a different program.  The questions in it cannot be "
                      "regenerated in this program."));
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // The only button closes the dialog as accepted, since there is nothing to cancel.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setWindowTitle(QCoreApplication::translate("MReadOnlyGeneratorDlg", "Read-Only Question Set"));
}

MReadOnlyGeneratorDlg::~MReadOnlyGeneratorDlg() = default;
