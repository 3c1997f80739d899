/*
 * Implements a zero-terminated byte string that converts to and from Qt text as UTF-8 and can be
 * stored in an archive. A string without a block of its own points at one shared empty buffer, so
 * code that writes must first grow the string or check that it owns its buffer. Growth goes
 * through one function, which counts the terminator in the capacity. Direct access to the bytes is
 * a pair of calls: taking the buffer locks the string, and releasing it measures the length again.
 * Text loaded from an archive is converted to UTF-8 if its bytes are not already valid.
 */
#include "cstring.h"

#include "carchive.h"

#include <QByteArray>
#include <QHash>
#include <QTextCodec>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <locale.h>
#include <new>

namespace {

// The one shared empty buffer; it is only ever read.
char g_emptyBuffer[1] = { 0 };

// Null counts as empty, and a longer text is cut to kMaxLength so that the result fits an int.
int boundedLength(const char* s)
{
    if (!s)
        return 0;
    const size_t n = std::strlen(s);
    return n > size_t(CString::kMaxLength) ? CString::kMaxLength : int(n);
}

bool inSet(char c, const char* set)
{
    // strchr also finds the terminator of the set, so a zero byte has to be ruled out first.
    return c != 0 && std::strchr(set, c) != nullptr;
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Numbers in text are always written in the C locale, whatever the process
// locale is (Qt sets it from the environment on Unix).
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

} // namespace

CString::CString()
    : m_capacity(0), m_length(0), m_locked(false), m_buffer(g_emptyBuffer)
{
}

CString::CString(char c)
    : CString()
{
    if (c != 0) {
        growTo(2);
        m_buffer[0] = c;
        m_buffer[1] = 0;
        m_length = 1;
    }
}

CString::CString(const char* s)
    : CString()
{
    const int n = boundedLength(s);
    if (n > 0)
        appendBytes(s, n);
}

CString::CString(const char* s, int n)
    : CString()
{
    // The source needs no terminator if n bytes are readable; a zero byte among them ends the text
    // early. For "ab", a zero and "cd" with n = 5, the length becomes 2, while the block still has
    // room for n + 1 bytes.
    if (!s || n <= 0 || *s == 0)
        return;
    const void* stop = std::memchr(s, 0, size_t(n));
    const int len = stop ? int(static_cast<const char*>(stop) - s) : n;
    growTo(n + 1);
    std::memcpy(m_buffer, s, size_t(len));
    m_buffer[len] = 0;
    m_length = len;
}

CString::CString(const QString& s)
    : CString()
{
    const QByteArray bytes = s.toUtf8();
    if (!bytes.isEmpty())
        appendBytes(bytes.constData(), bytes.size());
}

CString::CString(const CString& other)
    : CString()
{
    growTo(other.m_length + 1);
    std::memcpy(m_buffer, other.m_buffer, size_t(other.m_length));
    m_buffer[other.m_length] = 0;
    m_length = other.m_length;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity)
    , m_length(other.m_length)
    , m_locked(other.m_locked)
    , m_buffer(other.m_buffer)
{
    // The source goes back to the shared buffer, otherwise both destructors would free the same
    // block.
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
    other.m_buffer = g_emptyBuffer;
}

CString::~CString()
{
    if (ownsBuffer())
        std::free(m_buffer);
}

CString& CString::operator=(const CString& other)
{
    // With both sides on the shared buffer both are empty already, and going on would allocate a
    // block for nothing.
    if (this == &other || (!ownsBuffer() && !other.ownsBuffer()))
        return *this;
    if (m_locked)
        releaseBuffer(-1);
    if (m_capacity < other.m_length + 1)
        growTo(other.m_length + 1);
    std::memmove(m_buffer, other.m_buffer, size_t(other.m_length));
    m_buffer[other.m_length] = 0;
    m_length = other.m_length;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (!ownsBuffer() && !other.ownsBuffer()))
        return *this;
    if (m_locked)
        releaseBuffer(-1);
    // The block changes hands only when it is larger than ours. Otherwise the bytes are copied
    // into our block, which needs no allocation, and the source keeps its text, so callers must
    // not expect a moved-from string to be empty.
    if (m_capacity < other.m_capacity) {
        if (ownsBuffer())
            std::free(m_buffer);
        m_buffer = other.m_buffer;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.resetToShared();
    } else {
        std::memcpy(m_buffer, other.m_buffer, size_t(other.m_length));
        m_buffer[other.m_length] = 0;
        m_length = other.m_length;
    }
    return *this;
}

