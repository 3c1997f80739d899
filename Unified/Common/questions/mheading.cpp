/*
 * Stores, compares and lays out the heading of an assignment's first page. Drawing runs in two
 * steps: measure turns the texts and flags into a block of positioned lines, and paint draws that
 * block without working out any position again, so a block has to come from measure first. draw
 * chains the two in the printable rectangle, or stops after measuring. Vertical positions fall
 * going down the page, so moving a line lower means subtracting.
 */
#include "mheading.h"

#include "mdocumentcontext.h"
#include "mserializehelper.h"
#include "util/electronicnotice.h"

#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>

#include <algorithm>

M_IMPLEMENT_SERIAL(MHeading, CObject, 1)


namespace {

// The blanks to write on after each label.
const char kNameBlank[] = "___________________________________"; // 35
const char kDateBlank[] = "________________";                    // 16
const char kPeriodBlank[] = "____";
const char kAdditionalBlank[] = "______";
const char kPartSeparator[] = "  ";
// Space left below the heading's lowest line.
constexpr int kGapBelow = 180;
// The notice on electronic output: its font size, and its distance below
// the line it hangs from (the notice's size plus a gap).
constexpr int kNoticePixelSize = 140;
constexpr int kNoticeDrop = kNoticePixelSize + 50;
// The right-hand lines drop the notice a little further.
constexpr int kNoticeRightExtraDrop = 10;

// The first page's printable rectangle when no document is registered: a
// Letter page with half-inch margins.
const MIntRect kFallbackRect(720, -720, 12240 - 720, 720 - 15840);

bool isShown(const CString& text)
{
    return !text.isEmpty() && !containsCopyrightMark(text);
}

} // namespace

MHeading::MHeading() = default;

// The base is default-constructed and the fields come from the assignment operator, so a new field
// needs adding there and not here.
MHeading::MHeading(const MHeading& other)
    : CObject()
{
    *this = other;
}

// A field left out of this list would be lost in copies. The comparison, both halves of Serialize
// and setFromLegacy name the same twelve fields and have to be kept in step.
MHeading& MHeading::operator=(const MHeading& other)
{
    title1 = other.title1;
    title2 = other.title2;
    nameLabel = other.nameLabel;
    dateLabel = other.dateLabel;
    periodLabel = other.periodLabel;
    additionalLabel = other.additionalLabel;
    version = other.version;
    showName = other.showName;
    showDate = other.showDate;
    showPeriod = other.showPeriod;
    showAdditional = other.showAdditional;
    showVersion = other.showVersion;
    return *this;
}

// Fields that are switched off count too: two headings that differ just in a date label are
// unequal even when neither shows the date.
bool MHeading::operator==(const MHeading& other) const
{
    return title1 == other.title1 && title2 == other.title2 && nameLabel == other.nameLabel
        && dateLabel == other.dateLabel && periodLabel == other.periodLabel
        && additionalLabel == other.additionalLabel && version == other.version && showName == other.showName
        && showDate == other.showDate && showPeriod == other.showPeriod
        && showAdditional == other.showAdditional && showVersion == other.showVersion;
}

void MHeading::Serialize(CArchive& ar)
{
    // The version number goes ahead of the keyed values, so reading can reject a newer form before
    // it loads them. Each key has to be spelled alike in both halves. The first title is kept
    // under "Subtitle" and the second, drawn in the heading font, under "Title".
    MSerializeHelper helper;
    if (ar.isStoring()) {
        ar.writeInt32(kStoredVersion);
        helper.addString("Subtitle", title1);
        helper.addString("Title", title2);
        helper.addString("NameLabel", nameLabel);
        helper.addString("DateLabel", dateLabel);
        helper.addString("PeriodLabel", periodLabel);
        helper.addString("AdditionalLabel", additionalLabel);
        helper.addInt("Version", version);
        helper.addBool("IncludeName", showName);
        helper.addBool("IncludeDate", showDate);
        helper.addBool("IncludePeriod", showPeriod);
        helper.addBool("IncludeAdditional", showAdditional);
        helper.addBool("IncludeVersion", showVersion);
        helper.store(ar);
        return;
    }
    qint32 stored = 0;
    ar.readInt32(stored);
    if (stored > kStoredVersion)
        throwLoadingFutureVersion();
    // Version 0 has the same keyed form as version 1.
    helper.load(ar);
    helper.getString("Subtitle", title1);
    helper.getString("Title", title2);
    helper.getString("NameLabel", nameLabel);
    helper.getString("DateLabel", dateLabel);
    helper.getString("PeriodLabel", periodLabel);
    helper.getString("AdditionalLabel", additionalLabel);
    helper.getInt("Version", version);
    helper.getBool("IncludeName", showName);
    helper.getBool("IncludeDate", showDate);
    helper.getBool("IncludePeriod", showPeriod);
    helper.getBool("IncludeAdditional", showAdditional);
    helper.getBool("IncludeVersion", showVersion);
}

