// Laying the assignment out in pages, painting one page, counting pages,
// printing, and the notice lines at the foot of printed pages.
//
// A page cursor walks down the pages from page 1: the heading, each set's
// directions and questions and the answer sheet ask it for places. The walk
// and what it measured are kept in one layout record (mdocumentlayout.h),
// made once for each state of the document, and every page is painted from
// it, on the screen as on a printer or a PDF writer: only the blocks that
// land on the page are drawn, and nothing is measured again. The walk goes only as far as the
// pages asked for so far; counting pages takes it to the end.

#include "mdocument.h"
#include "mdocumentlayout.h"
#include "mpagenotice.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mquestion.h"
#include "questions/mscratchpainter.h"

#include "generators/mgenerator.h"
#include "util/electronicnotice.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QCoreApplication>
#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>

#include <climits>

namespace {

// Page numbers are five sixths of the default font.
constexpr int kPageNumberScaleNumerator = 5;
constexpr int kPageNumberScaleDenominator = 6;
// The notice lines: their font size, and the second line's distance above
// the first in first-line heights.
constexpr int kNoticePixelSize = 120;
constexpr double kAttributionRise = 1.5;

const QColor kNoticeInk(254, 254, 254, 255);
const QColor kNoticeFiller(255, 255, 255, 255);

// The x at which a run of the width starts when centred between the margins.
int centredX(const MPageCursor& cursor, int width)
{
    return cursor.leftMargin() + (cursor.contentWidth() - width) / 2;
}

} // namespace

MPageCursor MDocument::makePageCursor() const
{
    MPageCursor cursor;
    cursor.setDefaultPage();
    // A document without paper yet keeps the default page.
    cursor.setPage(getPaperSize(), m_margins);
    return cursor;
}

MDocumentLayout& MDocument::preparedLayout() const
{
    m_layout->prepare();
    return *m_layout;
}

namespace {

// Records let go of their painters when the call that readied them ends.
class ReleasedAtEnd
{
public:
    explicit ReleasedAtEnd(MDocumentLayout& layout) : m_layout(layout) {}
    ~ReleasedAtEnd() { m_layout.release(); }
    ReleasedAtEnd(const ReleasedAtEnd&) = delete;
    ReleasedAtEnd& operator=(const ReleasedAtEnd&) = delete;

private:
    MDocumentLayout& m_layout;
};

} // namespace

void MDocument::paintPage(QPainter* painter, int page, const MPageOptions& options)
{
    // The foot notice goes first, as it always did, so a page's drawing
    // keeps its order whether or not the record needed measuring.
    if (options.furniture)
        paintFurniture(painter);
    MDocumentLayout& layout = preparedLayout();
    const ReleasedAtEnd released(layout);
    paintFrom(layout, painter, page, options);
}

void MDocument::paintFrom(MDocumentLayout& layout, QPainter* painter, int page, const MPageOptions& options)
{
    // The heading fills the top of page 1; the sets start below it.
    if (page == 1)
        m_heading.paint(painter, layout.heading());

    if (documentPreferences().printPageNumbers() && m_pageCount > 1) {
        // Its descent ends on the bottom margin line, inside the content area.
        const QFont font = scaledFont(defaultFont(), kPageNumberScaleNumerator, kPageNumberScaleDenominator);
        const QString text = QStringLiteral("-%1-").arg(page);
        const MTextExtent extent = measureTextRun(painter, font, text);
        const MPageCursor& cursor = layout.cursor();
        MIntPoint at(centredX(cursor, extent.width()), getPrintableRect().bottom + extent.depth());
        drawTextRun(painter, font, text, at, 0);
    }

    layout.placeThrough(page);
    layout.paintSets(painter, page);
    // The answer sheet follows the last set, which the walk reached when it
    // stopped short of passing the page.
    if (options.answerSheet == MAnswerSheet::None || page < layout.cursor().currentPage())
        return;
    layout.paintAnswerSheet(painter, page, layout.answerSheet(options.answerSheet == MAnswerSheet::OddOnly));
}

void MDocument::paintScreenPage(QPainter* painter, int page)
{
    MDocumentLayout& layout = preparedLayout();
    const ReleasedAtEnd released(layout);
    MPageOptions options;
    options.furniture = false;
    paintFrom(layout, painter, page, options);
}

