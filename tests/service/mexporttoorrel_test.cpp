// The export workers: records land in question order in every set however
// the workers finish, as many workers as the pool allows and no more, the
// signals and the estimate, custom questions marked as changed, Unicode
// symbols while the export runs; and the progress dialog that only the end
// of the export closes.

#include "exporttesting.h"

#include "../document/questiontesting.h"
#include "../questions/exportfixtures.h"

#include "generators/morrelquestionsetrecord.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/mshape.h"
#include "math/minequality.h"
#include "questions/mquestion.h"
#include "service/mexporttoorrelprogressdlg.h"
#include "service/mexporttoorrelthreadcontroller.h"
#include "util/fonts.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtEndian>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace mexporttoorrel_test {

namespace {

// Holds the exporting workers until it opens.
class ExportGate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_opened.wait(lock, [this] { return m_open; });
    }
    int waiting()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waiting;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    int m_waiting = 0;
};

// A question whose record carries its number and set tag as identity
// values, and that notes whether symbols were Unicode while it was drawn
// and whether it was exported itself rather than through a copy; a copy
// notes on the question it was made from.
class MProbeQuestion : public MQuestion
{
public:
    struct Notes
    {
        std::atomic<bool> unicode{ false };
        std::atomic<bool> exportedItself{ false };
    };

    MProbeQuestion(int setTag, int number, int delayMs, ExportGate* gate)
        : m_setTag(setTag), m_delayMs(delayMs), m_gate(gate)
    {
        setNumber(number);
    }
    MProbeQuestion(const MProbeQuestion& other)
        : MQuestion(other), m_setTag(other.m_setTag), m_delayMs(other.m_delayMs), m_gate(other.m_gate),
          m_notes(other.m_notes)
    {
    }
    std::unique_ptr<MQuestion> clone() const override { return std::make_unique<MProbeQuestion>(*this); }

    bool isRejected() const override { return false; }
    void shuffleChoices(bool) override {}
    MQuestionBlock measureBody(QPainter*, const MQuestionLayoutOptions&) const override { return MQuestionBlock(); }
    void paint(QPainter*, const MIntPoint&, const MQuestionBlock&) const override {}
    MAnswerEntryBlock measureEntry(QPainter*) const override { return MAnswerEntryBlock(); }
    void paintEntry(QPainter*, const MIntPoint&, const MAnswerEntryBlock&) const override {}
    MOrrelQuestionRecord* makeExportRecord() const override
    {
        if (m_gate)
            m_gate->pass();
        QThread::msleep(m_delayMs);
        m_notes->unicode = useUnicodeSymbols();
        if (m_notes == &m_ownNotes)
            m_notes->exportedItself = true;
        auto* record = new MOrrelQuestionRecord;
        record->setIdConsts(m_setTag, getNumber(), 0, 0, 0, 0);
        return record;
    }

    const Notes& notes() const { return *m_notes; }

private:
    int m_setTag;
    int m_delayMs;
    ExportGate* m_gate;
    Notes m_ownNotes;
    Notes* m_notes = &m_ownNotes;
};

class PoolLimit
{
public:
    explicit PoolLimit(int limit) : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(limit);
    }
    ~PoolLimit() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

// What the controller reported, on the GUI thread.
struct Reports
{
    explicit Reports(MExportToOrrelThreadController& controller)
    {
        QObject::connect(&controller, &MExportToOrrelThreadController::progress, &context,
                         [this](int done, int total) { progress << qMakePair(done, total); });
        QObject::connect(&controller, &MExportToOrrelThreadController::finished, &context,
                         [this](int done, int total) { finished << qMakePair(done, total); });
    }
    QObject context;
    QList<QPair<int, int>> progress;
    QList<QPair<int, int>> finished;
};

qint32 idValue(const MOrrelQuestionRecord* record, int index)
{
    return qFromLittleEndian<qint32>(record->idConsts().constData() + 4 * index);
}

class ExportWorkersTest : public ExportTest
{
protected:
    void TearDown() override
    {
        setUseUnicodeSymbols(false);
        ExportTest::TearDown();
    }
};

} // namespace

