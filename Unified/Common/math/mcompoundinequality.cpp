// The compound inequality: reading from text, text forms, markup, layout,
// the chain arrangement, solving, random compounds and the archive record.
//
// Solving solves each half alone into "x <relation> value" and compares the
// two values: overlapping halves joined by "or" cover every number, disjoint
// halves joined by "and" cover none, halves of one direction reduce to the
// stronger (and) or weaker (or) half, and what is left stays a compound,
// written as a chain when it is one. Halves without a variable are decided
// by their constant truth.

#include "mcompoundinequality.h"

#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/textrun.h"

#include <string>

M_IMPLEMENT_SERIAL(MCompoundInequality, CObject, 1)

namespace {

constexpr int kCompoundVersion = 1;
constexpr int kOrHashFactor = 7;
constexpr int kOtherConnectorHash = 99;
constexpr int kNoConnectorHash = -1;
const char* const kNoConnectorText = "ERROR 197.7";

// Whatever is not "and" comes out as "or", so the callers here check for a missing connector
// first.
const char* connectorWord(int connector)
{
    return connector == kConnectorAnd ? " and " : " or ";
}

// The first position of any of the words, tried in order; a word found at
// position 0 counts as not found. -1 when none is found.
size_t findWord(const std::string& s, std::initializer_list<const char*> words)
{
    // The order of the list decides, not the order in the text: the first listed word that occurs
    // past position 0 wins, even if a later one stands further left.
    for (const char* w : words) {
        const size_t p = s.find(w);
        if (p != std::string::npos && p > 0)
            return p;
    }
    return std::string::npos;
}

// The inequality's source text without its brackets.
CString innerSourceText(const MInequality& inequality)
{
    CString s = inequality.toSourceText();
    return s.mid(1, s.getLength() - 2);
}

MMathObject allReals()
{
    MSolutionSet set;
    set.setKind(kSolutionAllReals);
    return MMathObject(set);
}

MMathObject noSolution()
{
    // Relies on a default-constructed set standing for "no solution", whereas allReals has to set
    // its kind.
    return MMathObject(MSolutionSet());
}

} // namespace

// An equal or "not equal" relation has no direction, so a half with one makes this false. isChain
// and solve both build on that.
bool haveSameDirection(const MInequality& a, const MInequality& b)
{
    return (a.isLessRelation() && b.isLessRelation()) || (a.isGreaterRelation() && b.isGreaterRelation());
}

// ---- construction ------------------------------------------------------------

MCompoundInequality::MCompoundInequality() : m_connector(kConnectorAnd)
{
    setToDefault();
}

// A connector value outside "and" and "or" is stored as kConnectorNone, which makes isValid false
// and the text forms write the error text.
MCompoundInequality::MCompoundInequality(const MInequality& first, int connector, const MInequality& second)
    : m_first(first), m_second(second),
      m_connector(connector == kConnectorAnd || connector == kConnectorOr ? connector : kConnectorNone)
{
}

// The middle expression b is stored twice, as the right side of the first half and the left side
// of the second. That is what isChain looks for, so a < b < c is recognised as a chain without
// arranging.
MCompoundInequality::MCompoundInequality(const MExpression& a, int relation1, const MExpression& b, int relation2,
                                         const MExpression& c)
    : m_first(a, relation1, b), m_second(b, relation2, c), m_connector(kConnectorAnd)
{
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject(), MPrintable(), m_first(other.m_first), m_second(other.m_second), m_connector(other.m_connector)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_second = other.m_second;
        m_connector = other.m_connector;
    }
    return *this;
}

