/*
 * Drives the graph paper window through its rows, options, examples and printing, and checks the
 * settings and element list behind the widgets. Sizes are held in units of 1440 to the inch, so
 * 5760 is four inches. Example picks are kept outside any single window and have to be reset where
 * a test depends on a fresh run. Print tests script the print dialog in advance, send the output
 * to a PDF in a temporary folder and read it back. The last test opens windows from the main
 * window and follows one until it is deleted.
 */
#include "customquestions/mgraphdialog.h"
#include "customquestions/mgraphpaperlayout.h"
#include "customquestions/musergraphelementlistwidget.h"
#include "customquestions/mpixmapcombobox.h"
#include "customquestions/musergraphelementwidget.h"

#include "support/pdftools.h"
#include "support/scriptedinteraction.h"
#include "ui/mainwindow.h"
#include "ui/mprintablewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr char kMarginUnits[] = "Defaults/MarginUnits";

// Reads the colours from the element list and not from the row widgets, so it shows what would be
// drawn.
QList<int> rowColours(MGraphDialog& window)
{
    QList<int> colours;
    const MUserGraphElementList& list = window.graphElements()->m_elementList;
    for (int i = 0; i < list.count(); ++i)
        colours << list.elementAt(i)->color();
    return colours;
}

// Counts whole words only, as each exact match adds one. A word that merely contains the text adds
// nothing.
int wordCount(const QList<MPdfWord>& words, const QString& text)
{
    int n = 0;
    for (const MPdfWord& word : words)
        n += word.text == text;
    return n;
}

} // namespace

TEST(GraphDialogTest, OpensWithThreeColouredRowsAndAFourInchPlane)
{
    // Written before the window exists, because the window reads its units while it is being
    // built.
    QSettings().setValue(kMarginUnits, 1);
    {
        MGraphDialog window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
        EXPECT_EQ(rowColours(window), QList<int>({0xAA0000, 0x00AA00, 0xBF197F}));
        EXPECT_EQ(window.graphElements()->m_nNewElementColor, 0x0505F0);
        MGraphOptionsForm& options = window.form()->options;
        EXPECT_EQ(options.physicalUnits->currentIndex(), 1);
        // Four inches times 2.54 is 10.16, so the box shows centimetres while the stored width
        // stays at 5760.
        EXPECT_DOUBLE_EQ(options.physicalWidth->value(), 10.16);
        EXPECT_EQ(options.physicalWidth->maximum(), 90.0);
        EXPECT_EQ(options.xMin->minimum(), -100000);
        EXPECT_EQ(options.xMin->value(), -10);
        EXPECT_EQ(options.yMax->value(), 10);
        EXPECT_EQ(options.logicalSizePresets->text(), QStringLiteral("Presets"));
        EXPECT_EQ(window.settings().m_dPhysicalWidth, 5760.0);
        EXPECT_EQ(window.form()->actionPrint_one_graph->text(), QStringLiteral("Print one graph..."));
        // "Reset" restores the window's standard 4 inches.
        options.physicalUnits->setCurrentIndex(0);
        // Shrinks the plane first, since a reset from the standard size would prove nothing.
        options.smaller->click();
        options.resetPhysicalSize->click();
        EXPECT_EQ(window.settings().m_dPhysicalWidth, 5760.0);
    }
    // The units chosen last survive the window.
    EXPECT_EQ(QSettings().value(kMarginUnits).toInt(), 0);
}

TEST(GraphDialogTest, EditsRedrawThePreviewAndMarkFailedCommands)
{
    MGraphDialog window;
    // Kept to compare addresses later: edits must change this same printable and not swap in
    // another.
    MPrintable* before = window.graphPreview()->currentPrintable();
    const QSize emptySize = window.graphPreview()->contentSize();
    MUserGraphElementWidget* first = window.graphElements()->rows().at(0);
    // The missing bracket makes the command fail, and the reason appears as the warning label's
    // tooltip. The complete command below has to clear it again.
    first->textEdit()->setText(QStringLiteral("circle(2, 1"));
    EXPECT_FALSE(first->warningLabel()->toolTip().isEmpty());
    first->textEdit()->setText(QStringLiteral("circle(2, 1, 3)"));
    EXPECT_TRUE(first->warningLabel()->toolTip().isEmpty());
    EXPECT_EQ(window.graphPreview()->currentPrintable(), before);
    // A bigger plane measures bigger.
    window.form()->options.bigger->click();
    EXPECT_GT(window.graphPreview()->contentSize().width(), emptySize.width());
}

