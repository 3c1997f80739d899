// The solution set: construction, the listed values with their
// multiplicities, union, difference and intersection, restriction to an
// interval (with the expansion of periodic families c0 + m k), queries, hash
// and the archive record.
//
// The set operations work on the three kinds as sets of real numbers: all
// reals (-1), all reals except the listed values (-2) and exactly the listed
// values (-3). Values are compared by mathematical equivalence, so 2 and 4/2
// are one member.

#include "msolutionset.h"

#include "math/mpoint.h"
#include "math/msimpleinterval.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <algorithm>
#include <functional>

namespace {

// Version 2 added the tracking flag, the empty-set text and a multiplicity after each value;
// readSolutionSet supplies defaults for older records.
constexpr int kSetVersion = 2;
constexpr int kAllRealsHash = 314159;
constexpr int kNoValueHash = 99;
constexpr int kExceptHashFactor = -3;
constexpr int kFoldFactor = 3;
// The most members of one periodic family that a restriction lists.
constexpr qint64 kMaxFamilyMembers = 10000;
const char* const kDefaultEmptyText = "No solution.";

bool isKnownSolutionKind(int kind)
{
    return kind == kSolutionAllReals || kind == kSolutionAllRealsExcept || kind == kSolutionList;
}

} // namespace

// ---- construction and state ------------------------------------------------

MSolutionSet::MSolutionSet() : m_emptySetText(kDefaultEmptyText) {}

// The layout cache is copied here because copyFrom leaves it to its callers.
MSolutionSet::MSolutionSet(const MSolutionSet& other) : MPrintable()
{
    copyFrom(other);
    m_layoutCached = other.m_layoutCached;
    m_extent = other.m_extent;
}

MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    assign(other);
    return *this;
}

MSolutionSet::~MSolutionSet() = default;

// Copies everything but the layout cache. The cursor is reset because it is the position of a
// search in the other set, not in this one.
void MSolutionSet::copyFrom(const MSolutionSet& other)
{
    m_values = other.m_values;
    m_cursor = -1;
    m_kind = other.m_kind;
    m_trackMultiplicity = other.m_trackMultiplicity;
    m_emptySetText = other.m_emptySetText;
}

void MSolutionSet::assign(const MSolutionSet& other)
{
    // Without this test deleteAll would empty the source before it is copied.
    if (this == &other)
        return;
    deleteAll();
    copyFrom(other);
    // A cached extent of an empty set describes its text only, which the
    // other set may not share.
    if (!other.m_values.isEmpty()) {
        m_layoutCached = other.m_layoutCached;
        m_extent = other.m_extent;
    }
}

// Changing between the list and the except kind keeps the values and so turns their meaning round:
// {1, 2} becomes all reals except 1 and 2. All reals lists nothing, so its values are dropped. An
// unknown kind is refused and changes nothing.
bool MSolutionSet::setKind(int kind)
{
    if (!isKnownSolutionKind(kind))
        return false;
    m_layoutCached = 0;
    if (kind == kSolutionAllReals)
        deleteAll();
    m_kind = kind;
    return true;
}

// The empty-set text and the tracking flag survive, so a cleared set can be refilled under the
// same settings.
void MSolutionSet::clear()
{
    deleteAll();
    m_kind = kSolutionList;
}

// The unsolved state is an empty list whose text is empty too; clearUnsolved brings the default
// text back.
void MSolutionSet::markUnsolved()
{
    clear();
    m_emptySetText = CString();
}

void MSolutionSet::clearUnsolved()
{
    if (isUnsolved())
        m_emptySetText = CString(kDefaultEmptyText);
}

// Leaves the kind alone, so a caller that needs a particular kind afterwards has to set it, as
// clear does.
void MSolutionSet::deleteAll()
{
    m_values.clear();
    m_cursor = -1;
    m_layoutCached = 0;
}

