// Reads arbitrary bytes as an HTTPS answer arriving over the connection:
// the head reader takes them, interim heads and all, and the body reader
// the body its head announces, then the connection closes. The bytes come
// twice: in one piece, and in the pieces the input chooses (a byte, some
// bytes, through a line feed or more, everything left), so that what the
// readers make of an answer cannot depend on how it arrived. The readers
// must take only from the front of what they are given, hold no more of a
// head than its bound (bytes and lines, interim heads included) nor more of
// a body's framing than a chunk-size line, a chunk's line end and the
// trailer's bound, hand out no body byte they were not given, read no head
// that could not stand in a request's headers, and stay as they ended once
// they have refused or finished.
//
// The input: a first byte whose lowest bit says that the request was HEAD
// and whose next three bits give how many piece codes follow (none: single
// bytes); then the piece codes, used in turn; then the answer. A piece code
// of 0 is everything left, 1 to 127 that many bytes, and 128 to 255 the
// bytes through the first, second, ... 128th line feed ahead.

#include "net/mhttpmessage.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kHeadRequestBit = 1;
constexpr int kPieceCountShift = 1;
constexpr int kPieceCountMask = 7;
constexpr int kFirstLineCode = 128;
constexpr int kSwitchingProtocols = 101;
constexpr int kFirstFinalStatus = 200;
// What a chunked body may take without handing a byte on: the line end of
// the chunk before, a chunk-size line, and the trailer.
constexpr qint64 kMaxFramingBytes =
    2 * qint64(MHttpBodyReader::kMaxChunkLineBytes) + MHttpHeadReader::kMaxHeadBytes;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "http_fuzz: %s\n", what);
    std::abort();
}

#define HTTP_FUZZ_CHECK(condition)                                                                                     \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fail(#condition);                                                                                          \
    } while (false)

// What an answer came to, to compare one arrival with another.
struct Outcome
{
    // Every head read whole, interim ones first.
    QList<MHttpHead> heads;
    MHttpHeadReader::State headState = MHttpHeadReader::Reading;
    bool switching = false;
    bool bodyStarted = false;
    MHttpBodyReader::State bodyStart = MHttpBodyReader::Reading;
    MHttpBodyReader::State bodyState = MHttpBodyReader::Reading;
    QByteArray body;
    qint64 received = 0;
    qint64 announced = -1;
    // What follows the answer, or all that was never read.
    QByteArray rest;
};

bool sameHead(const MHttpHead& a, const MHttpHead& b)
{
    return a.version == b.version && a.status == b.status && a.reason == b.reason && a.headers == b.headers;
}

bool refused(const Outcome& outcome)
{
    return outcome.headState == MHttpHeadReader::Refused || outcome.bodyState == MHttpBodyReader::Refused;
}

bool sameHeads(const QList<MHttpHead>& a, const QList<MHttpHead>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameHead(a.at(i), b.at(i)))
            return false;
    return true;
}

bool sameOutcome(const Outcome& a, const Outcome& b)
{
    // A refusal may come a few bytes sooner in one arrival than in another
    // (a line past its bound is refused at the piece that passes it), and
    // what was left then is of no further use.
    return sameHeads(a.heads, b.heads) && a.headState == b.headState && a.switching == b.switching
        && a.bodyStarted == b.bodyStarted && a.bodyStart == b.bodyStart && a.bodyState == b.bodyState
        && a.body == b.body && a.received == b.received && a.announced == b.announced
        && (refused(a) || a.rest == b.rest);
}

// A control character other than the tab, or a line end: nothing that could
// end a header or start another when the text is sent on.
bool hasControl(const QByteArray& text)
{
    for (const char c : text)
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) == 0x7f)
            return true;
    return false;
}

void checkHead(const MHttpHead& head)
{
    HTTP_FUZZ_CHECK(head.version == "HTTP/1.0" || head.version == "HTTP/1.1");
    HTTP_FUZZ_CHECK(head.status >= 100 && head.status <= 599);
    HTTP_FUZZ_CHECK(!hasControl(head.reason));
    HTTP_FUZZ_CHECK(head.headers.size() < MHttpHeadReader::kMaxHeadLines);
    for (const auto& header : head.headers) {
        const QByteArray& name = header.first;
        HTTP_FUZZ_CHECK(!name.isEmpty() && !hasControl(name) && !name.contains(':') && !name.contains(' ')
                        && !name.contains('\t'));
        HTTP_FUZZ_CHECK(!hasControl(header.second));
        HTTP_FUZZ_CHECK(head.has(name) && head.value(name).contains(header.second));
    }
}

// One answer as the reply reads it: every arrival is added to what is
// waiting, the head reader takes what it can (a 1xx head other than 101 is
// followed by the real one; 101 ends the exchange, as the reply refuses it),
// and the body reader takes the rest once the head is whole.
class Exchange
{
public:
    explicit Exchange(bool headRequest)
        : m_headRequest(headRequest)
    {
    }

