// What a server sends is shown as text: a table over the dialogs and tool
// tips that show the texts of the online service and of the web host
// (update check, notifications, feedback, transfer dialog, sign-in, course
// list, posting), each driven by a server that puts markup into everything
// it sends. What each widget shows is derived from its text and its format
// the way Qt draws them (rich text rendered as a text document), over every
// label, tool tip, button, text field, table cell and message box of the
// dialog, so a widget that would draw the server's markup is found in
// whatever dialog it sits.

#include "servicetesting.h"
#include "serviceforms.h"

#include "service/mmessagewithdetailsdlg.h"
#include "service/morrelassignment.h"
#include "service/morrelassignmentoptionsdlg.h"
#include "service/morrelcourselistwidget.h"
#include "service/morrelsignindlg.h"

#include "net/mdownloader.h"
#include "net/mfeedbackdlg.h"
#include "net/mnetworkrequesthelper.h"
#include "net/mnotificationstask.h"
#include "net/mwinupdatewizard.h"

#include "document/mdocument.h"
#include "fixturetopic.h"
#include "support/scriptedinteraction.h"

#include "ui_morrelassignmentoptionsdlg.h"
#include "ui_morrelcourselistwidget.h"
#include "ui_morrelsignindlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace servertexts_test {

namespace {

// Markup a server might send, in lower case (content types are lowered)
// and without ";" (which ends a content type),
// and the letters it draws.
const QString kMarkup = QStringLiteral("<b>zq</b>");
const QString kDrawn = QStringLiteral("zq");

// What a widget shows of a text in that format.
QString shownText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

struct Shown
{
    QString where;
    QString text;
};

QString nameOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName();
}

// Every text the window shows, as it shows it.
QList<Shown> shownTexts(QWidget& window)
{
    QList<Shown> shown;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = nameOf(widget);
        if (widget->isWindow())
            shown << Shown{ name + " title", widget->windowTitle() };
        // A tool tip takes no format: Qt decides as for automatic text.
        if (!widget->toolTip().isEmpty())
            shown << Shown{ name + " tool tip", shownText(widget->toolTip(), Qt::AutoText) };
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown << Shown{ name, shownText(label->text(), label->textFormat()) };
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown << Shown{ name, button->text() };
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            shown << Shown{ name, line->text() };
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            shown << Shown{ name, edit->toPlainText() };
        if (auto* edit = qobject_cast<QTextEdit*>(widget))
            shown << Shown{ name, edit->toPlainText() };
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex cell = model->index(row, column);
                    shown << Shown{ name + " cell", cell.data(Qt::DisplayRole).toString() };
                    const QString tip = cell.data(Qt::ToolTipRole).toString();
                    if (!tip.isEmpty())
                        shown << Shown{ name + " cell tool tip", shownText(tip, Qt::AutoText) };
                }
        }
    }
    return shown;
}

// A message box shows its text as automatic text.
void addMessages(QList<Shown>& shown, const MScriptedInteraction& script)
{
    for (const QString& text : script.messageTexts())
        shown << Shown{ QStringLiteral("message box"), shownText(text, Qt::AutoText) };
}

class ServerTextTest : public CourseDatesTest
{
protected:
    void SetUp() override
    {
        CourseDatesTest::SetUp();
        configureSigning();
        setOrrelInterface(&m_client);
        app().document().deleteAllSets();
    }
    void TearDown() override
    {
        app().document().deleteAllSets();
        flushDeferredDeletes();
        setOrrelInterface(nullptr);
        CourseDatesTest::TearDown();
    }

    // An answer of status 200 whose type, reason and body all carry markup.
    static MScriptedReply markedUp(const QByteArray& body = kMarkup.toUtf8())
    {
        MScriptedReply reply;
        reply.contentType = "text/html" + kMarkup.toUtf8();
        reply.reason = kMarkup.toUtf8();
        reply.headers << "X-Note: " + kMarkup.toUtf8();
        reply.body = body;
        return reply;
    }
    static QJsonObject courseRunning(const QString& id, const QString& title, qint64 startMs, qint64 endMs)
    {
        QJsonObject course = courseJson(id, title, "ACTIVE", double(startMs));
        course.insert("expirationDate", double(endMs));
        return course;
    }

