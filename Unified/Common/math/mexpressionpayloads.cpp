// TEMPORARY STAND-INS: see mexpressionpayloads.h.

#include "mexpressionpayloads.h"

#include "math/mexpression.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <initializer_list>

namespace {

constexpr qint32 kMatrixVersion = 2;
constexpr qint32 kPartsVersion = 1;
// The keyed-datum block after a matrix's entries: list version 1, datum version 1.
constexpr qint32 kKeyedListVersion = 1;
constexpr qint32 kKeyedDatumVersion = 1;
constexpr qint32 kKeyedDatumInt = 12001;
const char* const kAugmentedKey = "printAsAugmentedMatrix";
// The smallest expression record: the five int32 fields of the older layout.
constexpr qint64 kSmallestRecordBytes = 20;
// A keyed datum's header: version, type and a one-byte name length.
constexpr qint64 kSmallestDatumBytes = 9;

// A null part stays null, so an optional part can be copied without a check at the call. The
// caller owns the new expression.
MExpression* copyOf(const MExpression* e)
{
    return e ? new MExpression(*e) : nullptr;
}

void assignPart(MExpression*& target, const MExpression* source)
{
    // Equal pointers mean self-assignment or two missing parts. Going on in the first case would
    // leave the caller with a needless new copy of its own part.
    if (target == source)
        return;
    // The copy comes before the delete: if copying throws, target still holds its old part, and
    // source may even lie inside the tree that target owns.
    MExpression* copy = copyOf(source);
    delete target;
    target = copy;
}

// Two missing parts are equivalent, and a missing part differs from one that is there. The trees
// are compared only when both pointers are set.
bool partsEquivalent(const MExpression* a, const MExpression* b)
{
    if (!a || !b)
        return a == b;
    return a->isEquivalentTo(*b);
}

quint32 partHash(const MExpression* e)
{
    return e ? quint32(e->computeHash()) : 0u;
}

// Position-dependent mix of part hashes.
quint32 mixHashes(std::initializer_list<quint32> hashes)
{
    // The factor i and the multiplication by 31 make the order count. For 2 and 3, v goes from 2
    // to 62 ^ 6 = 56; for 3 and 2 it goes from 3 to 93 ^ 4 = 89.
    quint32 v = 0;
    quint32 i = 1;
    for (quint32 h : hashes)
        v = (v * 31u) ^ (i++ * h);
    return v;
}

MExpression* readExpression(CArchive& ar)
{
    // Held until this expression is read to its end, so each nested read through here holds a
    // guard of its own.
    CArchive::NestingGuard guard(ar);
    auto* e = new MExpression;
    try {
        e->readFromArchive(ar);
    } catch (...) {
        // Nobody else has the pointer yet, so a failed read has to free the half-read expression
        // here before the exception goes on to the caller.
        delete e;
        throw;
    }
    return e;
}

// Consumes one int32 and throws only for a version above newest; an older one passes, and the
// caller is not told which it was.
void readFutureVersionGuard(CArchive& ar, qint32 newest)
{
    qint32 version = 0;
    ar.readInt32(version);
    if (version > newest)
        throwLoadingFutureVersion();
}

// The parts that are there, in order.
QList<MPrintable*> presentParts(std::initializer_list<MExpression*> parts)
{
    // Missing parts leave no gap, so a position in the list does not tell which part it is: with
    // only the last two of four set, they come first and second.
    QList<MPrintable*> list;
    for (MExpression* e : parts) {
        if (e)
            list << e;
    }
    return list;
}

} // namespace

// ---- MMatrix -----------------------------------------------------------

MMatrix::MMatrix() : m_rows(0), m_columns(0), m_isDeterminant(0), m_printAsAugmentedMatrix(0) {}

MMatrix::MMatrix(int rows, int columns) : MMatrix()
{
    setSize(rows, columns);
}

// The default constructor runs first because the assignment deletes what the matrix holds and so
// needs a valid empty one.
MMatrix::MMatrix(const MMatrix& other) : MMatrix()
{
    *this = other;
}

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    if (this == &other)
        return *this;
    // The copies are collected in a local vector, so that a throwing copy leaves this matrix with
    // its old entries and size.
    std::vector<MExpression*> entries;
    entries.reserve(other.m_entries.size());
    for (const MExpression* e : other.m_entries)
        entries.push_back(new MExpression(*e));
    deleteEntries();
    m_entries.swap(entries);
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    m_isDeterminant = other.m_isDeterminant;
    m_printAsAugmentedMatrix = other.m_printAsAugmentedMatrix;
    return *this;
}

