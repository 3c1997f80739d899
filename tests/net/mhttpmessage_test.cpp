// The readers of an answer's head and body: what they take from the
// connection, at what bound they refuse, and that the pieces the bytes
// arrive in change nothing.

#include "net/mhttpmessage.h"

#include <gtest/gtest.h>

namespace mhttpmessage_test {

namespace {

using HeadState = MHttpHeadReader::State;
using BodyState = MHttpBodyReader::State;

// Feeds the bytes in pieces of the given size; what the reader leaves of
// the last piece comes back in rest.
HeadState readHead(MHttpHeadReader& reader, const QByteArray& bytes, int pieceBytes, QByteArray* rest = nullptr)
{
    // feed() takes what it reads off the front of left, so after the piece that ends the head,
    // left holds only the bytes past it. The pieces not fed yet are then added, which makes rest
    // independent of the piece size. While the state stays Reading, the next piece overwrites
    // left.
    QByteArray left;
    for (int at = 0; at < bytes.size() && reader.state() == MHttpHeadReader::Reading; at += pieceBytes) {
        left = bytes.mid(at, pieceBytes);
        reader.feed(left);
        if (reader.state() != MHttpHeadReader::Reading)
            left += bytes.mid(at + pieceBytes);
    }
    if (rest)
        *rest = left;
    return reader.state();
}

// lineBytes counts the whole line: 8 for the name with its colon and blank, 2 for the line end and
// the rest filler, so 16 gives six letters. The status line comes on top of headerLines, which
// matters when counting against the line bound.
QByteArray headOfLines(int headerLines, int lineBytes)
{
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    const QByteArray line = "X-Fill: " + QByteArray(lineBytes - 10, 'a') + "\r\n";
    for (int i = 0; i < headerLines; ++i)
        head += line;
    return head + "\r\n";
}

} // namespace

TEST(HttpHeadReader, ReadsStatusAndHeadersInAnyPieces)
{
    // Repeated values join in their order whatever the case of the name, a fold becomes one blank,
    // and a line may end in a bare line feed. Pieces of one byte split every CRLF, while 1000
    // holds the whole text and leaves "body" over.
    const QByteArray head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nSet-Thing: a\r\n"
                            "X-Folded: one\r\n two\r\nset-thing: b\nX-Empty:\r\n\r\nbody";
    for (int piece : { 1, 3, 1000 }) {
        MHttpHeadReader reader;
        QByteArray rest;
        ASSERT_EQ(readHead(reader, head, piece, &rest), MHttpHeadReader::Complete) << piece;
        EXPECT_EQ(rest, "body") << piece;
        const MHttpHead& read = reader.head();
        EXPECT_EQ(read.version, "HTTP/1.1");
        EXPECT_EQ(read.status, 404);
        EXPECT_EQ(read.reason, "Not Found");
        EXPECT_EQ(read.value("content-type"), "text/html");
        EXPECT_EQ(read.value("Set-Thing"), "a, b");
        EXPECT_EQ(read.value("X-Folded"), "one two");
        EXPECT_TRUE(read.has("X-Empty"));
        EXPECT_FALSE(read.has("X-Missing"));
    }
    // A status line may stop after the number; the reason is then empty.
    MHttpHeadReader bare;
    ASSERT_EQ(readHead(bare, "HTTP/1.0 200\r\n\r\n", 1000), MHttpHeadReader::Complete);
    EXPECT_EQ(bare.head().status, 200);
    EXPECT_TRUE(bare.head().reason.isEmpty());
}

TEST(HttpHeadReader, RefusesWhatIsNoHeadAndWhatPassesItsBound)
{
    // The status line counts as a line and the closing empty one does not: with a bound of 100, 99
    // header lines pass and 100 are refused. For the bytes, the text around the filler is 17 + 3 +
    // 4 = 24, so filler of kMaxHeadBytes - 24 meets the bound exactly and - 23 passes it by one.
    constexpr int kMaxLines = MHttpHeadReader::kMaxHeadLines;
    // 16-byte header lines: at most 4095 fit the bytes, 99 the lines.
    const struct
    {
        const char* name;
        QByteArray bytes;
        HeadState state;
    } cases[] = {
        { "most lines", headOfLines(kMaxLines - 1, 16), MHttpHeadReader::Complete },
        { "a line too many", headOfLines(kMaxLines, 16), MHttpHeadReader::Refused },
        { "most bytes", "HTTP/1.1 200 OK\r\nX: " + QByteArray(MHttpHeadReader::kMaxHeadBytes - 24, 'a') + "\r\n\r\n",
          MHttpHeadReader::Complete },
        { "a byte too many",
          "HTTP/1.1 200 OK\r\nX: " + QByteArray(MHttpHeadReader::kMaxHeadBytes - 23, 'a') + "\r\n\r\n",
          MHttpHeadReader::Refused },
        { "an endless line", "HTTP/1.1 200 OK\r\nX: " + QByteArray(200000, 'a'), MHttpHeadReader::Refused },
        { "no HTTP", "ICY 200 OK\r\n\r\n", MHttpHeadReader::Refused },
        { "HTTP/2", "HTTP/2 200\r\n\r\n", MHttpHeadReader::Refused },
        { "two-digit status", "HTTP/1.1 20 OK\r\n\r\n", MHttpHeadReader::Refused },
        { "status 99", "HTTP/1.1 099 Low\r\n\r\n", MHttpHeadReader::Refused },
        { "status 600", "HTTP/1.1 600 High\r\n\r\n", MHttpHeadReader::Refused },
        { "four-digit status", "HTTP/1.1 2000 OK\r\n\r\n", MHttpHeadReader::Refused },
        { "an empty line first", "\r\nHTTP/1.1 200 OK\r\n\r\n", MHttpHeadReader::Refused },
        { "no colon", "HTTP/1.1 200 OK\r\nNoColon\r\n\r\n", MHttpHeadReader::Refused },
        { "a blank in the name", "HTTP/1.1 200 OK\r\nBad Name: x\r\n\r\n", MHttpHeadReader::Refused },
        { "a fold first", "HTTP/1.1 200 OK\r\n folded: x\r\n\r\n", MHttpHeadReader::Refused },
        { "a zero byte", QByteArray("HTTP/1.1 200 OK\r\nX: a\0b\r\n\r\n", 27), MHttpHeadReader::Refused },
        { "a lone carriage return", "HTTP/1.1 200 OK\r\nX: a\rInjected: b\r\n\r\n", MHttpHeadReader::Refused },
        { "not whole yet", "HTTP/1.1 200 OK\r\nX: a\r\n", MHttpHeadReader::Reading },
    };
    // The endless line has no line end at all, so its refusal shows that the bound also holds for
    // bytes still waiting for one. The zero-byte case states its length, 27, because a plain
    // literal would stop at the zero.
    for (const auto& c : cases)
        for (int piece : { 7, 64 * 1024 }) {
            MHttpHeadReader reader;
            EXPECT_EQ(readHead(reader, c.bytes, piece), c.state) << c.name << " in pieces of " << piece;
        }
}

TEST(HttpHeadReader, AnInterimHeadSharesTheBound)
{
    MHttpHeadReader reader;
    QByteArray rest;
    // The first head uses 61 of the 100 lines, its status line included. With the next status line
    // it makes 979 + 17 = 996 bytes, so one piece of 1000 carries both and those 17 bytes come
    // back in rest. readNextHead() has to run before more is fed, since readHead feeds only while
    // the state is Reading.
    ASSERT_EQ(readHead(reader, headOfLines(60, 16) + "HTTP/1.1 200 OK\r\n", 1000, &rest), MHttpHeadReader::Complete);
    reader.readNextHead();
    // The second head has the 39 lines left.
    rest += headOfLines(38, 16).mid(17);
    EXPECT_EQ(readHead(reader, rest, 1000), MHttpHeadReader::Complete);
    MHttpHeadReader over;
    readHead(over, headOfLines(60, 16), 1000);
    over.readNextHead();
    // 61 lines are used and this head brings 40, one more than is left.
    EXPECT_EQ(readHead(over, headOfLines(39, 16), 1000), MHttpHeadReader::Refused);
}

namespace {

struct BodyRun
{
    BodyState state;
    QByteArray body;
    QByteArray rest;
};

BodyRun readBody(const QByteArray& headText, const QByteArray& bytes, int pieceBytes, bool closeAfter)
{
    MHttpHeadReader headReader;
    // headText ends with its last header line; the CRLF added here is the empty line that
    // completes the head.
    QByteArray head = headText + "\r\n";
    headReader.feed(head);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
    // return.
    EXPECT_EQ(headReader.state(), MHttpHeadReader::Complete) << headText.constData();
    MHttpBodyReader reader;
    BodyRun run;
    // start() can settle the matter from the head alone, as with status 204 or two lengths that
    // differ. No byte is then fed, so all of them count as rest.
    run.state = reader.start(headReader.head(), false);
    if (run.state != MHttpBodyReader::Reading)
        run.rest = bytes;
    for (int at = 0; at < bytes.size() && run.state == MHttpBodyReader::Reading; at += pieceBytes) {
        QByteArray piece = bytes.mid(at, pieceBytes);
        run.state = reader.feed(piece, run.body);
        if (run.state != MHttpBodyReader::Reading)
            run.rest = piece + bytes.mid(at + pieceBytes);
    }
    // The close decides last: a body without a length becomes Complete by it, while one with bytes
    // or chunks still owed stays Reading, which is how an answer cut short is told from a whole
    // one.
    if (closeAfter)
        run.state = reader.closed();
    return run;
}

} // namespace

TEST(HttpBodyReader, TakesTheBodyTheHeadAnnounces)
{
    // In the row "chunks" 5 bytes and 1 byte make "hello!", the extension after the semicolon is
    // skipped, and the trailer is read up to its empty line, so NEXT stays in rest.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n";
    const struct
    {
        const char* name;
        QByteArray head;
        QByteArray bytes;
        bool closed;
        BodyState state;
        QByteArray body;
        QByteArray rest;
    } cases[] = {
        { "length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", "helloEXTRA", false, MHttpBodyReader::Complete,
          "hello", "EXTRA" },
        { "length repeated", "HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\nContent-Length: 2\r\n", "ok", false,
          MHttpBodyReader::Complete, "ok", "" },
        { "cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n", "abc", true, MHttpBodyReader::Reading, "abc", "" },
        { "until the close", "HTTP/1.1 200 OK\r\n", "all of it", true, MHttpBodyReader::Complete, "all of it", "" },
        { "no content", "HTTP/1.1 204 No Content\r\nContent-Length: 7\r\n", "ignored", false,
          MHttpBodyReader::Complete, "", "ignored" },
        { "chunks", chunked, "5;ext=1\r\nhello\r\n1\r\n!\r\n0\r\nTrailer: x\r\n\r\nNEXT", false,
          MHttpBodyReader::Complete, "hello!", "NEXT" },
        { "chunks cut short", chunked, "5\r\nhel", true, MHttpBodyReader::Reading, "hel", "" },
        { "two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n", "abc", false,
          MHttpBodyReader::Refused, "", "" },
        { "a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n", "abc", false,
          MHttpBodyReader::Refused, "", "" },
        { "a length past 63 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n", "abc", false,
          MHttpBodyReader::Refused, "", "" },
        { "a coding it cannot read", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n", "abc", false,
          MHttpBodyReader::Refused, "", "" },
        { "a chunk size that is no number", chunked, "zz\r\nabc", false, MHttpBodyReader::Refused, "", "" },
        { "a chunk without its line end", chunked, "3\r\nabcX\r\n0\r\n\r\n", false, MHttpBodyReader::Refused, "abc",
          "" },
        { "an endless chunk-size line", chunked, QByteArray(5000, '1'), false, MHttpBodyReader::Refused, "", "" },
        { "endless trailers", chunked, "0\r\n" + QByteArray("T: x\r\n").repeated(200), false,
          MHttpBodyReader::Refused, "", "" },
    };
    for (const auto& c : cases)
        for (int piece : { 1, 4096 }) {
            const BodyRun run = readBody(c.head, c.bytes, piece, c.closed);
            EXPECT_EQ(run.state, c.state) << c.name << " in pieces of " << piece;
            // A refusal does not take back what was delivered: the chunk without its line end has
            // already given "abc" when the X shows up.
            EXPECT_EQ(run.body, c.body) << c.name << " in pieces of " << piece;
            // A refused run is not held to its rest: the two lengths, for one, are refused by
            // start() with "abc" still unread, though the table has an empty rest there.
            if (c.state == MHttpBodyReader::Complete)
                EXPECT_EQ(run.rest, c.rest) << c.name << " in pieces of " << piece;
        }
}

}  // namespace mhttpmessage_test
