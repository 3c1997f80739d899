// MMatrix: construction, queries, entry arithmetic, the determinant, the
// hash and the archive record. The text forms live in mmatrix_text.cpp and
// the layout in mmatrix_layout.cpp.

#include "mmatrix.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <QtGlobal>

#include <cmath>
#include <utility>

// The 1 given here is not the record version: Serialize writes and checks kMatrixVersion itself.
M_IMPLEMENT_SERIAL(MMatrix, CObject, 1)

namespace {

// Records from version 2 on end with the keyed-datum block. Serialize skips that block for lower
// versions, which therefore load with the augmented flag 0.
constexpr qint32 kMatrixVersion = 2;
// The keyed-datum block after a matrix's entries: list version 1, datum
// version 1, and the type code of an INT datum.
constexpr qint32 kKeyedListVersion = 1;
constexpr qint32 kKeyedDatumVersion = 1;
constexpr qint32 kKeyedDatumInt = 12001;
const char* const kAugmentedKey = "printAsAugmentedMatrix";
// The smallest expression record: the five int32 fields of the older layout.
constexpr qint64 kSmallestRecordBytes = 20;
// A keyed datum's header: version, type and a one-byte name length.
constexpr qint64 kSmallestDatumBytes = 9;

// Negates the value of an expression in place while keeping its shape where
// that is easy: a term's coefficient, every summand of a sum, the first
// factor of a product or the numerator of a quotient; anything else is
// multiplied by -1.
void negateDistributed(MExpression& e)
{
    switch (e.kind()) {
    case kExpressionTerm: {
        MTerm t(e.term());
        t.setCoefficient(t.coefficient().negated());
        t.invalidateLayout();
        e.setTerm(t);
        return;
    }
    case kExpressionSum:
        // Each summand has to change sign, since -(a + b) is -a - b. An empty sum stays as it is.
        for (int k = 0; k < e.childCount(); ++k)
            negateDistributed(e.child(k));
        e.markChanged();
        return;
    case kExpressionProduct:
    case kExpressionQuotient:
        // One factor carries the sign; negating two of them would cancel out. A node without
        // children leaves the switch and gets the general treatment below.
        if (e.childCount() > 0) {
            negateDistributed(e.child(0));
            e.markChanged();
            return;
        }
        break;
    default:
        break;
    }
    // The product is built from e before e is overwritten with it.
    MExpression product(kExpressionProduct, MExpression(-1), e);
    e = std::move(product);
}

// The minor of m without row 0 and column skip, for the expansion.
std::vector<const MExpression*> minorOf(const std::vector<const MExpression*>& m, int n, int skip)
{
    // The kept pointers stay in row order, so the result is again a square array that
    // expandDeterminant can index with n - 1. For n = 3 and skip = 1 it takes the elements 3, 5, 6
    // and 8 of m. The entries themselves are borrowed, not copied.
    std::vector<const MExpression*> minor;
    minor.reserve(size_t(n - 1) * size_t(n - 1));
    for (int r = 1; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (c != skip)
                minor.push_back(m[size_t(r) * size_t(n) + size_t(c)]);
        }
    }
    return minor;
}

// The cofactor expansion along the first row of the n x n array m.
MExpression expandDeterminant(const std::vector<const MExpression*>& m, int n)
{
    // Ends the recursion. The array must have at least one entry, which determinant ensures by
    // testing hasEntries first.
    if (n == 1)
        return *m[0];
    MExpression sum(kExpressionSum, nullptr, nullptr);
    // For [[a, b], [c, d]] the loop appends the products a * d and -1 * b * c. The sign of an odd
    // column is a separate factor, so the entry goes in unaltered.
    for (int c = 0; c < n; ++c) {
        auto* term = new MExpression(kExpressionProduct, nullptr, nullptr);
        if (c % 2 == 1)
            term->appendChild(new MExpression(-1));
        term->appendChild(new MExpression(*m[size_t(c)]));
        term->appendChild(new MExpression(expandDeterminant(minorOf(m, n, c), n - 1)));
        sum.appendChild(term);
    }
    return sum;
}

} // namespace

