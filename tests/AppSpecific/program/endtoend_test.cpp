// From the topic list to the PDF: the teacher finds a topic ("One-step
// equations", "Verbal expressions", "Order of operations", "Writing scientific
// notation", "Finding sine, cosine, tangent", the sets of numbers, the
// rational-number topics, "The Distributive Property"), asks for 10
// questions in its options dialog, and prints the assignment with its answer
// sheet to a PDF file.

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "support/pdftools.h"
#include "support/preferencesguard.h"
#include "support/scriptedinteraction.h"

#include "customquestions/installcustomquestions.h"
#include "customquestions/mcustomquestionoptions.h"
#include "document/mdocument.h"
#include "generators/mgenerator.h"
#include "generators/mtopiccatalogue.h"
#include "questions/mexpquestion.h"
#include "ui/mainwindow.h"
#include "ui/mapplication.h"
#include "ui/mprintoptionsdlg.h"
#include "ui/mscreenassignment.h"

#include "ui_mprintoptionsdlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <cstring>

namespace endtoend_test {

namespace {

// Topic rows are indented under their headings.
QListWidgetItem* shownRow(const QListWidget& list, const QString& text)
{
    // Rows are compared in list order, by whole text and case, with the indent stripped, so the
    // first of several equal rows wins. Names such as "Multiplying" stand under more than one
    // heading; callers therefore narrow the list with a search text first.
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().trimmed() == text)
            return list.item(i);
    }
    // Null means that no row has this text. Callers assert on it before they activate the row.
    return nullptr;
}

// The number before each question, in order, on the pages before the
// answer sheet, and on the answer sheet.
struct PrintedNumbers
{
    // Filled from the pages before the first one that reads "Answers to".
    QList<int> questions;
    QList<int> answers;
    // Counts the page with the heading and those after it, so it is 0 when the heading was never
    // found.
    int answerPages = 0;
};

// Reads the file page by page and switches from questions to answers at the heading. With three
// pages and the heading on page 2, the numbers of page 1 go to questions, those of pages 2 and 3
// to answers, and answerPages ends at 2.
PrintedNumbers numbersIn(const QString& pdf)
{
    PrintedNumbers numbers;
    bool inAnswers = false;
    // Pages count from 1 here, so the last one is the page count itself.
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        const QString text = pdfPageText(pdf, page);
        // Once set, the flag stays set: a later page of the answer sheet that does not repeat the
        // heading still counts as answers. The page with the heading counts as answers as a whole,
        // whatever stands above the heading on it.
        inAnswers = inAnswers || text.contains(QStringLiteral("Answers to"));
        (inAnswers ? numbers.answers : numbers.questions) << printedQuestionNumbers(text);
        numbers.answerPages += inAnswers ? 1 : 0;
    }
    return numbers;
}

// The same, read from the page's words ("3)" alone) instead of its text lines.
PrintedNumbers numbersInWords(const QString& pdf)
{
    PrintedNumbers numbers;
    bool inAnswers = false;
    // Anchored at both ends, so that a word counts when it is digits and a closing parenthesis and
    // nothing else: "12)" gives 12, while "(12)" and "x12)" give nothing.
    const QRegularExpression number(QStringLiteral("^(\\d+)\\)$"));
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        // The heading holds a blank and would be split over two words, so it is looked for in the
        // page's text even though the numbers come from the words.
        inAnswers = inAnswers || pdfPageText(pdf, page).contains(QStringLiteral("Answers to"));
        for (const MPdfWord& word : pdfPageWords(pdf, page)) {
            const QRegularExpressionMatch match = number.match(word.text);
            if (match.hasMatch())
                (inAnswers ? numbers.answers : numbers.questions) << match.captured(1).toInt();
        }
        numbers.answerPages += inAnswers ? 1 : 0;
    }
    return numbers;
}

// Prints the assignment and its answers, on an answer sheet, to the PDF file.
void printToPdf(MScriptedInteraction& script, MainWindow& window, const QString& pdf)
{
    // The answers to the dialog and to the file name question are scripted before the action is
    // triggered, because both are asked for while trigger() runs.
    script.onDialog([](QDialog& dialog) {
        // The cast is to a reference: if some other dialog opens at this step, it throws
        // std::bad_cast instead of going on with a wrong form.
        Ui::MPrintOptionsDlg* form = dynamic_cast<MPrintOptionsDlg&>(dialog).form();
        form->toPrint->setCurrentIndex(0);   // the assignment and its answers
        form->ansFormat->setCurrentIndex(0); // on an answer sheet
        // With a single version, the callers can expect one run of question numbers and one
        // "Answers to" heading.
        form->numVersions->setText(QStringLiteral("1"));
        dialog.accept();
    });
    script.answerFileName(pdf);
    window.findChild<QAction*>(QStringLiteral("actionPrint_to_PDF"))->trigger();
}