    QList<Shown> updateCheck()
    {
        m_server.script("/updates/QA1-X.txt", markedUp("2.60\n/dl/" + kMarkup.toUtf8() + ".msi\n"));
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        waitUntil([&] {
            return wizard.currentId() == MWinUpdateWizard::CannotConnect || wizard.currentId() == MWinUpdateWizard::UpToDate
                || wizard.currentId() == MWinUpdateWizard::UpdateAvailable;
        });
        QList<Shown> shown = shownTexts(wizard);
        for (int id : wizard.pageIds())
            shown += shownTexts(*wizard.page(id));
        return shown;
    }

    QList<Shown> notifications()
    {
        const QUrl image(QStringLiteral("https://") + m_server.hostSetting() + QStringLiteral("/img/1.png"));
        const QUrl click(QStringLiteral("https://") + m_server.hostSetting() + QLatin1Char('/') + kMarkup,
                         QUrl::TolerantMode);
        MScriptedReply picture = markedUp(pngBytes(20, 10));
        picture.contentType = "image/png";
        m_server.script("/img/1.png", picture);
        MScriptedReply feed = markedUp();
        feed.contentType = "text/xml";
        feed.body = "<?xml version=\"1.0\"?><Notifications><Notification><ID>1</ID><ImageURL>"
            + image.toString().toUtf8() + "</ImageURL><hURL>" + notificationCheckValue(image).toLatin1()
            + "</hURL><ClickURL>" + click.toString().toHtmlEscaped().toUtf8() + "</ClickURL><hClickURL>"
            + notificationCheckValue(click).toLatin1() + "</hClickURL></Notification></Notifications>";
        m_server.script("/notifications/notifications.xml", feed);
        m_preferences->nextNotificationCheck = QDate();
        MScriptedInteraction script;
        QList<Shown> shown;
        bool seen = false;
        script.onDialog([&](QDialog& dialog) {
            shown = shownTexts(dialog);
            seen = true;
            dialog.reject();
        });
        MNotificationsTask task;
        task.start();
        EXPECT_TRUE(waitUntil([&] { return seen; }, 5000));
        return shown;
    }