// ---- construction ---------------------------------------------------------

MMatrix::MMatrix() : m_rows(0), m_columns(0), m_isDeterminant(0), m_printAsAugmentedMatrix(0) {}

// The default constructor has to run first, because setSize keeps the determinant flag and would
// otherwise leave it uninitialised.
MMatrix::MMatrix(int rows, int columns) : MMatrix()
{
    setSize(rows, columns);
}

MMatrix::MMatrix(const char* text) : MMatrix()
{
    if (!readText(text))
        clear();
}

MMatrix::MMatrix(const MMatrix& other) : MMatrix()
{
    assign(other);
}

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    return assign(other);
}

MMatrix::~MMatrix() = default;

void MMatrix::clear()
{
    m_entries.clear();
    m_rows = 0;
    m_columns = 0;
    m_isDeterminant = 0;
    m_printAsAugmentedMatrix = 0;
}

void MMatrix::setSize(int rows, int columns)
{
    // Emptied before the resize, so that every entry is built anew. Old entries that survived
    // would land in other cells once the column count differs.
    m_entries.clear();
    m_printAsAugmentedMatrix = 0;
    if (rows <= 0 || columns <= 0) {
        m_rows = 0;
        m_columns = 0;
        return;
    }
    m_entries.resize(size_t(rows) * size_t(columns));
    m_rows = rows;
    m_columns = columns;
}

MMatrix& MMatrix::assign(const MMatrix& other)
{
    if (this == &other)
        return *this;
    // Copied first, so that a failed copy leaves this matrix whole.
    std::vector<MExpression> entries(other.m_entries);
    // The old entries now sit in the local vector and are freed on return.
    m_entries.swap(entries);
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    m_isDeterminant = other.m_isDeterminant;
    m_printAsAugmentedMatrix = other.m_printAsAugmentedMatrix;
    return *this;
}

void MMatrix::swapWith(MMatrix& other)
{
    m_entries.swap(other.m_entries);
    std::swap(m_rows, other.m_rows);
    std::swap(m_columns, other.m_columns);
    std::swap(m_isDeterminant, other.m_isDeterminant);
    std::swap(m_printAsAugmentedMatrix, other.m_printAsAugmentedMatrix);
}

// ---- queries ----------------------------------------------------------------

MExpression* MMatrix::entryAt(int row, int column) const
{
    if (!hasEntries() || row < 1 || row > m_rows || column < 1 || column > m_columns)
        return nullptr;
    // Gives write access even through a const matrix, and setEntry stores through this pointer. It
    // goes stale as soon as setSize, clear or an assignment replaces the entries.
    return const_cast<MExpression*>(&m_entries[indexOf(row, column)]);
}

void MMatrix::setEntry(int row, int column, const MExpression& value)
{
    if (MExpression* e = entryAt(row, column))
        *e = value;
}

void MMatrix::setColumn(int column, const MExpression& first, const MExpression& second)
{
    // Tested before the first write, so that a matrix with too few rows is left alone. Without the
    // test setEntry would fill row 1 and silently skip the missing row 2.
    if (column < 1 || column > m_columns || m_rows < 2)
        return;
    setEntry(1, column, first);
    setEntry(2, column, second);
}

void MMatrix::setColumn(int column, const MExpression& first, const MExpression& second,
                        const MExpression& third)
{
    if (column < 1 || column > m_columns || m_rows < 3)
        return;
    setEntry(1, column, first);
    setEntry(2, column, second);
    setEntry(3, column, third);
}

