// The scrambler multiplies each 5-byte column (four plain bytes and one
// random byte) by a fixed 5 x 5 byte matrix modulo 256. The service holds
// the inverse matrix; the random fifth byte makes equal inputs give
// different outputs. The key is not a secret of the user, but it is not
// compiled into the routines either: it lives in one setting whose default
// is the value the service expects.
#include "credentials.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>
#include <array>
#include <numeric>

const char* const kCredentialScramblerKeySetting = "Orrel/credentialScramblerKey";

namespace {

constexpr int kBlockIn = 4;
constexpr int kBlockOut = 5;
// Far beyond any credential; keeps the output length within an int.
constexpr int kMaxScrambleInput = 1 << 24;
// The fill count byte carries 12 + the number of filler bytes (0 to 3).
constexpr int kFillCountBase = 12;

// The key the service expects unless a setting names another.
constexpr unsigned char kDefaultKey[kScramblerKeySize] = {
    0x5C, 0x94, 0x26, 0x7C, 0xE7, 0xAE, 0x1C, 0xF8, 0x25, 0x9C, 0x2D, 0xBC, 0x2E,
    0xB8, 0xBF, 0x04, 0xF0, 0x31, 0xF2, 0x87, 0xEC, 0x65, 0x08, 0x2A, 0x0B};

// Filler texts of the two wipes.
const char16_t kStringFiller[3] = {u'#', u'*', u'@'};
const char kByteFiller[3] = {'%', '&', '$'};

using Matrix = std::array<std::array<quint8, kBlockOut>, kBlockOut>;

Matrix keyMatrix(const QByteArray& key)
{
    Matrix m;
    for (int r = 0; r < kBlockOut; ++r)
        for (int c = 0; c < kBlockOut; ++c)
            m[r][c] = quint8(key[r + kBlockOut * c]);
    return m;
}

// The inverse of an odd byte modulo 256 (Newton steps double the correct bits).
quint8 inverseOdd(quint8 a)
{
    quint32 x = a; // correct to 3 bits for odd a
    for (int i = 0; i < 3; ++i)
        x = x * (2 - a * x);
    return quint8(x);
}

// Gauss-Jordan elimination modulo 256; a pivot must be odd. False when the
// matrix has no inverse (its determinant is even).
bool invertMatrix(Matrix m, Matrix& inverse)
{
    for (int r = 0; r < kBlockOut; ++r)
        for (int c = 0; c < kBlockOut; ++c)
            inverse[r][c] = r == c ? 1 : 0;
    for (int col = 0; col < kBlockOut; ++col) {
        int pivot = col;
        while (pivot < kBlockOut && !(m[pivot][col] & 1))
            ++pivot;
        if (pivot == kBlockOut)
            return false;
        std::swap(m[col], m[pivot]);
        std::swap(inverse[col], inverse[pivot]);
        const quint8 scale = inverseOdd(m[col][col]);
        for (int c = 0; c < kBlockOut; ++c) {
            m[col][c] = quint8(m[col][c] * scale);
            inverse[col][c] = quint8(inverse[col][c] * scale);
        }
        for (int r = 0; r < kBlockOut; ++r) {
            if (r == col || m[r][col] == 0)
                continue;
            const quint8 f = m[r][col];
            for (int c = 0; c < kBlockOut; ++c) {
                m[r][c] = quint8(m[r][c] - f * m[col][c]);
                inverse[r][c] = quint8(inverse[r][c] - f * inverse[col][c]);
            }
        }
    }
    return true;
}

void multiply(const Matrix& m, const quint8* x, quint8* out)
{
    for (int r = 0; r < kBlockOut; ++r) {
        unsigned sum = 0;
        for (int c = 0; c < kBlockOut; ++c)
            sum += unsigned(m[r][c]) * x[c];
        out[r] = quint8(sum);
    }
}

quint8 randomByte()
{
    return quint8(QRandomGenerator::system()->generate() & 0xFF);
}

// Keeps the compiler from dropping stores into memory that is released
// right afterwards.
inline void keepStores(const void* p)
{
    asm volatile("" : : "r"(p) : "memory");
}

template <typename Char>
void overwrite(Char* p, int n, const Char* filler)
{
    for (int start = 0; start < 3; ++start)
        for (int i = start; i < n; i += 3)
            p[i] = filler[start];
    keepStores(p);
}

bool fail(CString& error, const char* text)
{
    error = CString(QCoreApplication::translate("MCredentials", text));
    return false;
}

} // namespace

QByteArray defaultCredentialScramblerKey()
{
    return QByteArray(reinterpret_cast<const char*>(kDefaultKey), kScramblerKeySize);
}

QByteArray credentialScramblerKey()
{
    return credentialScramblerKey(QSettings());
}

