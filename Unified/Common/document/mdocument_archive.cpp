// The assignment file: four magic words, the format version, a header byte
// count, a CRC-16 of the stored payload, then the payload in Qt's compressed
// form. The uncompressed payload is the heading followed by a keyed list of
// the question sets (each in its read-only wrapper) and the page settings;
// the same compressed bytes are the undo snapshots.
//
// Files are untrusted: every length is checked against the bytes left and
// the payload cap before anything is allocated, every created object is
// checked to be of its class, and nothing of the document changes until the
// whole payload has been read.

#include "mdocument.h"
#include "storedsets.h"

#include "questions/mdocumentlog.h"
#include "questions/mdocumentshell.h"
#include "questions/mheading.h"
#include "questions/mquestion.h"
#include "questions/mserializehelper.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "util/mloadingfutureversionexception.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <limits>
#include <memory>

namespace {

// Qt's length marker for a null byte array. It is -1 when read as a qint32, so loadCurrentFormat
// tests for it before treating the value as a length; otherwise it would count as almost 4 GiB.
constexpr quint32 kNullByteArray = 0xFFFFFFFFu;
// The export for the online service is packed as tightly as zlib can.
constexpr int kExportCompression = 9;
// zlib takes -1 as a request for its own default level.
constexpr int kDefaultCompression = -1;
constexpr int kSkipChunk = 4096;
// A set's piece may grow a little from one snapshot to the next.
constexpr int kPieceSlack = 1024;

// The context given here has to match the one in the QT_TRANSLATE_NOOP marks below. Those only
// mark the strings for extraction, and the lookup happens when this function runs, so a differing
// context would leave the messages untranslated.
QString documentText(const char* text)
{
    return QCoreApplication::translate("MDocument", text);
}

const char kCorruptedTitle[] = QT_TRANSLATE_NOOP("MDocument", "Corrupted File");
const char kUnableTitle[] = QT_TRANSLATE_NOOP("MDocument", "Unable to Open Assignment");
const char kBadMagicText[] = QT_TRANSLATE_NOOP(
    "MDocument",
    "The assignment you are trying to open does not appear to be a valid assignment file.  It may also be from a "
    "newer version of the software.  Please try updating your software and trying again.");
// Damage says so: a newer version is told by the version words, which have
// messages of their own, so updating would not help here.
const char kCorruptedText[] = QT_TRANSLATE_NOOP(
    "MDocument",
    "The assignment you are trying to open is damaged and cannot be opened.  If you have another copy of it, "
    "please open that copy instead.");
const char kNewerText[] = QT_TRANSLATE_NOOP(
    "MDocument",
    "The assignment you are trying to open was saved with a newer version of our software.  Please update your "
    "software and try again.");

// The sum covers the compressed bytes as they lie in the file, so a load can compare it before
// anything is uncompressed.
quint16 payloadChecksum(const QByteArray& payload)
{
    return qChecksum(payload.constData(), uint(payload.size()), Qt::ChecksumIso3309);
}

} // namespace

// Callers log a failure whether or not they show it, so a quiet load, with show false, still
// leaves its trace in the log.
void MDocument::warnIf(bool show, const QString& title, const QString& text) const
{
    if (show)
        documentShell().warn(title, text);
}

// --- the payload -------------------------------------------------------------------

QByteArray MDocument::storeSettings(bool* complete)
{
    return storePayload(StoredSets::kReadOnlyWrappers, complete);
}

QByteArray MDocument::storePayload(StoredSets form, bool* complete)
{
    return storePayloadOf(form, &m_sets, complete);
}

