// The assignment file: its header and checksum, the payload a reader outside
// the program can unpack, the round trip of sets, heading and page
// settings, damaged and truncated files, export mode, and saving through a
// temporary file.

#include "filetesting.h"

#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include "support/sourcetree.h"

namespace mdocument_archive_test {

namespace {

// CRC-16/X-25 written out here, so the file's checksum is checked against
// the parameters rather than against the toolkit's routine.
quint16 crc16X25(const QByteArray& data)
{
    // The register starts with all bits set, takes each byte at its low end and shifts right,
    // which is why the polynomial 0x1021 appears bit-reversed as 0x8408. The result is inverted at
    // the end.
    quint16 crc = 0xFFFF;
    for (char c : data) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and disturb the high half of the register.
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return quint16(crc ^ 0xFFFF);
}

// What a load may change, as text.
QString stateOf(MDocument& document)
{
    // Sets come first in document order, each as its class name and the addends of its questions,
    // then the heading and page settings. For the sample document the text ends in "Period
    // 4|Sums|3|3|1|5|1|0": titles, version, paper, orientation, start number, columns, answers
    // revealed. Margins are not part of it, so the round trip test compares them itself.
    QStringList parts;
    for (int i = 0; i < document.getSetCount(); ++i) {
        const MGenerator* set = document.getSetAt(i);
        QStringList numbers;
        for (const MQuestionSignature& s : signatures(*set))
            numbers << QString::number(s[1]) + "+" + QString::number(s[2]);
        parts << set->getClassName().toQString() + ":" + numbers.join(',');
    }
    const MHeading& h = document.heading();
    parts << h.title1.toQString() << h.title2.toQString() << QString::number(h.version);
    parts << QString::number(document.paperSizeCode()) << QString::number(document.orientation())
          << QString::number(document.startNumber()) << QString::number(document.numColumns())
          << QString::number(document.answersRevealed());
    return parts.join('|');
}

// A fixture set that cannot be written: saving a document holding it fails
// part way.
class MUnwritableSet : public MFixtureSumGenerator
{
public:
    void Serialize(CArchive& ar) override
    {
        // Only storing fails; loading goes on to the base class. Sets placed before this one have
        // already been written when the exception comes.
        if (ar.isStoring())
            throw MArchiveException(QStringLiteral("The device is full"));
        MFixtureSumGenerator::Serialize(ar);
    }
};

class DocumentFileTest : public ::testing::Test
{
protected:
    // Runs deletions still queued by sets that were made outside a TestDocument, so that none
    // carries over into the next test.
    void TearDown() override { flushDeferredDeletes(); }
    // Records the titles and texts of messages, so a test can state exactly what the user was
    // told, or that nothing was shown.
    MScriptedInteraction user;
};

} // namespace

TEST_F(DocumentFileTest, SavedFileStartsWithTheHeaderWordsAndTheChecksumOfItsPayload)
{
    // Both routines must give the published check value for these nine digits. A mismatch further
    // down then points to the file and not to the arithmetic.
    EXPECT_EQ(crc16X25("123456789"), 0x906E);
    EXPECT_EQ(qChecksum("123456789", 9), 0x906E);

    for (bool withSets : { false, true }) {
        TestDocument doc;
        if (withSets)
            fillSampleDocument(*doc);
        const QByteArray file = savedBytes(*doc);
        ASSERT_GT(file.size(), kPayloadOffset);
        // These are six little-endian 32-bit words. The fifth, at offset 16, is the file version
        // 3; the sixth, at offset 20, is the count 2 of header bytes that follow. Those two are
        // the checksum at 24, so the payload length stands at 26 and the payload at 24 + 2 + 4 =
        // 30.
        EXPECT_EQ(hexBytes(file.left(24)),
                  QByteArray("E6 40 7A 00 67 CA 2F 00 C8 63 7C 00 5A 49 3E 00 03 00 00 00 02 00 00 00"));
        const QByteArray payload = storedPayload(file);
        // The payload must reach exactly to the end of the file, with nothing after it.
        EXPECT_EQ(kPayloadOffset + payload.size(), file.size());
        EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + kChecksumOffset), crc16X25(payload));
    }
}

TEST_F(DocumentFileTest, PayloadUnpacksWithZlibOutsideTheProgram)
{
    TestDocument doc;
    fillSampleDocument(*doc);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sample.tw-qa1");
    ASSERT_TRUE(doc->saveToPath(path));

    QProcess python;
    python.start("python3", { sourceTreePath("/tests/document/file/check_payload.py"), path });
    // Waits without a time limit. If the interpreter cannot be started this is false, and the test
    // ends before the exit code is read.
    ASSERT_TRUE(python.waitForFinished(-1));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardOutput().constData()
                                    << python.readAllStandardError().constData();
}