    QList<Shown> feedback()
    {
        MScriptedReply refused = markedUp();
        refused.status = 500;
        m_server.script("/auto-scripts/auth/feedback.cgi", refused);
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::Ok);
        MFeedbackDlg dialog(nullptr);
        dialog.findChild<QPlainTextEdit*>("message")->setPlainText("Reply to me@school.example.org please");
        dialog.findChild<QPushButton*>("sendButton")->click();
        QList<Shown> shown = shownTexts(dialog);
        addMessages(shown, script);
        return shown;
    }

    QList<Shown> transferDialog()
    {
        MScriptedReply refused = markedUp();
        refused.status = 503;
        m_server.script("/transfer", refused);
        MNetworkRequestHelper helper(app().networkManager());
        helper.url = hostUrl(configuredWebHost(), "/transfer");
        helper.useHttpsIfPossible();
        std::unique_ptr<QNetworkReply> reply(helper.get());
        MDownloader transfer(reply.get(), nullptr);
        transfer.autoClose = false;
        transfer.showDelay = -1;
        transfer.exec();
        return shownTexts(transfer);
    }

    QList<Shown> signIn()
    {
        m_server.script("/authentication_/signin", markedUp());
        MOrrelSignInDlg dialog(m_client, nullptr);
        dialog.show();
        dialog.form()->emailEdit->setText("t@s.example");
        dialog.form()->passwordEdit->setText("pw");
        QSignalSpy done(&m_client, &MOrrelInterface::doneSignIn);
        dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(waitFor(done));
        return shownTexts(dialog);
    }

    QList<Shown> courseList()
    {
        scriptCourses({ courseJson("a", kMarkup, "ACTIVE") });
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        MOrrelCourseListWidget widget(m_client, nullptr);
        EXPECT_TRUE(waitFor(listed));
        m_server.script("/faculty_/tarvelgetcourses", markedUp());
        widget.form()->refreshButton->click();
        EXPECT_TRUE(waitFor(listed, 2));
        return shownTexts(widget);
    }

    // The Post Assignment dialog with two courses of marked-up titles that
    // the dates miss, its message naming them; then a post that the service
    // answers with its report of a failure, in marked-up words.
    QList<Shown> posting()
    {
        EXPECT_TRUE(ServiceTest::signIn(m_client, tokenLapsingIn(7200)));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        constexpr qint64 kHourMs = 3600 * 1000;
        scriptCourses({ courseRunning("a", kMarkup, now - 100 * kHourMs, now + kHourMs),
                        courseRunning("b", kMarkup + "2", now - 100 * kHourMs, now + kHourMs) });
        QSignalSpy listed(&m_client, &MOrrelInterface::doneUpdateCourseList);
        m_client.updateCourseList();
        EXPECT_TRUE(waitFor(listed));
        scriptJson("/assignment_/post", { { "error", kMarkup } });
        app().document().appendSet(makeFixtureSet(2));
        QPointer<MOrrelAssignment> driver = new MOrrelAssignment(app().document(), nullptr);
        EXPECT_TRUE(waitUntil([&] { return driver->exportController().isFinished(); }));

        QList<Shown> shown;
        MScriptedInteraction script;
        script.answerMessage(QMessageBox::Ok);
        script.onDialog([&](QDialog& dialog) {
            auto& options = static_cast<MOrrelAssignmentOptionsDlg&>(dialog);
            Ui::MOrrelAssignmentOptionsDlg* form = options.form();
            QTableView* table = form->coursesWidget->form()->tableView;
            table->selectAll();
            form->schedulingGroupBox->setChecked(true);
            emit form->schedulingGroupBox->clicked(true);
            form->dueDateTimeEdit->setDateTime(QDateTime::currentDateTime().addDays(3));
            emit form->errorMsg->linkActivated("1");
            shown += shownTexts(dialog);
            form->schedulingGroupBox->setChecked(false);
            emit form->schedulingGroupBox->clicked(false);
            options.postButton()->click();
        });
        script.onDialog([&](QDialog& dialog) {
            shown += shownTexts(dialog);
            dialog.accept();
        });
        EXPECT_TRUE(driver->post());
        EXPECT_TRUE(waitUntil([&] { return driver.isNull(); }));
        EXPECT_TRUE(script.allStepsUsed());
        addMessages(shown, script);
        return shown;
    }

    MOrrelInterface m_client;
};

} // namespace

TEST_F(ServerTextTest, NoDialogDrawsWhatAServerSentAsMarkup)
{
    const struct
    {
        const char* name;
        std::function<QList<Shown>()> open;
        // Whether the server's words reach the user at all.
        bool reached;
    } cases[] = {
        { "update check", [this] { return updateCheck(); }, false },
        { "notifications", [this] { return notifications(); }, false },
        { "feedback", [this] { return feedback(); }, false },
        { "transfer dialog", [this] { return transferDialog(); }, false },
        { "sign-in", [this] { return signIn(); }, true },
        { "course list", [this] { return courseList(); }, true },
        { "posting", [this] { return posting(); }, true },
    };
    for (const auto& c : cases) {
        const QList<Shown> shown = c.open();
        EXPECT_FALSE(shown.isEmpty()) << c.name;
        int literal = 0;
        for (const Shown& text : shown) {
            if (!text.text.contains(kDrawn))
                continue;
            // Either the markup shows as the server sent it, or the widget drew it.
            EXPECT_TRUE(text.text.contains(kMarkup)) << c.name << ", " << qPrintable(text.where) << ": "
                                                     << qPrintable(text.text);
            literal += text.text.contains(kMarkup) ? 1 : 0;
        }
        if (c.reached)
            EXPECT_GT(literal, 0) << c.name;
    }
}

}  // namespace servertexts_test