TEST_F(ExportWorkersTest, ThirtyQuestionsOnEightThreadsLandInQuestionOrder)
{
    PoolLimit limit(8);
    ExportGate gate;
    std::vector<std::unique_ptr<MPlainSet>> sets;
    std::vector<std::unique_ptr<MOrrelQuestionSetRecord>> records;
    QList<MProbeQuestion*> questions;
    MExportToOrrelThreadController controller;
    for (int s = 0; s < 3; ++s) {
        sets.emplace_back(new MPlainSet);
        records.emplace_back(new MOrrelQuestionSetRecord(sets.back().get()));
        for (int n = 1; n <= 10; ++n) {
            // Earlier questions take longer, so later ones finish first.
            auto* question = new MProbeQuestion(s, n, (10 - n) % 4 * 3, &gate);
            questions << question;
            sets.back()->add(question);
        }
        controller.addJob(sets.back().get(), records.back().get());
    }
    Reports reports(controller);
    controller.start();
    EXPECT_EQ(controller.startedWorkers(), 8);
    ASSERT_TRUE(waitUntil([&] { return gate.waiting() == 8; }));
    EXPECT_EQ(controller.remainingEstimate(), 1000);
    EXPECT_FALSE(controller.isFinished());
    EXPECT_TRUE(useUnicodeSymbols());
    gate.open();
    ASSERT_TRUE(waitUntil([&] { return !reports.finished.isEmpty(); }));
    QCoreApplication::processEvents();

    EXPECT_TRUE(controller.isFinished());
    EXPECT_EQ(controller.remainingEstimate(), 0);
    EXPECT_EQ(reports.finished, (QList<QPair<int, int>>{ { 30, 30 } }));
    ASSERT_GE(reports.progress.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(reports.progress.at(i), qMakePair(0, 30)) << "every worker's first request";
    EXPECT_EQ(reports.progress.last().second, 30);
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(records[s]->questions.size(), 10) << s;
        for (int n = 0; n < 10; ++n) {
            EXPECT_EQ(idValue(records[s]->questions.at(n), 0), s);
            EXPECT_EQ(idValue(records[s]->questions.at(n), 1), n + 1);
            EXPECT_FALSE(records[s]->questions.at(n)->modifiedByUser());
        }
    }
    for (const MProbeQuestion* question : questions) {
        EXPECT_TRUE(question->notes().unicode);
        EXPECT_FALSE(question->notes().exportedItself) << "the workers export copies";
    }
    EXPECT_FALSE(useUnicodeSymbols()) << "as it was before the export";
}

TEST_F(ExportWorkersTest, NoMoreWorkersThanQuestionsAndCustomQuestionsAreMarked)
{
    PoolLimit limit(8);
    MPlainSet custom("MCustomQuestionGenerator");
    MPlainSet plain;
    custom.add(new MProbeQuestion(0, 1, 0, nullptr));
    custom.add(new MProbeQuestion(0, 2, 0, nullptr));
    plain.add(new MProbeQuestion(1, 1, 0, nullptr));
    MOrrelQuestionSetRecord customRecord(&custom), plainRecord(&plain);
    MExportToOrrelThreadController controller;
    controller.addJob(&custom, &customRecord);
    controller.addJob(&plain, &plainRecord);
    Reports reports(controller);
    setUseUnicodeSymbols(true);
    controller.start();
    EXPECT_EQ(controller.startedWorkers(), 3);
    ASSERT_TRUE(waitUntil([&] { return !reports.finished.isEmpty(); }));
    EXPECT_EQ(reports.finished.first(), qMakePair(3, 3));
    ASSERT_EQ(customRecord.questions.size(), 2);
    EXPECT_TRUE(customRecord.questions.at(0)->modifiedByUser());
    EXPECT_TRUE(customRecord.questions.at(1)->modifiedByUser());
    ASSERT_EQ(plainRecord.questions.size(), 1);
    EXPECT_FALSE(plainRecord.questions.at(0)->modifiedByUser());
    EXPECT_TRUE(useUnicodeSymbols()) << "the flag the posting set stays on";
}

TEST_F(ExportWorkersTest, NothingToExportFinishesAtOnce)
{
    MPlainSet empty;
    MOrrelQuestionSetRecord record(&empty);
    MExportToOrrelThreadController controller;
    controller.addJob(&empty, &record);
    Reports reports(controller);
    EXPECT_EQ(controller.remainingEstimate(), 1000);
    controller.start();
    EXPECT_EQ(reports.finished, (QList<QPair<int, int>>{ { 0, 0 } }));
    EXPECT_TRUE(controller.isFinished());
    EXPECT_EQ(controller.remainingEstimate(), 0);
    EXPECT_EQ(controller.startedWorkers(), 0);
}

