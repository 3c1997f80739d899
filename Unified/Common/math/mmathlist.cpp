// Math lists: ownership, queries and style over every element, the
// horizontal layout with its cached extent, line breaking, flowing rows and
// English series, and the archive record (version 1).

#include "mmathlist.h"

#include "foundation/carchive.h"
#include "foundation/mintgeometry.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "math/ownedobjectlist.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <optional>

// Keeps a row of math objects as pointers it owns and lays them out one after another. The total
// extent is cached in m_extent while m_extentValid is set; draw fills it, measure answers from it,
// and operations that change the content or its size reset the flag. A list of several lines is
// held as a single element, a vertical list whose rows are lists again; breakIntoLines, appendLine
// and the flowing constructor all produce that form. Copies duplicate each element, while moves
// and takeFrom hand the pointers over and leave the source empty.
M_IMPLEMENT_SERIAL(MMathList, CObject, 1)

namespace {

// Written at the head of each record and compared on loading, so it has to grow whenever the
// layout of the record changes.
constexpr int kVersion = 1;

} // namespace

// ---- construction and ownership ---------------------------------------

MMathList::MMathList() = default;

MMathList::MMathList(const MMathObject& object)
{
    append(object);
}

MMathList::MMathList(MMathObject&& object)
{
    appendOwned(new MMathObject(std::move(object)));
}

MMathList::MMathList(const MMathList& other) : CObject(), MPrintable()
{
    appendAll(other);
}

MMathList::MMathList(MMathList&& other) noexcept
    : CObject(), MPrintable(), m_elements(std::move(other.m_elements)), m_extentValid(other.m_extentValid),
      m_extent(other.m_extent)
{
    // Emptying the source matters because its destructor deletes whatever its list still holds,
    // which would be the elements now owned here.
    other.m_elements.clear();
    other.m_extentValid = 0;
}

// Fills lines greedily: each row joins the current line unless the two together measure more than
// width. With width 100 and rows 60, 30 and 20 wide, the first two share a line at 90, and the
// third would make 110 and starts the next. Rows are not split, so one wider than width gets a
// line that is too wide.
MMathList::MMathList(const MVerticalList& rows, int width)
{
    MMathList cur;
    MVerticalList lines;
    for (int i = 0; i < rows.count(); ++i) {
        MMathList row;
        rows.getRow(i, row);
        MMathList trial(cur);
        trial.appendAll(row);
        // An empty line is never closed: a first row wider than the width
        // would otherwise leave a blank line above it.
        if (trial.measure(nullptr).width() > width && cur.count() > 0) {
            lines.appendList(cur);
            cur.clear();
            // Blanks that separated this row from the one before would indent it at the start of a
            // line.
            row.trimLeadingBlanks();
        } else if (i == 0) {
            row.trimLeadingBlanks();
        }
        cur.appendAll(row);
    }
    // Text that fits on one line stays a plain row of elements; the vertical list is made only
    // when a line has been closed.
    if (lines.count() > 0) {
        lines.appendList(cur);
        appendOwned(new MMathObject(lines));
    } else {
        takeFrom(cur);
    }
}

MMathList::~MMathList()
{
    clear();
}

MMathList& MMathList::operator=(const MMathList& other)
{
    if (this != &other) {
        clear();
        appendAll(other);
    }
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other) noexcept
{
    takeFrom(other);
    return *this;
}

// Writes the items as an English series: three give "a, b and c", two give "a and b", and one
// comes back without a joining word. Each item with its separator is one row for the flowing
// constructor, so a line can break between items but not inside one.
MMathList MMathList::fromSeries(const MVerticalList& items, int width)
{
    const int k = items.count();
    if (k == 0)
        return MMathList();
    MVerticalList rows;
    if (k == 1) {
        rows.appendList(*items.row(0));
    } else {
        for (int i = 0; i < k - 1; ++i) {
            MMathList item(*items.row(i));
            // The comma goes after all but the last two items. With k = 3, item 0 gets ", " and
            // item 1 only the blank before "and".
            item.append(MMathObject(i < k - 2 ? ", " : " "));
            rows.appendList(item);
        }
        // A row of its own, so a line may also break between "and" and the last item.
        rows.appendObject(MMathObject("and "));
        rows.appendList(*items.row(k - 1));
    }
    return MMathList(rows, width);
}

