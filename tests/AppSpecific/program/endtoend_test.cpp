// From the topic list to the PDF: the teacher finds a topic ("One-step
// equations", and each further topic of the chapter "Equations"), asks for
// 10 questions in its options dialog, and prints the assignment with its
// answer sheet to a PDF file.

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "support/pdftools.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "generators/mtopiccatalogue.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"

#include "ui_mprintoptionsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Topic rows are indented under their headings.
QListWidgetItem* shownRow(const QListWidget& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().trimmed() == text)
            return list.item(i);
    }
    return nullptr;
}

// The number before each question, in order, on the pages before the
// answer sheet, and on the answer sheet.
struct PrintedNumbers
{
    QList<int> questions;
    QList<int> answers;
    int answerPages = 0;
};

PrintedNumbers numbersIn(const QString& pdf)
{
    PrintedNumbers numbers;
    bool inAnswers = false;
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        const QString text = pdfPageText(pdf, page);
        inAnswers = inAnswers || text.contains(QStringLiteral("Answers to"));
        (inAnswers ? numbers.answers : numbers.questions) << printedQuestionNumbers(text);
        numbers.answerPages += inAnswers ? 1 : 0;
    }
    return numbers;
}

// Each of 1) to 10): stacked fractions may put a number's line after the
// next one's, and a question may print an "n) " of its own, as in 4(x - 2) = 12.
bool numbersInOrder(const QList<int>& found)
{
    for (int n = 1; n <= 10; ++n) {
        if (!found.contains(n))
            return false;
    }
    return true;
}

QStringList numbersText(const QList<int>& found)
{
    QStringList texts;
    for (int n : found)
        texts << QString::number(n);
    return texts;
}

struct PickedTopic
{
    const char* search;
    const char* title;
    const char* windowTitle;
    const char* directions;
    // A text that the questions or their answers print.
    const char* shown;
};

// Picks the topic, makes 10 questions through its dialog and prints them.
void printPickedTopic(const PickedTopic& picked)
{
    SCOPED_TRACE(picked.title);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MPreferencesGuard preferences;
    preferences->autoCheckForUpdates = 0;
    preferences->showNotifications = 0;
    QSettings().clear();
    registerAlgebra1Topics();
    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    MDocument& document = MApplication::instance()->document();
    document.reset();

    MainWindow window;
    QCoreApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchFilter"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
    ASSERT_TRUE(search && list);
    // The suggested order lists the topics under their chapters by name.
    window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
    search->setText(QString::fromLatin1(picked.search));
    QListWidgetItem* topic = shownRow(*list, QString::fromLatin1(picked.title));
    ASSERT_NE(topic, nullptr);

    MScriptedInteraction script;
    script.onDialog([&picked](QDialog& options) {
        EXPECT_EQ(options.windowTitle(), picked.windowTitle);
        // Shown as the program shows it, so that its controls hold the set's options.
        options.show();
        options.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("10"));
        options.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    emit list->itemActivated(topic);
    ASSERT_EQ(document.getSetCount(), 1);
    ASSERT_EQ(document.countQuestions(), 10) << script.unexpected().join(", ").toStdString();
    EXPECT_TRUE(window.isWindowModified());

    const QString pdf = folder.filePath(QStringLiteral("equations.pdf"));
    script.onDialog([](QDialog& dialog) {
        Ui::MPrintOptionsDlg* form = dynamic_cast<MPrintOptionsDlg&>(dialog).form();
        form->toPrint->setCurrentIndex(0);   // the assignment and its answers
        form->ansFormat->setCurrentIndex(0); // on an answer sheet
        form->numVersions->setText(QStringLiteral("1"));
        dialog.accept();
    });
    script.answerFileName(pdf);
    window.findChild<QAction*>(QStringLiteral("actionPrint_to_PDF"))->trigger();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();

    const PrintedNumbers numbers = numbersIn(pdf);
    EXPECT_TRUE(numbersInOrder(numbers.questions)) << QStringList(numbersText(numbers.questions)).join(' ').toStdString();
    EXPECT_TRUE(numbersInOrder(numbers.answers)) << QStringList(numbersText(numbers.answers)).join(' ').toStdString();
    EXPECT_GE(numbers.answerPages, 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QString::fromLatin1(picked.directions))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(picked.shown))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Answers to")), 1) << text.toStdString();

    document.deleteAllSets();
    document.reset();
    document.setModified(false);
    QSettings().clear();
}

} // namespace

TEST(EndToEndTest, APickedTopicPrintsToPdfWithItsAnswers)
{
    printPickedTopic({ "one-step", "One-step equations", "Solving One-Step Equations", "Solve each equation.", "=" });
}

TEST(EndToEndTest, TheFurtherEquationTopicsPrintToPdfWithTheirAnswers)
{
    const PickedTopic topics[] = {
        { "two-step", "Two-step equations", "Solving Two-Step Equations", "Solve each equation.", "=" },
        { "multi-step", "Multi-step equations", "Solving Multi-Step Equations", "Solve each equation.", "=" },
        { "absolute value eq", "Absolute value equations", "Solving Absolute Value Equations",
          "Solve each equation.", "=" },
        { "literal", "Literal equations", "Literal Equations", "Solve each equation for the indicated variable.",
          ", for" },
    };
    for (const PickedTopic& topic : topics)
        printPickedTopic(topic);
}