bool MMatrix::isEqual(const MMatrix& other) const
{
    if (m_rows != other.m_rows || m_columns != other.m_columns || isDeterminant() != other.isDeterminant())
        return false;
    // The counts are known to be equal here, so two matrices without entries compare as equal.
    if (!hasEntries() || !other.hasEntries())
        return true;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (m_entries[k].isNotEquivalentTo(other.m_entries[k]))
            return false;
    }
    return true;
}

bool MMatrix::isComplete() const
{
    if (!hasEntries())
        return false;
    for (const MExpression& e : m_entries) {
        if (!e.isComplete())
            return false;
    }
    return true;
}

bool MMatrix::containsKind(int kind) const
{
    for (const MExpression& e : m_entries) {
        if (e.containsKind(kind))
            return true;
    }
    return false;
}

bool MMatrix::getMaxConstantValue(double& out) const
{
    if (!hasEntries())
        return false;
    double best = 0;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        double v = 0;
        if (!m_entries[k].getConstantValue(&v))
            return false;
        // The first entry seeds the maximum. Starting from 0 would turn the entries -5 and -2 into
        // 0 instead of -2.
        best = k == 0 ? v : qMax(best, v);
    }
    out = best;
    return true;
}

void MMatrix::hashParts(int& first, int& second, int& third) const
{
    first = second = third = 0;
    if (!hasEntries())
        return;
    // Unsigned arithmetic lets the sums wrap around, where signed overflow would be undefined. The
    // augmented flag stays out because isEqual ignores it, and matrices that compare equal should
    // not differ in hash on its account.
    quint32 parts[3] = { quint32(m_rows), quint32(m_columns), quint32(isDeterminant() ? 1 : 0) };
    for (int i = 0; i < m_rows; ++i) {
        // In a 2 x 2 matrix entry (0, 0) goes to part 0, (0, 1) and (1, 0) both go to part 1, and
        // (1, 1) goes to part 2. A matrix and its transpose can therefore share a hash, so equal
        // hashes do not prove equality.
        for (int j = 0; j < m_columns; ++j)
            parts[(i + j) % 3] += quint32(m_entries[indexOf(i + 1, j + 1)].computeHash());
    }
    first = int(parts[0]);
    second = int(parts[1]);
    third = int(parts[2]);
}

int MMatrix::computeHash() const
{
    int a = 0;
    int b = 0;
    int c = 0;
    hashParts(a, b, c);
    return int(quint32(a) + quint32(b) + quint32(c));
}

QList<MPrintable*> MMatrix::getChildren() const
{
    QList<MPrintable*> list;
    // The list points into m_entries; the matrix keeps ownership, and the pointers last only as
    // long as the entries stay in place.
    for (const MExpression& e : m_entries)
        list << const_cast<MExpression*>(&e);
    return list;
}

// ---- operations on the entries ----------------------------------------------

void MMatrix::simplifyEntries(int mode)
{
    for (MExpression& e : m_entries)
        e.simplify(mode);
}

bool MMatrix::setOption(int code)
{
    bool result = false;
    for (MExpression& e : m_entries)
        result = e.setOption(code, false);
    return result;
}

void MMatrix::multiplyEntriesBy(const MExpression& k)
{
    for (MExpression& e : m_entries)
        e.multiplyInPlace(k);
}

void MMatrix::invalidateLayout()
{
    for (MExpression& e : m_entries)
        e.invalidateLayout();
}

MMatrix MMatrix::scaledBy(const MExpression& k) const
{
    MMatrix copy(*this);
    copy.multiplyEntriesBy(k);
    return copy;
}

MMatrix MMatrix::negated(int) const
{
    MMatrix copy(*this);
    for (MExpression& e : copy.m_entries)
        negateDistributed(e);
    return copy;
}

bool MMatrix::determinant(MExpression& out) const
{
    // At the limit of 6 rows the expansion already follows 6! = 720 paths down to a 1 x 1 minor.
    if (!hasEntries() || m_rows != m_columns || m_rows > kMaxSymbolicDeterminantSize)
        return false;
    std::vector<const MExpression*> array;
    array.reserve(m_entries.size());
    for (const MExpression& e : m_entries)
        array.push_back(&e);
    out = expandDeterminant(array, m_rows);
    return true;
}

