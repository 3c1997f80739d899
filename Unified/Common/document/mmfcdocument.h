#pragma once

// The reader of the two assignment formats that came before the current one.
// A legacy file is read into this plain record, whose content the document
// then adopts (MDocument::adoptLegacy). Legacy files are only read.
//
// Format 1 (positional): no magic words; the question sets as an object
// list, then a fixed sequence of fields. Format 2 (keyed): the four magic
// words of the current format, the int32 1, then a keyed list.
//
// The file loader offers every file to this reader first, quietly; a
// failure only logs, and the loader goes on with the current format's rules.

#include "foundation/cobject.h"
#include "foundation/cptrlist.h"
#include "foundation/mintgeometry.h"

class MGenerator;
class MSerializeHelper;

class MMFCDocument : public CObject
{
    M_DECLARE_SERIAL(MMFCDocument)

public:
    // Letter in twips.
    static constexpr qint32 kDefaultPageWidth = 12240;
    static constexpr qint32 kDefaultPageHeight = 15840;
    static constexpr qint32 kDefaultMinMargin = 360;
    // Files of fewer bytes than this after the position hold no magic words.
    static constexpr qint64 kMinKeyedFileBytes = 17;
    static constexpr qint32 kLegacyVersion = 1;
    static constexpr qint16 kLandscape = 2;

    // Defaults from the preferences' margins and heading.
    MMFCDocument();
    ~MMFCDocument() override;
    MMFCDocument(const MMFCDocument&) = delete;
    MMFCDocument& operator=(const MMFCDocument&) = delete;

    // Stores and reads nothing: the record is filled by readLegacy.
    void Serialize(CArchive& ar) override {}

    // Reads either legacy format from a loading archive; quiet shows no
    // message box, only logs. The read-only notice is shown for a file (not
    // a memory buffer) unless suppressed.
    bool readLegacy(CArchive& ar, bool quiet, bool suppressNotice);

    // MGenerator pointers, owned.
    CObList sets;
    qint32 answersRevealed = 0;
    qint32 startNumber = 1;
    qint32 physicalWidth = kDefaultPageWidth;
    qint32 physicalHeight = kDefaultPageHeight;
    qint32 pageWidth = 0;
    qint32 pageHeight = 0;
    qint16 paperSizeCode = 1;
    qint16 orientation = 1;
    MIntRect desiredMargins;
    MIntRect minMargins;
    // The heading's texts and flags, as MHeading::setFromLegacy reads them.
    CString title1;
    CString title2;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    qint32 version = 1;
    qint32 showName = 0;
    qint32 showDate = 0;
    qint32 showPeriod = 0;
    qint32 showAdditional = 0;
    qint32 showVersion = 0;

private:
    void readPositional(CArchive& ar);
    bool readKeyed(CArchive& ar, const char* source, int level);
    void readKeyedFields(const MSerializeHelper& helper);
    void deleteSets();
};