TEST_F(ExportWorkersTest, TheProgressDialogClosesOnlyWithTheExport)
{
    MPlainSet set;
    ExportGate gate;
    set.add(new MProbeQuestion(0, 1, 0, &gate));
    set.add(new MProbeQuestion(0, 2, 0, &gate));
    MOrrelQuestionSetRecord record(&set);
    MExportToOrrelThreadController controller;
    controller.addJob(&set, &record);
    MExportToOrrelProgressDlg dialog(&controller);

    EXPECT_EQ(dialog.objectName(), "MExportToOrrelProgressDlg");
    EXPECT_EQ(dialog.windowTitle(), "Tarvel Works");
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));
    auto* label = dialog.findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Preparing assignment...");
    EXPECT_EQ(label->minimumWidth(), 280);
    auto* bar = dialog.findChild<QProgressBar*>("progressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isTextVisible());
    ASSERT_NE(dialog.findChild<QVBoxLayout*>("verticalLayout"), nullptr);
    EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);

    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible()) << "Escape changes nothing";
    dialog.progress(1, 2);
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(bar->value(), 1);
    dialog.hide();

    controller.start();
    ASSERT_TRUE(waitUntil([&] { return gate.waiting() == 2; }));
    QTimer::singleShot(50, [&gate] { gate.open(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The poll may have closed it before the queued end arrived.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(record.questions.size(), 2);

    // Finished before the dialog was even shown: the poll closes it.
    MExportToOrrelThreadController done;
    done.start();
    MExportToOrrelProgressDlg late(&done);
    EXPECT_EQ(late.exec(), QDialog::Accepted);
}

TEST_F(ExportWorkersTest, PicturesOfRealQuestionsDrawSymbolsAsUnicode)
{
    // A question with a work figure that is always shown travels as one
    // picture; its "less or equal" is drawn in the Unicode face, never
    // named as the "Symbol" font a viewer may lack.
    auto makeQuestion = [] {
        auto* question = newSampleQuestion();
        MMathList body = textList("Solve ");
        body.append(MMathObject(MInequality("x <= 3")));
        question->setQuestion(body);
        MShape shape{ CString() };
        shape.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, -720), CString()));
        question->setWorkShape(shape);
        question->setAlwaysShowWorkShape(1);
        question->setNumber(1);
        return question;
    };
    MPlainSet set;
    set.add(makeQuestion());
    MOrrelQuestionSetRecord record(&set);
    MExportToOrrelThreadController controller;
    controller.addJob(&set, &record);
    Reports reports(controller);
    controller.start();
    ASSERT_TRUE(waitUntil([&] { return !reports.finished.isEmpty(); }));
    ASSERT_EQ(record.questions.size(), 1);
    const MOrrelContentItem* body = record.questions.first()->body();
    ASSERT_TRUE(body && body->isImage());
    const MOrrelImage* picture = body->image();
    EXPECT_FALSE(picture->svgBytes().contains("Symbol")) << picture->svgBytes().constData();
    EXPECT_EQ(picture->hash(), expectedSignature(picture->gzipBytes()));
    MOrrelImageMap images;
    record.addImagesTo(images);
    EXPECT_EQ(images.keys(), QList<QByteArray>{ picture->hash() });
}

// The workers draw copies taken when the jobs are added: while they run, the
// window may lay out, change and even delete the questions of the document,
// and the records are those of the questions as they were, picture for
// picture, for every kind of picture.
TEST_F(ExportWorkersTest, TheWorkersDrawCopiesTakenWhenTheJobsAreAdded)
{
    using namespace exportfixtures;
    PoolLimit limit(1);
    ExportGate gate;
    MPlainSet set;
    // The one worker waits at the first question until the test lets it go.
    set.add(new MProbeQuestion(0, 1, 0, &gate));
    QList<QByteArray> expected;
    QList<MExpQuestion*> live;
    // The references are drawn as the workers draw.
    setUseUnicodeSymbols(true);
    for (const Fixture& fixture : everyKindOfPicture()) {
        MExpQuestion* question = fixture.make();
        question->setNumber(live.size() + 2);
        expected << exportedBytes(*question);
        live << question;
        set.add(question);
    }
    setUseUnicodeSymbols(false);
    MOrrelQuestionSetRecord record(&set);
    MExportToOrrelThreadController controller;
    controller.addJob(&set, &record);
    Reports reports(controller);
    controller.start();
    ASSERT_TRUE(waitUntil([&] { return gate.waiting() == 1; }));

    // Changed before the worker reaches them, and again while it draws.
    for (MExpQuestion* question : live) {
        question->setQuestion(expressionList("7 + 8"));
        question->setQuestionType(kQuestionFreeResponse);
    }
    gate.open();
    for (MExpQuestion* question : live) {
        question->setAnswerRevealed(true);
        question->renderToImage(100, false);
        question->setChoiceObject(0, expressionObject("15"), true);
    }
    set.deleteAllQuestions();
    ASSERT_TRUE(waitUntil([&] { return !reports.finished.isEmpty(); }, 60000));

    ASSERT_EQ(record.questions.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(recordBytes(*record.questions.at(i + 1)), expected.at(i)) << everyKindOfPicture()[i].name;
}

}  // namespace mexporttoorrel_test
