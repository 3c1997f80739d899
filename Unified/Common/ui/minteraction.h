#pragma once

// The one path through which the program runs anything that blocks for the
// user: modal dialogs, message boxes and file dialogs. The default handler
// runs them for real; tests install a scripted handler that plays the
// user's part, so every dialog path runs offscreen.

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

// The pages the print dialog offers for a job: a range preset to first to
// last, or no range at all (the whole job is printed).
struct MPrintPageRange
{
    bool offered = true;
    int first = 1;
    int last = 1;
};

class QAction;
class QMenu;
class QPoint;

class MInteraction
{
public:
    virtual ~MInteraction() = default;

    // Runs the dialog modally and returns its result code.
    virtual int execDialog(QDialog& dialog);
    virtual QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                   const QString& text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);
    // An empty text when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter);
    // Several files at once; an empty list when the user cancels.
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter);
    // The toolkit's own about box.
    virtual void aboutQt(QWidget* parent, const QString& title);
    // The platform's print dialog on the printer, which takes the user's
    // choices (printer, copies, pages) when it is accepted; the printer
    // keeps the paper it came with unless the user chose other paper.
    virtual bool printDialog(QWidget* parent, QPrinter& printer, const MPrintPageRange& range);
    // The platform's page setup dialog: paper, orientation and margins. It
    // opens on the printer's paper, orientation and margins, whatever the
    // printer's own default paper, and gives the printer the user's choice
    // when it is accepted.
    virtual bool pageSetupDialog(QWidget* parent, QPrinter& printer);
    // The platform's colour dialog preset to the colour; the colour chosen,
    // or an invalid colour when the user cancels.
    virtual QColor chooseColor(QWidget* parent, const QColor& initial);
    // Shows the popup menu at the global position until it closes; the
    // chosen action (already triggered), or null.
    virtual QAction* execMenu(QMenu& menu, const QPoint& globalPos);
};

// The handler in force; the default one unless a test installed its own.
MInteraction& interaction();
// Installs a handler (not owned); null puts the default back.
void setInteraction(MInteraction* handler);

// Shorthands through the handler in force.
int runModal(QDialog& dialog);
QMessageBox::StandardButton askUser(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
