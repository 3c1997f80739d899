// Files of the two earlier formats: the keyed one behind the same magic
// words with version 1, and the positional one without them; which reader
// takes a file, and what the document takes over from each.

#include "filetesting.h"

#include "questions/mdocumentlog.h"
#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "support/archivetesting.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace mmfcdocument_test {

namespace {

using KeyedFields = std::function<void(MSerializeHelper&)>;

// A keyed legacy file: the magic words, version 1, a keyed list holding the
// given sets (owned by the list while it is written) and fields.
QByteArray keyedFile(QList<MGenerator*> sets, const KeyedFields& fields, qint32 serialVersion = 1)
{
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        for (qint32 word : MDocument::kMagicWords)
            ar.writeInt32(word);
        // The version follows the magic words directly. A value other than 1 makes a file that
        // starts like a keyed one but is refused: WhichReaderTakesAFile passes 2 and expects
        // "Version 2 is unknown".
        ar.writeInt32(serialVersion);
        MSerializeHelper helper;
        // Nothing here deletes the list or the sets, unlike positionalFile, so a caller gives its
        // sets away and must not use them after the call.
        auto* list = new CObList;
        for (MGenerator* set : sets)
            list->addTail(set);
        helper.addObject("GenericList", list, false, true);
        helper.addString("ProductName", "Omnaro Algebra 1");
        fields(helper);
        // The fields must be in the helper before this call, because it writes the helper's
        // content to the archive; one added later would be missing from the bytes.
        helper.store(ar);
    });
    flushDeferredDeletes();
    return bytes;
}

// The defaults make a file that opens. A test that needs a bad one changes a single field, as the
// version test does, so the failure has one cause.
struct PositionalFields
{
    qint32 version = 1;
    qint32 startNumber = 7;
    qint32 physicalWidth = 12240;
    qint32 physicalHeight = 20160;
    // Deliberately at odds with the page size above: the document is expected to end with code 3,
    // which the keyed test also expects for 12240 by 20160, and not with this 5.
    qint16 paperSizeCode = 5;
    qint16 orientation = 2;
    const char* subtitle = "Chapter 2";
    const char* title = "Review";
    qint32 documentVersion = 4;
    qint32 includeName = 0;
    qint32 includeDate = 1;
    qint32 includePeriod = 0;
    qint32 includeVersion = 1;
    MIntRect margins { 100, 200, 300, 400 };
};

QByteArray positionalFile(QList<MGenerator*> sets, const PositionalFields& f = PositionalFields())
{
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        CObList list;
        for (MGenerator* set : sets)
            list.addTail(set);
        // There are no keys, so a value is known by its place and width alone. The sets come
        // first, and the order of the writes below, including the two 16-bit ones, is the format.
        list.Serialize(ar);
        ar.writeInt32(f.version);
        ar.writeInt32(f.startNumber);
        ar.writeInt32(11000);
        ar.writeInt32(14000);
        ar.writeInt32(f.physicalWidth);
        ar.writeInt32(f.physicalHeight);
        ar.writeInt16(f.paperSizeCode);
        ar.writeInt16(f.orientation);
        // Subtitle before title: the heading's title1 comes from the first string and its title2
        // from the second.
        ar << CString(f.subtitle) << CString(f.title);
        for (qint32 v : { f.documentVersion, f.includeName, f.includeDate, f.includePeriod, f.includeVersion })
            ar.writeInt32(v);
        // Margins go out as left, top, right, bottom. The four values of 360 after them differ
        // from every default margin, so taking the wrong four would show in the margins check.
        for (qint32 v : { f.margins.left, f.margins.top, f.margins.right, f.margins.bottom, 360, 360, 360, 360 })
            ar.writeInt32(v);
    });
    // The sets must live until the bytes are made. They are deleted here, so the caller hands them
    // over and keeps no pointer to them.
    qDeleteAll(sets);
    flushDeferredDeletes();
    return bytes;
}

