#include "mmathtextsyntaxhighlighter.h"

#include "mathtextspans.h"

#include <QBrush>
#include <QFont>
#include <QTextDocument>

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
}

MMathTextSyntaxHighlighter::~MMathTextSyntaxHighlighter() = default;

// Only the outermost span is formatted, as one piece; an unclosed span runs
// to the end of the block and, through the state, on into the next.
void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    const int depth = scanMathSpans(text, previous > 0 ? previous : 0,
                                    [this](int start, int length) { setFormat(start, length, m_mathFormat); });
    setCurrentBlockState(depth);
}