MMatrix::~MMatrix()
{
    deleteEntries();
}

// Leaves m_rows and m_columns alone; the caller has to bring them into line with the emptied list
// before entry() is used again.
void MMatrix::deleteEntries()
{
    for (MExpression* e : m_entries)
        delete e;
    m_entries.clear();
}

// Drops the old entries and the augmented setting but keeps m_isDeterminant. A zero or negative
// size in either direction gives the 0 by 0 matrix.
void MMatrix::setSize(int rows, int columns)
{
    deleteEntries();
    m_printAsAugmentedMatrix = 0;
    if (rows <= 0 || columns <= 0) {
        m_rows = 0;
        m_columns = 0;
        return;
    }
    m_rows = rows;
    m_columns = columns;
    m_entries.reserve(size_t(rows) * size_t(columns));
    for (int k = 0; k < rows * columns; ++k)
        m_entries.push_back(new MExpression);
}

// Rows and columns count from 1 and the entries lie row by row: in a matrix of 2 rows and 3
// columns, entry(2, 1) is index 1 * 3 + 0 = 3. Outside the matrix the result is null. The matrix
// keeps ownership.
MExpression* MMatrix::entry(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return nullptr;
    return m_entries[size_t((row - 1) * m_columns + (column - 1))];
}

// Overwrites the expression in place, so pointers to the entry stay valid. A position outside the
// matrix is ignored.
void MMatrix::setEntry(int row, int column, const MExpression& value)
{
    if (MExpression* e = entry(row, column))
        *e = value;
}

bool MMatrix::setOption(int code)
{
    bool result = false;
    for (MExpression* e : m_entries)
        result = e->setOption(code, false);
    return result;
}

bool MMatrix::isStructurallyEqual(const MMatrix& other) const
{
    // The sizes come first: they make the two lists equally long for the loop, and they tell 2 by
    // 3 from 3 by 2, which both have six entries. The determinant and augmented settings are not
    // compared.
    if (m_rows != other.m_rows || m_columns != other.m_columns)
        return false;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (!m_entries[k]->isEquivalentTo(*other.m_entries[k]))
            return false;
    }
    return true;
}

int MMatrix::computeHash() const
{
    // The size seeds the hash, so the same entries in another shape start from another value.
    quint32 v = mixHashes({ quint32(m_rows), quint32(m_columns) });
    for (const MExpression* e : m_entries)
        v = (v * 31u) ^ partHash(e);
    return int(v);
}

QList<MPrintable*> MMatrix::getChildren() const
{
    QList<MPrintable*> list;
    for (MExpression* e : m_entries)
        list << e;
    return list;
}

// One method for both directions: the order of the reads below has to match the order of the
// writes. The fields are version, rows, columns, determinant flag, entries row by row, and then
// the keyed block.
void MMatrix::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kMatrixVersion);
        ar.writeInt32(m_rows);
        ar.writeInt32(m_columns);
        ar.writeInt32(m_isDeterminant);
        for (const MExpression* e : m_entries)
            e->writeToArchive(ar);
        ar.writeInt32(kKeyedListVersion);
        // The number of keyed data that follow, here the augmented setting alone.
        ar.writeInt32(1);
        ar.writeInt32(kKeyedDatumVersion);
        ar.writeInt32(kKeyedDatumInt);
        ar << CString(kAugmentedKey);
        ar.writeInt32(m_printAsAugmentedMatrix);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kMatrixVersion)
        throwLoadingFutureVersion();
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 determinant = 0;
    ar.readInt32(rows);
    ar.readInt32(columns);
    ar.readInt32(determinant);
    deleteEntries();
    m_isDeterminant = determinant;
    if (rows > 0 && columns > 0) {
        // Taken in 64 bits, as 100000 by 100000 cells would not fit in 32. The archive is asked
        // for the least the entries can take, 120 bytes for 2 by 3, before setSize allocates them.
        const qint64 cells = qint64(rows) * qint64(columns);
        ar.ensureReadable(cells * kSmallestRecordBytes, CArchive::kMaxCount);
    }
    setSize(rows, columns);
    for (MExpression* e : m_entries) {
        CArchive::NestingGuard guard(ar);
        e->readFromArchive(ar);
    }
    // Older matrices end after their entries. Their augmented setting is 0, because setSize has
    // just cleared it.
    if (version < 2)
        return;
    qint32 listVersion = 0;
    qint32 count = 0;
    ar.readInt32(listVersion);
    ar.readInt32(count);
    if (listVersion != kKeyedListVersion || count < 0)
        throw MArchiveException(QStringLiteral("Unreadable matrix settings in the archive"));
    // The count is checked against the archive before the loop trusts it: three data need at least
    // 27 bytes.
    ar.ensureReadable(qint64(count) * kSmallestDatumBytes, CArchive::kMaxCount);
    for (qint32 k = 0; k < count; ++k) {
        qint32 datumVersion = 0;
        qint32 type = 0;
        CString name;
        ar.readInt32(datumVersion);
        ar.readInt32(type);
        ar >> name;
        // The matrix writes only INT datums; anything else is not its own.
        if (type != kKeyedDatumInt)
            throw MArchiveException(QStringLiteral("Unexpected matrix setting in the archive"));
        qint32 value = 0;
        ar.readInt32(value);
        // Other names are read and dropped, which keeps the archive at the start of the next
        // datum. If the key comes twice, the last value stays.
        if (name == kAugmentedKey)
            m_printAsAugmentedMatrix = value;
    }
}

