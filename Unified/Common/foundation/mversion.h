#pragma once

#include "cstring.h"

// A program version of four parts, printed as "%i.%02i.%02i.%02i" with the
// trailing zero parts left off.
struct MVersion
{
    qint32 major = 0;
    qint32 minor = 0;
    qint32 revision = 0;
    qint32 build = 0;

    MVersion() = default;
    MVersion(qint32 a, qint32 b, qint32 c, qint32 d) : major{a}, minor{b}, revision{c}, build{d} {}

    bool operator==(const MVersion& o) const { return compare(o) == 0; }
    bool operator!=(const MVersion& o) const { return compare(o) != 0; }
    bool operator>(const MVersion& o) const { return compare(o) > 0; }
    bool operator>=(const MVersion& o) const { return compare(o) >= 0; }
    bool operator<(const MVersion& o) const { return compare(o) < 0; }
    bool operator<=(const MVersion& o) const { return compare(o) <= 0; }

    bool isNull() const { return major == 0 && minor == 0 && revision == 0 && build == 0; }
    qint32 toNumber() const { return major * 10000 + minor * 100 + revision; }
    // Dotted text of up to four parts, each read as the C library reads a
    // decimal number; false, with the version unchanged, for an empty text
    // or a part beyond the 32-bit range.
    bool parse(const CString& text);
    CString print(int minParts) const;

private:
    int compare(const MVersion& o) const;
};