// Moves the elements together with their extent, which still fits because the row is the same. The
// test for the list itself comes first, since clear would otherwise delete the very elements to be
// taken.
void MMathList::takeFrom(MMathList& other)
{
    if (&other == this)
        return;
    clear();
    m_extentValid = other.m_extentValid;
    m_extent = other.m_extent;
    m_elements = std::move(other.m_elements);
    other.m_elements.clear();
    other.m_extentValid = 0;
}

void MMathList::clear()
{
    qDeleteAll(m_elements);
    m_elements.clear();
    m_extentValid = 0;
}

void MMathList::append(const MMathObject& object)
{
    m_elements.append(new MMathObject(object));
    m_extentValid = 0;
}

// The list owns the object from here on and deletes it in clear, so the caller must not keep it in
// another owner. Null adds nothing.
void MMathList::appendOwned(MMathObject* object)
{
    if (object)
        m_elements.append(object);
    m_extentValid = 0;
}

void MMathList::appendShape(MShape* shape)
{
    if (shape)
        appendOwned(new MMathObject(shape));
}

void MMathList::appendAll(const MMathList& other)
{
    const bool wasEmpty = m_elements.isEmpty();
    // A second handle to the source keeps the loop on the old elements when a list is appended to
    // itself; walking m_elements while it grows would not be sound.
    const QList<MMathObject*> source = other.m_elements; // other may be this list
    for (const MMathObject* e : source)
        m_elements.append(new MMathObject(*e));
    // Copies appended to an empty list make the same row as the source, so its extent can be taken
    // over and need not be measured again.
    if (wasEmpty) {
        m_extentValid = other.m_extentValid;
        m_extent = other.m_extent;
    } else {
        m_extentValid = 0;
    }
}

// Brings the list into its multi-line form if it is not there yet and returns the requested row
// for the caller to fill. The reference points into the vertical list owned by the first element,
// so it is good only while that element lives.
MMathList& MMathList::rowForAppend(int row)
{
    MVerticalList* rows = nullptr;
    if (m_elements.isEmpty()) {
        appendOwned(new MMathObject(MVerticalList()));
    } else if (!(m_elements.size() == 1 && m_elements.first()->type() == kMathObjectVerticalList)) {
        // The existing content becomes row 0. It has to be in wrapped before clear deletes the
        // elements.
        MVerticalList wrapped;
        wrapped.appendList(*this);
        clear();
        appendOwned(new MMathObject(wrapped));
    }
    rows = static_cast<MVerticalList*>(m_elements.first()->getObject());
    // The caller is about to change a row through the reference, and this list would not notice
    // that by itself.
    m_extentValid = 0;
    return *rows->rowAt(row, 1);
}

// The index at which a new line goes: 0 for an empty list, the row count for a list already in
// lines, and 1 for plain content, because rowForAppend turns that content into row 0.
int MMathList::nextLineRow() const
{
    if (m_elements.isEmpty())
        return 0;
    if (m_elements.size() == 1 && m_elements.first()->type() == kMathObjectVerticalList)
        return static_cast<MVerticalList*>(m_elements.first()->getObject())->count();
    return 1;
}

void MMathList::appendLine(const MMathList& other)
{
    const int r = nextLineRow();
    // The copy first: other may be this list or one of its rows.
    const MMathList copy(other);
    rowForAppend(r).appendAll(copy);
}

void MMathList::appendLine(MMathList&& other)
{
    // Taking from itself would empty the list before its content could be repeated as a new line,
    // so this case goes through the copying form.
    if (&other == this) {
        appendLine(static_cast<const MMathList&>(other));
        return;
    }
    const int r = nextLineRow();
    // Taken out before rowForAppend runs, since other may be a row inside this list and the
    // restructuring there could delete it.
    MMathList taken(std::move(other));
    MMathList& row = rowForAppend(r);
    // As appendAll of a copy: an empty row takes the extent with the elements.
    if (row.m_elements.isEmpty()) {
        row.takeFrom(taken);
    } else {
        row.m_elements.append(taken.m_elements);
        // The pointers now belong to the row, and without this the destructor of taken would
        // delete them.
        taken.m_elements.clear();
        row.m_extentValid = 0;
    }
}

