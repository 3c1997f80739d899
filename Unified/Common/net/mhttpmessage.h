#pragma once

// The two readers of an HTTP/1.x answer as it arrives over the connection:
// MHttpHeadReader takes the status line and the header lines up to the
// empty line that ends them, and MHttpBodyReader takes the body that the
// head announces (a length, chunks, or everything until the connection
// closes). Both read from the front of what has arrived and leave the rest.
//
// The network library holds a head of any size until it is whole and says
// nothing of it before; a server that never ends its head fills the
// program's memory until the library aborts the process at 2 GiB. These
// readers hold at most one bounded line at a time and refuse a head (all
// its interim heads included) of more than kMaxHeadBytes or kMaxHeadLines
// as soon as it passes the bound, and so a chunk-size line or a trailer;
// the body's own size is the reply limits' business (networkreplies.h).
// Anything that is not HTTP/1.0 or 1.1 as a client reads it is refused.

#include <QByteArray>
#include <QList>
#include <QPair>

struct MHttpHead
{
    // "HTTP/1.0" or "HTTP/1.1".
    QByteArray version;
    int status = 0;
    QByteArray reason;
    // In the order sent, names as sent; folded lines joined with a blank.
    QList<QPair<QByteArray, QByteArray>> headers;

    // The values of every header of that name (in any case) joined by ", ";
    // empty when there is none.
    QByteArray value(const QByteArray& name) const;
    bool has(const QByteArray& name) const;
};

class MHttpHeadReader
{
public:
    static constexpr int kMaxHeadBytes = 64 * 1024;
    static constexpr int kMaxHeadLines = 100;

    enum State { Reading, Complete, Refused };

    // Takes the head's bytes from the front of data; what follows the empty
    // line stays in data.
    State feed(QByteArray& data);
    State state() const { return m_state; }
    const MHttpHead& head() const { return m_head; }
    // Reads the next head of the same answer (after an interim 1xx one),
    // within what is left of the same bounds.
    void readNextHead();

private:
    bool takeLine(const QByteArray& line);

    MHttpHead m_head;
    QByteArray m_line;
    int m_bytes = 0;
    int m_lines = 0;
    bool m_statusRead = false;
    State m_state = Reading;
};

class MHttpBodyReader
{
public:
    // A chunk-size line is a number in hexadecimal and an extension the
    // reader skips: never this long.
    static constexpr int kMaxChunkLineBytes = 1024;

    enum State { Reading, Complete, Refused };

    // The body's framing as the head gives it, for the answer to a request
    // of the method given; Refused when the head's framing is unusable
    // (conflicting or unreadable lengths, a transfer coding other than
    // chunked).
    State start(const MHttpHead& head, bool headRequest);
    // Moves the body's bytes from the front of data to the end of body.
    State feed(QByteArray& data, QByteArray& body);
    // The connection has closed: a body that runs to the close is whole
    // (Complete); any other that is not whole stays Reading, cut short.
    State closed();
    State state() const { return m_state; }
    // The announced length; -1 when none is.
    qint64 announcedLength() const { return m_mode == Length ? m_announced : -1; }
    qint64 received() const { return m_received; }

private:
    enum Mode { None, Length, Chunked, UntilClose };
    enum ChunkStep { SizeLine, Data, DataEnd, Trailer };

    State feedChunked(QByteArray& data, QByteArray& body);
    // The next line from the front of data, at most limit bytes with its
    // line end; false while it is not whole.
    bool takeLine(QByteArray& data, int limit, QByteArray& line);
    void take(QByteArray& data, qint64 count, QByteArray& body);

    Mode m_mode = None;
    ChunkStep m_step = SizeLine;
    qint64 m_announced = 0;
    // What the length or the current chunk still holds.
    qint64 m_left = 0;
    qint64 m_received = 0;
    QByteArray m_line;
    int m_trailerBytes = 0;
    int m_trailerLines = 0;
    State m_state = Reading;
};