void MDocument::printPages(QPainter* painter, int firstPage, int lastPage, MAnswerSheet answerSheet,
                           MPrintStart start)
{
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter->device());
    if (!device)
        return;
    // The notice is made once for the job, and let go of however it ends.
    struct HeldForTheJob
    {
        explicit HeldForTheJob(MDocument& d) : document(d) { document.m_holdingNotice = true; }
        ~HeldForTheJob()
        {
            document.m_holdingNotice = false;
            document.m_heldNotice.clear();
        }
        MDocument& document;
    } held(*this);
    MPageOptions options;
    options.answerSheet = answerSheet;
    for (int page = firstPage; page <= lastPage; ++page) {
        if (page != firstPage || start == MPrintStart::NewPage)
            device->newPage();
        paintPage(painter, page, options);
    }
}

double MDocument::countPages(MAnswerSheet answerSheet)
{
    MDocumentLayout& layout = preparedLayout();
    const ReleasedAtEnd released(layout);
    layout.placeThrough(INT_MAX);
    const MPageCursor& end = answerSheet == MAnswerSheet::None
        ? layout.cursor()
        : layout.answerSheet(answerSheet == MAnswerSheet::OddOnly).end;
    const double pages = end.fractionalPages();
    if (answerSheet == MAnswerSheet::None)
        m_pageCount = ceilToInt(pages);
    return pages;
}

int MDocument::countPrintPages(int answerFormat, bool includeAssignment)
{
    const int assignment = ceilToInt(countPages(MAnswerSheet::None));
    int pages = 0;
    switch (answerFormat) {
    case 0:
        pages = ceilToInt(countPages(MAnswerSheet::All));
        break;
    case 1:
        pages = ceilToInt(countPages(MAnswerSheet::OddOnly));
        break;
    case 2:
        pages = 2 * assignment;
        break;
    case 3:
        pages = assignment;
        break;
    default:
        return 0;
    }
    return includeAssignment ? pages : pages - assignment;
}

bool MDocument::isPointInHeading(int page, const MIntPoint& point, MIntRect* rect) const
{
    if (page != 1)
        return false;
    MDocumentLayout& layout = preparedLayout();
    const ReleasedAtEnd released(layout);
    const MIntRect area = layout.headingRect();
    if (!area.contains(point.x, point.y))
        return false;
    if (rect)
        *rect = area;
    return true;
}

QString MDocument::pageNotice()
{
    if (m_holdingNotice && !m_heldNotice.isEmpty())
        return m_heldNotice;
    const QString notice = QStringLiteral(OMNARO_PAGE_NOTICE)
                               .arg(QDate::currentDate().year())
                               .arg(QCoreApplication::applicationName());
    if (m_holdingNotice)
        m_heldNotice = notice;
    return notice;
}

void MDocument::paintFurniture(QPainter* painter)
{
    QFont font = defaultFont();
    font.setPixelSize(kNoticePixelSize);
    const bool electronic = isElectronicOutput(painter);

    // The frame: the document's margins, on a printer as in a PDF file. The
    // printer's own unprintable border is often none at all (a PDF printer,
    // a driver that reports none), which put the lines at the paper's very
    // edge, where printers clip them.
    const int left = m_margins.left;
    const int right = m_margins.right;
    const int bottom = m_margins.bottom;
    const QSize paper = getPaperSize();
    const int frameLeft = left;
    const int frameRight = paper.width() - right;
    const int frameBottom = qAbs(bottom) - paper.height();

    const QString notice = pageNotice();
    const MTextExtent first = measureTextRun(painter, font, notice);
    const int baseline = frameBottom + first.depth();
    MIntPoint at(frameLeft, baseline);
    drawInterleavedText(painter, font, notice, at, electronic ? QColor(Qt::black) : kNoticeInk, kNoticeFiller);

    const QString attribution = QStringLiteral(OMNARO_PAGE_ATTRIBUTION);
    MScopedPainterState state(painter);
    painter->setPen(kNoticeInk);
    const MTextExtent second = measureTextRun(painter, font, attribution);
    MIntPoint end(frameRight - second.width(), baseline + int(kAttributionRise * first.height()));
    drawTextRun(painter, font, attribution, end, 0);
}