void CString::resetToShared()
{
    m_buffer = g_emptyBuffer;
    m_capacity = 0;
    m_length = 0;
    m_locked = false;
}

// Makes room for the given number of bytes, terminator included, and never shrinks. The block gets
// exactly the size asked for, so callers that append many pieces save reallocations by calling
// reserve first. Existing text is kept.
void CString::growTo(int bytes)
{
    if (bytes <= m_capacity)
        return;
    if (bytes < 0 || bytes > kMaxLength + 1)
        throw std::bad_alloc();
    char* block;
    if (m_capacity == 0) {
        // The shared buffer must not go to realloc, so the first block is a fresh one; its first
        // byte is zeroed to make it a valid empty string.
        block = static_cast<char*>(std::malloc(size_t(bytes)));
        if (block)
            block[0] = 0;
    } else {
        block = static_cast<char*>(std::realloc(m_buffer, size_t(bytes)));
    }
    // The members are still unchanged here, so after a failed realloc the string keeps its old
    // block and text.
    if (!block)
        throw std::bad_alloc();
    m_buffer = block;
    m_capacity = bytes;
}

void CString::appendBytes(const char* s, int n)
{
    if (n <= 0)
        return;
    // The sum is taken in 64 bits because two int lengths could overflow before the comparison.
    if (qint64(m_length) + n > kMaxLength)
        throw std::bad_alloc();
    // The source may lie inside our own buffer, which growing can move.
    const bool aliased = ownsBuffer() && s >= m_buffer && s < m_buffer + m_capacity;
    // The offset is taken before growing because the old pointer may dangle afterwards. Appending
    // "ab" to itself gives offset 0, grows to 5 bytes, points s at the new block and copies two
    // bytes to index 2, giving "abab".
    const ptrdiff_t offset = aliased ? s - m_buffer : 0;
    if (m_capacity < m_length + n + 1)
        growTo(m_length + n + 1);
    if (aliased)
        s = m_buffer + offset;
    std::memmove(m_buffer + m_length, s, size_t(n));
    m_length += n;
    m_buffer[m_length] = 0;
}

void CString::Serialize(CArchive& ar)
{
    if (ar.isLoading())
        ar >> *this;
    else
        ar << *this;
}

void CString::reserve(int n)
{
    if (m_capacity < n)
        growTo(n);
}

// Hands out a writable buffer for n characters plus terminator and locks the string until
// releaseBuffer. A second call before the release returns null. The current text stays in the
// buffer.
char* CString::getBuffer(int n)
{
    if (m_locked)
        return nullptr;
    // The minimum forces a block of its own, so the shared empty buffer is never handed out for
    // writing, even for n = 0.
    if (!ownsBuffer() && n < 4)
        n = 4;
    if (m_capacity - 1 < n)
        growTo(n + 1);
    m_locked = true;
    return m_buffer;
}

void CString::releaseBuffer(int n)
{
    if (!m_locked)
        return;
    m_locked = false;
    // A length of zero or more sets the terminator there, held inside the block; a negative one
    // relies on the terminator the caller has written. The length is then measured, so an earlier
    // zero byte shortens the text.
    if (n >= 0)
        m_buffer[qMin(n, m_capacity - 1)] = 0;
    m_length = int(std::strlen(m_buffer));
}

void CString::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    formatV(fmt, args);
    va_end(args);
}

void CString::formatV(const char* fmt, va_list args)
{
    if (m_locked || !fmt)
        return;
    // The switch applies to this thread only and is undone below, so a decimal point stays a point
    // whatever the process locale says.
    const locale_t previous = uselocale(cLocale());
    va_list measure;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // pass that writes.
    va_copy(measure, args);
    const int size = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    // A negative size means the format failed; the string then keeps its old text.
    if (size >= 0) {
        if (m_capacity < size + 1)
            growTo(size + 1);
        std::vsnprintf(m_buffer, size_t(size) + 1, fmt, args);
        m_length = size;
    }
    uselocale(previous);
}

char CString::getAt(int i) const
{
    // The index equal to the length is allowed and yields the terminator.
    return (i >= 0 && i <= m_length) ? m_buffer[i] : 0;
}

