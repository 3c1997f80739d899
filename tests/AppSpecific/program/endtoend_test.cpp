// From the topic list to the PDF: the teacher finds a topic ("One-step
// equations", "Writing scientific notation"), asks for 10 questions in its
// options dialog, and prints the assignment with its answer sheet to a PDF
// file.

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

// The teacher searches the topic list for the row, asks the topic's dialog
// for 10 questions and prints the assignment with its answer sheet; the
// numbers printed before the questions and the answers, and the PDF's text.
struct PrintedTopic
{
    PrintedNumbers numbers;
    QString text;
};

void printPickedTopic(const QString& search, const QString& row, const QString& dialogTitle, PrintedTopic& printed)
{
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
    auto* searchFilter = window.findChild<QLineEdit*>(QStringLiteral("searchFilter"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
    ASSERT_TRUE(searchFilter && list);
    // The suggested order lists the topics under their chapters by name.
    window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
    searchFilter->setText(search);
    QListWidgetItem* topic = shownRow(*list, row);
    ASSERT_NE(topic, nullptr);

    MScriptedInteraction script;
    script.onDialog([dialogTitle](QDialog& options) {
        EXPECT_EQ(options.windowTitle(), dialogTitle);
        options.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("10"));
        options.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    emit list->itemActivated(topic);
    ASSERT_EQ(document.getSetCount(), 1);
    ASSERT_EQ(document.countQuestions(), 10);
    EXPECT_TRUE(window.isWindowModified());

    const QString pdf = folder.filePath(QStringLiteral("assignment.pdf"));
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

    printed.numbers = numbersIn(pdf);
    printed.text = pdfText(pdf);

    document.deleteAllSets();
    document.reset();
    document.setModified(false);
    QSettings().clear();
}

const QList<int> kOneToTen = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

} // namespace

TEST(EndToEndTest, APickedTopicPrintsToPdfWithItsAnswers)
{
    PrintedTopic printed;
    printPickedTopic(QStringLiteral("one-step"), QStringLiteral("One-step equations"),
                     QStringLiteral("Solving One-Step Equations"), printed);
    EXPECT_EQ(printed.numbers.questions, kOneToTen);
    EXPECT_EQ(printed.numbers.answers, kOneToTen);
    EXPECT_GE(printed.numbers.answerPages, 1);
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Solve each equation."))) << printed.text.toStdString();
    EXPECT_EQ(printed.text.count(QStringLiteral("Answers to")), 1) << printed.text.toStdString();
}

TEST(EndToEndTest, WritingScientificNotationPrintsItsInstructionAndAnswers)
{
    PrintedTopic printed;
    printPickedTopic(QStringLiteral("scientific"), QStringLiteral("Writing scientific notation"),
                     QStringLiteral("Writing Scientific Notation"), printed);
    EXPECT_EQ(printed.numbers.questions, kOneToTen);
    EXPECT_EQ(printed.numbers.answers, kOneToTen);
    EXPECT_EQ(printed.text.count(QStringLiteral("Write in scientific notation:")), 10) << printed.text.toStdString();
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Write each number in scientific notation.")));
    // The default direction answers m x 10^e: ten answers with the times sign.
    const QString answers = printed.text.mid(printed.text.indexOf(QStringLiteral("Answers to")));
    EXPECT_GE(answers.count(QChar(0x00d7)), 10) << answers.toStdString();
}
