// The graph paper utility as a teacher reaches it: "Graph and graph paper..."
// in the main window's Utilities menu opens the window, an example fills it,
// and "Print as many as possible..." writes one page of graph paper.

#include "customquestions/installcustomquestions.h"
#include "customquestions/mgraphdialog.h"

#include "support/pdftools.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"

#include "ui/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace graphpaper_endtoend_test {

TEST(GraphPaperEndToEndTest, MenuCommandOpensTheUtilityWhichPrintsGraphPaper)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MPreferencesGuard preferences;
    preferences->autoCheckForUpdates = 0;
    preferences->showNotifications = 0;
    installCustomQuestions();

    MainWindow window;
    QCoreApplication::processEvents();
    auto* command = window.findChild<QAction*>(QStringLiteral("actionGraphAndGraphPaper"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), QStringLiteral("Graph and graph paper..."));
    command->trigger();
    const QList<MGraphDialog*> opened = window.findChildren<MGraphDialog*>();
    ASSERT_EQ(opened.count(), 1);
    QPointer<MGraphDialog> utility = opened.first();
    EXPECT_EQ(utility->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    EXPECT_TRUE(utility->isVisible());

    utility->findChild<QAction*>(QStringLiteral("actionSimple_example"))->trigger();
    const QString pdf = folder.filePath(QStringLiteral("graphpaper.pdf"));
    MScriptedInteraction script;
    script.onPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    utility->findChild<QAction*>(QStringLiteral("actionPrint_as_many_as_possible"))->trigger();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // Every copy names its axes; a 4-inch plane fits at least twice on a page.
    EXPECT_GE(pdfText(pdf).count(QStringLiteral("y")), 2);

    utility->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(utility.isNull());
}

}  // namespace graphpaper_endtoend_test