// --- layout and painting -------------------------------------------------------

MHeadingBlock MHeading::measure(QPainter* painter, const MIntRect& r) const
{
    MHeadingBlock block;
    block.left = r.left;
    block.top = r.top;
    MScopedPainterState state(painter);

    const QFont font = defaultFont();
    int rightMost = r.left;
    // Starting from the top-left corner gives a heading without lines a width of zero and no
    // height but the gap added at the end.
    int bottom = r.top;
    // A run with its baseline at y, left-aligned at x; notes how low it goes.
    // (Measuring leaves the pen at the run's start, as the measured extent
    // has always counted it.)
    auto addLine = [&](const QFont& lineFont, const QString& text, int x, int baseline,
                       const MTextExtent& extent) {
        block.lines.append(MHeadingBlock::Line{ lineFont, text, MIntPoint(x, baseline) });
        rightMost = std::max(rightMost, x);
        // The lowest point is the smallest y, hence min. Later lines can't raise it, so the taller
        // of the left and right sides decides the height.
        bottom = std::min(bottom, baseline - extent.depth());
    };

    MTextExtent title1Extent;
    const bool drawTitle1 = isShown(title1);
    if (drawTitle1) {
        title1Extent = measureTextRun(painter, font, title1.toQString());
        addLine(font, title1.toQString(), r.left, r.top - title1Extent.ascent(), title1Extent);
    }

    const bool drawTitle2 = isShown(title2);
    int title2Baseline = 0;
    if (drawTitle2) {
        const QFont large = headingFont();
        const MTextExtent extent = measureTextRun(painter, large, title2.toQString());
        // Hangs title 2 from the lowest point so far: the rectangle's top, or the bottom of title
        // 1. With top -720, title 1 height 200 and title 2 ascent 240 and depth 60, this gives
        // -920 - 240 = -1160; the adjustment below takes off 400 - 300 more, for a baseline of
        // -1260 and a bottom of -1320, which is 600 below the top.
        title2Baseline = bottom - extent.ascent();
        // The bottom of title 2 then lies three title-1 line heights below the top.
        if (drawTitle1)
            title2Baseline -= 2 * title1Extent.height() - extent.height();
        addLine(large, title2.toQString(), r.left, title2Baseline, extent);
    }

    QString nameText;
    if (showName && isShown(nameLabel))
        nameText = nameLabel.toQString() + QLatin1String(kNameBlank);
    // The identifier shares the name line, or stands alone on it when the name is off or its label
    // absent. A label "Name" and version 7 give "Name", the blank, two spaces and "ID: 7". A
    // version of 0 is shown as well.
    if (showVersion) {
        if (!nameText.isEmpty())
            nameText += QLatin1String(kPartSeparator);
        nameText += QCoreApplication::translate("Assignment heading", "ID: %1", "Version identifier")
                        .arg(version);
    }
    MTextExtent nameExtent;
    const bool drawName = !nameText.isEmpty();
    if (drawName) {
        nameExtent = measureTextRun(painter, font, nameText);
        // Starting one text width left of the edge makes the line end at it: right 11520 and width
        // 4000 start at 7520.
        addLine(font, nameText, r.right - nameExtent.width(), r.top - nameExtent.ascent(), nameExtent);
    }

    QStringList parts;
    if (showDate && isShown(dateLabel))
        parts << dateLabel.toQString() + QLatin1String(kDateBlank);
    if (showPeriod && isShown(periodLabel))
        parts << periodLabel.toQString() + QLatin1String(kPeriodBlank);
    if (showAdditional && isShown(additionalLabel))
        parts << additionalLabel.toQString() + QLatin1String(kAdditionalBlank);
    // Joining puts separators just between the parts present, so date and additional field without
    // a period get one. No parts give an empty string, and the line is skipped.
    const QString secondText = parts.join(QLatin1String(kPartSeparator));
    MTextExtent secondExtent;
    const bool drawSecond = !secondText.isEmpty();
    if (drawSecond) {
        secondExtent = measureTextRun(painter, font, secondText);
        // Without a name line this line moves up to the top. With one, it drops two line heights,
        // leaving a blank line between them.
        int baseline = r.top - secondExtent.ascent();
        if (drawName)
            baseline -= 2 * secondExtent.height();
        addLine(font, secondText, r.right - secondExtent.width(), baseline, secondExtent);
    }

    // Comes after the last line is placed, so the gap is counted once, and also when there are no
    // lines: the height is then 180.
    bottom -= kGapBelow;

    // The notice of electronic output hangs from the first line there is.
    if (drawTitle1) {
        // This is title 1's baseline less 190: with top -720 and ascent 150, the baseline is -870
        // and the notice goes at -1060.
        block.noticeAt.set(r.left, r.top - kNoticeDrop - title1Extent.ascent());
    } else if (drawTitle2) {
        block.noticeAt.set(r.left, title2Baseline - kNoticeDrop);
    } else if (drawName || drawSecond) {
        // The ascent can be taken from the top for either line, as the second one is lowered only
        // when a name line exists, and then the name line is used.
        const MTextExtent& line = drawName ? nameExtent : secondExtent;
        block.noticeAt.set(r.right, r.top - kNoticeDrop - line.ascent() - kNoticeRightExtraDrop);
        block.noticeRightAligned = true;
    } else {
        block.noticeAt.set(r.left, r.top - kNoticeDrop);
    }

    // The whole height goes in as ascent, with no depth. The notice is not counted.
    block.extent = MTextExtent(rightMost - r.left, r.top - bottom, 0);
    return block;
}