bool MSolutionSet::setTrackMultiplicity(int track)
{
    // Values already stored got their multiplicities under the old setting, so the flag may change
    // only while there are none.
    if (!isEmpty())
        return false;
    m_trackMultiplicity = track ? 1 : 0;
    return true;
}

bool MSolutionSet::solutionAt(int index, MExpression& out) const
{
    int multiplicity = 0;
    return solutionAt(index, out, multiplicity);
}

// Leaves both outputs untouched when the index is out of range.
bool MSolutionSet::solutionAt(int index, MExpression& out, int& multiplicity) const
{
    if (index < 0 || index >= m_values.size())
        return false;
    out = m_values.at(index).value;
    multiplicity = m_values.at(index).multiplicity;
    return true;
}

// A linear search by equivalence, so each lookup may cost as many expression comparisons as there
// are values.
int MSolutionSet::indexOf(const MExpression& value) const
{
    for (int k = 0; k < m_values.size(); ++k) {
        if (m_values.at(k).value.isEquivalentTo(value))
            return k;
    }
    return -1;
}

// Tells whether the value is listed, which for the except kind means that it is not in the set. A
// hit moves the cursor for removeCurrent; a miss leaves the old cursor standing, so call
// removeCurrent only after a true answer.
bool MSolutionSet::contains(const MExpression& value) const
{
    const int k = indexOf(value);
    if (k < 0)
        return false;
    m_cursor = k;
    return true;
}

// Unlike contains, this does not move the cursor, and it leaves the output as it was when the
// value is not listed.
bool MSolutionSet::findMultiplicity(const MExpression& value, int& multiplicity) const
{
    const int k = indexOf(value);
    if (k < 0)
        return false;
    multiplicity = m_values.at(k).multiplicity;
    return true;
}

// Checks neither for duplicates nor the kind; callers that need distinct values search with
// indexOf first.
void MSolutionSet::appendSolution(const MExpression& value, int multiplicity)
{
    m_values.append(Value{ value, storedMultiplicity(multiplicity) });
    m_layoutCached = 0;
}

bool MSolutionSet::removeCurrent()
{
    if (m_cursor < 0 || m_cursor >= m_values.size())
        return false;
    m_values.removeAt(m_cursor);
    // The node after the removed one now sits at the same index.
    if (m_cursor >= m_values.size())
        m_cursor = -1;
    m_layoutCached = 0;
    return true;
}

// Adds the value to the set of numbers, not simply to the list, so the effect depends on the kind.
// With tracking on, a repeated member adds up: 2 with multiplicity 1 joined by 2 with multiplicity
// 2 becomes 3. Without tracking a repeat changes nothing.
int MSolutionSet::addSolution(const MExpression& value, int multiplicity)
{
    switch (m_kind) {
    case kSolutionAllReals:
        return kAddAllReals;
    case kSolutionList: {
        const int k = indexOf(value);
        if (k < 0) {
            appendSolution(value, multiplicity);
            return kAddAppended;
        }
        if (m_trackMultiplicity) {
            m_values[k].multiplicity += multiplicity;
            m_layoutCached = 0;
        }
        return kAddNothing;
    }
    // The listed values are the ones left out, so adding one means striking it from the list. All
    // reals except 1, with 1 added, has no exception left and becomes plain all reals.
    case kSolutionAllRealsExcept:
        if (contains(value))
            removeCurrent();
        if (m_values.isEmpty())
            setKind(kSolutionAllReals);
        return kAddRemovedException;
    default:
        return kAddNothing;
    }
}

// The counterpart of addSolution. For the two all-reals kinds the value ends up among the
// exceptions and the answer is true; for a list the answer is true only if the value was a member
// and has been removed.
bool MSolutionSet::excludeSolution(const MExpression& value)
{
    switch (m_kind) {
    case kSolutionAllReals:
        appendSolution(value, 1);
        m_kind = kSolutionAllRealsExcept;
        return true;
    case kSolutionAllRealsExcept:
        // Excluding a value twice must not list it twice, since addSolution strikes out only one
        // entry.
        if (indexOf(value) < 0)
            appendSolution(value, 1);
        return true;
    case kSolutionList:
        if (!contains(value))
            return false;
        removeCurrent();
        return true;
    default:
        return false;
    }
}