// Writes everything except the choice of sets, which the caller passes in: m_sets for a full
// payload, or an empty list for the frame of a snapshot. An exception does not leave this method.
// It clears the complete flag, and the bytes returned may then stop anywhere, so a caller that
// keeps them has to check the flag.
QByteArray MDocument::storePayloadOf(StoredSets form, CObList* sets, bool* complete)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    bool whole = true;
    try {
        CArchive ar(&buffer, kArchiveStore);
        // The version goes first because loadSettings reads it before the heading, and can so
        // refuse a newer payload before it meets a layout it does not know.
        ar.writeInt32(kPayloadVersion);
        m_heading.Serialize(ar);

        MSerializeHelper helper;
        if (form == StoredSets::kReadOnlyWrappers) {
            // Every set travels in its read-only wrapper, so that sibling
            // programs can open the file; the list datum owns the wrappers.
            auto* wrappers = new CObList;
            helper.addObject("GenericList", wrappers, false, true);
            for (POSITION pos = sets->getHeadPosition(); pos;)
                wrappers->addTail(static_cast<MGenerator*>(sets->getNext(pos))->makeReadOnlyCopy());
        } else {
            // The list itself, neither copied nor owned by the datum.
            helper.addObject("GenericList", sets, false, false);
        }
        // The keys from here on are the ones loadSettings asks for by name. A key renamed on one
        // side only would no longer be found by the other.
        helper.addString("ProductName", CString(documentShell().productName()));
        helper.addString("ProductVersion", CString(documentShell().productVersion()));
        // Export mode leaves the time out, so that exported bytes do not vary with the clock.
        // Outside it, two payloads of an unchanged document can differ in this value alone.
        if (!m_exportMode)
            helper.addString("SaveTime", CString(QDateTime::currentDateTime().toString(
                                              QStringLiteral("MM/dd/yy hh:mm:ss"))));
        helper.addInt("StartNum", m_startNumber);
        helper.addInt("PageSize", m_paperSizeCode);
        helper.addInt("Orientation", m_orientation);
        helper.addRect("DesiredMargins", m_margins.left, m_margins.top, m_margins.right, m_margins.bottom);
        helper.addInt("AnswersRevealed", m_answersRevealed ? 1 : 0);
        helper.addInt("NumColumns", m_numColumns);
        helper.store(ar);
        ar.close();
    } catch (const MException& e) {
        logDocument(kLogError, "Storing EXCEPTION: %s", e.what());
        whole = false;
    }
    buffer.close();
    if (complete)
        *complete = whole;
    return bytes;
}

// Reads into locals first and touches the members only after the archive is closed and the sets
// are accepted, so each return of false comes before the first change. The sets read are appended
// to m_sets, not put in place of what it holds; readFromDevice therefore loads into a fresh
// document.
bool MDocument::loadSettings(const QByteArray& bytes, bool showMessages)
{
    // QBuffer wants a pointer to a non-const array. The copy shares its data with the caller's
    // bytes, so it costs next to nothing.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MHeading heading;
    MSerializeHelper helper;
    QList<MGenerator*> sets;
    bool setsSound = true;
    try {
        CArchive ar(&buffer, kArchiveLoad);
        qint32 version = 0;
        ar.readInt32(version);
        // Only a higher version is refused. An older one goes on through the same reading code, so
        // changes to the payload have to keep older files readable.
        if (version > kPayloadVersion) {
            warnIf(showMessages, documentText(kUnableTitle),
                   documentText(kNewerText) + QStringLiteral("  (%1 loading %2)").arg(kPayloadVersion).arg(version));
            return false;
        }
        heading.Serialize(ar);
        helper.load(ar);
        // The verdict is kept instead of acted on here, so the archive is closed before the list
        // is refused below.
        setsSound = takeStoredSetsOf(helper, sets);
        ar.close();
    } catch (const MLoadingFutureVersionException& e) {
        logDocument(kLogError, "Loading EXCEPTION: %s", e.what());
        warnIf(showMessages, documentText(kUnableTitle), documentText(kNewerText));
        return false;
    } catch (const MException& e) {
        // Damage that the checksum did not catch (or a snapshot gone bad).
        logDocument(kLogError, "Loading EXCEPTION: %s", e.what());
        warnIf(showMessages, documentText(kCorruptedTitle), documentText(kCorruptedText));
        return false;
    }

    if (!setsSound) {
        logDocument(kLogError, "Loading EXCEPTION: %s", "The list of question sets holds something else");
        warnIf(showMessages, documentText(kCorruptedTitle), documentText(kCorruptedText));
        return false;
    }

    // Read and dropped: they say which program wrote the file and when.
    CString ignored;
    helper.getString("ProductName", ignored);
    helper.getString("ProductVersion", ignored);
    helper.getString("SaveTime", ignored);
    helper.getInt("StartNum", m_startNumber);
    qint32 paperSize = m_paperSizeCode;
    helper.getInt("PageSize", paperSize);
    m_paperSizeCode = paperSize;
    updatePaperDimensions();
    helper.getInt("Orientation", m_orientation);
    helper.getRect("DesiredMargins", m_margins);
    helper.getInt("AnswersRevealed", m_answersRevealed);
    // The layout knows one and two columns only.
    qint32 columns = m_numColumns;
    // The value goes through a local so that a stored 0 or 3 never reaches m_numColumns, which
    // then keeps the count it had.
    if (helper.getInt("NumColumns", columns) && (columns == 1 || columns == 2))
        m_numColumns = columns;
    m_heading = heading;
    adoptLoadedSets(sets);
    return true;
}

