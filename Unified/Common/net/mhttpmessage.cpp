/*
 * Parses an HTTP/1.x answer piece by piece, so the input may be cut at any byte. Each reader keeps
 * an unfinished line in m_line between calls, takes the bytes it uses from the front of the
 * caller's buffer and leaves the rest there, which is how body bytes that arrive together with the
 * head get to the body reader. The head must be Complete before MHttpBodyReader::start is given
 * it, since start picks the framing that later feed calls follow.
 */
#include "mhttpmessage.h"

namespace {

constexpr int kStatusDigits = 3;
constexpr int kMinStatus = 100;
constexpr int kMaxStatus = 599;
// Sixteen hexadecimal digits could pass the 63 bits of a length.
constexpr int kMaxChunkSizeDigits = 15;
// Eighteen decimal digits stay below the 63 bits of a length.
constexpr int kMaxLengthDigits = 18;

// A header name: the characters of an HTTP token.
bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && !QByteArray("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

// No control character but the tab.
bool isFieldText(const QByteArray& text)
{
    // The cast matters where char is signed: without it, bytes from 0x80 up would compare as
    // negative and be refused.
    for (const char c : text)
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) == 0x7f)
            return false;
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The line without its line end: a line feed, after an optional carriage
// return.
QByteArray withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    // Only one carriage return is dropped. In a head line a second one stays and makes isFieldText
    // refuse the line.
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A whole number of the given digits; -1 when it is none.
qint64 readWholeNumber(const QByteArray& text, int base, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, base);
    // toLongLong alone would also take a sign, blanks and, in base 16, a 0x prefix. With this
    // check "+5" and "0x1F" are refused, and "1F" in base 16 gives 31.
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(base == 16 && hex))
            return -1;
    }
    return ok && value >= 0 ? value : -1;
}

} // namespace

// --- the head ---------------------------------------------------------------------------

QByteArray MHttpHead::value(const QByteArray& name) const
{
    QByteArray joined;
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!joined.isEmpty())
            joined += ", ";
        joined += header.second;
    }
    return joined;
}

// Tells a header sent with an empty value from one that was not sent, which value cannot do.
bool MHttpHead::has(const QByteArray& name) const
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

MHttpHeadReader::State MHttpHeadReader::feed(QByteArray& data)
{
    int used = 0;
    while (m_state == Reading && used < data.size()) {
        const int end = data.indexOf('\n', used);
        const int stop = end < 0 ? data.size() : end + 1;
        // Checked before the bytes are copied, so m_line stays within the bound. A piece without a
        // line feed counts too, so a line that never ends is refused once it would pass 65536
        // bytes.
        if (m_bytes + (stop - used) > kMaxHeadBytes) {
            m_state = Refused;
            break;
        }
        m_line.append(data.constData() + used, stop - used);
        m_bytes += stop - used;
        used = stop;
        if (end < 0)
            break;
        const QByteArray line = withoutLineEnd(m_line);
        m_line.clear();
        // takeLine may also set Complete, which ends the loop and leaves the body's first bytes in
        // data.
        if (!takeLine(line))
            m_state = Refused;
    }
    data.remove(0, used);
    return m_state;
}

bool MHttpHeadReader::takeLine(const QByteArray& line)
{
    if (line.isEmpty()) {
        if (!m_statusRead)
            return false;
        m_state = Complete;
        return true;
    }
    // The hundredth line is still taken and the next one refused; the empty line that ends a head
    // is not counted.
    if (++m_lines > kMaxHeadLines || !isFieldText(line))
        return false;
    if (!m_statusRead) {
        // "HTTP/1.1 200 OK": the version, a blank, three digits, and the
        // reason after a blank (which may be empty, or missing).
        const QByteArray version = line.left(8);
        // Counted from 0, the version fills places 0 to 7, the status 9 to 11, and blanks stand at
        // 8 and, if the line goes on, at 12. The 12 characters of "HTTP/1.1 200" are the shortest
        // line taken.
        if ((version != "HTTP/1.1" && version != "HTTP/1.0") || line.size() < 12 || line.at(8) != ' '
            || (line.size() > 12 && line.at(12) != ' '))
            return false;
        const qint64 status = readWholeNumber(line.mid(9, kStatusDigits), 10, kStatusDigits);
        if (status < kMinStatus || status > kMaxStatus)
            return false;
        m_head.version = version;
        m_head.status = int(status);
        m_head.reason = line.mid(13);
        m_statusRead = true;
        return true;
    }
    // A line that begins with a blank continues the one before.
    if (isBlank(line.at(0))) {
        if (m_head.headers.isEmpty())
            return false;
        // A reference, so the last header is changed in place: "a" followed by the line "  b"
        // becomes "a b".
        QByteArray& value = m_head.headers.last().second;
        const QByteArray more = line.trimmed();
        if (!more.isEmpty())
            value += (value.isEmpty() ? QByteArray() : QByteArray(" ")) + more;
        return true;
    }
    const int colon = line.indexOf(':');
    const QByteArray name = line.left(colon);
    // Without a colon, left(-1) returns the whole line, so the position has to be tested too. A
    // blank before the colon, as in "Age : 5", is no token character and refuses the line.
    if (colon <= 0 || !isToken(name))
        return false;
    m_head.headers.append({ name, line.mid(colon + 1).trimmed() });
    return true;
}

// Leaves m_bytes and m_lines as they are. If they were reset, a server could send interim heads
// without end and never meet a bound.
void MHttpHeadReader::readNextHead()
{
    m_head = MHttpHead();
    m_line.clear();
    m_statusRead = false;
    m_state = Reading;
}