// The document code's log lines while it lives.
class CapturedLog
{
public:
    // The log in use is remembered before this one replaces it, and the replacement waits for the
    // body, when m_log is fully built.
    CapturedLog()
        : m_previous(documentLog())
        , m_log(CString(m_dir.filePath("debug.log")), kLogDebug, false)
    {
        setDocumentLog(&m_log);
    }
    // The former log is put back before the members are destroyed, so the document code is not
    // left with a pointer to a dead m_log.
    ~CapturedLog() { setDocumentLog(m_previous); }
    // Reads the file while the log is still open. A file that can't be opened gives an empty
    // string, which fails a check for a line that must be present but passes one for a line that
    // must be absent.
    QString text() const
    {
        QFile file(m_dir.filePath("debug.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    // Declaration order matters: m_log takes its path from m_dir, so the directory must be built
    // first, and it is removed last, after the log is gone.
    QTemporaryDir m_dir;
    MLogFile* m_previous;
    MLogFile m_log;
};

class LegacyFileTest : public ::testing::Test
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
    MScriptedInteraction user;
};

} // namespace

TEST_F(LegacyFileTest, KeyedFileTakesPaperFromThePhysicalPageSize)
{
    struct Case
    {
        qint32 width;
        qint32 height;
        int code;
    };
    // A size need not match exactly: 11880 by 16810 is 26 and 28 units short of 11906 by 16838 and
    // still gives code 0, while 11000 by 15000 gives the same code 2 as 12240 by 15840.
    const Case cases[] = {
        { 12240, 20160, 3 }, { 11906, 16838, 0 }, { 11000, 15000, 2 }, { 12240, 15840, 2 }, { 11880, 16810, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QByteArray file = keyedFile({}, [&](MSerializeHelper& h) {
            h.addSize("PhysicalPageSize", c.width, c.height);
            // No case expects 9, so a reader that took the stored code over the page size would
            // fail them all.
            h.addInt("PaperSizeCode", 9);
        });
        TestDocument doc;
        ASSERT_TRUE(readBytes(*doc, file));
        EXPECT_EQ(doc->paperSizeCode(), c.code);
    }
}

TEST_F(LegacyFileTest, KeyedFileGivesItsHeadingSettingsAndSets)
{
    MFixtureSumGenerator* first = makeFixtureSet(2);
    // None of the keyed fields below mentions shown answers, so the document's answersRevealed can
    // come only from the sets. This must be set before the copy is made.
    first->setAnswersRevealed(true);
    // The first set is stored as a read-only copy, yet the test expects an MFixtureSumGenerator
    // back, so loading has to yield the real set. The original stays with the test, which deletes
    // it below.
    const QByteArray file = keyedFile({ first->makeReadOnlyCopy(), makeFixtureSet(3) }, [](MSerializeHelper& h) {
        h.addInt("StartNum", 12);
        h.addInt("DocVersion", 6);
        h.addInt("IncludeNameLine", 0);
        h.addInt("IncludeAdditionalField", 1);
        h.addInt("IncludeVersion", 1);
        h.addInt("Orientation", 2);
        h.addString("Subtitle", "Period 1");
        h.addString("Title", "Old quiz");
        h.addString("AdditionalLabel", "Score");
        h.addRect("DesiredMargins", 1, 2, 3, 4);
    });
    delete first;
    flushDeferredDeletes();

    TestDocument doc;
    // A set, a column count and a modified mark that the load must all replace: afterwards there
    // are two sets, two columns and no modification.
    doc->appendSet(makeFixtureSet(1));
    doc->setNumColumns(1);
    doc->setModified(true);
    ASSERT_TRUE(readBytes(*doc, file));
    // The legacy sets replace what was there.
    ASSERT_EQ(doc->getSetCount(), 2);
    EXPECT_NE(dynamic_cast<MFixtureSumGenerator*>(doc->getSetAt(0)), nullptr);
    EXPECT_EQ(doc->getSetAt(0)->getQuestionCount(), 2);
    EXPECT_EQ(doc->getSetAt(1)->getQuestionCount(), 3);
    EXPECT_TRUE(doc->answersRevealed());
    EXPECT_EQ(doc->startNumber(), 12);
    EXPECT_EQ(doc->orientation(), 1);
    EXPECT_EQ(doc->margins(), MIntRect(1, 2, 3, 4));
    EXPECT_EQ(doc->numColumns(), 2);
    EXPECT_FALSE(doc->isModified());
    const MHeading& h = doc->heading();
    EXPECT_EQ(h.title1, CString("Period 1"));
    EXPECT_EQ(h.title2, CString("Old quiz"));
    EXPECT_EQ(h.additionalLabel, CString("Score"));
    EXPECT_EQ(h.version, 6);
    EXPECT_FALSE(h.showName);
    EXPECT_TRUE(h.showAdditional);
    EXPECT_TRUE(h.showVersion);
    EXPECT_TRUE(user.shown().isEmpty());
}

TEST_F(LegacyFileTest, KeyedFileWithoutOrientationOpensInPortrait)
{
    const QByteArray file = keyedFile({}, [](MSerializeHelper&) {});
    TestDocument doc;
    // Starts at the other orientation, so the 0 expected below has to come from the load and not
    // from a fresh document.
    doc->setOrientation(1);
    ASSERT_TRUE(readBytes(*doc, file));
    EXPECT_EQ(doc->orientation(), 0);
}

TEST_F(LegacyFileTest, PositionalFileGivesItsFieldsAndLeavesTheRestAtTheDefaults)
{
    MPreferencesGuard preferences;
    preferences->nameLineLabel = "Student";
    preferences->additionalLineLabel = "Room";
    preferences->additionalLine = 1;
    const QByteArray file = positionalFile({ makeFixtureSet(2), makeFixtureSet(1) });

    TestDocument doc;
    ASSERT_TRUE(readBytes(*doc, file));
    ASSERT_EQ(doc->getSetCount(), 2);
    EXPECT_EQ(doc->getSetAt(0)->getQuestionCount(), 2);
    EXPECT_EQ(doc->startNumber(), 7);
    EXPECT_EQ(doc->paperSizeCode(), 3);
    EXPECT_EQ(doc->orientation(), 1);
    EXPECT_EQ(doc->margins(), MIntRect(100, 200, 300, 400));
    const MHeading& h = doc->heading();
    EXPECT_EQ(h.title1, CString("Chapter 2"));
    EXPECT_EQ(h.title2, CString("Review"));
    EXPECT_EQ(h.version, 4);
    EXPECT_FALSE(h.showName);
    EXPECT_TRUE(h.showDate);
    EXPECT_TRUE(h.showVersion);
    // The format has no place for these.
    EXPECT_EQ(h.nameLabel, CString("Student"));
    EXPECT_EQ(h.additionalLabel, CString("Room"));
    EXPECT_TRUE(h.showAdditional);
}

TEST_F(LegacyFileTest, PositionalFileOfAnotherVersionIsNotOpened)
{
    PositionalFields fields;
    fields.version = 2;
    const QByteArray file = positionalFile({ makeFixtureSet(2) }, fields);
    TestDocument doc;
    doc->appendSet(makeFixtureSet(1));
    EXPECT_FALSE(readBytes(*doc, file));
    EXPECT_EQ(doc->getSetCount(), 1);
    EXPECT_EQ(user.shown(), QStringList { "Corrupted File" });
}

TEST_F(LegacyFileTest, WhichReaderTakesAFile)
{
    TestDocument current;
    fillSampleDocument(*current);
    const QByteArray currentFile = savedBytes(*current);
    // Two of the cases fail to open, so the result can't tell which reader was tried; the log
    // lines do.
    struct Case
    {
        const char* name;
        QByteArray file;
        bool opens;
        QStringList expectedLines;
        const char* absentLine;
    };
    QByteArray magicOnly;
    for (qint32 word : MDocument::kMagicWords)
        magicOnly.append(reinterpret_cast<const char*>(&word), 4);
    // A current file is first tried from memory, where version 3 is refused, and then opens by the
    // v3 path. The bare magic words reach the v1 reader, which must stop before it gets to the
    // flags.
    const Case cases[] = {
        { "current format", currentFile, true,
          { "Loading from memory - Using v2 logic", "Loading from memory - Version 3 is unknown. Failing.",
            "Loading from file - Using v3 logic" },
          "Using v1 logic" },
        { "16 bytes", magicOnly, false, { "Loading from memory - Using v1 logic" }, "Reading flags" },
        { "keyed version 2", keyedFile({}, [](MSerializeHelper&) {}, 2), false,
          { "Loading from memory - Version 2 is unknown. Failing." }, "Using v1 logic" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the document and anew for each case, so it catches the whole load and no
        // line of an earlier case can satisfy a check.
        CapturedLog log;
        TestDocument doc;
        EXPECT_EQ(readBytes(*doc, c.file), c.opens);
        const QString text = log.text();
        for (const QString& line : c.expectedLines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(c.absentLine));
    }
}

TEST_F(LegacyFileTest, ReadOnlyNoticeFollowsItsPreferenceForFiles)
{
    MReadOnlyGenerator* wrapper = makeSiblingReadOnlySet(2);
    const QByteArray file = keyedFile({ wrapper }, [](MSerializeHelper&) {});
    QTemporaryDir dir;
    const QString path = dir.filePath("sibling.tw-qa1");
    {
        // The block ends the life of the QFile, which closes it, so the bytes are on disk before
        // loadFromPath reads them.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    for (int notice : { 1, 0 }) {
        SCOPED_TRACE(notice);
        MPreferencesGuard preferences;
        preferences->showReadOnlyNotice = notice;
        MScriptedInteraction dialogs;
        TestDocument doc;
        ASSERT_TRUE(doc->loadFromPath(path));
        ASSERT_EQ(doc->getSetCount(), 1);
        // Expected on both passes: the preference decides whether the notice appears, not whether
        // the set counts as read-only.
        EXPECT_TRUE(doc->hasReadOnlySets());
        EXPECT_EQ(dialogs.shown(), notice ? QStringList { "Read-Only Questions" } : QStringList());
        // From memory the legacy reader shows no notice.
        MScriptedInteraction quiet;
        TestDocument fromMemory;
        ASSERT_TRUE(readBytes(*fromMemory, file));
        EXPECT_TRUE(quiet.shown().isEmpty());
    }
}

}  // namespace mmfcdocument_test