// Takes over the sets and appends them in order. A wrapper that yields its original is deleted and
// the original takes its place in the list; one that yields none stays as a read-only set.
void MDocument::adoptLoadedSets(const QList<MGenerator*>& sets)
{
    bool readOnlyLeft = false;
    for (MGenerator* set : sets) {
        if (auto* wrapper = dynamic_cast<MReadOnlyGenerator*>(set)) {
            if (MGenerator* original = wrapper->convertToOriginal()) {
                delete wrapper;
                set = original;
            }
        }
        // Tested on the set that is finally kept, after any conversion, so a wrapper that was
        // converted does not count. The notice comes once after the loop, however many read-only
        // sets remain.
        readOnlyLeft = readOnlyLeft || dynamic_cast<MReadOnlyGenerator*>(set) != nullptr;
        m_sets.addTail(set);
    }
    if (readOnlyLeft)
        documentShell().showReadOnlyNotice();
}

QByteArray MDocument::toBytes()
{
    return toBytes(m_exportMode ? kExportCompression : kDefaultCompression);
}

QByteArray MDocument::toBytes(int compressionLevel)
{
    return compressedPayload(StoredSets::kReadOnlyWrappers, compressionLevel);
}

QByteArray MDocument::toSnapshotBytes(int compressionLevel)
{
    return compressedPayload(StoredSets::kThemselves, compressionLevel);
}

// An empty result means that storing failed. It cannot be mistaken for a small document, since a
// complete payload holds at least its version word. Serialize relies on this to write nothing at
// all after a failure.
QByteArray MDocument::compressedPayload(StoredSets form, int compressionLevel)
{
    bool complete = false;
    const QByteArray payload = storePayload(form, &complete);
    if (!complete)
        return QByteArray();
    return qCompressBytes(payload, compressionLevel);
}

// Stores the set as a list of one, the form that fromSnapshot reads back for each piece. Empty
// bytes report a failure, and toSnapshot then gives up the whole snapshot.
QByteArray MDocument::storeSetPiece(MGenerator* set, int expectedSize)
{
    QByteArray bytes;
    // Room for what the set took last time, so the buffer is not regrown
    // with every value written.
    bytes.reserve(expectedSize);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CObList one;
    one.addTail(set);
    bool whole = true;
    try {
        CArchive ar(&buffer, kArchiveStore);
        ar.collectWritesUntilClose();
        one.Serialize(ar);
        ar.close();
    } catch (const MException& e) {
        logDocument(kLogError, "Storing EXCEPTION: %s", e.what());
        whole = false;
    }
    // The list only lent its element.
    one.removeAll();
    // Half a piece is dropped here, because the caller looks only at whether the bytes are empty.
    return whole ? bytes : QByteArray();
}

