// Taking over a file of one of the two earlier formats: the legacy reader
// fills a record, and the document adopts its content. The paper size is
// known only as a size in twips there, so the code is worked out from it.

#include "mdocument.h"
#include "mmfcdocument.h"

#include "questions/mdocumentlog.h"
#include "questions/mdocumentpreferences.h"

#include "foundation/carchive.h"
#include "foundation/mlogfile.h"
#include "generators/mgenerator.h"

#include <QIODevice>

#include <cmath>

namespace {

// A4 in twips, as the earlier formats stored it, and the slack allowed.
constexpr double kA4Width = 11905.92;
constexpr double kA4Height = 16837.92;
constexpr double kSizeSlack = 72.0;
constexpr qint32 kLetterWidth = 12240;
constexpr qint32 kLetterHeight = 15840;
constexpr qint32 kLegalHeight = 20160;
constexpr int kPaperA4 = 0;
constexpr int kPaperLetter = 2;
constexpr int kPaperLegal = 3;

int paperCodeFor(qint32 width, qint32 height)
{
    int code = kPaperLetter;
    if (std::fabs(width - kA4Width) < kSizeSlack && std::fabs(height - kA4Height) < kSizeSlack)
        code = kPaperA4;
    if (width == kLetterWidth && height == kLetterHeight)
        code = kPaperLetter;
    else if (width == kLetterWidth && height == kLegalHeight)
        code = kPaperLegal;
    return code;
}

} // namespace

bool MDocument::tryLegacy(CArchive& ar)
{
    QIODevice* device = ar.getFile();
    const qint64 position = device ? device->pos() : 0;
    MMFCDocument legacy;
    bool read = false;
    try {
        read = legacy.readLegacy(ar, true, false);
    } catch (const MException& e) {
        logDocument(kLogError, "Loading EXCEPTION: %s", e.what());
        read = false;
    }
    if (!read) {
        if (device)
            device->seek(position);
        return false;
    }
    adoptLegacy(legacy);
    return true;
}

void MDocument::adoptLegacy(MMFCDocument& legacy)
{
    m_orientation = legacy.orientation == MMFCDocument::kLandscape ? 1 : 0;
    m_margins = legacy.desiredMargins;
    m_layoutStyle = documentPreferences().layoutStyle();
    m_answersRevealed = legacy.answersRevealed;
    m_startNumber = legacy.startNumber;
    m_modified = false;
    m_numColumns = 2;
    m_heading.setFromLegacy(legacy);
    deleteAllSets();
    m_sets.addTail(legacy.sets);
    legacy.sets.removeAll();
    // The legacy page size, paper code and minimum margins are not used.
    setPaperSizeCode(paperCodeFor(legacy.physicalWidth, legacy.physicalHeight));
}
