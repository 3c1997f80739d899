#include "minteraction.h"

#include <QDialog>
#include <QFileDialog>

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

QString MInteraction::saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void MInteraction::aboutQt(QWidget* parent, const QString& title)
{
    QMessageBox::aboutQt(parent, title);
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