// The teacher's steps for one topic: find its row by the search text, ask
// for 10 questions in its options dialog (titled dialogTitle), print the
// assignment with its answer sheet; the printed text shows the directions.
// With shown, the dialog is shown before OK, so that its controls show the
// options and its samples are made (the samples set the directions of topics
// whose directions follow their options); the questions may then hold
// parenthesised numbers that read like question numbers. chooseOptions, when
// given, sets the dialog's options (a preset, say) before the quantity.
void expectTopicPrintsWithAnswers(const QString& searchText, const QString& row, const QString& dialogTitle,
                                  const QString& directions, bool shown, QString* printedText = nullptr,
                                  const std::function<void(QDialog&)>& chooseOptions = {})
{
    // The folder and the PDF in it are deleted when this function returns, so everything the
    // callers need from the file has to be read before that; they get the text through
    // printedText.
    QTemporaryDir folder;
    // An ASSERT that fails leaves this function and not the test that called it, which is also why
    // the function returns void. The caller then goes on with its text still empty, and its own
    // search for "Answers to" gives -1.
    ASSERT_TRUE(folder.isValid());
    MPreferencesGuard preferences;
    // Both are switched off before the window is made, so that the dialogs of a run are the
    // scripted ones.
    preferences->autoCheckForUpdates = 0;
    preferences->showNotifications = 0;
    // The stored settings are emptied before the window is made and again at the end: a run starts
    // from defaults and leaves nothing of its own to the next test.
    QSettings().clear();
    registerAlgebra1Topics();
    // The catalogue is handed over by address. Being static, it outlives this call, so the pointer
    // stays good for windows made later.
    static const MAlgebra1Catalogue catalogue;
    installTopicCatalogue(&catalogue);
    // The document belongs to the application and is shared by all the tests here. It is reset
    // before use, as sets left from another run would upset the counts of 1 set and 10 questions
    // below.
    MDocument& document = MApplication::instance()->document();
    document.reset();

    MainWindow window;
    // Lets events queued while the window was made be handled before its controls are used.
    QCoreApplication::processEvents();
    auto* searchFilter = window.findChild<QLineEdit*>(QStringLiteral("searchFilter"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
    ASSERT_TRUE(searchFilter && list);
    // The suggested order lists the topics under their chapters by name.
    window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
    // The order and the filter are set before the row is looked up, so that the pointer belongs to
    // the list as it now stands.
    searchFilter->setText(searchText);
    QListWidgetItem* topic = shownRow(*list, row);
    ASSERT_NE(topic, nullptr) << row.toStdString();

    MScriptedInteraction script;
    // The script is given its steps in the order in which the dialogs open: the topic's options
    // first, then the progress of making the questions. The handler runs later, while the row's
    // activation is being handled.
    script.onDialog([dialogTitle, shown, chooseOptions](QDialog& options) {
        EXPECT_EQ(options.windowTitle(), dialogTitle);
        if (shown) {
            options.show();
            // Showing is worked through before anything is chosen, so that the options picked
            // below come after whatever the dialog sets up when it appears.
            QCoreApplication::processEvents();
        }
        if (chooseOptions)
            chooseOptions(options);
        // Typed after chooseOptions has run, so that the 10 holds whatever a preset puts into the
        // form.
        options.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("10"));
        // The button is clicked, rather than the dialog accepted, so that the dialog's own
        // handling of OK takes part in the test.
        options.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // The progress dialog is really run: exec() comes back once it has closed, and the checks that
    // count the questions come after that.
    script.onDialog([](QDialog& progress) { progress.exec(); });
    // Stands for the teacher opening the row. The dialogs are run from within this emit, so the
    // document can be checked on the next line without waiting.
    emit list->itemActivated(topic);
    // When no set was added, the message lists the interactions that the script did not expect,
    // such as a warning in place of the progress dialog.
    ASSERT_EQ(document.getSetCount(), 1) << script.unexpected().join(", ").toStdString();
    ASSERT_EQ(document.countQuestions(), 10);
    EXPECT_TRUE(window.isWindowModified());

    const QString pdf = folder.filePath(QStringLiteral("assignment.pdf"));
    printToPdf(script, window, pdf);
    // Both checks are needed: a scripted dialog that never opened leaves a step unused, and one
    // that was not scripted shows up in unexpected().
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();

    const QList<int> oneToTen = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    const PrintedNumbers numbers = numbersIn(pdf);
    if (!shown) {
        // Comparing whole lists checks order and repeats as well: 1, 2, 2, 3 or a 10 before the 9
        // fails, not just an absent number.
        EXPECT_EQ(numbers.questions, oneToTen);
        EXPECT_EQ(numbers.answers, oneToTen);
    } else {
        // Parenthesised numbers of the questions read like question numbers
        // too, and stacked fractions can run a number into the text beside
        // it; the words as laid out on the page keep each "n)" whole.
        const PrintedNumbers words = numbersInWords(pdf);
        // Either way of reading may supply a number, and presence is all that counts here. An
        // extra 25 from a "(25)" inside a question does no harm, but a 7 that neither reading
        // finds fails.
        for (int n : oneToTen) {
            EXPECT_TRUE(numbers.questions.contains(n) || words.questions.contains(n)) << n;
            EXPECT_TRUE(numbers.answers.contains(n) || words.answers.contains(n)) << n;
        }
    }
    EXPECT_GE(numbers.answerPages, 1);
    const QString text = pdfText(pdf);
    // Handed over before the last expectations, so the caller has the text to look at even when
    // one of them fails.
    if (printedText)
        *printedText = text;
    EXPECT_TRUE(text.contains(directions)) << text.toStdString();
    // A single heading matters to the callers too: they cut the text at its first occurrence to
    // tell questions from answers.
    EXPECT_EQ(text.count(QStringLiteral("Answers to")), 1) << text.toStdString();

    // The sets go first and the modified flag is cleared last, so that emptying the document
    // cannot leave it marked as changed. The window is still alive here; it goes when the function
    // returns, after the script, which by then could answer no question about saving.
    document.deleteAllSets();
    document.reset();
    document.setModified(false);
    QSettings().clear();
}

} // namespace

TEST(EndToEndTest, APickedTopicPrintsToPdfWithItsAnswers)
{
    // The dialog is not shown for this topic, so the strict comparison applies: the numbers on
    // either side must read exactly 1 to 10.
    expectTopicPrintsWithAnswers(QStringLiteral("one-step"), QStringLiteral("One-step equations"),
                                 QStringLiteral("Solving One-Step Equations"), QStringLiteral("Solve each equation."), false);
}

TEST(EndToEndTest, TheBeginningAlgebraTopicsPrintToPdfWithTheirAnswers)
{
    // Every call builds a window and empties the document afterwards, so the two topics do not
    // depend on each other's order.
    expectTopicPrintsWithAnswers(QStringLiteral("verbal"), QStringLiteral("Verbal expressions"),
                                 QStringLiteral("Verbal Expressions"),
                                 QStringLiteral("Write each as an algebraic expression."), true);
    expectTopicPrintsWithAnswers(QStringLiteral("order of"), QStringLiteral("Order of operations"),
                                 QStringLiteral("Order Of Operations Options"),
                                 QStringLiteral("Evaluate each expression."), true);
}

TEST(EndToEndTest, WritingScientificNotationPrintsToPdfWithItsAnswers)
{
    QString text;
    expectTopicPrintsWithAnswers(QStringLiteral("scientific"), QStringLiteral("Writing scientific notation"),
                                 QStringLiteral("Writing Scientific Notation"),
                                 QStringLiteral("Write each number in scientific notation."), false, &text);
    // The instruction is printed with every question, so an exact count shows that none was
    // dropped or printed twice.
    EXPECT_EQ(text.count(QStringLiteral("Write in scientific notation:")), 10) << text.toStdString();
    // The default direction answers m x 10^e: ten answers with the times sign.
    const QString answers = text.mid(text.indexOf(QStringLiteral("Answers to")));
    // At least ten, not exactly ten, as the sign is counted anywhere from the heading on.
    EXPECT_GE(answers.count(QChar(0x00d7)), 10) << answers.toStdString();
}

TEST(EndToEndTest, TheFurtherEquationTopicsPrintToPdfWithTheirAnswers)
{
    // The search texts are cut so that they still tell the topics apart: "absolute value eq" does
    // not match "Absolute value inequalities". The directions end in their full stop for the same
    // reason: "Solve each equation." is not found in "Solve each equation for the indicated
    // variable."
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        const char* directions;
    } topics[] = {
        { "two-step", "Two-step equations", "Solving Two-Step Equations", "Solve each equation." },
        { "multi-step", "Multi-step equations", "Solving Multi-Step Equations", "Solve each equation." },
        { "absolute value eq", "Absolute value equations", "Solving Absolute Value Equations", "Solve each equation." },
        { "literal", "Literal equations", "Literal Equations", "Solve each equation for the indicated variable." },
    };
    for (const auto& topic : topics) {
        // Adds the row's name to failures reported inside the helper, which would otherwise point
        // to the same lines for all four topics.
        SCOPED_TRACE(topic.row);
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true);
    }
}