TEST_F(DocumentFileTest, RoundTripKeepsSetsHeadingAndPageSettings)
{
    TestDocument original;
    fillSampleDocument(*original);
    TestDocument loaded;
    ASSERT_TRUE(readBytes(*loaded, savedBytes(*original)));

    EXPECT_EQ(stateOf(*loaded), stateOf(*original));
    EXPECT_EQ(loaded->heading(), original->heading());
    EXPECT_EQ(loaded->margins(), MIntRect(700, 800, 900, 1000));
    // 215.9 by 355.6 mm is 8.5 by 14 inches. The width stays the short side although the sample
    // sets orientation 1.
    EXPECT_EQ(loaded->paperWidthMm(), 215.9);
    EXPECT_EQ(loaded->paperHeightMm(), 355.6);
    EXPECT_FALSE(loaded->hasReadOnlySets());
    ASSERT_EQ(loaded->getSetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* before = dynamic_cast<MFixtureSumGenerator*>(original->getSetAt(i));
        // A set may come back as another class, so the cast is checked and the message names the
        // class that was found.
        auto* after = dynamic_cast<MFixtureSumGenerator*>(loaded->getSetAt(i));
        ASSERT_NE(after, nullptr) << "set " << i << " came back as " << loaded->getSetAt(i)->getClassName().constData();
        EXPECT_EQ(after->getOptionsFingerprint(), before->getOptionsFingerprint());
        EXPECT_EQ(after->getEffectiveDirections(), before->getEffectiveDirections());
        EXPECT_EQ(after->m_nMaxAddend, before->m_nMaxAddend);
        EXPECT_EQ(after->getQuestionType(), before->getQuestionType());
        EXPECT_EQ(after->getStartNumber(), before->getStartNumber());
        EXPECT_FALSE(after->getAnswersRevealed());
    }
    // A sound file loads without any message.
    EXPECT_TRUE(user.shown().isEmpty());
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWithTheirMessagesAndChangeNothing)
{
    // Damage is told as damage: the advice to update belongs to a newer version.
    const char* corrupted = "The assignment you are trying to open is damaged and cannot be opened.  If you have "
                            "another copy of it, please open that copy instead.";
    const char* notAnAssignment = "The assignment you are trying to open does not appear to be a valid assignment "
                                  "file.  It may also be from a newer version of the software.  Please try updating "
                                  "your software and trying again.";
    const char* newer = "The assignment you are trying to open was saved with a newer version of our software.  "
                        "Please update your software and try again.";
    struct Case
    {
        const char* name;
        std::function<void(QByteArray&)> damage;
        const char* title;
        QString text;
    };
    // Each entry damages a good file in one place, at offsets that hold for two header bytes. A
    // header count of 1 is too small for the two-byte checksum, while the huge count and payload
    // length point past the end of the file. In "D2-3 <-- 4" the 3 is the version this program
    // reads and the 4 the one found.
    const Case cases[] = {
        { "one payload byte flipped", [](QByteArray& f) { f[kPayloadOffset + 20] = char(f[kPayloadOffset + 20] ^ 0x10); },
          "Corrupted File", corrupted },
        { "checksum changed", [](QByteArray& f) { f[kChecksumOffset] = char(f[kChecksumOffset] ^ 1); },
          "Corrupted File", corrupted },
        { "version 4", [](QByteArray& f) { putInt32(f, 16, 4); }, "Unable to Open Assignment",
          QString(newer) + "  (Error D2-3 <-- 4)" },
        { "header count 1", [](QByteArray& f) { putInt32(f, 20, 1); }, "Unable to Open Assignment",
          QString(newer) + "  (Error D3-1 B)" },
        { "header count beyond the file", [](QByteArray& f) { putInt32(f, 20, 0x7FFFFFF0); }, "Corrupted File",
          corrupted },
        { "second magic word", [](QByteArray& f) { putInt32(f, 4, 3132008); }, "Corrupted File", notAnAssignment },
        { "payload length beyond the file", [](QByteArray& f) { putInt32(f, kPayloadLengthOffset, 0x7FFFFFFF); },
          "Corrupted File", corrupted },
        { "payload cut short", [](QByteArray& f) { f.chop(10); }, "Corrupted File", corrupted },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument source;
        fillSampleDocument(*source);
        QByteArray file = savedBytes(*source);
        c.damage(file);

        TestDocument open;
        fillSampleDocument(*open);
        const QString before = stateOf(*open);
        // A recorder for each case starts empty, so exactly one title is expected however many
        // cases ran before.
        MScriptedInteraction messages;
        EXPECT_FALSE(readBytes(*open, file));
        EXPECT_EQ(stateOf(*open), before);
        ASSERT_EQ(messages.shown(), QStringList { c.title });
        EXPECT_EQ(messages.messageTexts().value(0), c.text);
    }
}