bool MMatrix::evaluateDeterminant(double& out) const
{
    if (!hasEntries() || m_rows != m_columns)
        return false;
    const int n = m_rows;
    std::vector<double> a(m_entries.size());
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (!m_entries[k].evaluate(&a[k]) || !std::isfinite(a[k]))
            return false;
    }
    auto at = [&](int r, int c) -> double& { return a[size_t(r) * size_t(n) + size_t(c)]; };
    // Fraction-free (Bareiss) elimination: every division is exact for
    // integer entries, so an integer matrix gets its exact determinant as
    // long as the intermediate values stay within a double's integers.
    double sign = 1;
    double previous = 1;
    // Step k clears the way below pivot k. For [[1, 2], [3, 4]] the larger 3 becomes the pivot,
    // the rows are exchanged and sign turns to -1. The last cell becomes (2 * 3 - 1 * 4) / 1 = 2,
    // which gives -2.
    for (int k = 0; k + 1 < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r) {
            if (std::fabs(at(r, k)) > std::fabs(at(pivot, k)))
                pivot = r;
        }
        // Even the largest candidate is 0, so column k holds just zeros from row k down and the
        // determinant is 0. Going on would make this 0 the divisor of the next step.
        if (at(pivot, k) == 0) {
            out = 0;
            return true;
        }
        // Exchanging two rows flips the sign of the determinant, so sign keeps track of it.
        if (pivot != k) {
            for (int c = 0; c < n; ++c)
                std::swap(at(k, c), at(pivot, c));
            sign = -sign;
        }
        // Column k below the pivot is not set to zero, since later steps read only the columns
        // after k.
        for (int r = k + 1; r < n; ++r) {
            for (int c = k + 1; c < n; ++c)
                at(r, c) = (at(r, c) * at(k, k) - at(r, k) * at(k, c)) / previous;
        }
        // The divisor of a step is the pivot of the step before, so it may change only after all
        // rows are updated.
        previous = at(k, k);
    }
    // For a 1 x 1 matrix the loop does not run and this is the entry itself. A result that is not
    // finite yields false, with out already written.
    out = sign * at(n - 1, n - 1);
    return std::isfinite(out);
}

// ---- arithmetic of matrix nodes -----------------------------------------------

MMatrix scalarTimesMatrix(const MExpression& k, const MMatrix& m)
{
    MMatrix result(m);
    for (int r = 1; r <= result.rows(); ++r) {
        for (int c = 1; c <= result.columns(); ++c) {
            MExpression* e = result.entryAt(r, c);
            // buildProduct returns a new node that has to be deleted here. Its content is moved
            // into the entry, which avoids another copy. Since result is a copy, k may itself be
            // an entry of m.
            MExpression* product = k.buildProduct(*e);
            *e = std::move(*product);
            delete product;
        }
    }
    return result;
}

bool canAddMatrices(const MMatrix& a, const MMatrix& b)
{
    return a.hasEntries() && b.hasEntries() && a.rows() == b.rows() && a.columns() == b.columns();
}

bool addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& result)
{
    // Unlike canAddMatrices this lets two empty matrices through; their sum is empty, and the
    // loops below do not run.
    if (a.rows() != b.rows() || a.columns() != b.columns())
        return false;
    // Built apart, since result may be a or b.
    MMatrix sum;
    // The determinant flag is taken from result, not from the operands. It has to be saved in sum
    // because the final assignment overwrites all of result; setSize leaves it standing.
    sum.setDeterminant(result.isDeterminant());
    sum.setSize(a.rows(), a.columns());
    for (int r = 1; r <= sum.rows(); ++r) {
        for (int c = 1; c <= sum.columns(); ++c) {
            MExpression* node = a.entryAt(r, c)->buildSum(*b.entryAt(r, c));
            *sum.entryAt(r, c) = std::move(*node);
            delete node;
        }
    }
    result = sum;
    return true;
}