    void arrive(const QByteArray& piece)
    {
        m_incoming += piece;
        // What comes after the end is left where it is, as the reply does.
        if (m_outcome.switching || m_outcome.headState == MHttpHeadReader::Refused)
            return;
        if (m_outcome.bodyStarted && m_bodyReader.state() != MHttpBodyReader::Reading)
            return;
        while (!m_outcome.bodyStarted) {
            if (!readHead())
                return;
        }
        if (m_bodyReader.state() == MHttpBodyReader::Reading)
            readBody();
    }

    // The connection has closed.
    Outcome close()
    {
        if (m_outcome.bodyStarted) {
            const MHttpBodyReader::State before = m_bodyReader.state();
            m_outcome.bodyState = m_bodyReader.closed();
            HTTP_FUZZ_CHECK(before == MHttpBodyReader::Reading || m_outcome.bodyState == before);
            HTTP_FUZZ_CHECK(m_bodyReader.state() == m_outcome.bodyState);
            // A second close, and bytes after it, change nothing.
            HTTP_FUZZ_CHECK(m_bodyReader.closed() == m_outcome.bodyState);
            if (m_outcome.bodyState != MHttpBodyReader::Reading)
                checkStaysEnded();
        }
        m_outcome.rest = m_incoming;
        return m_outcome;
    }

private:
    // False while the head is not whole, or once the exchange has ended.
    bool readHead()
    {
        const QByteArray before = m_incoming;
        const MHttpHeadReader::State state = m_headReader.feed(m_incoming);
        HTTP_FUZZ_CHECK(state == m_headReader.state());
        const int taken = before.size() - m_incoming.size();
        HTTP_FUZZ_CHECK(taken >= 0 && before.mid(taken) == m_incoming);
        countHeadBytes(before.left(taken));
        HTTP_FUZZ_CHECK(m_headBytes <= MHttpHeadReader::kMaxHeadBytes);
        HTTP_FUZZ_CHECK(m_headLines <= MHttpHeadReader::kMaxHeadLines + (state == MHttpHeadReader::Refused ? 1 : 0));
        HTTP_FUZZ_CHECK(state != MHttpHeadReader::Reading || m_incoming.isEmpty());
        m_outcome.headState = state;
        if (state == MHttpHeadReader::Refused) {
            // Refused for good: nothing more is taken, whatever comes.
            for (const QByteArray& more : { m_incoming, QByteArray("\r\n\r\n"), QByteArray("HTTP/1.1 200 OK\r\n\r\n") }) {
                QByteArray left = more;
                HTTP_FUZZ_CHECK(m_headReader.feed(left) == MHttpHeadReader::Refused && left == more);
            }
            return false;
        }
        if (state == MHttpHeadReader::Reading)
            return false;
        const MHttpHead head = m_headReader.head();
        checkHead(head);
        // A whole head takes nothing more until the next is asked for.
        QByteArray left = m_incoming;
        HTTP_FUZZ_CHECK(m_headReader.feed(left) == MHttpHeadReader::Complete && left == m_incoming);
        m_outcome.heads << head;
        if (head.status == kSwitchingProtocols) {
            m_outcome.switching = true;
            return false;
        }
        if (head.status < kFirstFinalStatus) {
            m_headReader.readNextHead();
            HTTP_FUZZ_CHECK(m_headReader.state() == MHttpHeadReader::Reading);
            return true;
        }
        m_outcome.bodyStarted = true;
        m_outcome.bodyStart = m_bodyReader.start(head, m_headRequest);
        m_outcome.bodyState = m_outcome.bodyStart;
        HTTP_FUZZ_CHECK(m_bodyReader.state() == m_outcome.bodyStart);
        HTTP_FUZZ_CHECK(m_bodyReader.received() == 0);
        m_outcome.announced = m_bodyReader.announcedLength();
        HTTP_FUZZ_CHECK(m_outcome.announced >= -1);
        m_chunked = head.has("Transfer-Encoding");
        if (m_outcome.bodyStart != MHttpBodyReader::Reading)
            checkStaysEnded();
        return true;
    }

    // Counts the head's bytes and the lines with something in them (the
    // empty line that ends a head counts for no line).
    void countHeadBytes(const QByteArray& taken)
    {
        m_headBytes += taken.size();
        for (const char c : taken) {
            if (c == '\n') {
                const bool empty = m_lineBytes == 0 || (m_lineBytes == 1 && m_lineStartsWithReturn);
                if (!empty)
                    ++m_headLines;
                m_lineBytes = 0;
                continue;
            }
            if (m_lineBytes == 0)
                m_lineStartsWithReturn = c == '\r';
            ++m_lineBytes;
        }
    }

