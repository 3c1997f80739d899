#include "mversion.h"

#include <cstdlib>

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
    major = std::atoi(tokens[0].constData());
    minor = std::atoi(tokens[1].constData());
    revision = std::atoi(tokens[2].constData());
    build = std::atoi(tokens[3].constData());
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