// ---- set operations -----------------------------------------------------------

MSolutionSet MSolutionSet::unionOf(const MSolutionSet& other) const
{
    MSolutionSet result;
    result.m_trackMultiplicity = (m_trackMultiplicity || other.m_trackMultiplicity) ? 1 : 0;
    if (m_kind == kSolutionAllReals || other.m_kind == kSolutionAllReals) {
        result.setKind(kSolutionAllReals);
        return result;
    }
    // Two lists are merged through addSolution, which weeds out equivalent values. A set of an
    // unknown kind contributes no meaning, so the result then stays empty.
    if (m_kind != kSolutionAllRealsExcept && other.m_kind != kSolutionAllRealsExcept) {
        if (m_kind == kSolutionList && other.m_kind == kSolutionList) {
            result = *this;
            for (const Value& v : other.m_values)
                result.addSolution(v.value, v.multiplicity);
        }
        return result;
    }
    // If both sets have exceptions, this one plays the excepting part and the other the rest.
    const MSolutionSet& excepting = m_kind == kSolutionAllRealsExcept ? *this : other;
    const MSolutionSet& rest = &excepting == this ? other : *this;
    result = excepting;
    // An exception survives only if the other set lacks the value too. All reals except {1, 2},
    // united with {2, 5}, gives all reals except 1; 5 was already in. The loop runs over the
    // source list because addSolution removes entries from the result.
    for (const Value& v : excepting.m_values) {
        const bool restHolds = (rest.m_kind == kSolutionAllRealsExcept && rest.indexOf(v.value) < 0)
            || (rest.m_kind == kSolutionList && rest.indexOf(v.value) >= 0);
        if (restHolds)
            result.addSolution(v.value, v.multiplicity);
    }
    return result;
}

void MSolutionSet::uniteWith(const MSolutionSet& other)
{
    *this = unionOf(other);
}

MSolutionSet MSolutionSet::differenceOf(const MSolutionSet& other) const
{
    MSolutionSet result;
    result.m_trackMultiplicity = (m_trackMultiplicity || other.m_trackMultiplicity) ? 1 : 0;
    if (other.m_kind == kSolutionAllReals)
        return result;
    // Taking away all reals except some values leaves just those of the values that belong to this
    // set: {1, 2, 3} minus all reals except {2, 5} is {2}.
    if (other.m_kind == kSolutionAllRealsExcept) {
        for (const Value& v : other.m_values) {
            bool member = false;
            if (m_kind == kSolutionAllReals)
                member = true;
            else if (m_kind == kSolutionAllRealsExcept)
                member = indexOf(v.value) < 0;
            else if (m_kind == kSolutionList)
                member = indexOf(v.value) >= 0;
            if (!member)
                continue;
            // Only a value listed here has a multiplicity of its own; one that is a member because
            // this set is all reals, with or without exceptions, counts once.
            int multiplicity = 1;
            if (result.m_trackMultiplicity && !findMultiplicity(v.value, multiplicity))
                multiplicity = 1;
            result.addSolution(v.value, multiplicity);
        }
        return result;
    }
    if (other.m_kind != kSolutionList)
        return result;
    result = *this;
    for (const Value& v : other.m_values) {
        // The kind is read afresh for each value, because excluding the first one from all reals
        // turns the result into the except kind.
        switch (result.m_kind) {
        case kSolutionAllReals:
        case kSolutionAllRealsExcept:
            result.excludeSolution(v.value);
            break;
        case kSolutionList:
            // The whole member goes, whatever multiplicity either side holds.
            if (result.contains(v.value))
                result.removeCurrent();
            break;
        default:
            break;
        }
    }
    return result;
}

