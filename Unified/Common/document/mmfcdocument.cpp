/*
 * Fills a plain record from an archive in one of two older formats. readLegacy peeks at the
 * leading bytes, puts the device back and hands over to one of two readers: the positional one
 * writes straight into the members as it goes, the keyed one loads a whole list first and then
 * picks values by name. The keyed path also swaps read-only wrappers for the sets they can be
 * converted to. The record owns the sets in its list and deletes them on destruction or when a
 * positional read fails.
 */
#include "mmfcdocument.h"

#include "mdocument.h"
#include "storedsets.h"

#include "questions/mdocumentlog.h"
#include "questions/mdocumentpreferences.h"
#include "questions/mdocumentshell.h"
#include "questions/mserializehelper.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "generators/mgenerator.h"
#include "generators/mreadonlygenerator.h"
#include "util/mloadingfutureversionexception.h"

#include <QBuffer>
#include <QFileDevice>
#include <QtEndian>

M_IMPLEMENT_SERIAL(MMFCDocument, CObject, 1)

namespace {

// Reads one question set by object reference; a set must be read afresh
// here, since the record owns it alone.
MGenerator* readOwnedSet(CArchive& ar)
{
    // The archive's map grows when an object is created, so an unchanged count means a reference
    // to one read earlier. Accepting that would put the same pointer in the list twice, and
    // deleteSets would delete it twice.
    const int before = ar.getMapCount();
    CObject* object = ar.ReadObject(nullptr);
    auto* set = dynamic_cast<MGenerator*>(object);
    if (!set || ar.getMapCount() == before) {
        // A new object of the wrong type is released before throwing; one that was there before
        // the call is left alone, since this call did not create it.
        if (object && ar.getMapCount() != before)
            ar.releaseCreatedObject(object, before);
        throw MArchiveException(QStringLiteral("A stored list of question sets holds something else"));
    }
    return set;
}

void readIntRect(CArchive& ar, MIntRect& rect)
{
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    ar.readInt32(left);
    ar.readInt32(top);
    ar.readInt32(right);
    ar.readInt32(bottom);
    rect.set(left, top, right, bottom);
}

} // namespace

// Sets what a file may leave unset: the positional format, for one, holds neither the labels nor
// showAdditional, so those stay as the preferences gave them.
MMFCDocument::MMFCDocument()
{
    const MDocumentPreferences& preferences = documentPreferences();
    desiredMargins = preferences.defaultMargins();
    minMargins.set(kDefaultMinMargin, kDefaultMinMargin, kDefaultMinMargin, kDefaultMinMargin);
    // The page size is the area between the margins: with 720 on every side it would be 12240 -
    // 1440 = 10800 wide and 15840 - 1440 = 14400 high.
    pageWidth = kDefaultPageWidth - desiredMargins.right - desiredMargins.left;
    pageHeight = kDefaultPageHeight - desiredMargins.bottom - desiredMargins.top;
    const MHeading heading = preferences.defaultHeading();
    title1 = heading.title1;
    title2 = heading.title2;
    nameLabel = heading.nameLabel;
    dateLabel = heading.dateLabel;
    periodLabel = heading.periodLabel;
    additionalLabel = heading.additionalLabel;
    // The flags are held as 32-bit integers because both readers fill them as such.
    showName = heading.showName ? 1 : 0;
    showDate = heading.showDate ? 1 : 0;
    showPeriod = heading.showPeriod ? 1 : 0;
    showAdditional = heading.showAdditional ? 1 : 0;
    showVersion = heading.showVersion ? 1 : 0;
}

MMFCDocument::~MMFCDocument()
{
    deleteSets();
}

void MMFCDocument::deleteSets()
{
    // Each set leaves the list before it is deleted, so the list never holds a dangling pointer.
    while (!sets.isEmpty())
        delete static_cast<MGenerator*>(sets.removeHead());
}

// --- reading -------------------------------------------------------------------------