// Starts without a connector, so the early returns below leave the compound invalid. "or" is
// looked for before "and", and a chain is tried when neither word is there.
MCompoundInequality::MCompoundInequality(const char* text) : m_connector(kConnectorNone)
{
    const std::string s = text ? text : "";
    size_t p = findWord(s, { " or ", " OR ", " Or " });
    if (p != std::string::npos) {
        // Skips the four characters of " or ": in "x < 1 or x > 3" the word is at 5, so the halves
        // are "x < 1" and, from 9, "x > 3".
        m_first = MInequality(s.substr(0, p).c_str());
        m_second = MInequality(s.substr(p + 4).c_str());
        m_connector = kConnectorOr;
    } else if ((p = findWord(s, { " and ", " AND ", " And " })) != std::string::npos) {
        m_first = MInequality(s.substr(0, p).c_str());
        m_second = MInequality(s.substr(p + 5).c_str());
        m_connector = kConnectorAnd;
    } else {
        // Reads a chain by giving both halves the middle part. In "1 < x <= 5" the signs are at p
        // = 2 and q = 6, so the first half is the text before 6, "1 < x", and the second the text
        // from 3, "x <= 5".
        p = s.find_first_of("<>");
        if (p == std::string::npos || p == 0)
            return;
        size_t q = s.find('>', p + 1);
        if (q == std::string::npos)
            q = s.find('<', p + 1);
        if (q == std::string::npos)
            return;
        size_t secondStart = p + 1;
        if (secondStart < s.size() && s[secondStart] == '=')
            ++secondStart;
        // The second sign may follow the first one's '=' directly ("<=<" is
        // no chain): then there is no middle expression to share.
        if (q < secondStart)
            return;
        // The second sign may have its "=" in front, as in "1 < x =< 5". The first half then ends
        // before that "=", while the second half keeps it.
        size_t firstEnd = q;
        if (firstEnd > 0 && s[firstEnd - 1] == '=')
            --firstEnd;
        m_first = MInequality(s.substr(0, firstEnd).c_str());
        m_second = MInequality(s.substr(secondStart).c_str());
        m_connector = kConnectorAnd;
    }
    // A side that could not be read takes the connector away again, so a compound built from text
    // is either valid or has kConnectorNone.
    if (!isValid())
        m_connector = kConnectorNone;
}

MCompoundInequality::~MCompoundInequality() = default;

void MCompoundInequality::setToDefault()
{
    // Two false halves joined by "and": a complete, valid compound that no number satisfies.
    m_first = MInequality("1 < 1");
    m_second = MInequality("1 > 1");
    m_connector = kConnectorAnd;
}

bool MCompoundInequality::setConnector(int connector)
{
    if (connector != kConnectorAnd && connector != kConnectorOr)
        return false;
    m_connector = connector;
    return true;
}

void MCompoundInequality::mirror()
{
    m_first.reverseRelation();
    m_second.reverseRelation();
    m_connector = m_connector == kConnectorOr ? kConnectorAnd : kConnectorOr;
}

// ---- queries --------------------------------------------------------------------

bool MCompoundInequality::isValid() const
{
    // The connector counts as much as the four sides: readable halves without "and" or "or"
    // between them are not a valid compound.
    return (m_connector == kConnectorAnd || m_connector == kConnectorOr) && m_first.left().isValid()
        && m_first.right().isValid() && m_second.left().isValid() && m_second.right().isValid();
}

bool MCompoundInequality::isEqual(const MCompoundInequality& other) const
{
    return (m_first.isEqual(other.m_first) && m_second.isEqual(other.m_second))
        || (m_first.isEqual(other.m_second) && m_second.isEqual(other.m_first));
}

int MCompoundInequality::getHash() const
{
    // The arithmetic is done in quint32 so that large hashes wrap around; overflow in a signed int
    // would be undefined.
    const quint32 a = quint32(m_first.getHash());
    const quint32 b = quint32(m_second.getHash());
    if (m_connector == kConnectorAnd)
        return int(a + b);
    if (m_connector == kConnectorOr)
        return int(quint32(kOrHashFactor) * a - quint32(kOrHashFactor) * b);
    return m_connector == kConnectorNone ? kNoConnectorHash : kOtherConnectorHash;
}

