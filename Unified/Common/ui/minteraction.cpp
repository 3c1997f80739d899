#include "minteraction.h"

#include "mprintpaper.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

MInteraction g_default;
MInteraction* g_handler = nullptr;

} // namespace

int MInteraction::execDialog(QDialog& dialog)
{
    return dialog.exec();
}

QMessageBox::StandardButton MInteraction::messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QString MInteraction::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QStringList MInteraction::openFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
}

QString MInteraction::saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

QAction* MInteraction::execMenu(QMenu& menu, const QPoint& globalPos)
{
    return menu.exec(globalPos);
}

void MInteraction::aboutQt(QWidget* parent, const QString& title)
{
    QMessageBox::aboutQt(parent, title);
}

bool MInteraction::printDialog(QWidget* parent, QPrinter& printer, const MPrintPageRange& range)
{
    if (range.offered)
        printer.setFromTo(range.first, qMax(range.first, range.last));
    QPrintDialog dialog(&printer, parent);
    if (range.offered)
        dialog.setMinMax(range.first, qMax(range.first, range.last));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, range.offered);
    // The printer comes with the assignment's paper, which the dialog would
    // otherwise trade for the printer's default.
    MPrintPaperWatch paper(dialog, printer);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paper.keep();
    return true;
}

bool MInteraction::pageSetupDialog(QWidget* parent, QPrinter& printer)
{
    // The dialog starts its paper list on the printer's own default paper,
    // which OK would hand back; it opens on the printer's paper instead.
    const QPageLayout paper = printer.pageLayout();
    QPageSetupDialog dialog(&printer, parent);
    presetPaperControls(dialog, paper, MMissingPaper::kOffered);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The printer refuses margins within its unprintable edge, and with them
    // the paper chosen; the choice comes from the dialog's controls, and
    // goes to the printer a part at a time, as a full page takes it.
    QPageLayout chosen;
    if (readPageSetupChoice(dialog, paper, chosen)) {
        printer.setPageSize(chosen.pageSize());
        printer.setPageOrientation(chosen.orientation());
        printer.setPageMargins(chosen.margins(), chosen.units());
    }
    return true;
}

QColor MInteraction::chooseColor(QWidget* parent, const QColor& initial)
{
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

MInteraction& interaction()
{
    return g_handler ? *g_handler : g_default;
}

void setInteraction(MInteraction* handler)
{
    g_handler = handler;
}

int runModal(QDialog& dialog)
{
    return interaction().execDialog(dialog);
}

QMessageBox::StandardButton askUser(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return interaction().messageBox(parent, icon, title, text, buttons, defaultButton);
}
