#pragma once

// CString: the system's own growable byte string holding UTF-8. Lengths and
// indices count bytes. Allocation is exact (growing to n bytes allocates n),
// and every empty string without a buffer of its own shares one static empty
// buffer, so default construction never allocates.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdarg>

class CArchive;

class CString
{
public:
    static constexpr int kMaxLength = 0x7FFFFFFE;

    CString();
    CString(char c);
    CString(const char* s);
    CString(const char* s, int n);
    CString(const QString& s);
    // The bytes up to the first zero byte.
    explicit CString(const QByteArray& bytes) : CString(bytes.constData(), bytes.size()) {}
    CString(const CString& other);
    CString(CString&& other) noexcept;
    virtual ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* s) { return *this = CString(s); }

    virtual void Serialize(CArchive& ar);

    // Growth and direct access.
    void reserve(int n);
    char* getBuffer(int n);
    void releaseBuffer(int n = -1);
    void format(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void formatV(const char* fmt, va_list args);
    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }
    bool isLocked() const { return m_locked; }
    const char* constData() const { return m_buffer; }
    bool isEmpty() const { return m_length == 0; }

    // Element access.
    char getAt(int i) const;
    void setAt(int i, char c);

    // Comparison, byte-wise on the terminated text.
    bool operator==(const CString& other) const;
    bool operator==(const char* s) const;
    bool operator!=(const CString& other) const { return !(*this == other); }
    bool operator!=(const char* s) const { return !(*this == s); }
    bool operator<(const CString& other) const { return compare(other.m_buffer) < 0; }
    int compare(const char* s) const;
    int compareNoCase(const char* s) const;
    bool startsWith(const char* s) const;
    bool endsWith(const char* s) const;

    // Search; -1 means not found.
    int find(char c, int start = 0) const;
    int find(const char* s, int start = 0) const;
    int findNoCase(const char* s, int start = 0) const;
    int findOneOf(const char* set) const;
    int reverseFind(char c) const;

    // Editing in place.
    CString& operator+=(const CString& s);
    CString& operator+=(const char* s);
    CString& operator+=(char c);
    int insert(int i, char c);
    int insert(int i, const char* s);
    int remove(int i, int count);
    void removeChar(char c);
    int replace(char a, char b);
    int replace(const char* oldText, const char* newText);
    int replaceNoCase(const char* oldText, const char* newText);
    void trimLeft(const char* set);
    void trimRight(const char* set);
    void trim(const char* set);
    void trimLeft(char c);
    void trimRight(char c);
    void trim(char c);
    void makeUpper();
    void makeLower();
    int chop(int n);

    // New strings.
    CString mid(int i, int count) const;
    CString mid(int i) const;
    CString left(int n) const;
    CString right(int n) const;
    CString tokenize(const char* delims, int& pos) const;

    // Conversion.
    QString toQString() const;
    QString toQString(const char* codecName) const;
    bool isValidUtf8() const;
    bool isLegacyEncoded() const;
    bool convertLegacyEncoding();

    // Archive form: a variable-length length prefix, then the raw bytes.
    void writeLength(CArchive& ar) const;
    static int readStringLength(CArchive& ar);

private:
    friend CArchive& operator>>(CArchive& ar, CString& s);
    void readFrom(CArchive& ar);
    void growTo(int bytes);
    void appendBytes(const char* s, int n);
    int findImpl(const char* s, int start, bool noCase) const;
    int replaceImpl(const char* oldText, const char* newText, bool noCase);
    bool ownsBuffer() const { return m_capacity > 0; }
    void resetToShared();

    int m_capacity;
    int m_length;
    bool m_locked;
    char* m_buffer;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);

uint qHash(const CString& s, uint seed = 0);

// 0 for an ASCII byte, the length of the UTF-8 sequence that starts at p, or
// -1 when the bytes from p to end do not hold a well-formed sequence.
int utf8SequenceLength(const char* p, const char* end);