TEST(GraphDialogTest, ExamplesNeverRepeatTheLastTwoPicks)
{
    MGraphDialog window;
    // The picks belong to the class and outlive a window, so earlier tests could otherwise
    // influence this run.
    MGraphDialog::resetExamplePicks();
    QList<int> simple;
    for (int i = 0; i < 40; ++i) {
        window.form()->actionSimple_example->trigger();
        int last = 0, beforeLast = 0;
        MGraphDialog::lastSimplePicks(last, beforeLast);
        ASSERT_GE(last, 1);
        ASSERT_LE(last, MGraphDialog::kSimpleExampleCount);
        simple << last;
    }
    for (int i = 2; i < simple.count(); ++i) {
        EXPECT_NE(simple[i], simple[i - 1]);
        EXPECT_NE(simple[i], simple[i - 2]);
    }
    std::set<int> distinct(simple.begin(), simple.end());
    // Cycling through three examples, as in 1, 2, 3, 1, 2, 3, would satisfy the loop above. Asking
    // for more than five different picks rules that out.
    EXPECT_GT(distinct.size(), 5u);

    // The face is never the first advanced example of a run.
    for (int run = 0; run < 40; ++run) {
        // Each run has to start from nothing, because the rule under test concerns only the first
        // pick after a reset.
        MGraphDialog::resetExamplePicks();
        window.form()->actionAdvanced_example->trigger();
        int last = 0, beforeLast = 0;
        MGraphDialog::lastAdvancedPicks(last, beforeLast);
        ASSERT_NE(last, MGraphDialog::kNotFirstAdvancedExample);
        window.form()->actionAdvanced_example->trigger();
        int next = 0;
        MGraphDialog::lastAdvancedPicks(next, beforeLast);
        // The second pick must push the first one back a place, or the rule against repeats would
        // have nothing to compare with.
        EXPECT_EQ(beforeLast, last);
        EXPECT_NE(next, last);
    }
}

TEST(GraphDialogTest, ExamplesResetRowsAndSettings)
{
    MGraphDialog window;
    MUserGraphElementListWidget* list = window.graphElements();
    // The window opens with three rows, so these two make five, and the text typed at index 4 goes
    // into the last one.
    list->addElementWidget();
    list->addElementWidget();
    list->rows().at(4)->textEdit()->setText(QStringLiteral("typed"));
    window.showSimpleExample(4);
    // An example that needs fewer rows keeps the extra ones. It empties them and sets their
    // colours again, as the checks below show.
    ASSERT_EQ(list->m_elementList.count(), 5);
    EXPECT_EQ(rowColours(window), QList<int>({0xAA0000, 0x00AA00, 0xBF197F, 0x0505F0, 0x323232}));
    EXPECT_EQ(list->rows().at(0)->textEdit()->text(), QStringLiteral("circle(2, 1, 3)"));
    // The factor 1.5 and entry 2 of the thickness box are the same choice, seen once in the data
    // and once in the widget.
    EXPECT_EQ(list->m_elementList.elementAt(0)->widthFactor(), 1.5);
    EXPECT_EQ(list->rows().at(0)->thicknessCombo()->currentIndex(), 2);
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(list->rows().at(i)->textEdit()->text().isEmpty()) << i;

    // A new window has only three rows, so an example with four commands must add one itself.
    MGraphDialog fresh;
    fresh.showSimpleExample(6);
    ASSERT_EQ(fresh.graphElements()->m_elementList.count(), 4);
    EXPECT_EQ(fresh.graphElements()->m_elementList.elementAt(3)->text(), CString("(4, 2)"));
    EXPECT_EQ(fresh.graphElements()->m_elementList.elementAt(3)->color(), 0x0505F0);

    // A reference, so the checks after each later example read the current settings and not an old
    // copy.
    MGraphSettings& s = window.settings();
    window.showAdvancedExample(6);
    EXPECT_EQ(s.m_dPhysicalWidth, 5760.0);
    // The height matches the range: 5760 / 100 and 6336 / 110 are both 57.6, so one step has the
    // same length on both axes even with the square aspect option off.
    EXPECT_EQ(s.m_dPhysicalHeight, 6336.0);
    EXPECT_EQ(QList<int>({s.m_nXMin, s.m_nXMax, s.m_nYMin, s.m_nYMax}), QList<int>({0, 100, 0, 110}));
    EXPECT_EQ(QList<int>({s.m_bLabelAxes, s.m_bDrawGrid, s.m_bSquareAspectRatio, s.m_bLabelScale,
                          s.m_bWholeGridlinesOnly}),
              QList<int>({0, 0, 0, 0, 1}));
    EXPECT_FALSE(window.form()->options.drawGrid->isChecked());
    EXPECT_EQ(window.form()->options.yMax->value(), 110);
    EXPECT_EQ(list->m_elementList.elementAt(3)->text(), CString("arc(50, 50, 20, 235, 330)"));

    window.showAdvancedExample(5);
    EXPECT_EQ(s.m_nXUnits, 3);
    EXPECT_EQ(s.m_nYUnits, 1);
    EXPECT_EQ(window.form()->options.xUnits->currentIndex(), 2);
    // Six inches, as 6 times 1440 is 8640.
    EXPECT_EQ(s.m_dPhysicalWidth, 8640.0);
    EXPECT_EQ(QList<int>({s.m_bLabelAxes, s.m_bDrawGrid, s.m_bSquareAspectRatio, s.m_bLabelScale,
                          s.m_bWholeGridlinesOnly}),
              QList<int>({1, 1, 0, 1, 0}));
    EXPECT_EQ(list->m_elementList.elementAt(0)->text(), CString("sin(2x)/x"));
    // The previous example had put an arc in this row, so an empty text shows that nothing is
    // carried over.
    EXPECT_TRUE(list->m_elementList.elementAt(3)->text().isEmpty());

    // Every example draws: no command of any of them leaves an error.
    for (int n = 1; n <= MGraphDialog::kSimpleExampleCount; ++n) {
        window.showSimpleExample(n);
        for (int i = 0; i < list->m_elementList.count(); ++i)
            EXPECT_TRUE(list->m_elementList.elementAt(i)->errorText().isEmpty()) << "simple " << n << " row " << i;
    }
    for (int n = 1; n <= MGraphDialog::kAdvancedExampleCount; ++n) {
        window.showAdvancedExample(n);
        for (int i = 0; i < list->m_elementList.count(); ++i)
            EXPECT_TRUE(list->m_elementList.elementAt(i)->errorText().isEmpty())
                << "advanced " << n << " row " << i << ": " << list->m_elementList.elementAt(i)->errorText().constData();
    }
}