bool MCompoundInequality::isChain() const
{
    // Tests the halves as they are written: "1 < x and x < 5" is a chain, "x > 1 and x < 5"
    // becomes one only through arrangeAsChain. The text forms, the markup and the layout ask this
    // same test, so they agree on when the middle expression is written once.
    return m_connector == kConnectorAnd && haveSameDirection(m_first, m_second)
        && m_first.right().isEquivalentTo(m_second.left());
}

bool MCompoundInequality::halvesEqual() const
{
    return m_first.isEqual(m_second);
}

bool MCompoundInequality::isSatisfiedBy(const MExpression& value, const MExpression& part) const
{
    if (m_connector == kConnectorOr)
        return m_first.isSatisfiedBy(value, part) || m_second.isSatisfiedBy(value, part);
    if (m_connector == kConnectorAnd)
        return m_first.isSatisfiedBy(value, part) && m_second.isSatisfiedBy(value, part);
    // Without a connector no value satisfies the compound.
    return false;
}

void MCompoundInequality::invalidateLayout()
{
    m_first.invalidateLayout();
    m_second.invalidateLayout();
}

bool MCompoundInequality::hasError() const
{
    return m_first.hasError() || m_second.hasError();
}

bool MCompoundInequality::containsNodeKind(int kind) const
{
    return m_first.containsNodeKind(kind) || m_second.containsNodeKind(kind);
}

bool MCompoundInequality::isSingleLine() const
{
    return m_first.isSingleLine() && m_second.isSingleLine();
}

bool MCompoundInequality::getMaxConstantValue(double& out) const
{
    double a = 0;
    double b = 0;
    // Both halves must have a constant value; if one has none, out stays untouched.
    if (!m_first.getMaxConstantValue(a) || !m_second.getMaxConstantValue(b))
        return false;
    out = b > a ? b : a;
    return true;
}

QList<MPrintable*> MCompoundInequality::getChildren() const
{
    return m_first.getChildren() + m_second.getChildren();
}

// ---- text forms and markup ---------------------------------------------------

CString MCompoundInequality::toText() const
{
    // Without a connector the halves are placeholders: the error text says so.
    if (m_connector != kConnectorAnd && m_connector != kConnectorOr)
        return CString(kNoConnectorText);
    // The first half already ends in the middle expression, so only the second sign and the last
    // side follow: "1 < x" and "x < 5" give "1 < x < 5".
    if (isChain())
        return m_first.toText() + " " + MInequality::relationText(m_second.relation()) + " "
            + m_second.right().toText();
    if (halvesEqual())
        return m_first.toText();
    return m_first.toText() + connectorWord(m_connector) + m_second.toText();
}

CString MCompoundInequality::toSourceText() const
{
    if (m_connector != kConnectorAnd && m_connector != kConnectorOr)
        return CString("[") + kNoConnectorText + "]";
    if (isChain()) {
        MExpression last(m_second.right());
        return CString("[") + innerSourceText(m_first) + " " + MInequality::relationText(m_second.relation()) + " "
            + last.toSourceText(false) + "]";
    }
    // Equal halves are written both, so that reading gives a compound again.
    return CString("[") + innerSourceText(m_first) + connectorWord(m_connector) + innerSourceText(m_second) + "]";
}

bool MCompoundInequality::canWriteMarkup(int mode) const
{
    return isValid() && m_first.canWriteMarkup(mode) && m_second.canWriteMarkup(mode);
}

CString MCompoundInequality::getMarkup(int mode) const
{
    if (m_connector != kConnectorAnd && m_connector != kConnectorOr)
        return CString();
    if (isChain())
        return joinMarkup3(mode, m_first.getMarkup(mode), relationMarkup(mode, m_second.relation()),
                           m_second.right().getMarkup(mode));
    if (halvesEqual())
        return m_first.getMarkup(mode);
    // AsciiMath gets the bare word; the other modes get it as text with its blanks, which keep it
    // apart from the halves.
    const CString word = mode == kMarkupAsciiMath ? CString(m_connector == kConnectorAnd ? "and" : "or")
                                                  : textMarkup(mode, CString(connectorWord(m_connector)));
    return joinMarkup3(mode, m_first.getMarkup(mode), word, m_second.getMarkup(mode));
}

