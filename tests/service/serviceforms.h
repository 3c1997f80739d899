#pragma once

// Reads a recorded multipart/form-data body the way the service would: the
// boundary from the Content-Type header, then each part's name, file name,
// headers (names in lower case) and bytes. A body that is not such a form
// gives no parts.

#include "support/localhttpsserver.h"

#include <QByteArray>
#include <QList>
#include <QMap>

struct MFormPart
{
    QByteArray name;
    QByteArray fileName;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

inline QByteArray dispositionValue(const QByteArray& disposition, const QByteArray& key)
{
    const QByteArray marker = "; " + key + "=\"";
    const int at = disposition.indexOf(marker);
    if (at < 0)
        return QByteArray();
    const int from = at + marker.size();
    const int to = disposition.indexOf('"', from);
    return to < 0 ? QByteArray() : disposition.mid(from, to - from);
}

inline QList<MFormPart> formParts(const MRecordedRequest& request)
{
    QList<MFormPart> parts;
    const QByteArray type = request.headers.value("content-type");
    const int at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return parts;
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.body;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        const int headersEnd = body.indexOf("\r\n\r\n", pos);
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return QList<MFormPart>();
        MFormPart part;
        for (const QByteArray& line : body.mid(pos, headersEnd - pos).split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                part.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const QByteArray disposition = part.headers.value("content-disposition");
        part.name = dispositionValue(disposition, "name");
        part.fileName = dispositionValue(disposition, "filename");
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts << part;
        pos = next + 2;
    }
    return parts;
}