QByteArray credentialScramblerKey(const QSettings& settings)
{
    const QString text = settings.value(QLatin1String(kCredentialScramblerKeySetting)).toString().trimmed();
    if (!text.isEmpty()) {
        const QByteArray hex = text.toLatin1();
        const QByteArray key = QByteArray::fromHex(hex);
        // fromHex skips stray characters; only exactly 50 hex digits count.
        if (hex.size() == 2 * kScramblerKeySize && key.toHex() == hex.toLower() && isUsableScramblerKey(key))
            return key;
    }
    return defaultCredentialScramblerKey();
}

bool isUsableScramblerKey(const QByteArray& key)
{
    if (key.size() != kScramblerKeySize)
        return false;
    Matrix inverse;
    return invertMatrix(keyMatrix(key), inverse);
}

QByteArray scrambleBlock(const QByteArray& data, const QByteArray& key)
{
    if (!isUsableScramblerKey(key))
        return QByteArray();
    const int n = data.size();
    if (n > kMaxScrambleInput)
        return QByteArray();
    const Matrix m = keyMatrix(key);
    const int fill = 3 - n % kBlockIn;
    const int plainSize = n + 1 + fill;
    QByteArray out(kBlockOut * (plainSize / kBlockIn), Qt::Uninitialized);
    // The plain stream holds the credential: built in a buffer of our own
    // and wiped before it goes.
    QByteArray plain(plainSize, Qt::Uninitialized);
    plain[0] = char(fill + kFillCountBase);
    std::copy(data.constBegin(), data.constEnd(), plain.begin() + 1);
    quint8 column[kBlockOut];
    for (int g = 0; g < plainSize / kBlockIn; ++g) {
        for (int k = 0; k < kBlockIn; ++k) {
            const int at = g * kBlockIn + k;
            // Filler bytes are drawn in order as the last group needs them.
            if (at > n)
                plain[at] = char(randomByte());
            column[k] = quint8(plain[at]);
        }
        column[kBlockIn] = randomByte();
        multiply(m, column, reinterpret_cast<quint8*>(out.data()) + g * kBlockOut);
    }
    overwrite(column, kBlockOut, reinterpret_cast<const quint8*>(kByteFiller));
    wipeByteArray(plain);
    return out;
}

bool unscrambleBlock(const QByteArray& blob, const QByteArray& key, QByteArray& data, CString& error)
{
    error = CString();
    if (key.size() != kScramblerKeySize)
        return fail(error, "The scrambler key does not have 25 bytes");
    Matrix inverse;
    if (!invertMatrix(keyMatrix(key), inverse))
        return fail(error, "The scrambler key cannot be inverted");
    if (blob.isEmpty() || blob.size() % kBlockOut != 0)
        return fail(error, "The scrambled data does not have a whole number of blocks");
    const int groups = blob.size() / kBlockOut;
    QByteArray plain(groups * kBlockIn, Qt::Uninitialized);
    quint8 column[kBlockOut];
    for (int g = 0; g < groups; ++g) {
        multiply(inverse, reinterpret_cast<const quint8*>(blob.constData()) + g * kBlockOut, column);
        std::copy(column, column + kBlockIn, plain.begin() + g * kBlockIn);
    }
    overwrite(column, kBlockOut, reinterpret_cast<const quint8*>(kByteFiller));
    const int fill = quint8(plain[0]) - kFillCountBase;
    if (fill < 0 || fill > 3 || 1 + fill > plain.size()) {
        wipeByteArray(plain);
        return fail(error, "The scrambled data is damaged");
    }
    wipeByteArray(data);
    data = plain.mid(1, plain.size() - 1 - fill);
    wipeByteArray(plain);
    return true;
}

void overwriteWithFiller(QString& text)
{
    overwrite(reinterpret_cast<char16_t*>(text.data()), text.size(), kStringFiller);
}

void overwriteWithFiller(QByteArray& bytes)
{
    overwrite(bytes.data(), bytes.size(), kByteFiller);
}

void wipeString(QString& text)
{
    // Writing into a shared buffer would first copy the credential once more.
    if (text.isDetached())
        overwriteWithFiller(text);
    text.clear();
}

void wipeByteArray(QByteArray& bytes)
{
    if (bytes.isDetached())
        overwriteWithFiller(bytes);
    bytes.clear();
}

bool permuteBytesCycle(QByteArray& bytes, int a, int b, int s)
{
    const qint64 n = bytes.size();
    if (n <= 0 || s < 0 || s >= n || a < 0 || b < 0 || std::gcd(qint64(a), n) != 1)
        return false;
    auto next = [&](qint64 i) { return int((b + qint64(a) * i) % n); };
    char* p = bytes.data();
    const char remembered = p[s];
    int i = s;
    // With a and n coprime the map is a permutation, so the walk returns to s
    // within n steps; the count only guards that promise.
    qint64 steps = 0;
    for (int j = next(i); j != s && steps < n; j = next(i), ++steps) {
        p[i] = p[j];
        i = j;
    }
    p[i] = remembered;
    return true;
}