TEST(EndToEndTest, FindingTrigRatiosOnItsEasyPresetPrintsRoundedAnswers)
{
    {
        // The chapter lists its three topics under its heading.
        registerAlgebra1Topics();
        // A static of this test, apart from the one in the helper. The helper installs its own
        // when it is called further down.
        static const MAlgebra1Catalogue catalogue;
        installTopicCatalogue(&catalogue);
        // This window lives to the end of the block and is gone before the helper makes another on
        // the same document. No search text is set, so headings and topics are listed in full.
        MainWindow window;
        window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
        const QListWidget* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
        const QListWidgetItem* heading = shownRow(*list, QStringLiteral("Beginning Trigonometry"));
        ASSERT_NE(heading, nullptr);
        // The topics are found by their distance from the heading, so this checks their order and
        // that nothing stands between them, not just that they exist.
        const int at = list->row(heading);
        // item() gives null past the end of the list. With the heading at row 40, the list needs
        // at least 44 rows for the three lookups below.
        ASSERT_LT(at + 3, list->count());
        EXPECT_EQ(list->item(at + 1)->text().trimmed(), QStringLiteral("Finding sine, cosine, tangent"));
        EXPECT_EQ(list->item(at + 2)->text().trimmed(), QStringLiteral("Finding angles"));
        EXPECT_EQ(list->item(at + 3)->text().trimmed(), QStringLiteral("Find missing sides of triangles"));
    }

    QString text;
    // The easy button is clicked once the dialog is shown and before the quantity is typed, so the
    // preset decides the kind of question and the helper still gets its ten.
    expectTopicPrintsWithAnswers(
        QStringLiteral("sine"), QStringLiteral("Finding sine, cosine, tangent"),
        QStringLiteral("Finding Sine, Cosine, and Tangent"),
        QStringLiteral("Find the value of each trigonometric ratio to the nearest ten-thousandth."), true, &text,
        [](QDialog& options) { options.findChild<QPushButton*>(QStringLiteral("easy"))->click(); });

    const int answersAt = text.indexOf(QStringLiteral("Answers to"));
    ASSERT_GE(answersAt, 0);
    const QString questions = text.left(answersAt);
    const QString answers = text.mid(answersAt);
    // Easy asks for ratios of angles: "sin 37°" and the like, ten times.
    const QRegularExpression ratioOfAngle(QStringLiteral("(sin|cos|tan)\\s*\\d+\\s*\u00b0"));
    // Digits and a degree sign must follow the name, so "sine" or "cosine" in running text does
    // not count. Blanks between the parts are optional, as text taken from a PDF may gain or lose
    // them.
    EXPECT_EQ(questions.count(ratioOfAngle), 10) << questions.toStdString();
    // Each answer n) is a ratio to four decimals.
    QList<int> rounded;
    // The number may not start inside another one: in "0.75362)" the 2 is not taken for answer 2.
    // Four decimals means four and no more, so "3) 0.6018" gives 3, while "3) 0.602" and "3)
    // 0.60180" give nothing.
    const QRegularExpression fourDecimals(QStringLiteral("(?<![\\d.])(\\d+)\\)\\s*-?\\d+\\.\\d{4}(?!\\d)"));
    for (auto match = fourDecimals.globalMatch(answers); match.hasNext();)
        rounded << match.next().captured(1).toInt();
    // An answer with too few or too many decimals leaves its number out of the list, so the
    // comparison shows which one it was.
    EXPECT_EQ(rounded, QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 })) << answers.toStdString();
}