void CString::setAt(int i, char c)
{
    if (i < 0 || i >= m_length)
        return;
    m_buffer[i] = c;
    // Writing a zero byte cuts the string there, which keeps the length in step with the
    // terminator.
    if (c == 0)
        m_length = i;
}

bool CString::operator==(const CString& other) const
{
    // This compares the full stored length, zero bytes included, whereas the overloads taking a
    // char pointer stop at the first zero.
    return m_length == other.m_length
        && std::memcmp(m_buffer, other.m_buffer, size_t(m_length)) == 0;
}

bool CString::operator==(const char* s) const
{
    return std::strcmp(m_buffer, s ? s : "") == 0;
}

int CString::compare(const char* s) const
{
    const int r = std::strcmp(m_buffer, s ? s : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::compareNoCase(const char* s) const
{
    return qstricmp(m_buffer, s ? s : "");
}

bool CString::startsWith(const char* s) const
{
    if (!s)
        return false;
    const size_t n = std::strlen(s);
    return n <= size_t(m_length) && std::memcmp(m_buffer, s, n) == 0;
}

bool CString::endsWith(const char* s) const
{
    if (!s)
        return false;
    const size_t n = std::strlen(s);
    return n <= size_t(m_length) && std::memcmp(m_buffer + m_length - n, s, n) == 0;
}

int CString::find(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    const void* hit = std::memchr(m_buffer + start, c, size_t(m_length - start));
    return hit ? int(static_cast<const char*>(hit) - m_buffer) : -1;
}

int CString::find(const char* s, int start) const
{
    return findImpl(s, start, false);
}

int CString::findNoCase(const char* s, int start) const
{
    return findImpl(s, start, true);
}

int CString::findImpl(const char* s, int start, bool noCase) const
{
    // A start equal to the length is accepted so that an empty search text is found at the very
    // end; for other texts the loop then finds nothing.
    if (!s || start < 0 || start > m_length)
        return -1;
    const int n = boundedLength(s);
    if (n == 0)
        return start;
    for (int i = start; i + n <= m_length; ++i) {
        const bool hit = noCase ? qstrnicmp(m_buffer + i, s, uint(n)) == 0
                                : std::memcmp(m_buffer + i, s, size_t(n)) == 0;
        if (hit)
            return i;
    }
    return -1;
}

int CString::findOneOf(const char* set) const
{
    if (!set || !*set)
        return -1;
    for (int i = 0; i < m_length; ++i) {
        if (inSet(m_buffer[i], set))
            return i;
    }
    return -1;
}

int CString::reverseFind(char c) const
{
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_buffer[i] == c)
            return i;
    }
    return -1;
}

CString& CString::operator+=(const CString& s)
{
    appendBytes(s.m_buffer, s.m_length);
    return *this;
}

CString& CString::operator+=(const char* s)
{
    appendBytes(s, boundedLength(s));
    return *this;
}

CString& CString::operator+=(char c)
{
    if (c != 0)
        appendBytes(&c, 1);
    return *this;
}

int CString::insert(int i, char c)
{
    i = qBound(0, i, m_length);
    // Inserting a zero byte truncates at i and returns i, the new length. A string on the shared
    // buffer is empty already, so nothing is written.
    if (c == 0) {
        if (ownsBuffer()) {
            m_buffer[i] = 0;
            m_length = i;
        }
        return i;
    }
    if (m_capacity < m_length + 2)
        growTo(m_length + 2);
    std::memmove(m_buffer + i + 1, m_buffer + i, size_t(m_length - i) + 1);
    m_buffer[i] = c;
    ++m_length;
    return m_length;
}

int CString::insert(int i, const char* s)
{
    const int n = boundedLength(s);
    if (n == 0)
        return m_length;
    i = qBound(0, i, m_length);
    const CString copy(s); // s may point into this string
    if (m_capacity < m_length + n + 1)
        growTo(m_length + n + 1);
    // The extra byte moves the terminator along. Inserting "cd" at 2 in "abef" moves three bytes
    // from index 2 to 4, then fills indices 2 and 3, giving "abcdef".
    std::memmove(m_buffer + i + n, m_buffer + i, size_t(m_length - i) + 1);
    std::memcpy(m_buffer + i, copy.m_buffer, size_t(n));
    m_length += n;
    return m_length;
}