TEST_F(DocumentFileTest, ValidPayloadBehindAGoodChecksumMustStillUnpack)
{
    TestDocument source;
    fillSampleDocument(*source);
    QByteArray file = savedBytes(*source);
    // The payload damaged and the checksum made to match it.
    QByteArray payload = storedPayload(file);
    // XOR with a nonzero value always changes the byte, whatever it was.
    payload[payload.size() / 2] = char(payload[payload.size() / 2] ^ 0x55);
    // The damaged payload has the same size, so the stored length stays right and only the
    // checksum needs renewing. The load then gets past the checksum and has to fail at unpacking.
    file.replace(kPayloadOffset, payload.size(), payload);
    qToLittleEndian<quint16>(crc16X25(payload), file.data() + kChecksumOffset);

    TestDocument open;
    fillSampleDocument(*open);
    const QString before = stateOf(*open);
    EXPECT_FALSE(readBytes(*open, file));
    EXPECT_EQ(stateOf(*open), before);
    EXPECT_EQ(user.shown(), QStringList { "Corrupted File" });
}

TEST_F(DocumentFileTest, ExtraHeaderBytesAfterTheChecksumAreSkipped)
{
    TestDocument source;
    fillSampleDocument(*source);
    QByteArray file = savedBytes(*source);
    // The count goes from 2 to 6: the two checksum bytes and the four inserted after them. The
    // payload length moves from 26 to 30 and the payload from 30 to 34, so a reader must find them
    // through the count and not at fixed places.
    putInt32(file, 20, 6);
    file.insert(kPayloadLengthOffset, QByteArray("\x01\x02\x03\x04", 4));

    TestDocument open;
    ASSERT_TRUE(readBytes(*open, file));
    EXPECT_EQ(stateOf(*open), stateOf(*source));
}

TEST_F(DocumentFileTest, EveryTruncationFailsAndChangesNothing)
{
    TestDocument source;
    fillSampleDocument(*source);
    const QByteArray file = savedBytes(*source);
    TestDocument open;
    fillSampleDocument(*open);
    const QString before = stateOf(*open);
    // Every length up to 64 is tried, which covers each boundary in the header; after that the
    // steps are 23 bytes (64, 87, 110 and so on) to keep the run short. The full size is left out,
    // since that file is whole.
    for (int size = 0; size < file.size(); size += size < 64 ? 1 : 23) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(readBytes(*open, file.left(size)));
        // One document serves all lengths, so the test stops at the first change; every later
        // comparison would fail because of it.
        ASSERT_EQ(stateOf(*open), before);
    }
}

TEST_F(DocumentFileTest, ExportModeLeavesOutTheSaveTimeAndPacksTightly)
{
    TestDocument doc;
    fillSampleDocument(*doc);
    const QByteArray ordinary = storedPayload(savedBytes(*doc));
    const QByteArray exported = storedPayload(doc->toExportBytes());
    // Export mode holds only while the bytes are made; a later ordinary save must not inherit it.
    EXPECT_FALSE(doc->exportMode());
    // The zlib stream's second header byte names the compression level.
    EXPECT_EQ(quint8(ordinary[5]), 0x9C);
    EXPECT_EQ(quint8(exported[5]), 0xDA);
    // Key names are readable only in the unpacked payload, so it is unpacked before the search.
    EXPECT_TRUE(qUncompressBytes(ordinary).contains("SaveTime"));
    EXPECT_FALSE(qUncompressBytes(exported).contains("SaveTime"));

    TestDocument loaded;
    ASSERT_TRUE(readBytes(*loaded, doc->toExportBytes()));
    EXPECT_EQ(stateOf(*loaded), stateOf(*doc));
}

TEST_F(DocumentFileTest, LoadingAppendsTheFileSetsAfterThoseAlreadyOpen)
{
    TestDocument source;
    fillSampleDocument(*source);
    const QByteArray file = savedBytes(*source);
    TestDocument open;
    // One and four questions differ from the file's three and two, so the counts show which set
    // stands at which place.
    open->appendSet(makeFixtureSet(1));
    open->appendSet(makeFixtureSet(4));
    ASSERT_TRUE(serializeFrom(*open, file));
    ASSERT_EQ(open->getSetCount(), 4);
    EXPECT_EQ(open->getSetAt(0)->getQuestionCount(), 1);
    EXPECT_EQ(open->getSetAt(1)->getQuestionCount(), 4);
    EXPECT_EQ(signatures(*open->getSetAt(2)), signatures(*source->getSetAt(0)));
    EXPECT_EQ(signatures(*open->getSetAt(3)), signatures(*source->getSetAt(1)));
}