TEST(EndToEndTest, TheSetsOfNumbersRationalAndDistributiveTopicsPrintTheirQuestionsAndAnswers)
{
    // What each default question shows at least once, and what each of its ten answers reads "n) ...".
    const QString number = QStringLiteral("\u2212?\\d+");
    // The patterns follow the printed form. For sums, "−3 + (−8)" matches from the first minus to
    // the last 8, with the parentheses optional; for products both factors need theirs, as in
    // "(−3)(5)". For sets, an answer such as "Q, R" is one letter followed by further ones after
    // commas.
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        const char* directions;
        QString question;
        QString answer;
    } topics[] = {
        { "sets of", "Sets of numbers", "Sets of Numbers", "Name the set or sets to which each number belongs.",
          QStringLiteral("\\d|\u221a|\u03c0|e"), QStringLiteral("[NWZQI](, [WZQR])*") },
        { "adding and sub", "Adding and subtracting rational numbers", "Adding and Subtracting Rational Numbers",
          "Evaluate each expression.", number + QStringLiteral("\\)? [+\u2212] \\(?") + number, number },
        { "multiplying rat", "Multiplying rational numbers", "Multiplying Rational Numbers", "Find each product.",
          QStringLiteral("\\(") + number + QStringLiteral("\\)\\(") + number + QStringLiteral("\\)"), number },
        { "dividing rat", "Dividing rational numbers", "Dividing Rational Numbers", "Find each quotient.",
          // Stacked: the dividend and the divisor stand on lines of their own.
          QStringLiteral("(?<![\\d.])") + number + QStringLiteral("(?![\\d.)])"), number },
        { "distributive", "The Distributive Property", "Using the Distributive Property",
          "Simplify each expression.", QStringLiteral("\\d*[a-z](?![a-z])"), QStringLiteral("\u2212?\\d*[a-z0-9]") },
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        QString text;
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true, &text);
        const int answersAt = text.indexOf(QStringLiteral("Answers to"));
        // This one stands in the test itself, so a text without the heading ends the test and the
        // topics further down the table are not tried.
        ASSERT_GE(answersAt, 0);
        // Past the directions, so that their words do not count.
        const int questionsAt = text.indexOf(QString::fromLatin1(topic.directions)) + int(strlen(topic.directions));
        // The length is the distance between the two places. If "Evaluate each expression." (25
        // characters) starts at 40 and the heading is at 400, this takes 335 characters from 65
        // on. Without the cut, the distributive pattern would count the last letter of every
        // lower-case word in the directions.
        const QString questions = text.mid(questionsAt, answersAt - questionsAt);
        const QString answers = text.mid(answersAt);
        const QRegularExpression shown(topic.question, QRegularExpression::MultilineOption);
        // A question can match more than once, as both terms of a distributive question do, so ten
        // is the least and not the exact count.
        EXPECT_GE(questions.count(shown), 10) << questions.toStdString();
        QList<int> answered;
        // The answer has to follow its number directly: "3) −8" counts for 3. As with the
        // trigonometric answers, a number cannot start in the middle of another or after a decimal
        // point.
        const QRegularExpression numbered(QStringLiteral("(?<![\\d.])(\\d+)\\)\\s*(") + topic.answer + ")");
        for (auto match = numbered.globalMatch(answers); match.hasNext();) {
            const int n = match.next().captured(1).toInt();
            // Parenthesised numbers inside an answer can look like answer numbers. Those above 10
            // are dropped and repeats are counted once, so the list can reach ten entries only by
            // holding each of 1 to 10.
            if (n >= 1 && n <= 10 && !answered.contains(n))
                answered << n;
        }
        EXPECT_EQ(answered.size(), 10) << answers.toStdString();
    }
}