// ---- queries ------------------------------------------------------------

MMathObject* MMathList::at(int index) const
{
    return index >= 0 && index < m_elements.size() ? m_elements.at(index) : nullptr;
}

bool MMathList::isEqual(const MMathList& other) const
{
    if (m_elements.size() != other.m_elements.size())
        return false;
    for (int i = 0; i < m_elements.size(); ++i) {
        if (!m_elements.at(i)->isEqual(*other.m_elements.at(i)))
            return false;
    }
    return true;
}

int MMathList::getHash() const
{
    quint32 h = 0;
    // Each step depends on the value so far, so the order of the elements counts: hashes 5 and 7
    // give 7 - 15 = -8, while 7 and 5 give 5 - 21 = -16. Unsigned arithmetic makes overflow wrap,
    // which signed int would leave undefined.
    for (const MMathObject* e : m_elements)
        h = quint32(e->getHash()) - 3u * h;
    return int(h);
}

bool MMathList::hasError() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const MMathObject* e) { return e->hasError(); });
}

bool MMathList::containsNodeKind(int kind) const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [kind](const MMathObject* e) { return e->containsNodeKind(kind); });
}

bool MMathList::containsShape() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const MMathObject* e) { return e->containsShape(); });
}

bool MMathList::containsMath() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const MMathObject* e) { return e->containsMath(); });
}

bool MMathList::getMaxConstantValue(double& out) const
{
    return maxConstantValueOf(m_elements, out);
}

bool MMathList::isTextRepresentable(int) const
{
    // An empty list answers true, as all_of does for an empty range. The argument is ignored.
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [](const MMathObject* e) { return e->isTextRepresentable(); });
}

CString MMathList::toSourceText() const
{
    CString s;
    for (const MMathObject* e : m_elements)
        s += e->toSourceText();
    return s;
}