bool canMultiplyMatrices(const MMatrix& a, const MMatrix& b)
{
    return a.hasEntries() && b.hasEntries() && a.columns() == b.rows();
}

bool multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& result)
{
    if (!canMultiplyMatrices(a, b))
        return false;
    MMatrix product;
    product.setDeterminant(result.isDeterminant());
    product.setSize(a.rows(), b.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= b.columns(); ++j) {
            MExpression* e = product.entryAt(i, j);
            // The first product becomes the entry, replacing the 0 from setSize, and the loop adds
            // the others. [[1, 2]] times [[3], [4]] gives 1 * 3 and then adds 2 * 4.
            MExpression* first = a.entryAt(i, 1)->buildProduct(*b.entryAt(1, j));
            *e = std::move(*first);
            delete first;
            for (int k = 2; k <= a.columns(); ++k) {
                MExpression* next = a.entryAt(i, k)->buildProduct(*b.entryAt(k, j));
                e->addInPlace(*next);
                delete next;
            }
        }
    }
    // Assigned only after the loops, since result may be a or b, whose entries are read until
    // then.
    result = product;
    return true;
}

// ---- archive ----------------------------------------------------------------

void MMatrix::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kMatrixVersion);
        ar.writeInt32(m_rows);
        ar.writeInt32(m_columns);
        ar.writeInt32(m_isDeterminant);
        // No entry count is written. The reader derives it from rows and columns, so both must
        // match the number of entries stored here.
        for (const MExpression& e : m_entries)
            e.writeToArchive(ar);
        // The keyed-datum block of the settings, in the form of the document's
        // keyed lists, which this area does not link.
        ar.writeInt32(kKeyedListVersion);
        // The number of datums that follow; a further setting must raise it, because the reader
        // loops by this count.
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
    // Read into a scratch matrix, so that a failure leaves this one whole.
    MMatrix loaded;
    if (rows > 0 && columns > 0) {
        // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and slip under the
        // limit.
        const qint64 cells = qint64(rows) * qint64(columns);
        if (cells > kMaxStoredEntries)
            throw MArchiveException(QStringLiteral("A stored matrix of %1 x %2 entries is too large").arg(rows).arg(columns));
        // Asked before setSize allocates anything. By the smallest record size, 1000 entries call
        // for at least 20000 bytes.
        ar.ensureReadable(cells * kSmallestRecordBytes, CArchive::kMaxCount);
    }
    loaded.m_isDeterminant = determinant;
    // Comes before the settings are read, because setSize clears the augmented flag; the
    // determinant flag set above survives it. Counts of 0 or less end up as 0 x 0, and then no
    // entry is read.
    loaded.setSize(rows, columns);
    for (MExpression& e : loaded.m_entries) {
        // An entry can hold a matrix node of its own, so reading may come back through here. The
        // guard lives for the reading of one entry.
        CArchive::NestingGuard guard(ar);
        e.readFromArchive(ar);
    }
    if (version >= 2) {
        qint32 listVersion = 0;
        qint32 count = 0;
        ar.readInt32(listVersion);
        ar.readInt32(count);
        if (listVersion != kKeyedListVersion || count < 0)
            throw MArchiveException(QStringLiteral("Unreadable matrix settings in the archive"));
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
            // The value is read before the name is tested, so that an INT datum with another name
            // is passed over and the next one starts at the right place. If the name occurs twice,
            // the last value counts.
            ar.readInt32(value);
            if (name == kAugmentedKey)
                loaded.m_printAsAugmentedMatrix = value;
        }
    }
    // Reached only when the whole record was read. The previous contents go into loaded and are
    // freed with it.
    swapWith(loaded);
}