TEST(EndToEndTest, MultiplyingPolynomialsPrintsItsInstructionTenTimesWithTheAnswers)
{
    QString text;
    // The radical expressions have a row "Multiplying" as well. The helper's check of the dialog
    // title is what shows that this is the polynomials' row.
    expectTopicPrintsWithAnswers(QStringLiteral("multiplying"), QStringLiteral("Multiplying"),
                                 QStringLiteral("Multiplying Polynomials"), QStringLiteral("Find each product."), true,
                                 &text);
    const QString answers = text.mid(text.indexOf(QStringLiteral("Answers to")));
    // The difference of the two sizes is where the heading starts, so the part on the left is
    // everything before the answers.
    EXPECT_EQ(text.left(text.size() - answers.size()).count(QStringLiteral("Multiply:")), 10) << text.toStdString();
    // Each answer is a multiplied-out product: a squared term per question (the exponent set apart).
    EXPECT_GE(answers.count(QRegularExpression(QStringLiteral("[a-z] ?2(?![0-9])"))), 10) << answers.toStdString();
}

TEST(EndToEndTest, TheRadicalExpressionTopicsPrintToPdfWithTheirAnswers)
{
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        const char* directions;
        // The object name of a radio button to click before OK, or null to leave the dialog's
        // choices as they are.
        const char* graphButton;
    } topics[] = {
        { "single radicals", "Simplifying single radicals", "Simplifying Radicals", "Simplify.", nullptr },
        { "distance formula", "The Distance Formula", "Using the Distance Formula",
          "Find the distance between each pair of points.", "IDC_GRAPH" },
        { "midpoint formula", "The Midpoint Formula", "Using the Midpoint Formula",
          "Find the midpoint of the line segment with the given endpoints.", nullptr },
        { "radical", "Adding and subtracting", "Adding and Subtracting Radicals", "Simplify.", nullptr },
        { "radical", "Multiplying", "Multiplying Radical Expressions", "Simplify.", nullptr },
        { "radical", "Dividing", "Dividing Radical Expressions", "Simplify.", nullptr },
        // The text reads the directions' two blanks as one.
        { "radical", "Equations", "Radical Equations", "Remember to check for extraneous solutions.", nullptr },
    };
    // Four of the topics share the search "radical", which leaves several rows in the list; the
    // row's exact text and then the dialog title tell them apart.
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        QString text;
        const char* graph = topic.graphButton;
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true, &text, [graph](QDialog& options) {
                                         // The function is passed for every topic and does nothing
                                         // when the table names no button.
                                         if (graph)
                                             options.findChild<QRadioButton*>(QString::fromLatin1(graph))->click();
                                     });
        // With the graph chosen, the question must still print its instruction as text.
        if (graph) {
            EXPECT_TRUE(text.contains(QStringLiteral("Find the distance:"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Answers to"))) << text.toStdString();
        }
    }
}

TEST(EndToEndTest, TheWordProblemTopicsPrintToPdfWithTheirStoriesAndAnswers)
{
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        // A set that prints no directions of its own has "Answers to" here: the helper wants some
        // text to find, and that heading must be there anyway.
        const char* directions;
        // Patterns that each story and each answer holds.
        const char* storyWords;
        // The decimals are optional, so "40%" and "37.5%" both match, as do "1 hour" and "2.4
        // hours".
        const char* answerPattern;
    } topics[] = {
        { "mixture", "Mixture word problems", "Mixture Word Problems", "Answers to", "mix|combin",
          "\\d+(\\.\\d+)?%" },
        { "work word", "Work word problems", "Work Problems", "Round your answer to the nearest hundredth.",
          "together", "\\d+(\\.\\d+)? (hour|minute|week)s?" },
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        QString text;
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true, &text);
        const int answersAt = text.indexOf(QStringLiteral("Answers to"));
        // The words are stems, so that "mixed", "mixture" and "combined" all count. Hits are added
        // up over all the stories and one story can give several, hence at least ten.
        EXPECT_GE(text.left(answersAt).count(QRegularExpression(QString::fromLatin1(topic.storyWords))), 10)
            << text.toStdString();
        const QRegularExpression answer(QString::fromLatin1(topic.answerPattern));
        EXPECT_GE(text.mid(answersAt).count(answer), 10) << text.toStdString();
    }
}

TEST(EndToEndTest, TheRationalExpressionTopicsPrintToPdfWithTheirAnswers)
{
    // The chapter's heading matches, so that its rows show alone (radicals
    // have rows of the same names).
    const struct
    {
        const char* row;
        const char* dialogTitle;
        const char* directions;
        // Null where the instruction is not checked; the directions and the numbering are still
        // checked by the helper.
        const char* instruction;
    } topics[] = {
        { "Simplifying and excluded values", "Simplifying Rational Expressions",
          "Simplify each and state the excluded values.", "Simplify:" },
        { "Multiplying and dividing", "Multiplying and Dividing Rational Expressions", "Simplify each expression.",
          "Simplify:" },
        { "Adding and subtracting", "Adding and Subtracting Rational Expressions", "Simplify each expression.",
          nullptr },
        { "Equations", "Solving Rational Equations", "Remember to check for extraneous solutions.", "Solve:" },
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        QString text;
        expectTopicPrintsWithAnswers(QStringLiteral("rational expressions"), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true, &text);
        // Counts over the whole text, answer sheet included, so the number may exceed ten.
        if (topic.instruction) {
            EXPECT_GE(text.count(QString::fromLatin1(topic.instruction)), 10) << text.toStdString();
        }
    }
}