// ---- layout ------------------------------------------------------------------------

MTextExtent MCompoundInequality::layoutCompound(QPainter* painter, MIntPoint& origin, const QFont& font,
                                                bool measureOnly)
{
    if (m_connector != kConnectorAnd && m_connector != kConnectorOr)
        return MTextExtent();
    const int runFlag = measureOnly ? 1 : 0;
    // The pieces are laid out from left to right over one origin, and measureOnly goes to each of
    // them, as a flag for the text runs. The branches follow the order in toText, so the drawn
    // form has the same parts as the written one.
    MTextExtent extent = m_first.layoutInequality(painter, origin, font, measureOnly);
    if (isChain()) {
        const QString sign = QStringLiteral(" ") + MInequality::relationGlyph(m_second.relation())
            + QStringLiteral(" ");
        extent = MTextExtent::beside(extent, drawTextRun(painter, symbolFont(font, false), sign, origin, runFlag));
        return MTextExtent::beside(
            extent, m_second.right().layout(painter, origin, font, MLayoutOptions::pass(measureOnly)));
    }
    if (halvesEqual())
        return extent;
    extent = MTextExtent::beside(
        extent, drawTextRun(painter, font, QString::fromLatin1(connectorWord(m_connector)), origin, runFlag));
    return MTextExtent::beside(extent, m_second.layoutInequality(painter, origin, font, measureOnly));
}

MTextExtent MCompoundInequality::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutCompound(painter, origin, defaultFont(), flags != 0);
}

// ---- arranging and solving -------------------------------------------------------

void MCompoundInequality::arrangeAsChain()
{
    // Tries the halves as they stand, then with the first one turned round: "x > 1 and x < 5"
    // becomes "1 < x" and "x < 5". If that gives no chain either, the first half is turned back
    // and the compound is unchanged.
    if (m_connector != kConnectorAnd)
        return;
    if (!isChain()) {
        m_first.swapSides();
        if (!isChain()) {
            m_first.swapSides();
            return;
        }
    }
    // Chains are left ascending. "5 > x and x > 1" exchanges its halves to "x > 1" and "5 > x",
    // and turning both gives 1 < x < 5. The exchange must go with the turning, or the middle
    // expression would end up on the outside.
    if (m_first.isGreaterRelation()) {
        std::swap(m_first, m_second);
        m_first.swapSides();
        m_second.swapSides();
    }
}