int CString::remove(int i, int count)
{
    if (i < 0)
        i = 0;
    if (i >= m_length || count <= 0)
        return m_length;
    // Clamping keeps the move inside the text. Removing 3 at index 1 of "abcdef" moves "ef" and
    // the terminator, three bytes, to index 1 and leaves "aef".
    count = qMin(count, m_length - i);
    std::memmove(m_buffer + i, m_buffer + i + count, size_t(m_length - i - count) + 1);
    m_length -= count;
    return m_length;
}

void CString::removeChar(char c)
{
    if (c == 0 || !ownsBuffer())
        return;
    // The write index never passes the read index, so the text can be compacted in place.
    int out = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != c)
            m_buffer[out++] = m_buffer[i];
    }
    m_buffer[out] = 0;
    m_length = out;
}

int CString::replace(char a, char b)
{
    if (a == 0)
        return 0;
    // Replacing by a zero byte cuts the text at the first match, so at most one replacement is
    // counted.
    if (b == 0) {
        const int at = find(a);
        if (at < 0)
            return 0;
        m_buffer[at] = 0;
        m_length = at;
        return 1;
    }
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] == a) {
            m_buffer[i] = b;
            ++count;
        }
    }
    return count;
}

int CString::replace(const char* oldText, const char* newText)
{
    return replaceImpl(oldText, newText, false);
}

int CString::replaceNoCase(const char* oldText, const char* newText)
{
    return replaceImpl(oldText, newText, true);
}

int CString::replaceImpl(const char* oldText, const char* newText, bool noCase)
{
    const int oldLen = boundedLength(oldText);
    if (oldLen == 0)
        return 0;
    // Either text may point into this string; work from copies.
    const CString oldCopy(oldText);
    const CString newCopy(newText);
    const int newLen = newCopy.m_length;
    auto findFrom = [&](int start) {
        return noCase ? findNoCase(oldCopy.m_buffer, start) : find(oldCopy.m_buffer, start);
    };

    // The hits never overlap and the text between them is never searched
    // again, so they are the hits of the text as it was: each byte moves
    // once, whatever the number of hits.
    std::vector<int> hits;
    // Hits are kept as offsets rather than pointers, so they stay valid when reserve moves the
    // block.
    for (int at = findFrom(0); at >= 0; at = findFrom(at + oldLen))
        hits.push_back(at);
    const int count = int(hits.size());
    if (count == 0)
        return 0;

    // The new size includes the terminator and is computed in 64 bits. Replacing "," by "--" in
    // "a,b,c" gives 5 + 2 * (2 - 1) + 1 = 8 bytes, hence a length of 7.
    const qint64 target = qint64(m_length) + qint64(count) * (newLen - oldLen) + 1;
    if (target > kMaxLength)
        throw std::bad_alloc();
    reserve(int(target));
    const int length = int(target) - 1;
    if (newLen <= oldLen) {
        // Front to back: what is written never passes what is still to read.
        int read = 0;
        int write = 0;
        for (const int at : hits) {
            std::memmove(m_buffer + write, m_buffer + read, size_t(at - read));
            write += at - read;
            std::memcpy(m_buffer + write, newCopy.m_buffer, size_t(newLen));
            write += newLen;
            read = at + oldLen;
        }
        std::memmove(m_buffer + write, m_buffer + read, size_t(m_length - read));
    } else {
        // Back to front, for the same reason.
        int read = m_length;
        int write = length;
        for (int k = count - 1; k >= 0; --k) {
            // The tail is the kept text after this hit. In "a,b,c" with "--", read starts at 5 and
            // write at 7: "c" goes to 6 and "--" to 4, then "b" to 3 and "--" to 1. The text
            // before the first hit is already in place.
            const int tail = read - (hits[size_t(k)] + oldLen);
            write -= tail;
            std::memmove(m_buffer + write, m_buffer + read - tail, size_t(tail));
            write -= newLen;
            std::memcpy(m_buffer + write, newCopy.m_buffer, size_t(newLen));
            read = hits[size_t(k)];
        }
    }
    m_length = length;
    m_buffer[m_length] = 0;
    return count;
}

void CString::trimLeft(const char* set)
{
    if (m_length == 0 || !set || !*set)
        return;
    int i = 0;
    while (i < m_length && inSet(m_buffer[i], set))
        ++i;
    remove(0, i);
}

void CString::trimRight(const char* set)
{
    if (m_length == 0 || !set || !*set)
        return;
    int n = m_length;
    while (n > 0 && inSet(m_buffer[n - 1], set))
        --n;
    m_buffer[n] = 0;
    m_length = n;
}

