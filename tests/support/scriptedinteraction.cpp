/*
 * Answers the program's dialogs, message boxes, file choosers, printer dialogs, menus and colour
 * choosers from queues that a test fills beforehand. Each kind has its own queue, used first in,
 * first out, so the order of steps matters within a kind but not between kinds. A call notes what
 * was opened, then takes the front step; with the queue empty it notes the title as unexpected and
 * answers as a user who cancels. No call here waits for input, except a dialog let run as it is.
 */
#include "scriptedinteraction.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>

MScriptedInteraction::MScriptedInteraction()
{
    // The object itself becomes the program's interaction, so it must outlive whatever may open a
    // dialog.
    setInteraction(this);
}

MScriptedInteraction::~MScriptedInteraction()
{
    // Sets null and does not bring back an earlier interaction, so two of these should not
    // overlap.
    setInteraction(nullptr);
}

int MScriptedInteraction::execDialog(QDialog& dialog)
{
    // Checked before anything is noted or taken. inherits() also accepts subclasses of the named
    // class.
    for (const QString& className : qAsConst(m_letRun))
        if (dialog.inherits(className.toLatin1().constData()))
            return dialog.exec();
    m_shown << dialog.windowTitle();
    if (m_dialogSteps.empty()) {
        m_unexpected << dialog.windowTitle();
        dialog.reject();
        return dialog.result();
    }
    // Taken off the queue before it runs, because a step may press a button that opens another
    // dialog; that nested call must find the next step at the front.
    DialogStep step = std::move(m_dialogSteps.front());
    m_dialogSteps.pop_front();
    // exec() is not called, so the result is set first: a step that neither accepts nor finishes
    // the dialog counts as a rejection.
    dialog.setResult(QDialog::Rejected);
    step(dialog);
    return dialog.result();
}

QMessageBox::StandardButton MScriptedInteraction::messageBox(QWidget*, QMessageBox::Icon, const QString& title,
                                                             const QString& text, QMessageBox::StandardButtons,
                                                             QMessageBox::StandardButton)
{
    m_shown << title;
    m_messageTexts << text;
    if (m_messageAnswers.empty()) {
        m_unexpected << title;
        // Returned whatever buttons the box offered, so a caller that shows only Yes and No still
        // gets Cancel here.
        return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

// Open and save dialogs share this queue, so their names must be scripted in the order the program
// asks, whichever kind comes first.
QString MScriptedInteraction::nextFileName(const QString& caption)
{
    m_shown << caption;
    if (m_fileNames.empty()) {
        m_unexpected << caption;
        return QString();
    }
    const QString path = m_fileNames.front();
    m_fileNames.pop_front();
    return path;
}

QString MScriptedInteraction::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    return nextFileName(caption);
}

QStringList MScriptedInteraction::openFileNames(QWidget*, const QString& caption, const QString&, const QString&)
{
    m_shown << caption;
    if (m_fileNameLists.empty()) {
        m_unexpected << caption;
        return QStringList();
    }
    const QStringList paths = m_fileNameLists.front();
    m_fileNameLists.pop_front();
    return paths;
}

QString MScriptedInteraction::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    return nextFileName(caption);
}

void MScriptedInteraction::aboutQt(QWidget*, const QString& title)
{
    m_shown << title;
}

// Serves both printer dialogs; the caller passes the queue to use. The step's own result tells
// whether the dialog was accepted.
bool MScriptedInteraction::nextPrinterStep(std::deque<PrinterStep>& steps, const QString& title, QPrinter& printer)
{
    m_shown << title;
    if (steps.empty()) {
        m_unexpected << title;
        return false;
    }
    PrinterStep step = std::move(steps.front());
    steps.pop_front();
    return step(printer);
}

bool MScriptedInteraction::printDialog(QWidget*, QPrinter& printer, const MPrintPageRange& range)
{
    // Noted even when no range is offered, so the list has an entry for each print dialog. A
    // preset last page is raised to at least the first: 3 to 1 becomes 3 to 3.
    m_offeredRanges << range;
    if (range.offered)
        printer.setFromTo(range.first, qMax(range.first, range.last));
    return nextPrinterStep(m_printSteps, QStringLiteral("Print"), printer);
}

bool MScriptedInteraction::pageSetupDialog(QWidget*, QPrinter& printer)
{
    return nextPrinterStep(m_pageSetupSteps, QStringLiteral("Page Setup"), printer);
}

QAction* MScriptedInteraction::execMenu(QMenu& menu, const QPoint&)
{
    // A menu leaves no entry in shown(), only in unexpected() when it has no step.
    if (m_menuSteps.empty()) {
        m_unexpected << QStringLiteral("menu");
        return nullptr;
    }
    MenuStep step = std::move(m_menuSteps.front());
    m_menuSteps.pop_front();
    QAction* chosen = step(menu);
    // A real menu triggers the chosen entry only when it is enabled.
    if (chosen && chosen->isEnabled())
        chosen->trigger();
    // A disabled choice is still returned; only its trigger is held back.
    return chosen;
}

QColor MScriptedInteraction::chooseColor(QWidget*, const QColor&)
{
    const QString title = QStringLiteral("Select Color");
    m_shown << title;
    if (m_colours.empty()) {
        m_unexpected << title;
        // A default QColor is invalid, which is also what Qt's colour dialog gives when cancelled.
        return QColor();
    }
    const QColor colour = m_colours.front();
    m_colours.pop_front();
    return colour;
}