int MCompoundInequality::solve(MMathObject& out) const
{
    // The return value does not tell the kind of result. Ends that lie apart or overlap return 0
    // with a solution set, but equal ends return 1 even when out is "no solution" or "all reals".
    // The last return gives 0 and leaves out untouched. Callers that need the kind must look at
    // the type of out, as isReducible does.
    MInequality s1;
    MInequality s2;
    const bool solved1 = m_first.solve(s1);
    const bool solved2 = m_second.solve(s2);
    double u = 0;
    double w = 0;
    // Comparing needs a number at both ends. If a half does not solve or its right side has no
    // value, the constant-truth tests further down decide instead.
    if (solved1 && solved2 && s1.right().evaluate(&u) && s2.right().evaluate(&w)) {
        const bool same = haveSameDirection(s1, s2);
        const bool greater1 = s1.isGreaterRelation();
        const bool greater2 = s2.isGreaterRelation();
        // The comparisons of the two ends assume two directed halves; a
        // "not equal" half is no ray, so such a compound stays as it is.
        const bool directed = (s1.isLessRelation() || greater1) && (s2.isLessRelation() || greater2);
        const bool andJoined = directed && m_connector == kConnectorAnd;
        const bool orJoined = directed && m_connector == kConnectorOr;
        // Opposite rays joined by "or" that overlap: "x > 1 or x < 5" has u = 1 and w = 5, so
        // every number lies in one of them. The comparison is strict, because equal ends depend on
        // whether the end itself is included and are handled below.
        if (!same && orJoined && ((greater1 && w > u) || (greater2 && u > w))) {
            out = allReals();
            return 0;
        }
        // Opposite rays joined by "and" that do not meet: "x > 5 and x < 1" has u = 5 and w = 1.
        if (!same && andJoined && ((greater1 && w < u) || (greater2 && u < w))) {
            out = noSolution();
            return 0;
        }
        // Equality of the ends is decided on the expressions, not on the rounded doubles u and w.
        const bool equalEnds = s1.right().isEquivalentTo(s2.right());
        if (same && (andJoined || orJoined)) {
            const bool less1 = s1.isLessRelation();
            // "and" keeps the stronger half, "or" the weaker one.
            const bool keepFirst = andJoined ? (less1 ? w > u : w < u) : (less1 ? w < u : w > u);
            // For "x < 3 and x < 5", u = 3 and w = 5, so w > u keeps "x < 3"; joined by "or", the
            // test w < u fails and the second half "x < 5" is kept. Equal values fail the strict
            // tests as well and go on to the second half.
            if (keepFirst) {
                out = MMathObject(s1);
                return 1;
            }
            MInequality kept(s2);
            // With equal ends the two halves can differ only in including the end. "x < 3 and x <=
            // 3" must exclude it and gives "x < 3", while "or" includes it as soon as one half
            // does and gives "x <= 3".
            if (equalEnds) {
                const int inclusive = less1 ? kRelationLessOrEqual : kRelationGreaterOrEqual;
                const bool both = s1.relation() == inclusive && s2.relation() == inclusive;
                const bool either = s1.relation() == inclusive || s2.relation() == inclusive;
                if (andJoined && !both)
                    kept.setRelation(less1 ? kRelationLess : kRelationGreater);
                if (orJoined && either)
                    kept.setRelation(inclusive);
            }
            out = MMathObject(kept);
            return 1;
        }
        // Halves of one direction have returned by now, so these rays point opposite ways from one
        // end. "x >= 3 and x <= 3" share just that point and give the equation x = 3; if either
        // half excludes it, nothing is left.
        if (andJoined && equalEnds) {
            if (s1.isInclusive() && s2.isInclusive())
                out = MMathObject(MEquation(s1.left(), s1.right()));
            else
                out = noSolution();
            return 1;
        }
        // "x > 3 or x <= 3" leaves no gap. When neither half includes the end, as in "x < 3 or x >
        // 3", the number 3 is missing and the compound is kept.
        if (orJoined && equalEnds && (s1.isInclusive() || s2.isInclusive())) {
            out = allReals();
            return 1;
        }
        // What arrives here needs both halves: an interval such as "x > 1 and x < 5", which
        // becomes the chain 1 < x < 5, two separate rays joined by "or", which arrangeAsChain
        // leaves alone, or a compound with a "not equal" half.
        MCompoundInequality result(s1, m_connector, s2);
        result.arrangeAsChain();
        out = MMathObject(result);
        return 1;
    }

    // A half that did not solve stands as it is written: its placeholder
    // 0 <= 0 would claim that it always holds.
    const MInequality& half1 = solved1 ? s1 : m_first;
    const MInequality& half2 = solved2 ? s2 : m_second;
    // The truth is taken from the halves as written, not from s1 and s2, which mean nothing when
    // solving failed. The tests below depend on their order, since each relies on the cases before
    // it having returned.
    const int t1 = m_first.constantTruth();
    const int t2 = m_second.constantTruth();
    const bool true1 = t1 == MInequality::kAlwaysTrue;
    const bool true2 = t2 == MInequality::kAlwaysTrue;
    const bool false1 = t1 == MInequality::kAlwaysFalse;
    const bool false2 = t2 == MInequality::kAlwaysFalse;
    if ((true1 || true2) && m_connector == kConnectorOr) {
        out = allReals();
        return 0;
    }
    if (false1 && false2) {
        out = noSolution();
        return 0;
    }
    if ((false1 || false2) && m_connector == kConnectorAnd) {
        out = noSolution();
        return 0;
    }
    // A true half has already been dealt with, and so have two false ones, so the other half is
    // undecided and is the whole answer: "2 < 1 or x > 3" gives "x > 3".
    if (false1 && m_connector == kConnectorOr) {
        out = MMathObject(half2);
        return 1;
    }
    if (false2 && m_connector == kConnectorOr) {
        out = MMathObject(half1);
        return 1;
    }
    if (true1 && true2 && m_connector == kConnectorAnd) {
        out = allReals();
        return 0;
    }
    // With "and" a true half adds no condition: "1 < 2 and x > 3" gives "x > 3". The false halves
    // and the case of two true ones have returned above.
    if (true1 && m_connector == kConnectorAnd) {
        out = MMathObject(half2);
        return 1;
    }
    if (true2 && m_connector == kConnectorAnd) {
        out = MMathObject(half1);
        return 1;
    }
    // Neither half is decided by its constants, so there is no result to hand over.
    return 0;
}