TEST(EndToEndTest, TheInequalityTopicsAreFoundAndAbsoluteValueInequalitiesPrintWithAnswers)
{
    {
        registerAlgebra1Topics();
        // The first block looks at the list alone. Its window is gone before the helper makes the
        // one that prints.
        static const MAlgebra1Catalogue catalogue;
        installTopicCatalogue(&catalogue);
        MainWindow window;
        QCoreApplication::processEvents();
        window.findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
        window.findChild<QLineEdit*>(QStringLiteral("searchFilter"))->setText(QStringLiteral("inequalities"));
        const auto* list = window.findChild<QListWidget*>(QStringLiteral("listWidget"));
        // These are expectations, not assertions, so one run names every row that cannot be found.
        for (const char* row : { "Graphing single-variable inequalities", "One-step inequalities", "Two-step inequalities",
                                 "Multi-step inequalities", "Compound inequalities", "Absolute value inequalities" })
            EXPECT_NE(shownRow(*list, QString::fromLatin1(row)), nullptr) << row;
    }
    QString text;
    expectTopicPrintsWithAnswers(QStringLiteral("absolute value inequalities"), QStringLiteral("Absolute value inequalities"),
                                 QStringLiteral("Solving Absolute Value Inequalities"),
                                 QStringLiteral("Solve each inequality and graph its solution."), true, &text);
    EXPECT_TRUE(text.contains(QStringLiteral("Answers to"))) << text.toStdString();
}

TEST(EndToEndTest, WritingLinearEquationsPrintsItsDirectionsQuestionsAndAnswers)
{
    QString text;
    expectTopicPrintsWithAnswers(QStringLiteral("linear equations"), QStringLiteral("Writing linear equations"),
                                 QStringLiteral("Writing Linear Equations"),
                                 QStringLiteral("Write the slope-intercept form of the equation of each line."), true,
                                 &text);
    const QString answers = text.mid(text.indexOf(QStringLiteral("Answers to")));
    // The instruction differs from the directions, which read "form of the equation", so the
    // directions line does not add an eleventh hit.
    EXPECT_EQ(text.left(text.size() - answers.size()).count(QStringLiteral("Write the slope-intercept form equation of:")),
              10)
        << text.toStdString();
    // Each answer is an equation of a line: y = ... or, for a vertical line, x = ...
    EXPECT_GE(answers.count(QRegularExpression(QStringLiteral("[xy] = "))), 10) << answers.toStdString();
}

TEST(EndToEndTest, PercentsPrintToPdfWithTheirSentencesAndAnswers)
{
    QString text;
    // The dialog is not shown, so the numbers must read exactly 1 to 10 on both sides.
    expectTopicPrintsWithAnswers(QStringLiteral("percent"), QStringLiteral("Percents"),
                                 QStringLiteral("Percent Problems"), QStringLiteral("Solve each problem."), false,
                                 &text);
    const int answersAt = text.indexOf(QStringLiteral("Answers to"));
    ASSERT_GE(answersAt, 0);
    // Every sentence names a percent or asks for one; no number takes an exponent.
    EXPECT_GE(text.left(answersAt).count(QRegularExpression(QStringLiteral("\\d%|what percent"),
                                                            QRegularExpression::CaseInsensitiveOption)),
              10)
        << text.toStdString();
    // Catches numbers that were turned into text in exponent form, such as 1e+06 or 2.5e-05.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\de[+-]\\d")))) << text.toStdString();
}

TEST(EndToEndTest, DistanceRateTimePrintsToPdfWithItsStoriesAndAnswers)
{
    QString text;
    // The set has no directions line.
    expectTopicPrintsWithAnswers(QStringLiteral("distance"), QStringLiteral("Distance, rate, time word problems"),
                                 QStringLiteral("Distance, Rate, Time Word Problems"), QStringLiteral("Answers to"),
                                 true, &text);
    const int answersAt = text.indexOf(QStringLiteral("Answers to"));
    // Looks for the two ways the stories tell of a trip. The blank after "left" keeps longer words
    // that begin with it from counting.
    EXPECT_GE(text.left(answersAt).count(QRegularExpression(QStringLiteral("left |and back"))), 10)
        << text.toStdString();
    // The answer may be a time or a speed: "3.5 hours", "1 hour", "60 mph" and "80 km/h" all
    // match.
    EXPECT_GE(text.mid(answersAt).count(QRegularExpression(QStringLiteral("\\d+(\\.\\d+)? (hours?|mph|km/h)"))), 10)
        << text.toStdString();
}

TEST(EndToEndTest, TheQuadraticEquationTopicsPrintToPdfWithTheirInstructionsAndAnswers)
{
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        // Passed to the helper in place of the directions, so it has to appear at least once in
        // the text; how often is not checked here.
        const char* instruction;
    } topics[] = {
        { "by factoring", "Solving equations by factoring", "Solving Quadratic Equations By Factoring",
          "Solve by factoring:" },
        { "formula", "Solving equations with the Quadratic Formula",
          "Solving Quadratic Equations with the Quadratic Formula", "Use the quadratic formula:" },
        { "discriminant", "Understanding the discriminant", "Using the Discriminant", "Find the discriminant &" },
        { "finding the constant", "Completing the square by finding the constant", "Completing the Square",
          "Complete the square:" },
        { "completing the square", "Solving equations by completing the square",
          "Solving Quadratic Equations By Completing the Square", "Solve by completing the square:" },
    };
    // "completing the square" matches two rows of the table and "formula" matches topics of
    // another chapter, so the row's full text decides which one is opened.
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.instruction),
                                     true);
    }
}

