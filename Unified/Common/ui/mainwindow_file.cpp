// The main window's File commands: new, open, open recent, merge, save and
// save as, the question about unsaved changes, the current file with the
// window title, and the recent files.

#include "mainwindow.h"

#include "mainwindowform.h"
#include "mapplication.h"
#include "minteraction.h"
#include "mpromptdialogs.h"
#include "mscreenassignment.h"

#include "document/mdocument.h"
#include "generators/mgenerator.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A word joiner after every hyphen: a message box would otherwise break the
// line after "tw-" and show a suffix that does not exist. The joiner has no
// width and no ink.
QString withoutLineBreaks(QString text)
{
    return text.replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
}

} // namespace

bool MainWindow::confirmDiscardChanges()
{
    if (!isWindowModified())
        return true;
    const QMessageBox::StandardButton answer =
        askUser(this, QMessageBox::Warning, applicationProductName(),
                tr("This assignment has been modified.  Do you want to save your changes?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return on_actionSave_triggered();
    return answer == QMessageBox::No;
}

void MainWindow::on_actionNew_triggered()
{
    if (!confirmDiscardChanges())
        return;
    MDocument& document = MApplication::instance()->document();
    document.reset();
    updateWindowTitle(QString());
    document.setModified(false);
    resetUndoHistory();
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    updateActionStates();
}

void MainWindow::on_actionOpen_triggered()
{
    if (!confirmDiscardChanges())
        return;
    const QString path = interaction().openFileName(this, tr("Open Assignment"), lastDirectory(),
                                                    MApplication::instance()->programInfo().openFilter());
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::onRecentFile_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (action && confirmDiscardChanges())
        openFile(action->data().toString());
}

void MainWindow::on_actionMerge_triggered()
{
    MApplication* application = MApplication::instance();
    const QStringList paths = interaction().openFileNames(this, tr("Merge Assignments"), lastDirectory(),
                                                          application->programInfo().openFilter());
    if (paths.isEmpty())
        return;
    const MergeMethod method = application->preferences().chooseMergeMethod();
    if (method != MergeMethod::Organize && method != MergeMethod::Append)
        return;

    MDocument& document = application->document();
    const bool answersShown = document.answersRevealed();
    int merged = 0;
    for (const QString& path : paths) {
        // A file that fails to load has told the user why and adds nothing.
        MDocument incoming;
        if (incoming.loadFromPath(path))
            merged += incoming.moveSetsTo(document);
    }
    // Nothing came in: the assignment stays as it was, without an undo step.
    if (merged == 0)
        return;
    document.setAnswersRevealed(answersShown);
    if (method == MergeMethod::Organize)
        document.groupSimilarTopics();
    document.renumberQuestions();
    document.setModified(true);
}

bool MainWindow::openFile(const QString& path)
{
    MDocument& document = MApplication::instance()->document();
    {
        // The load's own refresh follows below, once.
        const QSignalBlocker blocker(&document);
        document.reset();
    }
    setWindowModified(false);
    // The loader reports its failures to the user itself.
    const bool loaded = document.loadFromPath(path);
    updateWindowTitle(loaded ? path : QString());
    document.setModified(false);
    resetUndoHistory();
    updateActionStates();
    return loaded;
}

bool MainWindow::on_actionSave_triggered()
{
    if (m_currentFilePath.isEmpty())
        return on_actionSaveAs_triggered();
    return saveDocumentAs(m_currentFilePath);
}

bool MainWindow::on_actionSaveAs_triggered()
{
    QString proposed = lastDirectory();
    const QString name = sanitizeFileName();
    if (!name.isEmpty())
        proposed = QDir(proposed).filePath(name);
    const QString path = interaction().saveFileName(this, tr("Save As"), proposed,
                                                    MApplication::instance()->programInfo().saveFilter());
    if (path.isEmpty())
        return false;
    return saveDocumentAs(path);
}

QString MainWindow::sanitizeFileName() const
{
    QString name = QFileInfo(m_currentFilePath).completeBaseName();
    if (name.isEmpty())
        name = MApplication::instance()->document().heading().title1.toQString();
    static const QString kRemoved = QStringLiteral("<>:\"/\\|?*");
    QString kept;
    for (const QChar c : name) {
        if (!kRemoved.contains(c))
            kept += c;
    }
    return kept;
}

bool MainWindow::saveDocumentAs(const QString& requestedPath)
{
    QString path = requestedPath;
    const QFileInfo info(path);
    if (!info.suffix().left(3).startsWith(QLatin1String("tw-"), Qt::CaseInsensitive)) {
        const QString extension = MApplication::instance()->programInfo().fileExtension();
        QString folder = info.path();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        path = folder + info.completeBaseName() + QLatin1Char('.') + extension;
        // A name typed without a suffix gets the file dialog's default
        // suffix, as the dialogs of other platforms add it: nothing to tell.
        if (!info.suffix().isEmpty()) {
            programLog().add(kLogInfo,
                             CString(QStringLiteral("Changing file name from '%1' to '%2'")
                                         .arg(info.fileName(), QFileInfo(path).fileName())),
                             true);
            askUser(this, QMessageBox::Information, tr("New File Name"),
                    tr("This file is being saved in a new format with the extension '%1'.")
                        .arg(withoutLineBreaks(extension)),
                    QMessageBox::Ok);
        }
        if (!confirmReplacingFile(this, path))
            return false;
    }

    MDocument& document = MApplication::instance()->document();
    // The store reports its own failures and leaves the old file in place.
    const bool stored = document.saveToPath(path);
    if (stored) {
        // Not a change worth an undo step.
        const QSignalBlocker blocker(&document);
        document.setModified(false);
    }
    setWindowModified(document.isModified());
    onDocumentChanged(false);
    screenAssignment()->redrawAllPages();
    screenAssignment()->update();
    if (!stored)
        return false;
    updateWindowTitle(path);
    return true;
}

void MainWindow::updateWindowTitle(const QString& path)
{
    m_currentFilePath = path;
    setWindowModified(false);
    QString shown = tr("Assignment");
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        shown = info.fileName();
        m_recentFiles.removeAll(path);
        m_recentFiles.prepend(path);
        updateRecentFileActions();
        const QString folder = info.absolutePath();
        if (!folder.isEmpty())
            m_lastDir = folder;
    }
    setWindowTitle(tr("%1[*] - %2").arg(shown, applicationProductName()));
}

void MainWindow::updateRecentFileActions()
{
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_recentFiles.at(i)))
            m_recentFiles.removeAt(i);
    }
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions.at(i);
        if (i < m_recentFiles.size()) {
            const QString& path = m_recentFiles.at(i);
            action->setText(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentFilesSeparator->setVisible(!m_recentFiles.isEmpty());
}