// Gives access to the expression when it is the whole content, and null otherwise. The list keeps
// ownership, so the pointer must not be deleted and ends with the element.
MExpression* MMathList::singleExpression() const
{
    if (m_elements.size() != 1 || m_elements.first()->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<MExpression*>(m_elements.first()->getObject());
}

MShape* MMathList::shapeIfSingle() const
{
    if (m_elements.size() != 1 || m_elements.first()->type() != kMathObjectShape)
        return nullptr;
    return static_cast<MShape*>(m_elements.first()->getObject());
}

// ---- style ----------------------------------------------------------------

void MMathList::setFontSize(int size)
{
    for (MMathObject* e : m_elements)
        e->setFontSize(size);
    m_extentValid = 0;
}

void MMathList::setWeight(int weight)
{
    for (MMathObject* e : m_elements)
        e->setWeight(weight);
    m_extentValid = 0;
}

void MMathList::setItalic(int italic)
{
    for (MMathObject* e : m_elements)
        e->setItalic(italic);
    m_extentValid = 0;
}

void MMathList::setColor(int color)
{
    // Unlike size, weight and italic, the colour keeps the cached extent, and setUnderline treats
    // its change the same way.
    for (MMathObject* e : m_elements)
        e->setColor(color);
}

void MMathList::setUnderline(int underline)
{
    for (MMathObject* e : m_elements)
        e->setUnderline(underline);
}

void MMathList::clearStyle()
{
    for (MMathObject* e : m_elements) {
        e->setFontSize(0);
        e->setColor(0);
        e->setWeight(MMathObject::kDefaultWeight);
        e->setItalic(0);
        e->setUnderline(0);
    }
    m_extentValid = 0;
}

void MMathList::setAnswerStyle()
{
    for (MMathObject* e : m_elements)
        e->setAnswerStyle();
}

// Drops only this list's extent unless deep is non-zero. The deep form is needed when something
// the elements measured by has changed, since their own layouts would otherwise survive.
void MMathList::invalidateLayout(int deep)
{
    m_extentValid = 0;
    if (deep) {
        for (MMathObject* e : m_elements)
            e->invalidateLayout();
    }
}

void MMathList::packStandardForms()
{
    for (MMathObject* e : m_elements)
        e->packStandardForm();
}

// Works on elements that are themselves an expression, equation or inequality; it does not descend
// into other kinds, such as the rows of a vertical list. The extent is dropped because a
// simplified form may have another size.
void MMathList::simplifyAll(int mode)
{
    for (MMathObject* e : m_elements) {
        if (e->type() == kMathObjectExpression)
            static_cast<MExpression*>(e->getObject())->simplify(mode);
        else if (e->type() == kMathObjectEquation)
            static_cast<MEquation*>(e->getObject())->simplify(mode, nullptr);
        else if (e->type() == kMathObjectInequality)
            static_cast<MInequality*>(e->getObject())->simplify(mode, nullptr);
    }
    m_extentValid = 0;
}

// Looks at the first element alone, and only if it is plain or fancy text. If that element is
// nothing but blanks it stays as an empty text, and blanks at the start of the second element are
// kept.
void MMathList::trimLeadingBlanks()
{
    if (m_elements.isEmpty())
        return;
    MMathObject* first = m_elements.first();
    if (first->type() == kMathObjectText) {
        static_cast<CString*>(first->getObject())->trimLeft(' ');
    } else if (first->type() == kMathObjectFancyText) {
        auto* text = static_cast<MFancyText*>(first->getObject());
        CString s = text->getText();
        s.trimLeft(' ');
        text->setText(s);
    }
    m_extentValid = 0;
}

// ---- printing ---------------------------------------------------------------

MTextExtent MMathList::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    // Flag 1 measures and flag 0 paints. A cached answer to a measuring call returns without
    // touching origin, so a caller should advance by the returned extent and not rely on origin
    // having moved.
    if (flags == 1 && m_extentValid)
        return m_extent;
    // The elements' runs are drawn together as the list ends.
    std::optional<MTextRunBatch> batch;
    if (flags == 0)
        batch.emplace(painter);
    MTextExtent total;
    // All elements share the one origin by reference, so each starts from the position its
    // predecessor left there.
    for (MMathObject* e : m_elements)
        total += e->draw(painter, origin, flags);
    if (!m_extentValid) {
        // What lays the list out adds it to positions: a damaged element
        // (a figure of absurd size) is bounded here.
        m_extent = total.bounded();
        m_extentValid = 1;
    }
    return m_extent;
}

// One element that cannot be written rules out the whole list; an empty list passes.
bool MMathList::canWriteMarkup(int mode) const
{
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [mode](const MMathObject* e) { return e->canWriteMarkup(mode); });
}

CString MMathList::getDelimitedMarkup(int mode) const
{
    CString s;
    for (const MMathObject* e : m_elements)
        s += e->getDelimitedMarkup(mode);
    return s;
}

// Bare markup exists only for a list of exactly one element. Longer rows have to use
// getDelimitedMarkup, which strings the elements' delimited pieces together.
CString MMathList::getMarkup(int mode) const
{
    return m_elements.size() == 1 ? m_elements.first()->getMarkup(mode) : CString();
}

QList<MPrintable*> MMathList::getChildren() const
{
    QList<MPrintable*> children;
    for (const MMathObject* e : m_elements)
        children += e->getChildren();
    return children;
}

MTextExtent MMathList::measure(QPainter* painter)
{
    // A measured list answers from its extent, as draw would, without a
    // painter being begun for it.
    if (m_extentValid)
        return m_extent;
    // A throwaway position, so measuring does not move anything of the caller's.
    MIntPoint origin(0, 0);
    if (painter)
        return draw(painter, origin, 1);
    // An image, not a pixmap: lists are measured on worker threads too.
    MScratchTwipsPainter scratch;
    return draw(scratch.painter(), origin, 1);
}

// ---- line breaking ---------------------------------------------------------

