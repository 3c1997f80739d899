/*
 * Stores two expressions as an ordered pair and gives them text, markup, hash, archive and drawn
 * forms, mostly by asking each coordinate and combining the answers. Drawing runs from draw
 * through layoutPair to drawParenthesisedRun, which calls back for the contents so that the
 * parentheses can be sized to them. Markup takes a similar path: getMarkup joins the coordinates
 * and encloseTupleMarkup wraps the result. The coordinates are held by value, so copies of a pair
 * do not share them.
 */
#include "morderedpair.h"

#include "math/mmarkuphelpers.h"
#include "math/mnumber.h"
#include "math/mpoint.h"
#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

M_IMPLEMENT_SERIAL(MOrderedPair, CObject, 1)

namespace {

constexpr int kPairVersion = 1;
const char* const kSeparator = ", ";

} // namespace

MTextExtent drawParenthesisedRun(QPainter* painter, MIntPoint& position, const QFont& font,
                                 bool measureOnly,
                                 const std::function<MTextExtent(MIntPoint&, bool)>& innerRun)
{
    // Measuring works on a copy, so position still marks the left edge when the left parenthesis
    // is placed.
    MIntPoint scratch = position;
    const MTextExtent inner = innerRun(scratch, true);
    MTextExtent result = drawStretchedParenthesis(painter, position, font, inner, 1, measureOnly ? 1 : 0);
    // When drawing, innerRun is called a second time, so it must give the same extent in both
    // passes: the result and the right parenthesis use the measured one.
    if (!measureOnly)
        innerRun(position, false);
    result = MTextExtent::beside(result, inner);
    const MTextExtent right = drawStretchedParenthesis(painter, position, font, inner, 0, measureOnly ? 1 : 0);
    return MTextExtent::beside(result, right);
}

CString encloseTupleMarkup(int mode, const CString& inner, bool allSingleLine)
{
    if (mode == kMarkupTeX && !allSingleLine)
        return joinMarkup3(mode, CString("\\left("), inner, CString("\\right)"));
    return joinMarkup3(mode, CString("("), inner, CString(")"));
}

MOrderedPair::MOrderedPair() = default;

// Both bases start fresh; only the coordinates are taken from the other pair.
MOrderedPair::MOrderedPair(const MOrderedPair& other)
    : CObject(), MPrintable(), m_first(other.m_first), m_second(other.m_second)
{
}

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y) : m_first(x), m_second(y) {}

MOrderedPair::MOrderedPair(const MPoint& p) : m_first(MTerm(MNumber(p.x))), m_second(MTerm(MNumber(p.y)))
{
}

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_second = other.m_second;
    }
    return *this;
}

MOrderedPair::~MOrderedPair() = default;

void MOrderedPair::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kPairVersion);
        m_first.writeToArchive(ar);
        m_second.writeToArchive(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // The check comes before the coordinates are read, since a later layout could not be read in
    // this order. Storing and loading must keep the same sequence: version, first, second.
    if (version > kPairVersion)
        throwLoadingFutureVersion();
    m_first.readFromArchive(ar);
    m_second.readFromArchive(ar);
}

CString MOrderedPair::toText() const
{
    return CString("(") + m_first.toText() + CString(kSeparator) + m_second.toText() + CString(")");
}

CString MOrderedPair::toSourceText() const
{
    // Writing source text can rewrite fraction terms in place, so copies keep this const method
    // from altering the pair.
    MExpression first(m_first);
    MExpression second(m_second);
    return CString("[(") + first.toSourceText(false) + CString(kSeparator) + second.toSourceText(false)
        + CString(")]");
}

int MOrderedPair::getHash() const
{
    // Unsigned arithmetic makes overflow wrap. The factor makes order count: coordinate hashes 3
    // and 4 give 19, swapped they give 23.
    const quint32 a = quint32(m_first.computeHash());
    const quint32 b = quint32(m_second.computeHash());
    return int(5u * a + b);
}

bool MOrderedPair::isEqual(const MOrderedPair& other) const
{
    return m_first.isEquivalentTo(other.m_first) && m_second.isEquivalentTo(other.m_second);
}

bool MOrderedPair::hasError() const
{
    return !m_first.isComplete() || !m_second.isComplete();
}

bool MOrderedPair::containsNodeKind(int kind) const
{
    return m_first.containsKind(kind) || m_second.containsKind(kind);
}

bool MOrderedPair::getMaxConstantValue(double& out) const
{
    double a = 0;
    double b = 0;
    // Locals receive the values, so out keeps its old value if either coordinate has none.
    if (!m_first.getConstantValue(&a) || !m_second.getConstantValue(&b))
        return false;
    out = b > a ? b : a;
    return true;
}

void MOrderedPair::invalidateLayout()
{
    m_first.invalidateLayout();
    m_second.invalidateLayout();
}

void MOrderedPair::layoutPair(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                              bool measureOnly)
{
    // The parts share one position and must run in reading order. The measure flag comes from the
    // caller's pass, not from measureOnly, because drawing also measures first.
    extent = drawParenthesisedRun(painter, position, font, measureOnly, [&](MIntPoint& at, bool measure) {
        MTextExtent run = m_first.layout(painter, at, font, MLayoutOptions::pass(measure));
        run = MTextExtent::beside(run, drawTextRun(painter, font, QString(kSeparator), at, measure ? 1 : 0));
        return MTextExtent::beside(run, m_second.layout(painter, at, font, MLayoutOptions::pass(measure)));
    });
}

MTextExtent MOrderedPair::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    MTextExtent extent;
    // Any nonzero flags value means measure only.
    layoutPair(extent, painter, origin, defaultFont(), flags != 0);
    return extent;
}

bool MOrderedPair::canWriteMarkup(int mode) const
{
    return m_first.canWriteMarkup(mode) && m_second.canWriteMarkup(mode);
}

CString MOrderedPair::getMarkup(int mode) const
{
    const CString inner = joinMarkup3(mode, m_first.getMarkup(mode), CString(","), m_second.getMarkup(mode));
    return encloseTupleMarkup(mode, inner, m_first.isSingleLine() && m_second.isSingleLine());
}

QList<MPrintable*> MOrderedPair::getChildren() const
{
    // The pointers refer to this pair's own members: callers must not delete them or use them
    // after the pair is gone, and changes through them alter the pair.
    return { const_cast<MExpression*>(&m_first), const_cast<MExpression*>(&m_second) };
}