// Builds a snapshot from a frame, holding heading and settings, and one piece for each set. A set
// whose revisions all match the previous snapshot reuses that piece without being stored again.
// Any other set is stored, and its bytes are then compared with neighbouring old pieces. Reused
// pieces share their memory with the previous snapshot, so a small edit adds little to the undo
// history. On failure the snapshot returned is empty.
MDocumentSnapshot MDocument::toSnapshot(const MDocumentSnapshot* previous)
{
    MDocumentSnapshot snapshot;
    CObList none;
    bool complete = false;
    // The frame is written with an empty list. Its sets travel as pieces, and listing them here
    // too would make fromSnapshot add each one twice.
    snapshot.frame = storePayloadOf(StoredSets::kThemselves, &none, &complete);
    if (!complete)
        return MDocumentSnapshot();
    // The previous pieces by their set's revision, which no other set
    // shares: a set keeps its piece wherever it moved in the list.
    QHash<quint64, int> previousBySet;
    // Revisions and pieces are matched by index, so lists of unequal length are not used for the
    // lookup. The byte comparison further down needs only the pieces and still works.
    const bool withRevisions = previous && previous->revisions.size() == previous->sets.size();
    if (withRevisions) {
        previousBySet.reserve(previous->revisions.size());
        for (int i = 0; i < previous->revisions.size(); ++i) {
            if (!previous->revisions.at(i).isEmpty())
                previousBySet.insert(previous->revisions.at(i).first(), i);
        }
    }
    snapshot.sets.reserve(m_sets.getCount());
    snapshot.revisions.reserve(m_sets.getCount());
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        auto* set = static_cast<MGenerator*>(m_sets.getNext(pos));
        const int index = snapshot.sets.size();
        QVector<quint64> revisions = contentRevisions(*set);
        const int unchanged = previousBySet.value(revisions.first(), -1);
        // The lookup found the piece by the set's own revision alone. The whole vector has to
        // agree as well, because a question can carry a changed revision while the set keeps its
        // own.
        if (unchanged >= 0 && previous->revisions.at(unchanged) == revisions) {
            snapshot.sets.append(previous->sets.at(unchanged));
            snapshot.revisions.append(previous->revisions.at(unchanged));
            continue;
        }
        // The estimate comes from the piece at the same index, not from the same set, and is only
        // a hint. An old piece of 5000 bytes reserves 6024; without an old piece there, 1024 are
        // reserved.
        const int expected = previous && index < previous->sets.size() ? previous->sets.at(index).size() : 0;
        QByteArray piece = storeSetPiece(set, expected + kPieceSlack);
        if (piece.isEmpty())
            return MDocumentSnapshot();
        // A set that changed back, or one read anew from a snapshot (an undo
        // makes new sets), may still store what the previous snapshot holds
        // at the same place, or one along for a set inserted or removed
        // before it.
        for (const int candidate : { index, index + 1, index - 1 }) {
            // With a set inserted before it, the set now at index 3 was at 2 before, which is
            // index - 1; with one removed, it was at 4, which is index + 1. Larger shifts are not
            // searched, and such a piece is kept as a new copy.
            if (previous && candidate >= 0 && candidate < previous->sets.size()
                && previous->sets.at(candidate) == piece) {
                // The bytes are equal already. The assignment swaps the fresh copy for the old
                // one, so both snapshots refer to the same memory.
                piece = previous->sets.at(candidate);
                break;
            }
        }
        snapshot.sets.append(piece);
        snapshot.revisions.append(std::move(revisions));
    }
    return snapshot;
}

// The set's own revision comes first, since toSnapshot uses first() as the key for its lookup; the
// vector is therefore never empty. The questions follow in list order, so adding, removing or
// reordering questions changes the vector even if the set's number stays.
QVector<quint64> MDocument::contentRevisions(const MGenerator& set)
{
    QVector<quint64> revisions;
    revisions.reserve(set.getQuestionCount() + 1);
    revisions.append(set.getContentRevision());
    const CObList& questions = set.getQuestionList();
    for (POSITION pos = questions.getHeadPosition(); pos;)
        revisions.append(static_cast<const MQuestion*>(questions.getNext(pos))->getContentRevision());
    return revisions;
}