void CString::trim(const char* set)
{
    // Trimming the right end first leaves fewer bytes for the left trim to move.
    trimRight(set);
    trimLeft(set);
}

void CString::trimLeft(char c)
{
    // A zero character makes an empty set, for which nothing is trimmed.
    const char set[2] = { c, 0 };
    trimLeft(set);
}

void CString::trimRight(char c)
{
    const char set[2] = { c, 0 };
    trimRight(set);
}

void CString::trim(char c)
{
    trimRight(c);
    trimLeft(c);
}

void CString::makeUpper()
{
    // Only the ASCII letters change; bytes of 0x80 and above pass through, so UTF-8 sequences stay
    // intact.
    for (int i = 0; i < m_length; ++i)
        m_buffer[i] = asciiUpper(m_buffer[i]);
}

void CString::makeLower()
{
    for (int i = 0; i < m_length; ++i)
        m_buffer[i] = asciiLower(m_buffer[i]);
}

int CString::chop(int n)
{
    if (n <= 0 || !ownsBuffer())
        return 0;
    // The return value is the number of bytes really removed, which is less than asked for when
    // the string is shorter.
    n = qMin(n, m_length);
    m_length -= n;
    m_buffer[m_length] = 0;
    return n;
}

CString CString::mid(int i, int count) const
{
    if (i < 0)
        i = 0;
    if (count < 0)
        count = 0;
    if (i >= m_length || count == 0)
        return CString();
    count = qMin(count, m_length - i);
    return CString(m_buffer + i, count);
}

CString CString::mid(int i) const
{
    // A negative start counts as 0 here too, so that the count covers the whole string.
    return mid(i, m_length - qMax(i, 0));
}

CString CString::left(int n) const
{
    return mid(0, qMin(qMax(n, 0), m_length));
}

CString CString::right(int n) const
{
    n = qMin(qMax(n, 0), m_length);
    return mid(m_length - n, n);
}

// Returns the next token from pos, skipping leading delimiters, and moves pos past the delimiter
// that ended it. On "a,b" with ",", the first call returns "a" and sets pos to 2; the second
// returns "b" and sets pos to -1. The last token thus arrives together with -1, so callers must
// use the result before testing pos.
CString CString::tokenize(const char* delims, int& pos) const
{
    if (pos < 0 || pos > m_length) {
        pos = -1;
        return CString();
    }
    const char* set = delims ? delims : "";
    int start = pos;
    while (start < m_length && inSet(m_buffer[start], set))
        ++start;
    int end = start;
    while (end < m_length && !inSet(m_buffer[end], set))
        ++end;
    pos = end + 1;
    // Extra delimiters at the end can still produce one empty token: after "b" in "a,b,," pos is
    // 4, below the length of 5, and the next call finds only a delimiter.
    if (pos >= m_length)
        pos = -1;
    return mid(start, end - start);
}

QString CString::toQString() const
{
    return QString::fromUtf8(m_buffer, m_length);
}

QString CString::toQString(const char* codecName) const
{
    QTextCodec* codec = (codecName && *codecName) ? QTextCodec::codecForName(codecName) : nullptr;
    // An empty or unknown codec name falls back to the codec of the locale.
    if (!codec)
        codec = QTextCodec::codecForLocale();
    return codec->toUnicode(m_buffer, m_length);
}

// Returns 0 for an ASCII byte, 2 to 6 for a complete multi-byte sequence, and -1 for a malformed
// or cut-off one. Only the bit patterns of the lead and continuation bytes are checked. The caller
// must pass p below end, as the lead byte is read at once.
int utf8SequenceLength(const char* p, const char* end)
{
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return 0;
    int n;
    if ((lead & 0xE0) == 0xC0)
        n = 2;
    else if ((lead & 0xF0) == 0xE0)
        n = 3;
    else if ((lead & 0xF8) == 0xF0)
        n = 4;
    else if ((lead & 0xFC) == 0xF8)
        n = 5;
    else if ((lead & 0xFE) == 0xFC)
        n = 6;
    else
        return -1; // a continuation byte in lead position, 0xFE or 0xFF
    if (end - p < n)
        return -1;
    for (int k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80)
            return -1;
    }
    return n;
}

bool CString::isValidUtf8() const
{
    const char* p = m_buffer;
    const char* end = m_buffer + m_length;
    while (p < end) {
        const int n = utf8SequenceLength(p, end);
        if (n < 0)
            return false;
        // ASCII is reported as 0, so it has to advance by one byte or the loop would never end.
        p += n == 0 ? 1 : n;
    }
    return true;
}