void MMathList::breakIntoLines(int width, QPainter* painter)
{
    if (m_elements.isEmpty())
        return;
    // The elements are first cut into pieces, and a piece that is just a newline marks a forced
    // break. They must all be split before clear deletes them.
    MMathList pieces;
    for (const MMathObject* e : m_elements)
        e->splitLines(pieces);
    clear();
    QList<MMathObject*> queue = std::move(pieces.m_elements);
    // The queue holds the pieces as bare pointers from here, so pieces must be left empty or its
    // destructor would delete them too.
    pieces.m_elements.clear();

    // The piece in hand, owned here until it goes into a line. It may outlive a line: a remainder,
    // or a piece that did not fit, waits in it for the next one. j is the next queue index and n
    // the number of closed lines.
    std::unique_ptr<MMathObject> s;
    int j = 0;
    int n = 0;
    MVerticalList lines;
    MMathList line;
    auto piecesLeft = [&] { return s || j < queue.size(); };
    auto closeLine = [&] {
        // Two newlines in a row leave a line without elements; the blank gives that row something
        // to hold.
        if (line.count() == 0)
            line.append(MMathObject(" "));
        lines.appendList(line);
        ++n;
    };
    bool finished = false;
    while (!finished) {
        int remaining = width;
        bool first = true;
        bool ended = false;
        line.clear();
        for (;;) {
            if (!s) {
                if (j < queue.size())
                    s.reset(queue.at(j));
                ++j;
            }
            // The newline itself is dropped. One at the very end opens no further line, because
            // nothing is left to put there.
            if (s && s->textEquals(CString("\n"), true)) {
                s.reset();
                ended = true;
            } else if (s) {
                MMathObject* head = nullptr;
                MMathObject* rest = nullptr;
                // Nothing of the piece fits in the remaining width. At the start of a line it is
                // placed whole all the same, since a fresh line would offer no more room and the
                // loop would never advance; otherwise it stays in s for the next line.
                if (!s->splitToWidth(remaining, head, rest, first)) {
                    if (first)
                        line.appendOwned(s.release());
                    ended = true;
                } else if (rest) {
                    line.appendOwned(head);
                    // The old piece is deleted here, so head and rest must be objects of their
                    // own. The rest opens the next line.
                    s.reset(rest);
                    first = false;
                    ended = true;
                } else {
                    line.appendOwned(head);
                    s.reset();
                    MIntPoint zero(0, 0);
                    // Without a painter the width comes from a temporary one-element list, whose
                    // measure sets up a scratch painter.
                    remaining -= painter ? head->draw(painter, zero, 1).width() : MMathList(*head).measure(nullptr).width();
                    first = false;
                }
            }
            // Room is left and no break was asked for, so the next piece is tried. A line filled
            // exactly to the width has remaining 0 and is closed below.
            if (remaining > 0 && !ended) {
                if (piecesLeft())
                    continue;
                if (n > 0)
                    closeLine();
                finished = true;
                break;
            }
            if (piecesLeft())
                closeLine();
            else {
                // The last line is added only if others came before it. With n still 0 the text
                // fitted on one line, which stays in line for the code after the loop.
                if (n > 0)
                    closeLine();
                finished = true;
            }
            break;
        }
        if (!piecesLeft())
            finished = true;
    }
    // Pieces past j were never reached only when the loop ended early.
    for (int k = std::max(j, 0); k < queue.size(); ++k)
        delete queue.at(k);
    // A single line goes back as plain elements, so short text is not wrapped in a vertical list.
    if (n == 0) {
        takeFrom(line);
    } else {
        appendOwned(new MMathObject(lines));
    }
    m_extentValid = 0;
}

// ---- archive ---------------------------------------------------------------

void MMathList::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVersion);
        storeOwnedObjects(ar, m_elements);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before any element is read, because the layout of a newer record is unknown here.
    // Older numbers are accepted.
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Read into a local list first, so the present content is still whole if reading throws. clear
    // then deletes it and also resets the extent, which would not fit the new elements.
    QList<MMathObject*> loaded;
    loadOwnedObjects(ar, loaded);
    clear();
    m_elements = loaded;
}

CArchive& archiveMathList(CArchive& ar, MMathList& list)
{
    list.Serialize(ar);
    return ar;
}