bool MDocument::fromSnapshot(const MDocumentSnapshot& snapshot, bool showMessages)
{
    // The sets are read first, into a list of their own, so that a piece
    // that does not read leaves the document as it was.
    QList<MGenerator*> sets;
    bool sound = true;
    for (const QByteArray& piece : snapshot.sets) {
        QByteArray copy = piece;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        auto* list = new CObList;
        // Declared outside the try block because the lambda passed to takeStoredSets still uses
        // the archive after a failed read.
        CArchive ar(&buffer, kArchiveLoad);
        try {
            list->Serialize(ar);
            ar.close();
        } catch (const MException& e) {
            logDocument(kLogError, "Loading EXCEPTION: %s", e.what());
            // Only noted for now: the list still has to go through takeStoredSets, so that what it
            // did read is dealt with. For the same reason that call stands to the left of the &&
            // and runs even when sound is already false.
            sound = false;
        }
        // The list holds what it read even when it stopped short.
        sound = takeStoredSets(list, sets, [&ar](const QList<CObject*>& made) { ar.releaseCreatedObjects(made, 0); })
            && sound;
        if (!sound)
            break;
    }
    // loadSettings comes last because it is the step that changes the document. If it refuses the
    // frame, the sets read so far belong to nobody and are deleted here.
    if (!sound || !loadSettings(snapshot.frame, showMessages)) {
        // loadSettings has logged and shown its own failure, so only a bad piece is reported here;
        // otherwise the user would see two messages.
        if (!sound) {
            logDocument(kLogError, "Loading EXCEPTION: %s", "A question set of the snapshot does not read");
            warnIf(showMessages, documentText(kCorruptedTitle), documentText(kCorruptedText));
        }
        qDeleteAll(sets);
        return false;
    }
    // The frame's own list was stored empty, so loadSettings has added no sets and their order
    // comes from the pieces alone.
    adoptLoadedSets(sets);
    return true;
}

bool MDocument::fromBytes(const QByteArray& bytes, bool showMessages)
{
    // The first four bytes declare the uncompressed size (big-endian).
    quint32 declared = 0;
    // The cast to quint8 matters where char is signed: a byte such as 0x80 would otherwise widen
    // to a negative number and set all the higher bits. For example, the bytes 00 01 00 00 declare
    // 65536.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        declared = (declared << 8) | quint8(bytes[i]);
    const QByteArray payload =
        bytes.size() >= 4 && declared <= kMaxPayloadBytes ? qUncompressBytes(bytes) : QByteArray();
    // Too few bytes, a declared size above the cap, data that does not uncompress and a payload of
    // no bytes all end here. The last is no document either, since a payload starts with its
    // version.
    if (payload.isEmpty()) {
        logDocument(kLogWarning, "Loading error - The payload cannot be uncompressed (%i bytes)", int(bytes.size()));
        warnIf(showMessages, documentText(kCorruptedTitle), documentText(kCorruptedText));
        return false;
    }
    return loadSettings(payload, showMessages);
}

// --- the file -------------------------------------------------------------------------

bool MDocument::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The payload is made before the first word is written, so a set that cannot be stored
        // leaves the archive without a header that has nothing behind it.
        const QByteArray payload = toBytes();
        if (payload.isEmpty())
            return false;
        for (qint32 word : kMagicWords)
            ar.writeInt32(word);
        ar.writeInt32(kFileVersion);
        // Counts the bytes between this field and the payload length. Just the two of the checksum
        // follow here, and the loader skips whatever the count says beyond two, so it has to grow
        // with each header field added.
        ar.writeInt32(qint32(kHeaderByteCount));
        ar.writeInt16(qint16(payloadChecksum(payload)));
        ar.writeInt32(qint32(quint32(payload.size())));
        ar.writeRawData(payload.constData(), payload.size());
        return true;
    }

    QIODevice* device = ar.getFile();
    if (!device)
        return false;
    // The older formats get the first try. When they decline, the current format is read from the
    // device itself and not through ar.
    if (tryLegacy(ar))
        return true;
    return loadCurrentFormat(device);
}

