#pragma once

// The block at the top of an assignment's first page: up to two title lines
// at the left and, at the right, the name line (with an optional version
// identifier) and a line of date, period and an additional field, each a
// label followed by a blank to write on.

#include "foundation/cobject.h"
#include "math/mprintable.h"

#include <QFont>
#include <QString>
#include <QVector>

class QPainter;

// The heading measured on a painter: each line's font, text and baseline
// start, where the notice of electronic output goes, and the extent.
struct MHeadingBlock
{
    struct Line
    {
        QFont font;
        QString text;
        MIntPoint at;
    };
    QVector<Line> lines;
    // The notice ends at its point instead of starting there.
    bool noticeRightAligned = false;
    MIntPoint noticeAt;
    // The printable rectangle's left and top edges, where the extent starts.
    int left = 0;
    int top = 0;
    MTextExtent extent;
};

class MHeading : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MHeading)

public:
    static constexpr qint32 kStoredVersion = 1;

    MHeading();
    MHeading(const MHeading& other);
    MHeading& operator=(const MHeading& other);

    // Texts compare bytewise, flags by truth value.
    bool operator==(const MHeading& other) const;
    bool operator!=(const MHeading& other) const { return !(*this == other); }

    // Copies the six texts and the version from a legacy document record and
    // sets each flag to whether the record's integer is non-zero.
    template <typename LegacyRecord>
    void setFromLegacy(const LegacyRecord& record);

    void Serialize(CArchive& ar) override;

    // Lays the heading out in the printable rectangle of the first page;
    // painting draws a measured heading and returns the extent drawn.
    MHeadingBlock measure(QPainter* painter, const MIntRect& printable) const;
    MTextExtent paint(QPainter* painter, const MHeadingBlock& block) const;
    // Both in the document's printable rectangle (the position is not used),
    // painting unless flags is non-zero.
    MTextExtent draw(QPainter* painter, MIntPoint& position, int flags) override;
    bool canWriteMarkup(int mode) const override { return false; }

    CString title1;
    CString title2;
    CString nameLabel;
    CString dateLabel;
    CString periodLabel;
    CString additionalLabel;
    qint32 version = 0;
    bool showName = false;
    bool showDate = false;
    bool showPeriod = false;
    bool showAdditional = false;
    bool showVersion = false;
};

template <typename LegacyRecord>
void MHeading::setFromLegacy(const LegacyRecord& record)
{
    title1 = record.title1;
    title2 = record.title2;
    nameLabel = record.nameLabel;
    dateLabel = record.dateLabel;
    periodLabel = record.periodLabel;
    additionalLabel = record.additionalLabel;
    version = record.version;
    showName = record.showName != 0;
    showDate = record.showDate != 0;
    showPeriod = record.showPeriod != 0;
    showAdditional = record.showAdditional != 0;
    showVersion = record.showVersion != 0;
}