MTextExtent MHeading::paint(QPainter* painter, const MHeadingBlock& block) const
{
    MScopedPainterState state(painter);
    int rightMost = block.left;
    for (const MHeadingBlock::Line& line : block.lines) {
        // A copy, since drawing moves the pen while the block stays as measured. The pen's place
        // afterwards gives the run's right end, so the width returned here can exceed the measured
        // one, which counts where runs start.
        MIntPoint pen = line.at;
        drawTextRun(painter, line.font, line.text, pen, 0);
        rightMost = std::max(rightMost, pen.x);
    }
    if (isElectronicOutput(painter)) {
        QFont noticeFont = defaultFont();
        noticeFont.setPixelSize(kNoticePixelSize);
        // The year is read at each painting, so it follows the clock and is not stored with the
        // heading.
        const QString notice =
            QCoreApplication::translate("Assignment heading", "Made with Omnaro - Copyright %1 Tarvel Software")
                .arg(QDate::currentDate().year());
        const QColor ink(0, 0, 0);
        const QColor filler(255, 255, 255);
        MIntPoint at = block.noticeAt;
        if (block.noticeRightAligned)
            drawInterleavedTextRightAligned(painter, noticeFont, notice, at, ink, filler);
        else
            drawInterleavedText(painter, noticeFont, notice, at, ink, filler);
    }
    return MTextExtent(rightMost - block.left, block.extent.height(), 0);
}

MTextExtent MHeading::draw(QPainter* painter, MIntPoint& /*position*/, int flags)
{
    // Without a registered document the Letter-page rectangle stands in. A non-zero flags value
    // returns the measured extent and draws nothing, though the painter is still needed to measure
    // the text.
    const MDocumentContext* document = currentDocumentContext();
    const MHeadingBlock block = measure(painter, document ? document->getPrintableRect() : kFallbackRect);
    return flags != 0 ? block.extent : paint(painter, block);
}
