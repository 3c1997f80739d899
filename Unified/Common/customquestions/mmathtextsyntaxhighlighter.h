#pragma once

// Shows, while the user types, which parts of a text are math: every
// outermost span from "[" to its matching "]" is drawn bold and blue. The
// state of each block is the bracket depth at its end, so an unclosed span
// carries on into the next block.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The document becomes the parent and deletes the highlighter.
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);
    ~MMathTextSyntaxHighlighter() override;

    const QTextCharFormat& mathFormat() const { return m_mathFormat; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