bool MCompoundInequality::isReducible() const
{
    // Solves into a scratch object and looks at its type: "x < 3 and x < 5" ends as a single
    // inequality and is reducible, "x < 1 or x > 5" stays a compound and is not.
    MMathObject result;
    solve(result);
    return result.type() != kMathObjectCompoundInequality;
}

bool MCompoundInequality::makeRandom(const MExpression& variable, int minimum, int maximum, int kind)
{
    MExpression a;
    MExpression b;
    bool found = false;
    // Equal numbers are drawn again, since they would give a compound that collapses to a point,
    // nothing or everything. The number of draws is bounded because a narrow range may offer no
    // second value; on failure the compound keeps its old contents.
    for (int attempt = 0; attempt < kMaxRandomDraws && !found; ++attempt) {
        a = randomNumber(minimum, maximum, kind);
        b = randomNumber(minimum, maximum, kind);
        found = a.isValid() && b.isValid() && !a.isEquivalentTo(b);
    }
    if (!found)
        return false;
    double x = 0;
    double y = 0;
    // Puts the smaller number in a, which both forms below rely on. With 2 and 7, "and" gives an
    // interval such as x > 2 and x <= 7, and "or" gives two separate rays such as x < 2 or x >= 7.
    // In the wrong order they would be empty or cover everything.
    if (a.evaluate(&x) && b.evaluate(&y) && y < x)
        swapExpressions(a, b);
    if (randomChance(chance::kHalf)) {
        m_connector = kConnectorAnd;
        m_first = MInequality(variable, randomChance(chance::kHalf) ? kRelationGreater : kRelationGreaterOrEqual, a);
        m_second = MInequality(variable, randomChance(chance::kHalf) ? kRelationLess : kRelationLessOrEqual, b);
    } else {
        m_connector = kConnectorOr;
        m_first = MInequality(variable, randomChance(chance::kHalf) ? kRelationLess : kRelationLessOrEqual, a);
        m_second = MInequality(variable, randomChance(chance::kHalf) ? kRelationGreater : kRelationGreaterOrEqual, b);
    }
    return true;
}

// ---- archive -----------------------------------------------------------------------

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The order is version, first half, second half, connector; the reading branch must follow
        // it exactly.
        ar.writeInt32(kCompoundVersion);
        writeInequality(ar, m_first);
        writeInequality(ar, m_second);
        ar.writeInt32(m_connector);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kCompoundVersion)
        throwLoadingFutureVersion();
    // Reads into locals, so that an exception from a later part of the record leaves this compound
    // as it was. The members change only after the connector has been read.
    MInequality first;
    MInequality second;
    readInequality(ar, first);
    readInequality(ar, second);
    qint32 connector = 0;
    ar.readInt32(connector);
    // Moved, not copied: the archive knows the lists inside by their addresses.
    m_first.swapWith(first);
    m_second.swapWith(second);
    m_connector = connector;
}