// ---- MSummation --------------------------------------------------------

MSummation::MSummation() : m_indexLeft(nullptr), m_indexRight(nullptr), m_upper(nullptr), m_summand(nullptr) {}

// Takes copies of all four arguments, so the summation owns its parts and the caller keeps its
// own.
MSummation::MSummation(const MExpression& index, const MExpression& lower, const MExpression& upper,
                       const MExpression& summand)
    : m_indexLeft(new MExpression(index)), m_indexRight(new MExpression(lower)),
      m_upper(new MExpression(upper)), m_summand(new MExpression(summand))
{
}

// The parts must be null before the assignment, since assignPart deletes whatever the pointers
// hold.
MSummation::MSummation(const MSummation& other) : MSummation()
{
    *this = other;
}

// Needs no test for self-assignment, because assignPart leaves a part alone when both pointers are
// the same.
MSummation& MSummation::operator=(const MSummation& other)
{
    assignPart(m_indexLeft, other.m_indexLeft);
    assignPart(m_indexRight, other.m_indexRight);
    assignPart(m_upper, other.m_upper);
    assignPart(m_summand, other.m_summand);
    return *this;
}

MSummation::~MSummation()
{
    deleteParts();
}

// Nulls the pointers after freeing, so that a later read that throws, or the destructor, does not
// free them twice.
void MSummation::deleteParts()
{
    delete m_indexLeft;
    delete m_indexRight;
    delete m_upper;
    delete m_summand;
    m_indexLeft = m_indexRight = m_upper = m_summand = nullptr;
}

bool MSummation::isEqual(const MSummation& other) const
{
    return partsEquivalent(m_indexLeft, other.m_indexLeft) && partsEquivalent(m_indexRight, other.m_indexRight)
        && partsEquivalent(m_upper, other.m_upper) && partsEquivalent(m_summand, other.m_summand);
}

int MSummation::computeHash() const
{
    return int(mixHashes({ partHash(m_indexLeft), partHash(m_indexRight), partHash(m_upper), partHash(m_summand) }));
}

QList<MPrintable*> MSummation::getChildren() const
{
    return presentParts({ m_indexLeft, m_indexRight, m_upper, m_summand });
}

void MSummation::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kPartsVersion);
        // The parts are stored all or none: with one of the four missing, 0 is written and the
        // record ends there, so it reads back with no parts.
        const bool parts = m_indexLeft && m_indexRight && m_upper && m_summand;
        ar.writeInt32(parts ? 1 : 0);
        if (!parts)
            return;
        ar.writeInt32(1); // the index equation's own version
        m_indexLeft->writeToArchive(ar);
        m_indexRight->writeToArchive(ar);
        m_upper->writeToArchive(ar);
        m_summand->writeToArchive(ar);
        return;
    }
    readFutureVersionGuard(ar, kPartsVersion);
    qint32 present = 0;
    ar.readInt32(present);
    deleteParts();
    if (!present)
        return;
    readFutureVersionGuard(ar, 1);
    // Each part goes into its member as soon as it is read. If a later one throws, the members
    // already own the earlier ones and the rest are still null.
    m_indexLeft = readExpression(ar);
    m_indexRight = readExpression(ar);
    m_upper = readExpression(ar);
    m_summand = readExpression(ar);
}