TEST(EndToEndTest, QuadraticExpressionsAndGraphingQuadraticsPrintTheirInstructionsTenTimesWithTheAnswers)
{
    // Shown, as the teacher sees them: an options form that was never shown
    // still holds its initial choices (for graphing, only y = ax², which has
    // too few distinct questions for a set of 10).
    const struct
    {
        const char* search;
        const char* row;
        const char* dialogTitle;
        const char* directions;
        const char* instruction;
    } topics[] = {
        { "quadratic expressions", "Quadratic expressions", "Factoring Quadratic Expressions",
          "Factor each completely.", "Factor completely:" },
        // Under "Quadratic Functions" the row is "Graphing".
        { "quadratic functions", "Graphing", "Graphing Quadratic Functions", "Sketch the graph of each function.",
          "Graph:" },
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.row);
        QString text;
        expectTopicPrintsWithAnswers(QString::fromLatin1(topic.search), QString::fromLatin1(topic.row),
                                     QString::fromLatin1(topic.dialogTitle), QString::fromLatin1(topic.directions),
                                     true, &text);
        const int answersAt = text.indexOf(QStringLiteral("Answers to"));
        ASSERT_GE(answersAt, 0) << text.toStdString();
        // Exactly ten before the heading, so a question without its instruction fails, and so does
        // an instruction printed twice.
        EXPECT_EQ(text.left(answersAt).count(QString::fromLatin1(topic.instruction)), 10) << text.toStdString();
    }
}

namespace {

// The window with this edition's topics and the custom questions installed,
// on an empty document; puts everything back when it goes.
class OwnQuestionWindow
{
public:
    // The preferences guard is a member and thus already exists when this body changes the
    // preferences. The topics and custom questions are registered before the catalogue is
    // installed, and the window comes last.
    OwnQuestionWindow()
    {
        m_preferences->autoCheckForUpdates = 0;
        m_preferences->showNotifications = 0;
        QSettings().clear();
        registerAlgebra1Topics();
        installCustomQuestions();
        static const MAlgebra1Catalogue catalogue;
        installTopicCatalogue(&catalogue);
        document().reset();
        // After the catalogue: the window fills its topic list when made.
        m_window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
    }
    ~OwnQuestionWindow()
    {
        // The window goes first, while the document still holds its sets, so it does not have to
        // follow the emptying. The preferences guard is destroyed after this body, when nothing
        // uses the preferences any more.
        m_window.reset();
        document().deleteAllSets();
        document().reset();
        document().setModified(false);
        QSettings().clear();
    }
    MDocument& document() { return MApplication::instance()->document(); }
    // Sets the order and the search, then looks the row up. Use the pointer before the next call,
    // since a new search may fill the list anew. Null when no row has the text.
    QListWidgetItem* row(const QString& search, const QString& text)
    {
        window().findChild<QComboBox*>(QStringLiteral("listOrder"))->setCurrentIndex(1);
        window().findChild<QLineEdit*>(QStringLiteral("searchFilter"))->setText(search);
        return shownRow(*window().findChild<QListWidget*>(QStringLiteral("listWidget")), text);
    }
    // Returns after the dialogs opened by the row have been handled, so their steps must be
    // scripted before the call.
    void activate(QListWidgetItem* item) { emit window().findChild<QListWidget*>(QStringLiteral("listWidget"))->itemActivated(item); }

    MainWindow& window() { return *m_window; }

