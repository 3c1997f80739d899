// Laying the assignment out in pages, painting one page, counting pages,
// printing, and the notice lines at the foot of printed pages.
//
// A page cursor walks down the pages from page 1: the heading, each set's
// directions and questions and the answer sheet ask it for places, and only
// the blocks that land on the page being painted are drawn. Counting pages
// is the same walk towards a page that no block reaches. The walk stops as
// soon as the cursor has passed the page, so the sets after it are not laid
// out at all. What the sets placed is kept in a layout record
// (mpagelayoutrecord.h), which painting the next page draws from as long as
// nothing that decided the places has changed; the heading and the answer
// sheet are laid out on every page, as they are only a few blocks or only
// on the last pages.

#include "mdocument.h"
#include "mpagelayoutrecord.h"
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

namespace {

// The page that counting lays out towards: no block lands there.
constexpr int kCountingPage = 9999;
// Page numbers are five sixths of the default font.
constexpr int kPageNumberScaleNumerator = 5;
constexpr int kPageNumberScaleDenominator = 6;
// The notice lines: their font size, and the second line's distance above
// the first in first-line heights.
constexpr int kNoticePixelSize = 120;
constexpr double kAttributionRise = 1.5;

const QColor kNoticeInk(254, 254, 254, 255);
const QColor kNoticeFiller(255, 255, 255, 255);

MTextExtent measureRun(QPainter* painter, const QFont& font, const QString& text)
{
    MIntPoint origin(0, 0);
    return drawTextRun(painter, font, text, origin, 1);
}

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

void MDocument::paintPage(QPainter* painter, int page, const MPageOptions& options, MPageCursor* cursor)
{
    MPageCursor fresh;
    if (!cursor) {
        fresh = makePageCursor();
        cursor = &fresh;
    }
    if (options.furniture)
        paintFurniture(painter);

    // The heading fills the top of page 1 and is only measured elsewhere;
    // the sets start below it.
    MIntPoint origin(0, 0);
    const MTextExtent heading = m_heading.draw(painter, origin, page == 1 ? 0 : 1);
    QSize headingSize(heading.width(), heading.height());
    MIntPoint placed;
    cursor->placeBlock(headingSize, placed, MColumnMode::Full);

    if (documentPreferences().printPageNumbers() && m_pageCount > 1) {
        // Its descent ends on the bottom margin line, inside the content area.
        const QFont font = scaledFont(defaultFont(), kPageNumberScaleNumerator, kPageNumberScaleDenominator);
        const QString text = QStringLiteral("-%1-").arg(page);
        const MTextExtent extent = measureRun(painter, font, text);
        MIntPoint at(centredX(*cursor, extent.width()), getPrintableRect().bottom + extent.depth());
        drawTextRun(painter, font, text, at, 0);
    }

    // The sets' blocks come from the layout record, which lays out only what
    // has changed since it was made (all of it, after any change) and as far
    // as the page.
    m_layoutRecord->prepare(*this, painter, *cursor);
    m_layoutRecord->extendTo(painter, page);
    m_layoutRecord->paintPage(painter, page);
    *cursor = m_layoutRecord->cursor();

    if (options.answerSheet == MAnswerSheet::None || page < cursor->currentPage())
        return;
    MAnswerSheetLayout unheld;
    MAnswerSheetLayout* sheet = m_heldAnswerSheet.get();
    if (!sheet || !sheet->fits(painter, *cursor, options.answerSheet)) {
        sheet = m_holdingAnswerSheet ? (m_heldAnswerSheet = std::make_unique<MAnswerSheetLayout>()).get() : &unheld;
        // A held sheet serves every page after this one too.
        layOutAnswerSheet(painter, *cursor, m_holdingAnswerSheet ? kCountingPage : page, options.answerSheet, *sheet);
    }
    // The page's entries are drawn together as it ends.
    const MTextRunBatch batch(painter);
    if (sheet->titlePage == page) {
        MIntPoint at = sheet->titleAt;
        drawTextRun(painter, headingFont(), sheet->title, at, 0);
    }
    for (auto it = firstBlockOnPage(sheet->entries, page); it != sheet->entries.cend() && it->page == page; ++it)
        it->question->paintEntry(painter, it->at, it->entry);
    *cursor = sheet->end;
}

void MDocument::layOutAnswerSheet(QPainter* painter, const MPageCursor& start, int page, MAnswerSheet answerSheet,
                                  MAnswerSheetLayout& sheet)
{
    const bool oddAnswersOnly = answerSheet == MAnswerSheet::OddOnly;
    sheet.answerSheet = answerSheet;
    sheet.start = start;
    sheet.dpiX = painter->device() ? painter->device()->logicalDpiX() : 0;
    sheet.dpiY = painter->device() ? painter->device()->logicalDpiY() : 0;
    MPageCursor cursor = start;
    // The answer sheet always starts on a page of its own.
    cursor.newPage();
    CString title = m_heading.title2;
    title.trim(" \t");
    sheet.title = m_heading.showVersion
        ? tr("Answers to %1 (ID: %2)").arg(title.toQString()).arg(m_heading.version)
        : tr("Answers to %1").arg(title.toQString());
    const MTextExtent extent = measureRun(painter, headingFont(), sheet.title);
    QSize titleSize(extent.width(), extent.height());
    MIntPoint placed;
    cursor.placeBlock(titleSize, placed, MColumnMode::Full);
    sheet.titlePage = cursor.currentPage();
    sheet.titleAt = MIntPoint(centredX(cursor, extent.width()), placed.y - extent.ascent());
    QSize gap(0, extent.height() / 2);
    cursor.placeBlock(gap, placed, MColumnMode::Full);
    // As each set lays out its entries, with the sizes measured before for
    // the questions that did not change since.
    MAnswerEntrySizes& sizes = m_layoutRecord->answerEntrySizes();
    for (POSITION pos = m_sets.getHeadPosition(); pos;) {
        if (cursor.currentPage() > page)
            break;
        auto* set = static_cast<MGenerator*>(m_sets.getNext(pos));
        const CObList& questions = set->getQuestionList();
        for (POSITION q = questions.getHeadPosition(); q;) {
            auto* question = static_cast<MQuestion*>(questions.getNext(q));
            const MAnswerEntryBlock& entry = sizes.entryOf(painter, question);
            if (oddAnswersOnly && question->getNumber() % 2 == 0)
                continue;
            QSize size = entry.size;
            MIntPoint position;
            cursor.placeBlock(size, position, MColumnMode::OwnWidth);
            sheet.entries.append(MPlacedBlock{ set, question, position, cursor.currentPage(), MColumnMode::OwnWidth,
                                               MQuestionBlock(), entry });
        }
    }
    sizes.dropUnseen();
    sheet.end = cursor;
}

void MDocument::paintScreenPage(QPainter* painter, int page)
{
    MPageOptions options;
    options.furniture = false;
    paintPage(painter, page, options);
}

void MDocument::printPages(QPainter* painter, int firstPage, int lastPage, MAnswerSheet answerSheet,
                           MPrintStart start)
{
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter->device());
    if (!device)
        return;
    // Nothing changes while the pages are painted: the answer sheet is laid
    // out once for all of them, and let go of however the job ends.
    struct HeldForTheJob
    {
        explicit HeldForTheJob(MDocument& d) : document(d)
        {
            document.m_holdingAnswerSheet = true;
            document.m_layoutRecord->holdForJob(true);
        }
        ~HeldForTheJob()
        {
            document.m_holdingAnswerSheet = false;
            document.m_heldAnswerSheet.reset();
            document.m_heldNotice.clear();
            document.m_layoutRecord->holdForJob(false);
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
    // A scratch image rather than a pixmap, so that counting also works
    // away from the GUI thread.
    MScratchPainter scratch;
    MPageCursor cursor = makePageCursor();
    // The notice lines at the foot take no place in the layout.
    MPageOptions options;
    options.answerSheet = answerSheet;
    options.furniture = false;
    paintPage(scratch.painter(), kCountingPage, options, &cursor);
    const double pages = cursor.fractionalPages();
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
    MScratchPainter scratch;
    MHeading heading(m_heading);
    MIntPoint origin(0, 0);
    const MTextExtent extent = heading.draw(scratch.painter(), origin, 1);
    QSize size(extent.width(), extent.height());
    MPageCursor cursor = makePageCursor();
    MIntPoint placed;
    cursor.placeBlock(size, placed, MColumnMode::Full);
    const MIntRect area(placed.x, placed.y, placed.x + size.width(), placed.y - size.height());
    if (!area.contains(point.x, point.y))
        return false;
    if (rect)
        *rect = area;
    return true;
}

QString MDocument::pageNotice()
{
    if (m_holdingAnswerSheet && !m_heldNotice.isEmpty())
        return m_heldNotice;
    const QString notice = QStringLiteral(OMNARO_PAGE_NOTICE)
                               .arg(QDate::currentDate().year())
                               .arg(QCoreApplication::applicationName());
    if (m_holdingAnswerSheet)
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
    const MTextExtent first = measureRun(painter, font, notice);
    const int baseline = frameBottom + first.depth();
    MIntPoint at(frameLeft, baseline);
    drawInterleavedText(painter, font, notice, at, electronic ? QColor(Qt::black) : kNoticeInk, kNoticeFiller);

    const QString attribution = QStringLiteral(OMNARO_PAGE_ATTRIBUTION);
    MScopedPainterState state(painter);
    painter->setPen(kNoticeInk);
    const MTextExtent second = measureRun(painter, font, attribution);
    MIntPoint end(frameRight - second.width(), baseline + int(kAttributionRise * first.height()));
    drawTextRun(painter, font, attribution, end, 0);
}