bool MMFCDocument::readLegacy(CArchive& ar, bool quiet, bool suppressNotice)
{
    Q_UNUSED(quiet); // This reader shows no box of its own: it only logs.
    QIODevice* device = ar.getFile();
    const bool memory = qobject_cast<QBuffer*>(device) != nullptr;
    const char* source = memory ? "memory" : "file";
    const int level = memory ? kLogDebug : kLogInfo;
    logDocument(level, "Loading from %s - Begin", source);
    if (!device) {
        logDocument(kLogError, "Loading - ERROR: pFile == NULL");
        return false;
    }
    // The data may begin partway into the device, so sizes are reckoned from this position, not
    // from zero.
    const qint64 position = device->pos();
    const qint64 size = device->size();
    auto* fileDevice = qobject_cast<QFileDevice*>(device);
    const CString fileName(fileDevice ? fileDevice->fileName() : QString());
    logDocument(level, "Loading from %s - Info {%llu, %llu, '%s'}", source,
                static_cast<unsigned long long>(position), static_cast<unsigned long long>(size),
                fileName.constData());

    bool keyed = false;
    if (size - position >= kMinKeyedFileBytes) {
        logDocument(kLogDebug, "Loading from %s - Reading flags", source);
        char words[16];
        // Read from the device, not through the archive, and followed by a seek back, so that the
        // chosen reader meets the first byte again.
        const qint64 got = device->read(words, sizeof(words));
        device->seek(position);
        // A short read counts as not keyed. Otherwise the four little-endian words must all match;
        // the loop stops at the first that differs, and the file is then taken as positional.
        keyed = got == qint64(sizeof(words));
        for (int i = 0; keyed && i < 4; ++i)
            keyed = qFromLittleEndian<qint32>(words + 4 * i) == MDocument::kMagicWords[i];
    }

    if (!keyed) {
        logDocument(level, "Loading from %s - Using v1 logic", source);
        try {
            readPositional(ar);
        } catch (const MException& e) {
            logDocument(kLogError, "Loading from %s v1 - EXCEPTION: %s", source, e.what());
            // Frees the sets read before the failure; other members already overwritten keep their
            // new values.
            deleteSets();
            return false;
        }
        // Nothing further: the positional format holds no wrapped sets.
        return true;
    }

    if (!readKeyed(ar, source, level))
        return false;
    bool readOnlyLeft = false;
    // readKeyed has already tried the conversions, so a wrapper found here is one whose
    // convertToOriginal returned null.
    for (POSITION pos = sets.getHeadPosition(); pos;) {
        if (dynamic_cast<MReadOnlyGenerator*>(sets.getNext(pos)))
            readOnlyLeft = true;
    }
    if (readOnlyLeft && !fileName.isEmpty() && !suppressNotice)
        documentShell().showReadOnlyNotice();
    return true;
}

// Nothing in this format names a field, so the order and width of these reads are the format: one
// read moved or resized would shift everything after it.
void MMFCDocument::readPositional(CArchive& ar)
{
    const quint32 count = ar.readCount();
    // Each set goes into the member list at once, so that deleteSets can reach it if a later read
    // throws.
    for (quint32 i = 0; i < count; ++i)
        sets.addTail(readOwnedSet(ar));
    qint32 storedVersion = 0;
    ar.readInt32(storedVersion);
    // Any number other than 1 is refused, lower ones as well.
    if (storedVersion != kLegacyVersion)
        throwLoadingFutureVersion();
    ar.readInt32(startNumber);
    ar.readInt32(pageWidth);
    ar.readInt32(pageHeight);
    ar.readInt32(physicalWidth);
    ar.readInt32(physicalHeight);
    ar.readInt16(paperSizeCode);
    ar.readInt16(orientation);
    ar >> title1;
    ar >> title2;
    ar.readInt32(version);
    ar.readInt32(showName);
    ar.readInt32(showDate);
    ar.readInt32(showPeriod);
    ar.readInt32(showVersion);
    readIntRect(ar, desiredMargins);
    readIntRect(ar, minMargins);
    // The first set speaks for the whole record; without sets the flag keeps its default of 0.
    if (!sets.isEmpty())
        answersRevealed = static_cast<MGenerator*>(sets.getAt(sets.getHeadPosition()))->getAnswersRevealed() ? 1 : 0;
}