TEST_F(DocumentFileTest, NewerPayloadVersionIsRefusedAndOnlyToldWhenAsked)
{
    TestDocument source;
    fillSampleDocument(*source);
    QByteArray payload = source->storeSettings();
    // The unpacked payload begins with its own version, apart from the one in the file header.
    // This program reads 1, so 2 is refused, and the message ends in "(1 loading 2)".
    putInt32(payload, 0, 2);
    for (bool show : { true, false }) {
        SCOPED_TRACE(show);
        TestDocument open;
        const QString before = stateOf(*open);
        MScriptedInteraction messages;
        EXPECT_FALSE(open->loadSettings(payload, show));
        EXPECT_EQ(stateOf(*open), before);
        if (show) {
            ASSERT_EQ(messages.shown(), QStringList { "Unable to Open Assignment" });
            EXPECT_TRUE(messages.messageTexts().value(0).endsWith("(1 loading 2)"));
        } else {
            EXPECT_TRUE(messages.shown().isEmpty());
        }
    }
}

TEST_F(DocumentFileTest, SetListHoldingSomethingElseIsRefused)
{
    // The keyed list's set list holds a heading: a file may name any class.
    const QByteArray payload = storeWith([](CArchive& ar) {
        // The payload is built by hand in the order a load expects: version, heading, then the
        // keyed list.
        ar.writeInt32(1);
        MHeading heading;
        heading.Serialize(ar);
        MSerializeHelper helper;
        auto* list = new CObList;
        // A real set comes before the heading, so the refusal happens with one good set already
        // read, and that set must not reach the document either.
        list->addTail(makeFixtureSet(2));
        list->addTail(new MHeading);
        helper.addObject("GenericList", list, false, true);
        // The start number is part of stateOf, so settings taken over from a refused payload would
        // show there.
        helper.addInt("StartNum", 9);
        helper.store(ar);
    });
    flushDeferredDeletes();
    TestDocument open;
    const QString before = stateOf(*open);
    EXPECT_FALSE(open->loadSettings(payload, true));
    EXPECT_EQ(stateOf(*open), before);
    EXPECT_EQ(user.shown(), QStringList { "Corrupted File" });
}

TEST_F(DocumentFileTest, SavingReplacesTheOldFileOnlyWithACompleteNewOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("kept.tw-qa1");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old assignment");
    }

    TestDocument doc;
    fillSampleDocument(*doc);
    registerFixtureTopic();
    // The unwritable set comes last, so the save breaks off after the sample's sets and not before
    // anything is written.
    doc->appendSet(new MUnwritableSet);
    doc->setModified(true);
    EXPECT_FALSE(doc->saveToPath(path));
    // A failed save must leave the document marked as modified, or the user could close it without
    // being asked and lose the work.
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(user.shown(), QStringList { "Unable to Save Assignment" });
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old assignment"));
    kept.close();
    // The old file must be the only one left: a temporary file from the failed save would appear
    // in this listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "kept.tw-qa1" });

    // Nowhere to write at all.
    EXPECT_FALSE(doc->saveToPath(dir.filePath("missing/folder/new.tw-qa1")));
    // The second failure adds a message of its own to the first.
    EXPECT_EQ(user.shown().size(), 2);

    TestDocument reference;
    fillSampleDocument(*reference);
    // A complete save to the same path does replace the old text, which loading it back confirms.
    EXPECT_TRUE(reference->saveToPath(path));
    TestDocument loaded;
    ASSERT_TRUE(loaded->loadFromPath(path));
    EXPECT_EQ(stateOf(*loaded), stateOf(*reference));
}

TEST_F(DocumentFileTest, FileThatCannotBeOpenedIsReported)
{
    TestDocument doc;
    fillSampleDocument(*doc);
    const QString before = stateOf(*doc);
    EXPECT_FALSE(doc->loadFromPath(QDir::temp().filePath("no-such-assignment.tw-qa1")));
    EXPECT_EQ(stateOf(*doc), before);
    // Nothing could be read, so the title is the one for opening and not "Corrupted File".
    EXPECT_EQ(user.shown(), QStringList { "Unable to Open Assignment" });
}

}  // namespace mdocument_archive_test
