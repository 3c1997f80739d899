#include "mmathtextsyntaxhighlighter.h"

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

// Only the outermost span is formatted, as one piece, when it closes. An
// escaped "\[" opens nothing, but "]" cannot be escaped; only the one
// character before "[" is looked at, so "\\[" counts as escaped too.
void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    int depth = previous > 0 ? previous : 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                setFormat(start, i - start + 1, m_mathFormat);
            else if (depth < 0)
                depth = 0;
        }
    }
    // An unclosed span runs to the end of the block and on into the next.
    if (depth > 0)
        setFormat(start, text.size() - start, m_mathFormat);
    setCurrentBlockState(depth);
}