bool MMFCDocument::readKeyed(CArchive& ar, const char* source, int level)
{
    logDocument(level, "Loading from %s - Using v2 logic", source);
    MSerializeHelper helper;
    try {
        // readLegacy has already compared these words; they are read again merely to move the
        // archive past them.
        for (int i = 0; i < 4; ++i) {
            qint32 word = 0;
            ar.readInt32(word);
        }
        qint32 serialVersion = 0;
        ar.readInt32(serialVersion);
        logDocument(kLogDebug, "Loading from %s - Serial version is %i", source, serialVersion);
        if (serialVersion != kLegacyVersion) {
            logDocument(kLogWarning, "Loading from %s - Version %i is unknown. Failing.", source, serialVersion);
            return false;
        }
        helper.load(ar);
    } catch (const MException& e) {
        logDocument(kLogError, "Loading from %s - EXCEPTION: %s", source, e.what());
        return false;
    }

    logDocument(kLogDebug, "Loading from %s - Phase 2", source);
    // The sets are gathered apart and the fields read afterwards, so a failure up to here leaves
    // the record's members as they were.
    QList<MGenerator*> loaded;
    if (!takeStoredSetsOf(helper, loaded)) {
        logDocument(kLogError, "Loading from %s - EXCEPTION: %s", source,
                    "The list of question sets holds something else");
        return false;
    }
    logDocument(kLogDebug, "Loading from %s - Phase 3", source);
    readKeyedFields(helper);
    for (MGenerator* set : loaded)
        sets.addTail(set);
    if (!loaded.isEmpty())
        answersRevealed = loaded.first()->getAnswersRevealed() ? 1 : 0;

    logDocument(kLogDebug, "Loading from %s - Phase 4", source);
    {
        MLogIndent indent;
        for (POSITION pos = sets.getHeadPosition(); pos;) {
            // getNext moves pos on, so the wrapper's own place is kept for setAt.
            const POSITION at = pos;
            auto* wrapper = dynamic_cast<MReadOnlyGenerator*>(sets.getNext(pos));
            if (!wrapper)
                continue;
            // The original takes over the wrapper's place before the wrapper is deleted. On null
            // the wrapper stays in the list.
            if (MGenerator* original = wrapper->convertToOriginal()) {
                sets.setAt(at, original);
                delete wrapper;
            }
        }
    }
    logDocument(kLogDebug, "Loading from %s - Finished", source);
    return true;
}

void MMFCDocument::readKeyedFields(const MSerializeHelper& helper)
{
    CString ignored;
    helper.getString("ProductName", ignored);
    helper.getString("ProductVersion", ignored);
    helper.getInt("StartNum", startNumber);
    helper.getInt("DocVersion", version);
    helper.getInt("IncludeNameLine", showName);
    helper.getInt("IncludeDateLine", showDate);
    helper.getInt("IncludePeriodLine", showPeriod);
    helper.getInt("IncludeVersion", showVersion);
    helper.getInt("IncludeAdditionalField", showAdditional);
    // The helper delivers 32-bit values and the field has 16 bits, so the value passes through a
    // local and is narrowed only when the helper reports success.
    qint32 value = paperSizeCode;
    if (helper.getInt("PaperSizeCode", value))
        paperSizeCode = qint16(value);
    value = orientation;
    if (helper.getInt("Orientation", value))
        orientation = qint16(value);
    helper.getString("Subtitle", title1);
    helper.getString("Title", title2);
    helper.getString("NameLabel", nameLabel);
    helper.getString("DateLabel", dateLabel);
    helper.getString("PeriodLabel", periodLabel);
    helper.getString("AdditionalLabel", additionalLabel);
    QSize size;
    // Both dimensions are replaced together or not at all; otherwise the constructor's values
    // stand.
    if (helper.getSize("PageSize", size)) {
        pageWidth = size.width();
        pageHeight = size.height();
    }
    if (helper.getSize("PhysicalPageSize", size)) {
        physicalWidth = size.width();
        physicalHeight = size.height();
    }
    helper.getRect("DesiredMargins", desiredMargins);
    helper.getRect("MinMargins", minMargins);
}
