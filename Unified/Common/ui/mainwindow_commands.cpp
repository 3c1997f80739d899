// The main window's commands on the whole assignment and on the program's
// state: the desired length and the dock's length buttons, respacing, the
// question types, scrambling and regrouping, the heading, the starting
// number, scaling, regeneration, the preferences, the window layout, help
// and the online service's sign-in. Each changes the document through one
// of its operations and then marks it modified, which records an undo state
// and refreshes the window; an operation that changed nothing leaves the
// document as it was and the undo history alone.

#include "mainwindow.h"

#include "mainwindowform.h"
#include "mapplication.h"
#include "mheadingoptions.h"
#include "mhelppage.h"
#include "minteraction.h"
#include "mpreferencesdlg.h"
#include "mpresentationview.h"
#include "mpromptdialogs.h"
#include "mscreenassignment.h"

#include "document/mdocument.h"
#include "questions/mquestion.h"
#include "service/morrelassignment.h"
#include "service/morrelinterface.h"
#include "service/mserviceshell.h"
#include "util/textutilities.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QInputDialog>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

#include <cmath>

namespace {

// A length this close to a whole number of pages counts as that number, so
// that a full page is not "shortened" to itself.
constexpr double kWholePageTolerance = 0.035;
constexpr int kFirstStartNumber = 1;
constexpr int kLastStartNumber = 999;
constexpr int kResetZoom = 100;
// The online service's home page; no address is built in.
const char kServiceHomePageKey[] = "Orrel/HomePage";

MDocument& document()
{
    return MApplication::instance()->document();
}

// Halves away from zero, as the page counts are rounded.
int nearestPages(double pages)
{
    return int(std::lround(pages));
}

} // namespace

// --- length ---------------------------------------------------------------------------

int MainWindow::onePageShorterTarget(double pages)
{
    const int nearest = nearestPages(pages);
    if (pages <= nearest && std::fabs(pages - nearest) < kWholePageTolerance)
        return nearest > 1 ? nearest - 1 : 0;
    return pages > 1.0 ? int(std::floor(pages)) : 0;
}

int MainWindow::onePageLongerTarget(double pages)
{
    const int nearest = nearestPages(pages);
    if (nearest >= pages && std::fabs(pages - nearest) < kWholePageTolerance)
        return nearest + 1;
    return qMax(1, int(std::ceil(pages)));
}

void MainWindow::markModifiedIf(bool changed)
{
    if (changed)
        document().setModified(true);
}

void MainWindow::fitToPages(int pages)
{
    MDocument& doc = document();
    const QList<int> before = doc.snapshotTrailingSpaces();
    // A cancelled length prompt puts the old spacing back.
    doc.fitToLength(pages, true);
    markModifiedIf(doc.snapshotTrailingSpaces() != before);
}

void MainWindow::onDesiredLengthChanged(QAction* pAction)
{
    if (!pAction || pAction->data().userType() != QMetaType::Int)
        return;
    const int pages = pAction->data().toInt();
    if (pages > 0)
        fitToPages(pages);
}

void MainWindow::on_onePageShorter_clicked()
{
    MDocument& doc = document();
    const int target = onePageShorterTarget(doc.countPages(MAnswerSheet::None));
    if (target > 0) {
        fitToPages(target);
        return;
    }
    // Already a page or less: all that can go is the space between questions.
    const QList<int> before = doc.snapshotTrailingSpaces();
    doc.setTrailingSpaceAll(0);
    markModifiedIf(doc.snapshotTrailingSpaces() != before);
}

void MainWindow::on_onePageLonger_clicked()
{
    fitToPages(onePageLongerTarget(document().countPages(MAnswerSheet::None)));
}

void MainWindow::on_actionRespace_triggered()
{
    MDocument& doc = document();
    const QList<int> before = doc.snapshotTrailingSpaces();
    doc.respaceAllPages(0);
    markModifiedIf(doc.snapshotTrailingSpaces() != before);
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}

// --- question types and order ---------------------------------------------------------

void MainWindow::on_actionAllFreeResponse_triggered()
{
    MDocument& doc = document();
    doc.setQuestionType(kQuestionFreeResponse);
    doc.setModified(true);
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    MDocument& doc = document();
    doc.setQuestionType(kQuestionMultipleChoice);
    doc.setModified(true);
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    MDocument& doc = document();
    doc.scrambleChoices();
    doc.setModified(true);
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    markModifiedIf(document().scrambleQuestionsBySet());
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    // The operation renumbers when it changed the order.
    markModifiedIf(document().scrambleQuestionsAll());
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    markModifiedIf(document().scrambleQuestionsByDirections());
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    markModifiedIf(document().consolidateQuestionSets());
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    markModifiedIf(document().regroupByDirections());
}

// --- heading, numbering and question count ----------------------------------------------