TEST(GraphDialogTest, PrintsOneOrAsManyAsFitOnOnePage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MGraphDialog window;
    // Two inches square, small enough for several copies to fit on a page.
    window.settings().setPhysicalSize(2880, 2880);
    struct Case {
        bool asMany;
        const char* file;
    };
    // Indexed by the flag itself: 0 holds the single print and 1 the filled page.
    int copies[2] = {0, 0};
    for (const Case& c : {Case{false, "one.pdf"}, Case{true, "many.pdf"}}) {
        MScriptedInteraction script;
        const QString pdf = folder.filePath(QLatin1String(c.file));
        // Starts as true so that the later check for false also proves that the print step ran.
        bool landscape = true;
        script.onPrintDialog([&](QPrinter& printer) {
            // The orientation is read first, as the window left it, before the step redirects the
            // output to a file.
            landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        window.printGraphs(c.asMany);
        EXPECT_TRUE(script.unexpected().isEmpty());
        EXPECT_FALSE(script.offeredRanges().value(0).offered);
        EXPECT_FALSE(landscape);
        ASSERT_EQ(pdfPageCount(pdf), 1) << c.file;
        // Each copy writes the axis names once.
        copies[c.asMany] = wordCount(pdfPageWords(pdf, 1), QStringLiteral("y"));
    }
    EXPECT_EQ(copies[0], 1);
    // The word "y" appears once for each copy, so more than four of them means more than four
    // graphs on the page.
    EXPECT_GT(copies[1], 4);

    // A cancelled dialog prints nothing.
    MScriptedInteraction script;
    // No step has been scripted here, so the print dialog is cancelled. It must be the only thing
    // shown, with no message after it.
    window.printGraphs(true);
    EXPECT_EQ(script.shown(), QStringList({"Print"}));
}

TEST(GraphDialogTest, APrinterThatCannotOpenIsReported)
{
    QTemporaryDir folder;
    MGraphDialog window;
    MScriptedInteraction script;
    script.onPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folders in this path do not exist, so the PDF cannot be created although the dialog
        // itself is accepted.
        printer.setOutputFileName(folder.filePath(QStringLiteral("missing/folder/graph.pdf")));
        return true;
    });
    // Queued before printing, because the message appears while printGraphs is still running.
    script.answerMessage(QMessageBox::Ok);
    window.printGraphs(false);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_EQ(script.messageTexts(), QStringList({"The graph could not be printed."}));
}

TEST(GraphDialogTest, WideLowGraphsPrintInLandscape)
{
    QTemporaryDir folder;
    MGraphDialog window;
    // Nine inches wide and three high, which is wider than an upright Letter or A4 sheet.
    window.settings().setPhysicalSize(9 * 1440, 3 * 1440);
    MScriptedInteraction script;
    bool landscape = false;
    script.onPrintDialog([&](QPrinter& printer) {
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("wide.pdf")));
        return true;
    });
    window.printGraphs(false);
    EXPECT_TRUE(landscape);
    EXPECT_EQ(pdfPageCount(folder.filePath(QStringLiteral("wide.pdf"))), 1);
}

TEST(GraphDialogTest, MainWindowCommandOpensModelessWindowsThatEscapeCloses)
{
    // Must come before the command is triggered, as it connects the graph window to the main
    // window.
    installGraphPaperWindow();
    MainWindow main;
    main.on_actionGraphAndGraphPaper_triggered();
    main.on_actionGraphAndGraphPaper_triggered();
    const QList<MGraphDialog*> windows = main.findChildren<MGraphDialog*>();
    ASSERT_EQ(windows.count(), 2);
    // The window deletes itself on closing. A QPointer turns null at that moment, where a plain
    // pointer would be left dangling.
    QPointer<MGraphDialog> window = windows.first();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    // Closing only schedules the deletion, and without an event loop it has to be carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The second window is still a child of the main window, so Escape closed just the one that
    // received the key.
    EXPECT_EQ(main.findChildren<MGraphDialog*>().count(), 1);
}
