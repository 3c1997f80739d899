/*
 * Checks the highlighting of bracketed math in a text document, block by block. Each case loads a
 * text, runs the highlighter at once and reads back the formatted spans and the block's user
 * state. That state is the number of brackets still open at the block's end, and it is how an
 * unclosed span carries on into the next block.
 */
#include "customquestions/mmathtextsyntaxhighlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Span
{
    int start;
    int length;
    bool operator==(const Span& other) const { return start == other.start && length == other.length; }
};

// Lets a failed comparison print the spans as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Span& span)
{
    return out << "(" << span.start << ", " << span.length << ")";
}

// The highlighted spans of one block, as the highlighter left them.
std::vector<Span> spansOf(const QTextBlock& block)
{
    std::vector<Span> spans;
    // A QSyntaxHighlighter puts its formats into the block's layout and leaves the document's own
    // character formats alone, so they have to be read here.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        spans.push_back({ range.start, range.length });
    return spans;
}

struct Highlighted
{
    // Declared first because the highlighter is constructed with its address.
    QTextDocument document;
    MMathTextSyntaxHighlighter* highlighter;
    explicit Highlighted(const QString& text)
        : highlighter(new MMathTextSyntaxHighlighter(&document))
    {
        document.setPlainText(text);
        // A new highlighter defers its first pass to the event loop.
        highlighter->rehighlight();
    }
};

struct BlockCase
{
    const char* text;
    std::vector<Span> spans;
    int state;
};

TEST(MMathTextSyntaxHighlighter, FormatsOnlyOutermostSpansAndStoresDepth)
{
    // A bracket right after a backslash opens nothing, even after two backslashes. A closing
    // bracket at depth 0 is ignored, so the depth never falls below zero and "[y]" is still found.
    // An unclosed span reaches the block's end: "[[x" gives (0, 3) and depth 2.
    const BlockCase cases[] = {
        { "Solve [2x + 1 = 5] now", { { 6, 12 } }, 0 },
        { "a [b [c] d] e", { { 2, 9 } }, 0 },
        { "\\[x]", {}, 0 },
        { "\\\\[x]", {}, 0 },
        { "x]] [y]", { { 4, 3 } }, 0 },
        { "[a] and [b]", { { 0, 3 }, { 8, 3 } }, 0 },
        { "no math", {}, 0 },
        { "", {}, 0 },
        { "open [x", { { 5, 2 } }, 1 },
        { "[[x", { { 0, 3 } }, 2 },
    };
    for (const BlockCase& c : cases) {
        Highlighted h(QString::fromUtf8(c.text));
        const QTextBlock block = h.document.firstBlock();
        EXPECT_EQ(spansOf(block), c.spans) << c.text;
        // Qt's initial state is -1, so a 0 on the empty text shows that the block was processed
        // too.
        EXPECT_EQ(block.userState(), c.state) << c.text;
    }
}

TEST(MMathTextSyntaxHighlighter, UnclosedSpanRunsIntoTheNextBlock)
{
    Highlighted h(QStringLiteral("text [x\ny] z\nafter"));
    const QTextBlock first = h.document.firstBlock();
    const QTextBlock second = first.next();
    const QTextBlock third = second.next();
    EXPECT_EQ(spansOf(first), (std::vector<Span>{ { 5, 2 } }));
    EXPECT_EQ(first.userState(), 1);
    // The block starts at depth 1 from its predecessor, so the span begins at column 0 without an
    // opening bracket and ends after the closing one.
    EXPECT_EQ(spansOf(second), (std::vector<Span>{ { 0, 2 } }));
    EXPECT_EQ(second.userState(), 0);
    EXPECT_TRUE(spansOf(third).empty());
}

TEST(MMathTextSyntaxHighlighter, MathIsBoldSolidBlue)
{
    Highlighted h(QStringLiteral("[x]"));
    const QTextCharFormat& format = h.highlighter->mathFormat();
    // 75 is QFont::Bold on the weight scale that ends at 99.
    EXPECT_EQ(format.fontWeight(), 75);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(format.foreground().style(), Qt::SolidPattern);
    const QVector<QTextLayout::FormatRange> ranges = h.document.firstBlock().layout()->formats();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].format.fontWeight(), 75);
}

} // namespace