bool CString::isLegacyEncoded() const
{
    for (int i = 0; i < m_length; ++i) {
        // The first byte outside ASCII settles the question: the text is legacy exactly when the
        // whole is not valid UTF-8. Pure ASCII reads the same either way and needs no conversion.
        if (static_cast<unsigned char>(m_buffer[i]) >= 0x80)
            return !isValidUtf8();
    }
    return false;
}

bool CString::convertLegacyEncoding()
{
    if (!isLegacyEncoded())
        return false;
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    // The text is decoded into a separate QString before this string is overwritten. A lone byte
    // 0xE9 becomes U+00E9 and is then held as the two bytes C3 A9, so the length can grow.
    const QString text = codec ? codec->toUnicode(m_buffer, m_length)
                               : QString::fromLatin1(m_buffer, m_length);
    *this = CString(text);
    return true;
}

void CString::writeLength(CArchive& ar) const
{
    // Lengths up to 254 take one byte. From 255 to 65533 a 0xFF byte comes first, then 16 bits;
    // 255 is stored as FF FF 00. Longer ones add a 16-bit 0xFFFF and then 32 bits. The value
    // 0xFFFE must not be written as a 16-bit length because the reader takes it as a marker.
    if (m_length < 0xFF) {
        ar.writeInt8(qint8(quint8(m_length)));
    } else if (m_length < 0xFFFE) {
        ar.writeInt8(qint8(quint8(0xFF)));
        ar.writeInt16(qint16(quint16(m_length)));
    } else {
        ar.writeInt8(qint8(quint8(0xFF)));
        ar.writeInt16(qint16(quint16(0xFFFF)));
        ar.writeInt32(qint32(m_length));
    }
}

int CString::readStringLength(CArchive& ar)
{
    qint8 b;
    ar.readInt8(b);
    if (quint8(b) != 0xFF)
        return quint8(b);
    qint16 w;
    ar.readInt16(w);
    // This marker yields length 0, and no further length field is read.
    if (quint16(w) == 0xFFFE)
        return 0;
    if (quint16(w) != 0xFFFF)
        return quint16(w);
    qint32 v;
    ar.readInt32(v);
    // A negative stored length is taken as an empty string.
    return v < 0 ? 0 : v;
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    // The length goes first and no terminator is stored, so the reader has to add its own.
    s.writeLength(ar);
    ar.writeRawData(s.constData(), s.getLength());
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    s.readFrom(ar);
    return ar;
}

void CString::readFrom(CArchive& ar)
{
    const int length = readStringLength(ar);
    // A string still locked by getBuffer is released first, since its contents are about to be
    // replaced.
    if (m_locked)
        releaseBuffer(-1);
    if (length == 0) {
        // An own buffer keeps its block; the shared one is never written.
        m_length = 0;
        if (ownsBuffer())
            m_buffer[0] = 0;
    } else {
        // A stored length is untrusted: it must fit in what is left to read.
        ar.ensureReadable(length, CArchive::kMaxStringLength);
        if (m_capacity < length + 1)
            growTo(length + 1);
        try {
            ar.readRawData(m_buffer, length);
        } catch (...) {
            // A failed read may have filled part of the buffer, so the string is emptied before
            // the exception goes on.
            m_length = 0;
            m_buffer[0] = 0;
            throw;
        }
        m_buffer[length] = 0;
        m_length = length;
    }
    // This runs after the archive's bytes are consumed, so the length in memory can differ from
    // the stored one.
    convertLegacyEncoding();
}

CString operator+(const CString& a, const CString& b)
{
    CString result;
    // Reserving both lengths plus the terminator up front means one allocation serves both
    // appends.
    result.reserve(a.getLength() + b.getLength() + 1);
    result += a;
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    return a + CString(b);
}

CString operator+(const char* a, const CString& b)
{
    return CString(a) + b;
}

CString operator+(const CString& a, char b)
{
    return a + CString(b);
}

CString operator+(char a, const CString& b)
{
    return CString(a) + b;
}

uint qHash(const CString& s, uint seed)
{
    // Hashing exactly the bytes that operator== compares gives equal strings equal hashes for the
    // same seed, which QHash keys require.
    return qHashBits(s.constData(), size_t(s.getLength()), seed);
}