bool MDocument::loadCurrentFormat(QIODevice* device)
{
    logDocument(kLogInfo, "Loading from file - Using v3 logic");
    // A fresh archive: the legacy attempt may have left its own in a failed state.
    CArchive ar(device, kArchiveLoad);
    QByteArray payload;
    quint16 checksum = 0;
    try {
        bool magic = true;
        for (qint32 expected : kMagicWords) {
            qint32 word = 0;
            ar.readInt32(word);
            magic = magic && word == expected;
        }
        if (!magic) {
            logDocument(kLogWarning, "Loading error - File is probably corrupted (bad magic number)");
            warnIf(true, documentText(kCorruptedTitle), documentText(kBadMagicText));
            return false;
        }
    } catch (const MException&) {
        // A file too short to hold the magic words gets the same message as one with the wrong
        // words.
        logDocument(kLogWarning, "Loading error - File is probably corrupted (bad magic number)");
        warnIf(true, documentText(kCorruptedTitle), documentText(kBadMagicText));
        return false;
    }
    try {
        qint32 version = 0;
        ar.readInt32(version);
        if (version > kFileVersion) {
            logDocument(kLogWarning, "Loading error - Serialize version unknown: %i.  This is %i.", version,
                        kFileVersion);
            warnIf(true, documentText(kUnableTitle),
                   documentText(kNewerText) + QStringLiteral("  (Error D2-%1 <-- %2)").arg(kFileVersion).arg(version));
            return false;
        }
        qint32 count = 0;
        ar.readInt32(count);
        // Read as unsigned, a stored -1 becomes 4294967295. It passes the minimum below and is
        // left to the ensureReadable check on the skip.
        const quint32 headerBytes = quint32(count);
        if (headerBytes < kHeaderByteCount) {
            logDocument(kLogWarning, "Loading error - Illegal number of header bytes (%u)", headerBytes);
            warnIf(true, documentText(kUnableTitle),
                   documentText(kNewerText) + QStringLiteral("  (Error D3-%1 B)").arg(headerBytes));
            return false;
        }
        qint16 stored = 0;
        ar.readInt16(stored);
        checksum = quint16(stored);
        // Header bytes that a later format may add are skipped.
        qint64 skip = qint64(headerBytes) - 2;
        ar.ensureReadable(skip, std::numeric_limits<qint64>::max());
        char scratch[kSkipChunk];
        while (skip > 0) {
            // Skips in pieces so that the scratch buffer stays small whatever the header claims:
            // 10000 bytes go as 4096, 4096 and 1808.
            const int piece = int(qMin<qint64>(kSkipChunk, skip));
            ar.readRawData(scratch, piece);
            skip -= piece;
        }
        qint32 length = 0;
        ar.readInt32(length);
        const quint32 payloadLength = quint32(length);
        // A null array has no bytes after its length. The payload then stays empty, and the load
        // ends in the checksum test or in fromBytes.
        if (payloadLength != kNullByteArray) {
            ar.ensureReadable(payloadLength, kMaxPayloadBytes);
            payload.resize(int(payloadLength));
            ar.readRawData(payload.data(), int(payloadLength));
        }
        ar.close();
    } catch (const MException& e) {
        logDocument(kLogWarning, "Loading error - File is probably corrupted (%s)", e.what());
        warnIf(true, documentText(kCorruptedTitle), documentText(kCorruptedText));
        return false;
    }
    if (payloadChecksum(payload) != checksum) {
        logDocument(kLogWarning, "Loading error - File is probably corrupted (wrong checksum)");
        warnIf(true, documentText(kCorruptedTitle), documentText(kCorruptedText));
        return false;
    }
    return fromBytes(payload, true);
}

// Closes and reopens the device so that writing starts on an empty one, whatever mode or position
// it came with, and leaves it closed. After a false return the former content is gone, which is
// why saveToPath goes through writeFileTo instead.
bool MDocument::writeToDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    if (!device->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    bool written = false;
    try {
        CArchive ar(device, kArchiveStore);
        written = Serialize(ar);
        // Closed inside the try block so that an exception while finishing the archive also counts
        // as a failed write, although Serialize has already reported success.
        ar.close();
    } catch (const MException& e) {
        logDocument(kLogError, "Storing EXCEPTION: %s", e.what());
        written = false;
    }
    device->close();
    return written;
}

// Loads into a separate document and moves the content over only after a complete read, so a bad
// file leaves the open assignment as it was. The device is closed on return.
bool MDocument::readFromDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    // Reading needs no write access: a file the user may only read opens too.
    if (!device->open(QIODevice::ReadOnly))
        return false;
    MDocument loaded;
    loaded.reset();
    bool read = false;
    try {
        CArchive ar(device, kArchiveLoad);
        read = loaded.Serialize(ar);
        ar.close();
    } catch (const MException& e) {
        logDocument(kLogError, "Loading EXCEPTION: %s", e.what());
        read = false;
    }
    device->close();
    if (read) {
        reset();
        takeContentFrom(loaded);
    }
    return read;
}

