#pragma once

// Plays the user's part for the interaction layer: each dialog, message box
// or file dialog the program opens takes the next scripted step. A dialog
// step works the dialog's controls (or closes it) and the dialog's result is
// returned; anything opened without a step left is refused (rejected,
// cancelled or an empty file name) and noted in unexpected().

#include "ui/minteraction.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

class MScriptedInteraction : public MInteraction
{
public:
    using DialogStep = std::function<void(QDialog&)>;
    // Works the printer as the user's choices in the dialog would; true
    // accepts the dialog.
    using PrinterStep = std::function<bool(QPrinter&)>;
    // Looks at the popup menu as shown and returns the action the user
    // picks, or null to close it without one.
    using MenuStep = std::function<QAction*(QMenu&)>;

    // Installs itself for its lifetime.
    MScriptedInteraction();
    ~MScriptedInteraction() override;

    void onDialog(DialogStep step) { m_dialogSteps.push_back(std::move(step)); }
    void answerMessage(QMessageBox::StandardButton button) { m_messageAnswers.push_back(button); }
    void answerFileName(const QString& path) { m_fileNames.push_back(path); }
    // The files chosen in the next dialog that picks several.
    void answerFileNames(const QStringList& paths) { m_fileNameLists.push_back(paths); }
    void onPrintDialog(PrinterStep step) { m_printSteps.push_back(std::move(step)); }
    void onPageSetupDialog(PrinterStep step) { m_pageSetupSteps.push_back(std::move(step)); }
    void onMenu(MenuStep step) { m_menuSteps.push_back(std::move(step)); }
    // The colour picked in the next colour dialog; an invalid colour cancels it.
    void answerColor(const QColor& colour) { m_colours.push_back(colour); }
    // Dialogs of this class (a progress dialog that closes itself, shown only
    // when the work takes long) run as they are, take no step and are not
    // noted, so a script holds however fast the machine is.
    void letRun(const char* className) { m_letRun << QString::fromLatin1(className); }

    // Window titles of what was opened, in order.
    const QStringList& shown() const { return m_shown; }
    const QStringList& unexpected() const { return m_unexpected; }
    // The texts of the message boxes, in order.
    const QStringList& messageTexts() const { return m_messageTexts; }
    // The page ranges the print dialogs offered, in order.
    const QList<MPrintPageRange>& offeredRanges() const { return m_offeredRanges; }
    bool allStepsUsed() const
    {
        return m_dialogSteps.empty() && m_messageAnswers.empty() && m_fileNames.empty() && m_fileNameLists.empty()
            && m_printSteps.empty() && m_pageSetupSteps.empty() && m_menuSteps.empty() && m_colours.empty();
    }

    int execDialog(QDialog& dialog) override;
    QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QStringList openFileNames(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    // Noted in shown(); nothing to answer.
    void aboutQt(QWidget* parent, const QString& title) override;
    // Noted in shown() as "Print" and "Page Setup"; the printer starts with
    // the offered range preset, as the platform dialog shows it.
    bool printDialog(QWidget* parent, QPrinter& printer, const MPrintPageRange& range) override;
    bool pageSetupDialog(QWidget* parent, QPrinter& printer) override;
    // A menu without a step left closes without a choice and is noted in
    // unexpected() as "menu".
    QAction* execMenu(QMenu& menu, const QPoint& globalPos) override;
    // Noted in shown() as "Select Color"; without a step left it is cancelled.
    QColor chooseColor(QWidget* parent, const QColor& initial) override;

private:
    QString nextFileName(const QString& caption);
    bool nextPrinterStep(std::deque<PrinterStep>& steps, const QString& title, QPrinter& printer);

    std::deque<DialogStep> m_dialogSteps;
    std::deque<QMessageBox::StandardButton> m_messageAnswers;
    std::deque<QString> m_fileNames;
    std::deque<QStringList> m_fileNameLists;
    std::deque<PrinterStep> m_printSteps;
    std::deque<PrinterStep> m_pageSetupSteps;
    std::deque<MenuStep> m_menuSteps;
    std::deque<QColor> m_colours;
    QList<MPrintPageRange> m_offeredRanges;
    QStringList m_shown;
    QStringList m_unexpected;
    QStringList m_messageTexts;
    QStringList m_letRun;
};