void MSolutionSet::subtract(const MSolutionSet& other)
{
    *this = differenceOf(other);
}

MSolutionSet intersectSolutionSets(const MSolutionSet& a, const MSolutionSet& b)
{
    // Uses the identity that a without (a without b) is the intersection. For {1, 2, 3} and {2, 3,
    // 4} the inner difference is {1}, and taking that from the first set leaves {2, 3}.
    return a.differenceOf(a.differenceOf(b));
}

// All reals comes back as it is, not cut to the interval. The except kind is refused, as is an
// interval without positive length, even a closed single point; the output is then left alone.
bool MSolutionSet::restrictedToInterval(const MSimpleInterval& interval, MSolutionSet& out) const
{
    if (m_kind == kSolutionAllReals) {
        out = *this;
        return true;
    }
    if (m_kind != kSolutionList || interval.high <= interval.low)
        return false;
    MSolutionSet result;
    result.m_trackMultiplicity = m_trackMultiplicity;
    result.m_emptySetText = m_emptySetText;
    // Each value is expanded on its own and united with the rest, so a member shared by two
    // families is listed once. A value that yields nothing is passed over without failing the
    // call.
    for (const Value& v : m_values) {
        MSolutionSet members;
        if (expandInInterval(v.value, interval, members))
            result.uniteWith(members);
    }
    out = result;
    return true;
}

bool MSolutionSet::restrictToInterval(const MSimpleInterval& interval)
{
    // Works on a separate set so that a refusal leaves this one unchanged.
    MSolutionSet restricted;
    if (!restrictedToInterval(interval, restricted))
        return false;
    *this = restricted;
    return true;
}

// Lists the members of one value that lie in the interval. A constant is its own single member.
// For 3 + 2k over [0, 6] the bounds for k are -1.5 and 1.5, widened to -2 and 2; the candidates
// -1, 1, 3, 5, 7 are then tested and 1, 3, 5 remain.
bool MSolutionSet::expandInInterval(const MExpression& value, const MSimpleInterval& interval, MSolutionSet& target)
{
    const int n = value.countVariables(true, true);
    if (n >= 2)
        return false;
    target.clear();
    auto inside = [&interval](double x) {
        return isInInterval(x, interval.low, interval.lowClosed != 0, interval.high, interval.highClosed != 0);
    };
    if (n == 0) {
        double x = 0;
        if (!value.evaluate(&x) || !inside(x))
            return false;
        target.addSolution(value, 1);
        return true;
    }
    // One variable: the value is a family c0 + m k over the integers k.
    MExpression c0;
    double c = 0;
    // The degree-zero coefficient is c0, and the value less c0 is m k, so evaluating that
    // difference at k = 1 gives m.
    value.getCoefficientOfDegree(c0, 0, true, true);
    if (!c0.evaluate(&c))
        return false;
    MExpression slope;
    value.buildDifference(slope, c0);
    double m = 0;
    const double one = 1.0;
    // A slope near zero would make the divisions below meaningless.
    if (!slope.evaluateAt(&one, &m, 0) || isApproxEqual(m, 0, 4))
        return false;
    double k1 = (interval.low - c) / m;
    double k2 = (interval.high - c) / m;
    // A negative slope reverses the ends: 3 - 2k over [0, 6] gives 1.5 and then -1.5.
    if (k2 < k1)
        std::swap(k1, k2);
    // Rounding outward may take in a candidate beyond either end but keeps rounding errors from
    // losing a member at the border; the inside test in the loop decides.
    const int first = floorToInt(k1);
    const int last = ceilToInt(k2);
    // A tiny period over a wide interval would list without end.
    if (qint64(last) - qint64(first) > kMaxFamilyMembers)
        return false;
    for (int k = first; k <= last; ++k) {
        MExpression member;
        value.substituteSingleVariable(member, MExpression(k));
        // The member is stored in its exact, simplified form; its double value serves only for the
        // interval test.
        member.simplify(kSimplifyStandard);
        double x = 0;
        if (member.evaluate(&x) && inside(x))
            target.addSolution(member, 1);
        if (k == last)
            break; // no wrap-around when last is the largest int
    }
    return true;
}