// Writes to a device that is already open and leaves it open. QSaveFile needs this, since it does
// not allow close() and has to be ended by commit() or cancelWriting().
bool MDocument::writeFileTo(QIODevice& device)
{
    try {
        CArchive ar(&device, kArchiveStore);
        const bool written = Serialize(ar);
        ar.close();
        return written;
    } catch (const MException& e) {
        logDocument(kLogError, "Storing EXCEPTION: %s", e.what());
        return false;
    }
}

bool MDocument::saveToPath(const QString& path)
{
    QSaveFile file(path);
    const QString title = documentText(QT_TRANSLATE_NOOP("MDocument", "Unable to Save Assignment"));
    const QString text = documentText(QT_TRANSLATE_NOOP("MDocument", "The assignment could not be saved as "
                                                                      "\"%1\".  (%2)"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        logDocument(kLogWarning, "Storing error - Cannot open '%s' (%s)", CString(path).constData(),
                    CString(file.errorString()).constData());
        // Both values go into one arg() call, which fills the two places at once. With chained
        // calls, a path that contains "%2" would have the error text put into it.
        documentShell().warn(title, text.arg(path, file.errorString()));
        return false;
    }
    const bool written = writeFileTo(file);
    // The old file is replaced only by a complete new one.
    if (!written || file.error() != QFileDevice::NoError || !file.commit()) {
        // The device's own error text is used only when the content was written and the file then
        // failed. If storing itself failed, the device may have no error to tell, so a general
        // sentence stands in.
        const QString reason = written ? file.errorString() : documentText(QT_TRANSLATE_NOOP(
                                                                  "MDocument", "The assignment could not be written."));
        file.cancelWriting();
        logDocument(kLogWarning, "Storing error - Cannot write '%s' (%s)", CString(path).constData(),
                    CString(reason).constData());
        documentShell().warn(title, text.arg(path, reason));
        return false;
    }
    return true;
}

bool MDocument::loadFromPath(const QString& path)
{
    QFile file(path);
    // Opened here although readFromDevice opens the file again, because only here can the user be
    // told the path and the system's reason.
    if (!file.open(QIODevice::ReadOnly)) {
        logDocument(kLogWarning, "Loading error - Cannot open '%s' (%s)", CString(path).constData(),
                    CString(file.errorString()).constData());
        documentShell().warn(documentText(kUnableTitle),
                             documentText(QT_TRANSLATE_NOOP("MDocument", "The assignment \"%1\" could not be "
                                                                         "opened.  (%2)"))
                                 .arg(path, file.errorString()));
        return false;
    }
    return readFromDevice(&file);
}

// Export mode changes two things on the way through Serialize: toBytes packs at the export level,
// and the payload leaves out the save time. The mode has to be switched off again, or later
// ordinary saves would be written the same way.
QByteArray MDocument::toExportBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    setExportMode(true);
    writeToDevice(&buffer);
    setExportMode(false);
    return bytes;
}

// --- moving content between documents -----------------------------------------------

void MDocument::copySettingsFrom(const MDocument& other)
{
    if (&other == this)
        return;
    m_paperSizeCode = other.m_paperSizeCode;
    m_orientation = other.m_orientation;
    m_paperWidthMm = other.m_paperWidthMm;
    m_paperHeightMm = other.m_paperHeightMm;
    m_margins = other.m_margins;
    m_layoutStyle = other.m_layoutStyle;
    m_answersRevealed = other.m_answersRevealed;
    m_startNumber = other.m_startNumber;
    m_heading = other.m_heading;
    m_numColumns = other.m_numColumns;
}

// Moves the sets and copies the settings; the other document keeps its settings but ends without
// sets.
void MDocument::takeContentFrom(MDocument& other)
{
    // Without this test, a document given itself would delete its own sets in the next step.
    if (&other == this)
        return;
    deleteAllSets();
    m_sets.addTail(other.m_sets);
    // Both lists hold the same pointers at this point. Emptying the other one leaves a single
    // owner, so that its end does not delete sets this document now uses.
    other.m_sets.removeAll();
    copySettingsFrom(other);
}
