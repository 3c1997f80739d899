// The chapter's five topics are made by class name with their dialogs,
// appear in the catalogue under "Systems of Equations and Inequalities", and
// "Solving by graphing" goes from the window's topic list to a printed PDF.

#include "systemstopics.h"

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "support/pdftools.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"

#include "document/mdocument.h"
#include "generators/mqueryoptions.h"
#include "generators/mtopiccatalogue.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"
#include "ui/mtopiclist.h"
#include "ui/staticsetup.h"

#include "ui_mprintoptionsdlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace systemsregistration_test {

namespace {

// What a topic is known by in three places: the title in the list, the class name it is created
// from, and the window title of its options dialog.
struct Topic
{
    const char* title;
    const char* className;
    const char* windowTitle;
};

// Both tests walk this table. The strings are compared whole, so a renamed title, class or dialog
// has to be changed here as well.
const Topic kTopics[] = {
    { "Solving by graphing", "MEqSystemGraphingGenerator", "Solving Systems of Equations by Graphing" },
    { "Solving by elimination", "MEqSystemEliminationGenerator", "Solving Systems of Equations by Elimination" },
    { "Solving by substitution", "MEqSystemSubstitutionGenerator", "Solving Systems of Equations by Substitution" },
    { "Graphing systems of inequalities", "MInequalitySystemsGenerator", "Graphing Systems of Inequalities" },
    { "Word problems", "MEqSystemWordsGenerator", "Systems of Equations Word Problems" },
};

// Finds the first row whose whole text matches once outer blanks are trimmed, so an indented title
// still counts. Gives null when there is none. The row stays the property of the list.
QListWidgetItem* shownRow(const QListWidget& list, const QString& text)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().trimmed() == text)
            return list.item(i);
    }
    return nullptr;
}

} // namespace

TEST(SystemsTopics, EachIsMadeByClassNameWithItsDialogAndOffered)
{
    // Registration comes first because the topics are looked up by class name further down.
    registerAlgebra1Topics();
    // Collects the rows the catalogue would show. Plain and indented rows go into one list, since
    // the test asks only whether a topic is offered, not at which level.
    struct Rows : MTopicRowFactory
    {
        void addPlainRow(const QString& title, const CString& className) override { rows << qMakePair(title, className); }
        void addIndentedRow(const QString& title, const CString& className) override { addPlainRow(title, className); }
        QList<QPair<QString, CString>> rows;
    } rows;
    MAlgebra1Catalogue().buildChapterCatalogue(rows);
    MTopicList list(nullptr, nullptr, nullptr);
    for (const Topic& topic : kTopics) {
        CRuntimeClass* record = findRuntimeClass(topic.className);
        // Fatal, because the record is dereferenced on the next lines.
        ASSERT_NE(record, nullptr) << topic.className;
        EXPECT_EQ(record->getBaseClassName(), "CObject");
        EXPECT_EQ(record->schema(), 1);
        // The record names CObject as its base, so it alone does not show that a generator is
        // made. The dynamic_cast does, giving null for an object of another kind.
        SetPtr<MGenerator> set(dynamic_cast<MGenerator*>(record->CreateObject()));
        ASSERT_NE(set, nullptr);
        ASSERT_NE(set->getOptionsDialog(), nullptr);
        // The dialog has to point back at the very set that made it, not at another instance.
        EXPECT_EQ(set->getOptionsDialog()->m_pGenerator, set.get());
        EXPECT_EQ(set->getOptionsDialog()->windowTitle(), topic.windowTitle);
        EXPECT_TRUE(rows.rows.contains(qMakePair(QString::fromLatin1(topic.title), CString(topic.className))))
            << topic.title;
        // The item is made without being put into a list widget, so it is owned and freed here.
        std::unique_ptr<QListWidgetItem> item(list.makeTopicItem(QString::fromLatin1(topic.title), CString(topic.className)));
        EXPECT_EQ(MTopicList::classRecordOf(item.get()), record);
        EXPECT_FALSE(item->font().italic()) << topic.title << " is available";
    }
    flushDeferredDeletes();
}

// Follows one topic through the program: filter the list, activate the row, answer the dialogs,
// count the questions in the document, print, and read the text of the PDF. The document and the
// settings belong to the whole application, so they are emptied before and after.
TEST(SystemsTopics, SolvingByGraphingPrintsTenQuestionsWithTheirAnswers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MPreferencesGuard preferences;
    preferences->autoCheckForUpdates = 0;
    preferences->showNotifications = 0;
    // Cleared before the window is built, so that settings left by an earlier run do not shape it.
    QSettings().clear();
    registerAlgebra1Topics();
    // The catalogue is installed by address, so it has static storage and outlives the test body.
    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    MDocument& document = MApplication::instance()->document();
    document.reset();

    MainWindow window;
    QCoreApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchFilter"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
    ASSERT_TRUE(search && list);
    // The clear button fades in on a parentless animation that frees itself
    // only from a later turn of the event loop, which this test never gives.
    search->setClearButtonEnabled(false);
    window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
    for (const Topic& topic : kTopics) {
        search->setText(QString::fromLatin1(topic.title));
        EXPECT_NE(shownRow(*list, QString::fromLatin1(topic.title)), nullptr) << topic.title;
    }
    search->setText(QStringLiteral("Solving by graphing"));
    QListWidgetItem* row = shownRow(*list, QStringLiteral("Solving by graphing"));
    ASSERT_NE(row, nullptr);

    MScriptedInteraction script;
    // The answers are queued before the row is activated, because the dialogs open while the
    // signal is still being handled. They are listed in the order of appearance: options first,
    // then progress.
    script.onDialog([](QDialog& options) {
        EXPECT_EQ(options.windowTitle(), "Solving Systems of Equations by Graphing");
        options.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("10"));
        options.findChild<QCheckBox*>(QStringLiteral("IDC_PROVIDEGRAPH"))->setChecked(true);
        options.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    emit list->itemActivated(row);
    // Set and questions are already in the document when the emit returns. The count of 10 is the
    // quantity typed into the options dialog.
    ASSERT_EQ(document.getSetCount(), 1);
    ASSERT_EQ(document.countQuestions(), 10);

    const QString pdf = folder.filePath(QStringLiteral("graphing.pdf"));
    // All three print settings are written outright, so the counts read from the PDF do not depend
    // on choices remembered from elsewhere.
    script.onDialog([](QDialog& dialog) {
        Ui::MPrintOptionsDlg* form = dynamic_cast<MPrintOptionsDlg&>(dialog).form();
        form->toPrint->setCurrentIndex(0);
        form->ansFormat->setCurrentIndex(0);
        form->numVersions->setText(QStringLiteral("1"));
        dialog.accept();
    });
    script.answerFileName(pdf);
    window.findChild<QAction*>(QStringLiteral("actionPrint_to_PDF"))->trigger();
    // The two checks complete each other: one finds a scripted dialog that never came, the other a
    // dialog nobody scripted.
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();

    const QString text = pdfText(pdf);
    // Each of the ten questions carries its own instruction, while the heading of the answers
    // comes once because a single version is printed.
    EXPECT_EQ(text.count(QStringLiteral("Solve by graphing:")), 10) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Answers to")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Solve each system by graphing."))) << text.toStdString();

    // The modified mark is cleared last, so that emptying the document does not leave it marked as
    // changed.
    document.deleteAllSets();
    document.reset();
    document.setModified(false);
    QSettings().clear();
}

}  // namespace systemsregistration_test