// --- the body ---------------------------------------------------------------------------

MHttpBodyReader::State MHttpBodyReader::start(const MHttpHead& head, bool headRequest)
{
    m_received = 0;
    m_line.clear();
    m_state = Reading;
    // These answers have no body, whatever the head announces. Without this test a HEAD answer
    // with a Content-Length of 500 would wait for 500 bytes that never come.
    if (headRequest || head.status < 200 || head.status == 204 || head.status == 304) {
        m_mode = None;
        m_state = Complete;
        return m_state;
    }
    // Looked at before Content-Length, so the chunks decide when a head has both.
    if (head.has("Transfer-Encoding")) {
        // The request asks for no coding but the chunks.
        const QList<QByteArray> codings = head.value("Transfer-Encoding").toLower().split(',');
        for (const QByteArray& coding : codings)
            if (coding.trimmed() != "chunked")
                return m_state = Refused;
        // "chunked, chunked" gets through the loop and is refused here.
        if (codings.size() != 1)
            return m_state = Refused;
        m_mode = Chunked;
        m_step = SizeLine;
        m_trailerBytes = 0;
        m_trailerLines = 0;
        return m_state;
    }
    if (head.has("Content-Length")) {
        // The same length may come more than once; two lengths are no body.
        qint64 length = -1;
        // Repeated headers arrive joined by commas: "5, 5" gives 5, and "5, 6" is refused.
        for (const QByteArray& text : head.value("Content-Length").split(',')) {
            const qint64 value = readWholeNumber(text.trimmed(), 10, kMaxLengthDigits);
            if (value < 0 || (length >= 0 && value != length))
                return m_state = Refused;
            length = value;
        }
        m_mode = Length;
        m_announced = length;
        m_left = length;
        // No body byte will follow to make feed notice the end, so an empty body is completed
        // here.
        if (length == 0)
            m_state = Complete;
        return m_state;
    }
    m_mode = UntilClose;
    return m_state;
}

// Moves no more than data holds: with a count of 100 and 40 bytes there, 40 move and m_left falls
// from 100 to 60.
void MHttpBodyReader::take(QByteArray& data, qint64 count, QByteArray& body)
{
    const int taken = int(qMin(count, qint64(data.size())));
    body.append(data.constData(), taken);
    data.remove(0, taken);
    m_received += taken;
    if (m_mode == Length || m_mode == Chunked)
        m_left -= taken;
}

MHttpBodyReader::State MHttpBodyReader::feed(QByteArray& data, QByteArray& body)
{
    if (m_state != Reading)
        return m_state;
    switch (m_mode) {
    case Length:
        take(data, m_left, body);
        if (m_left == 0)
            m_state = Complete;
        break;
    case UntilClose:
        take(data, data.size(), body);
        break;
    case Chunked:
        return feedChunked(data, body);
    case None:
        m_state = Complete;
        break;
    }
    return m_state;
}

// Bytes held from earlier calls count against the limit: with 1000 in m_line and a limit of 1024,
// a piece of 25 is refused. False means either an unfinished line or a refused one, and m_state
// tells which.
bool MHttpBodyReader::takeLine(QByteArray& data, int limit, QByteArray& line)
{
    const int end = data.indexOf('\n');
    const int length = end < 0 ? data.size() : end + 1;
    if (m_line.size() + length > limit) {
        m_state = Refused;
        return false;
    }
    m_line.append(data.constData(), length);
    data.remove(0, length);
    if (end < 0)
        return false;
    line = withoutLineEnd(m_line);
    m_line.clear();
    return true;
}

MHttpBodyReader::State MHttpBodyReader::feedChunked(QByteArray& data, QByteArray& body)
{
    QByteArray line;
    while (m_state == Reading && !data.isEmpty()) {
        switch (m_step) {
        case SizeLine: {
            if (!takeLine(data, kMaxChunkLineBytes, line))
                break;
            const int extension = line.indexOf(';');
            const qint64 size =
                readWholeNumber((extension < 0 ? line : line.left(extension)).trimmed(), 16, kMaxChunkSizeDigits);
            if (size < 0) {
                m_state = Refused;
                break;
            }
            m_left = size;
            // Size 0 marks the last chunk, so the Data step is entered only with bytes still to
            // read.
            m_step = size == 0 ? Trailer : Data;
            break;
        }
        case Data:
            take(data, m_left, body);
            if (m_left == 0)
                m_step = DataEnd;
            break;
        case DataEnd:
            if (!takeLine(data, kMaxChunkLineBytes, line))
                break;
            // A chunk's data is followed by a bare line end; other text here means that the size
            // and the data disagree.
            if (!line.isEmpty())
                m_state = Refused;
            m_step = SizeLine;
            break;
        case Trailer: {
            // m_line may hold the start of this line, so it is counted in: 10 bytes held and 30 in
            // data, with 25 left afterwards, make a line of 15.
            const int before = m_line.size() + data.size();
            if (!takeLine(data, MHttpHeadReader::kMaxHeadBytes - m_trailerBytes, line))
                break;
            m_trailerBytes += before - data.size();
            if (line.isEmpty())
                m_state = Complete;
            else if (++m_trailerLines > MHttpHeadReader::kMaxHeadLines)
                m_state = Refused;
            break;
        }
        }
    }
    return m_state;
}

MHttpBodyReader::State MHttpBodyReader::closed()
{
    if (m_state == Reading && m_mode == UntilClose)
        m_state = Complete;
    return m_state;
}