// ---- conversions and queries ---------------------------------------------------

bool MSolutionSet::convertToDecimals()
{
    // A value that cannot be evaluated keeps its exact form, and the others are still converted;
    // the answer then is false.
    bool all = true;
    for (Value& v : m_values) {
        double x = 0;
        if (v.value.evaluate(&x))
            v.value = MExpression(x);
        else
            all = false;
    }
    m_layoutCached = 0;
    return all;
}

void MSolutionSet::removeImaginarySolutions()
{
    if (m_kind != kSolutionList)
        return;
    // Runs backwards so that a removal does not shift the values still to be visited.
    for (int k = m_values.size() - 1; k >= 0; --k) {
        if (m_values.at(k).value.hasFlaggedNumber()) {
            m_values.removeAt(k);
            m_layoutCached = 0;
        }
    }
    // Removals shift the indices, so an earlier search position no longer holds.
    m_cursor = -1;
}

// Needs a constant for every value: one without it makes the whole query fail, with the output
// unchanged.
bool MSolutionSet::getMaxConstantValue(double& out) const
{
    if (m_values.isEmpty())
        return false;
    double best = 0;
    for (int k = 0; k < m_values.size(); ++k) {
        double x = 0;
        if (!m_values.at(k).value.getConstantValue(&x))
            return false;
        // The first value is taken unconditionally, so that the starting 0 cannot win over
        // negative values: {-5, -2} gives -2.
        if (k == 0 || x > best)
            best = x;
    }
    out = best;
    return true;
}

bool MSolutionSet::hasError() const
{
    return std::any_of(m_values.begin(), m_values.end(), [](const Value& v) { return !v.value.isComplete(); });
}

bool MSolutionSet::containsNodeKind(int kind) const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [kind](const Value& v) { return v.value.containsKind(kind); });
}

void MSolutionSet::invalidateLayout()
{
    for (Value& v : m_values)
        v.value.invalidateLayout();
}

// An empty list counts as a single line.
bool MSolutionSet::isSingleLine() const
{
    return std::all_of(m_values.begin(), m_values.end(), [](const Value& v) { return v.value.isSingleLine(); });
}

// Compares the listed values without regard to order, multiplicities included. Neither the
// empty-set text nor the tracking flag takes part.
bool MSolutionSet::isEqual(const MSolutionSet& other) const
{
    if (m_kind != other.m_kind || m_values.size() != other.m_values.size())
        return false;
    QList<Value> unmatched = other.m_values;
    for (const Value& v : m_values) {
        auto match = std::find_if(unmatched.begin(), unmatched.end(), [&v](const Value& w) {
            return w.multiplicity == v.multiplicity && w.value.isEquivalentTo(v.value);
        });
        if (match == unmatched.end())
            return false;
        // Each counterpart may be matched once only, so repeated values must occur equally often
        // on both sides.
        unmatched.erase(match);
    }
    return true;
}