void MainWindow::on_actionModifyHeading_triggered()
{
    MDocument& doc = document();
    MHeadingOptions dialog(&doc, this);
    if (runModal(dialog) != QDialog::Accepted || dialog.heading == doc.heading())
        return;
    doc.setHeading(dialog.heading);
    doc.setModified(true);
}

void MainWindow::on_actionStartingNumber_triggered()
{
    MDocument& doc = document();
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(tr("Starting Number"));
    dialog.setLabelText(tr("Enter number for first question"));
    dialog.setIntRange(kFirstStartNumber, kLastStartNumber);
    dialog.setIntStep(1);
    dialog.setIntValue(doc.startNumber());
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The dialog keeps its value in range, but a scripted or odd platform
    // dialog is not trusted with it.
    const int number = qBound(kFirstStartNumber, dialog.intValue(), kLastStartNumber);
    if (number == doc.startNumber())
        return;
    doc.setStartNumber(number);
    doc.renumberQuestions();
    doc.setModified(true);
}

void MainWindow::on_actionScale_triggered()
{
    MDocument& doc = document();
    int current = 0;
    int minimum = 0;
    int maximum = 0;
    doc.getScaleRange(current, minimum, maximum);
    MQueryNumQuestionsDlg dialog(this);
    dialog.setNumQuestions(minimum, current, maximum);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // The document tells the user why a count it cannot reach is refused.
    if (doc.scaleQuestionCount(dialog.getNumQuestions())) {
        doc.renumberQuestions();
        doc.setModified(true);
    }
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    MDocument& doc = document();
    if (doc.regenerateAll(true)) {
        doc.renumberQuestions();
        doc.setModified(true);
    }
}

// The presentation view starts at the first selected question, else at the
// assignment's first; it deletes itself when it closes.
void MainWindow::on_actionPresentation_View_triggered()
{
    const QList<MQuestion*>& selected = screenAssignment()->selectedQuestions();
    MPresentationView::open(this, selected.isEmpty() ? nullptr : selected.first());
}

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    if (services().openGraphPaper)
        services().openGraphPaper(this);
}

MMainWindowServices& MainWindow::services()
{
    static MMainWindowServices hooks;
    return hooks;
}

// --- preferences and the window ---------------------------------------------------------

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    // What the dialog carried over to the assignment recorded its own undo
    // state; the window only catches up.
    onDocumentChanged(false);
    MScreenAssignment* view = screenAssignment();
    view->syncPageWidgets();
    view->redrawAllPages();
    view->update();
}

void MainWindow::on_actionResetLayout_triggered()
{
    QDockWidget* dock = m_ui->dockWidget;
    dock->show();
    dock->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    m_ui->mainToolBar->show();
    addToolBar(Qt::TopToolBarArea, m_ui->mainToolBar);
    m_zoomCombo->setCurrentIndex(m_zoomCombo->findData(kResetZoom));
}

void MainWindow::updateToolbarIconSize()
{
    applyToolbarIconSize();
}

void MainWindow::on_actionHelp_triggered()
{
    openHelpPage(this, 0);
}

// --- the online service -----------------------------------------------------------------

void MainWindow::on_actionOrrelSignIn_triggered()
{
    MApplication::instance()->orrelInterface().runSignInDialog();
    updateOrrelSignedInStatus();
}

void MainWindow::on_actionOrrelSignOut_triggered()
{
    MApplication::instance()->orrelInterface().signOut();
    updateOrrelSignedInStatus();
}

void MainWindow::on_actionOrrelPostAssignment_triggered()
{
    if (m_posting)
        return;
    if (configuredServiceApiHost().isEmpty() || !MOrrelInterface::signingConfigured()) {
        askUser(this, QMessageBox::Information, tr("Tarvel Works"),
                tr("No online service is set up on this computer."), QMessageBox::Ok);
        return;
    }
    m_posting = new MOrrelAssignment(MApplication::instance()->document(), this);
    connect(m_posting, &QObject::destroyed, this, &MainWindow::updateActionStates);
    updateActionStates();
    m_posting->post();
}

void MainWindow::updateOrrelSignedInStatus()
{
    const bool signedIn = MApplication::instance()->orrelInterface().isSignedIn();
    m_ui->actionOrrelSignIn->setEnabled(!signedIn);
    m_ui->actionOrrelSignOut->setEnabled(signedIn);
}

void MainWindow::on_actionAboutTarvelWorks_triggered()
{
    // Only a secure address goes to the browser.
    const QUrl page(QSettings().value(QLatin1String(kServiceHomePageKey)).toString());
    if (!page.isValid() || page.scheme() != QLatin1String("https")) {
        askUser(this, QMessageBox::Information, tr("Tarvel Works"), tr("No web site is set up on this computer."),
                QMessageBox::Ok);
        return;
    }
    QDesktopServices::openUrl(page);
}