    void readBody()
    {
        const QByteArray before = m_incoming;
        const int bodyBefore = m_outcome.body.size();
        m_outcome.bodyState = m_bodyReader.feed(m_incoming, m_outcome.body);
        HTTP_FUZZ_CHECK(m_outcome.bodyState == m_bodyReader.state());
        const int taken = before.size() - m_incoming.size();
        HTTP_FUZZ_CHECK(taken >= 0 && before.mid(taken) == m_incoming);
        const int handed = m_outcome.body.size() - bodyBefore;
        // Only bytes it was given, in their order, and no more of them.
        HTTP_FUZZ_CHECK(handed >= 0 && handed <= taken);
        m_taken += taken;
        m_outcome.received = m_bodyReader.received();
        HTTP_FUZZ_CHECK(m_outcome.received == m_outcome.body.size() && m_outcome.body.size() <= m_taken);
        if (m_outcome.announced >= 0) {
            // A length is the body itself, and no more than it.
            HTTP_FUZZ_CHECK(m_outcome.body.mid(bodyBefore) == before.left(taken));
            HTTP_FUZZ_CHECK(m_outcome.received <= m_outcome.announced);
            HTTP_FUZZ_CHECK(m_outcome.bodyState != MHttpBodyReader::Complete
                            || m_outcome.received == m_outcome.announced);
            HTTP_FUZZ_CHECK(m_outcome.bodyState != MHttpBodyReader::Reading || m_incoming.isEmpty());
        } else if (!m_chunked) {
            // Until the close: everything is the body.
            HTTP_FUZZ_CHECK(m_outcome.body.mid(bodyBefore) == before && m_incoming.isEmpty());
            HTTP_FUZZ_CHECK(m_outcome.bodyState == MHttpBodyReader::Reading);
        } else {
            // The framing held without a body byte handed on stays within
            // its lines' bounds; within one arrival the framing between
            // chunks cannot be told apart, so only arrivals that hand
            // nothing on add up.
            if (handed > 0)
                m_framing = 0;
            else
                m_framing += taken;
            HTTP_FUZZ_CHECK(m_framing <= kMaxFramingBytes);
            HTTP_FUZZ_CHECK(m_outcome.bodyState != MHttpBodyReader::Reading || m_incoming.isEmpty());
        }
        if (m_outcome.bodyState != MHttpBodyReader::Reading)
            checkStaysEnded();
    }

    // A body that has ended or been refused takes nothing more and stays so.
    void checkStaysEnded()
    {
        const MHttpBodyReader::State state = m_bodyReader.state();
        HTTP_FUZZ_CHECK(state != MHttpBodyReader::Reading);
        for (const QByteArray& more : { m_incoming, QByteArray("0\r\n\r\n"), QByteArray("5\r\nhello\r\n") }) {
            QByteArray left = more;
            QByteArray body = m_outcome.body;
            HTTP_FUZZ_CHECK(m_bodyReader.feed(left, body) == state && left == more && body == m_outcome.body);
        }
        HTTP_FUZZ_CHECK(m_bodyReader.closed() == state && m_bodyReader.received() == m_outcome.received);
    }

    const bool m_headRequest;
    MHttpHeadReader m_headReader;
    MHttpBodyReader m_bodyReader;
    QByteArray m_incoming;
    Outcome m_outcome;
    int m_headBytes = 0;
    int m_headLines = 0;
    int m_lineBytes = 0;
    bool m_lineStartsWithReturn = false;
    bool m_chunked = false;
    qint64 m_taken = 0;
    qint64 m_framing = 0;
};

// The length of the next piece of what is left, as its code says.
int pieceLength(uchar code, const QByteArray& answer, int at)
{
    const int left = answer.size() - at;
    if (code == 0)
        return left;
    if (code < kFirstLineCode)
        return qMin(int(code), left);
    int end = at;
    for (int feeds = code - kFirstLineCode + 1; feeds > 0; --feeds) {
        const int lineFeed = answer.indexOf('\n', end);
        if (lineFeed < 0)
            return left;
        end = lineFeed + 1;
    }
    return end - at;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool headRequest = (data[0] & kHeadRequestBit) != 0;
    const size_t codeCount = qMin(size_t((data[0] >> kPieceCountShift) & kPieceCountMask), size - 1);
    const uchar* codes = data + 1;
    const QByteArray answer(reinterpret_cast<const char*>(data + 1 + codeCount), int(size - 1 - codeCount));

    Exchange whole(headRequest);
    whole.arrive(answer);
    const Outcome once = whole.close();

    Exchange split(headRequest);
    int pieces = 0;
    for (int at = 0; at < answer.size(); ++pieces) {
        const int length = codeCount == 0 ? 1 : pieceLength(codes[size_t(pieces) % codeCount], answer, at);
        split.arrive(answer.mid(at, length));
        at += length;
    }
    const Outcome inPieces = split.close();
    if (!sameOutcome(once, inPieces))
        fail("the answer read in one piece and in pieces differ");
    return 0;
}