// Sorting the value hashes first makes the result independent of the order of listing. Value
// hashes 2 and 5 sort to 5, 2 and fold to 5 * 3 + 2 = 17; as exceptions they give 17 * -3 = -51.
// The arithmetic is unsigned so that overflow wraps instead of being undefined.
int MSolutionSet::getHash() const
{
    if (m_kind == kSolutionAllReals)
        return kAllRealsHash;
    quint32 valueHash = kNoValueHash;
    if (!m_values.isEmpty()) {
        QList<qint32> hashes;
        for (const Value& v : m_values) {
            quint32 h = quint32(v.value.computeHash());
            if (m_trackMultiplicity)
                h += quint32(v.multiplicity);
            hashes.append(qint32(h));
        }
        // The order is that of signed numbers; sorting the unsigned forms would change the hash
        // wherever negative value hashes mix with positive ones.
        std::sort(hashes.begin(), hashes.end(), std::greater<qint32>());
        valueHash = 0;
        for (qint32 h : hashes)
            valueHash = valueHash * quint32(kFoldFactor) + quint32(h);
    }
    if (m_kind == kSolutionList)
        return int(valueHash);
    if (m_kind == kSolutionAllRealsExcept)
        return int(valueHash * quint32(kExceptHashFactor));
    return 0;
}

// The pointers lead into the stored values themselves, so they hold only until the list changes or
// the set is destroyed.
QList<MPrintable*> MSolutionSet::getChildren() const
{
    QList<MPrintable*> children;
    for (const Value& v : m_values)
        children.append(const_cast<MExpression*>(&v.value));
    return children;
}

int MSolutionSet::getMaxDecimalPlaces() const
{
    int most = 0;
    for (const Value& v : m_values)
        most = std::max(most, v.value.getMaxDecimalPlaces());
    return most;
}

// ---- archive --------------------------------------------------------------------

void writeSolutionSet(CArchive& ar, const MSolutionSet& set)
{
    // The order of the fields is the record format: readSolutionSet must read them in the same
    // sequence, and a change to it needs a new version number.
    ar.writeInt32(kSetVersion);
    ar.writeInt32(set.kind());
    ar.writeInt32(set.tracksMultiplicity() ? 1 : 0);
    ar << set.emptySetText();
    ar.writeInt32(set.count());
    // The values themselves, not copies: the archive knows the lists inside
    // them by their addresses.
    for (const MSolutionSet::Value& v : set.m_values) {
        v.value.writeToArchive(ar);
        ar.writeInt32(v.multiplicity);
    }
}

void readSolutionSet(CArchive& ar, MSolutionSet& set)
{
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kSetVersion)
        throwLoadingFutureVersion();
    // Read into a fresh set, so that a failed read leaves the set whole.
    MSolutionSet loaded;
    qint32 kind = kSolutionList;
    ar.readInt32(kind);
    qint32 track = 0;
    CString emptyText(kDefaultEmptyText);
    // An older record goes straight from the kind to the count, so the flag stays off and the text
    // keeps its default.
    if (version >= 2) {
        ar.readInt32(track);
        ar >> emptyText;
    }
    // Must precede the values: setTrackMultiplicity refuses a set that already holds some.
    loaded.setTrackMultiplicity(track);
    loaded.setEmptySetText(emptyText);
    qint32 n = 0;
    ar.readInt32(n);
    if (n < 0)
        throw MArchiveException(QStringLiteral("A solution set record holds a negative value count"));
    // The count comes from the archive, so it is checked before the loop starts appending values.
    ar.ensureReadable(qint64(n), CArchive::kMaxCount);
    for (qint32 k = 0; k < n; ++k) {
        // Read in place: a value's payloads hold lists that the archive
        // knows by their addresses, so they are never copied while loading.
        loaded.m_values.append(MSolutionSet::Value{ MExpression(), loaded.storedMultiplicity(1) });
        loaded.m_values.last().value.readFromArchive(ar);
        // Records before version 2 store no multiplicity, and each of their values counts once.
        qint32 multiplicity = 1;
        if (version >= 2)
            ar.readInt32(multiplicity);
        loaded.m_values.last().multiplicity = loaded.storedMultiplicity(multiplicity);
    }
    // The stored kind is kept as it is, even one this code does not know:
    // every operation treats such a set as meaningless.
    loaded.m_kind = kind;
    // The list of values is shared, not copied.
    set = loaded;
}