    // Declared before the window, so that it is destroyed after it.
    MPreferencesGuard m_preferences;
    // Held by pointer so that it can be made at the end of the constructor and destroyed at the
    // start of the destructor. It is set in between, which window() relies on.
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

TEST(EndToEndTest, AnOwnQuestionFromTheExamplesPrintsWithItsAnswer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OwnQuestionWindow own;
    QListWidgetItem* row = own.row(QStringLiteral("own question"), QStringLiteral("Enter your own question"));
    ASSERT_NE(row, nullptr);

    MScriptedInteraction script;
    script.onDialog([](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        auto* example = dialog.findChild<QPushButton*>(QStringLiteral("example"));
        // A failed assertion here leaves just this handler, before OK is pressed. The count of
        // sets after the activation then stops the test itself.
        ASSERT_NE(example, nullptr);
        // The examples come at random: press until the quadrant question shows.
        for (int press = 0; press < 200 && MCustomQuestionOptions::lastExample(0) != 9; ++press)
            example->click();
        ASSERT_EQ(MCustomQuestionOptions::lastExample(0), 9);
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    own.activate(row);
    ASSERT_EQ(own.document().getSetCount(), 1) << script.unexpected().join(", ").toStdString();
    // The own question has no quantity to ask for: the set holds the one question that was
    // entered.
    ASSERT_EQ(own.document().countQuestions(), 1);

    const QString pdf = folder.filePath(QStringLiteral("own.pdf"));
    printToPdf(script, own.window(), pdf);
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    const QString text = pdfText(pdf);
    const int answersAt = text.indexOf(QStringLiteral("Answers to"));
    ASSERT_GE(answersAt, 0) << text.toStdString();
    // Cut at the heading so that the question is looked for on the question pages and the quadrant
    // on the answer sheet; either one on the wrong side fails.
    EXPECT_TRUE(text.left(answersAt).contains(QStringLiteral("In what quadrant is"))) << text.toStdString();
    EXPECT_TRUE(text.mid(answersAt).contains(QStringLiteral("Second"))) << text.toStdString();
}

TEST(EndToEndTest, AOneStepEquationEditedFromThePageViewTakesTheNewAnswerAndUndoRestoresIt)
{
    OwnQuestionWindow own;
    QListWidgetItem* row = own.row(QStringLiteral("one-step"), QStringLiteral("One-step equations"));
    ASSERT_NE(row, nullptr);
    MScriptedInteraction script;
    script.onDialog([](QDialog& options) {
        options.findChild<QLineEdit*>(QStringLiteral("quantity"))->setText(QStringLiteral("3"));
        options.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    script.onDialog([](QDialog& progress) { progress.exec(); });
    own.activate(row);
    ASSERT_EQ(own.document().countQuestions(), 3) << script.unexpected().join(", ").toStdString();

    // Fetches the first question afresh at each use, as an edit or an undo may put another object
    // in its place and leave an older pointer dangling. Gives null when there is no set or the
    // question is of another type.
    auto firstQuestion = [&own]() {
        MGenerator* set = own.document().getSetAt(0);
        return set ? dynamic_cast<MExpQuestion*>(set->getQuestionAt(0)) : nullptr;
    };
    MExpQuestion* question = firstQuestion();
    ASSERT_NE(question, nullptr);
    const QString oldAnswer = question->getChoiceText(question->getCorrectIndex()).toQString();
    // The new answer must differ from the old one, or neither the edit nor the undo could be seen
    // in the checks below.
    ASSERT_NE(oldAnswer, QStringLiteral("[x = 12345]"));
    auto* view = own.window().findChild<MScreenAssignment*>();
    ASSERT_NE(view, nullptr);
    // The edit action gets no question passed to it, so the selection has to be made first, and of
    // this question alone.
    view->selectQuestionExclusive(question);
    // Taken after the set was added, so that the step which added it does not count as part of the
    // edit.
    const int undoBefore = own.window().undoCount();

    script.onDialog([](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        // Editing offers no examples. isVisibleTo() asks about the button within its dialog and
        // does not depend on whether the dialog itself is on the screen.
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("example"))->isVisibleTo(&dialog));
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("answerText"))->setPlainText(QStringLiteral("[x = 12345]"));
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // The changed question is made again with a progress dialog, which needs a step of its own.
    script.onDialog([](QDialog& progress) { progress.exec(); });
    view->onActionQuestionEdit();
    QCoreApplication::processEvents();
    EXPECT_TRUE(script.allStepsUsed());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    question = firstQuestion();
    ASSERT_NE(question, nullptr);
    // The text is compared in the form in which it was typed, brackets included.
    EXPECT_EQ(question->getChoiceText(question->getCorrectIndex()).toQString(), QStringLiteral("[x = 12345]"));
    EXPECT_EQ(question->getModificationStatus(), kModifiedByUser);
    // The edit is one step of the history.
    EXPECT_EQ(own.window().undoCount(), undoBefore + 1);

    // One undo has to be enough, which the history count above has just established.
    own.window().findChild<QAction*>(QStringLiteral("actionUndo"))->trigger();
    QCoreApplication::processEvents();
    question = firstQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getChoiceText(question->getCorrectIndex()).toQString(), oldAnswer);
}

TEST(EndToEndTest, CenterAndSpreadPrintsTenDataSetsWithTheirMedianAndMean)
{
    QString text;
    expectTopicPrintsWithAnswers(QStringLiteral("center and"), QStringLiteral("Center and spread"),
                                 QStringLiteral("Center and Spread of Data"),
                                 QStringLiteral("Find the median and mean for each data set."), true, &text);
    const int answersAt = text.indexOf(QStringLiteral("Answers to"));
    ASSERT_GE(answersAt, 0) << text.toStdString();
    // Turns line breaks and runs of blanks into single blanks, so that an answer wrapped after
    // "and" still matches patterns written with one blank.
    const QString answers = text.mid(answersAt).simplified();
    // A long answer may wrap, and the text of a wrapped line can come out
    // after its neighbour's: each measure is counted on its own.
    static const QRegularExpression median(QStringLiteral("Median = [0-9.]+ and"));
    static const QRegularExpression mean(QStringLiteral("Mean = [0-9.]+"));
    static const QRegularExpression whole(QStringLiteral("Median = [0-9.]+ and Mean = [0-9.]+"));
    // "and" belongs to this pattern, so a median printed without a mean to follow does not count.
    EXPECT_EQ(answers.count(median), 10) << answers.toStdString();
    EXPECT_EQ(answers.count(mean), 10) << answers.toStdString();
    // One unbroken answer is enough to show that median and mean stand together in this order; the
    // ten of each are counted above.
    EXPECT_GE(answers.count(whole), 1) << answers.toStdString();
}

}  // namespace endtoend_test
