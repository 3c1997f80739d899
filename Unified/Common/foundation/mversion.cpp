#include "mversion.h"

#include <cctype>
#include <limits>

namespace {

// The C library's decimal reading (leading blanks and a sign, up to the
// first non-digit, 0 without digits), but false where the number does not
// fit a part: atoi would wrap it into any value at all.
bool readPart(const CString& token, qint32& part)
{
    const char* p = token.constData();
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            return false;
    }
    part = qint32(negative ? -value : value);
    return true;
}

} // namespace

int MVersion::compare(const MVersion& o) const
{
    const qint32 a[4] = { major, minor, revision, build };
    const qint32 b[4] = { o.major, o.minor, o.revision, o.build };
    for (int i = 0; i < 4; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

bool MVersion::parse(const CString& text)
{
    if (text.isEmpty())
        return false;
    const CString source = text.startsWith(".") ? CString("0") + text : text;
    CString tokens[4];
    int pos = 0;
    tokens[0] = source.tokenize(".", pos);
    for (int i = 1; i < 4 && pos >= 0; ++i)
        tokens[i] = source.tokenize(".", pos);
    if (tokens[0].isEmpty())
        return false;
    // Nothing changes unless every part can be read.
    qint32 parts[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!readPart(tokens[i], parts[i]))
            return false;
    major = parts[0];
    minor = parts[1];
    revision = parts[2];
    build = parts[3];
    return true;
}

CString MVersion::print(int minParts) const
{
    int parts = build != 0 ? 4 : revision != 0 ? 3 : minor != 0 ? 2 : 1;
    parts = qMax(parts, minParts);
    CString s;
    switch (parts) {
    case 1:
        s.format("%i", major);
        break;
    case 2:
        s.format("%i.%02i", major, minor);
        break;
    case 3:
        s.format("%i.%02i.%02i", major, minor, revision);
        break;
    case 4:
        s.format("%i.%02i.%02i.%02i", major, minor, revision, build);
        break;
    default:
        s.format("Error MVersion::print(%i) (%i, %i, %i, %i)", minParts, major, minor, revision,
                 build);
        break;
    }
    return s;
}
