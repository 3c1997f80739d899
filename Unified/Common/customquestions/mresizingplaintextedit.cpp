#include "mresizingplaintextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    // Both as they are right after construction.
    m_nLineSpacing = fontMetrics().lineSpacing();
    m_nFrameHeight = height() - viewport()->height();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    QSize size = QAbstractScrollArea::sizeHint();
    size.setHeight(m_nPreferredHeight);
    return size;
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}

void MResizingPlainTextEdit::setMinimumLines(int n)
{
    if (n == m_nMinimumLines)
        return;
    m_nMinimumLines = n;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaximumLines(int n)
{
    if (n == m_nMaximumLines)
        return;
    m_nMaximumLines = n;
    docSizeChanged();
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // A plain-text document's height is its number of laid-out lines.
    const int n = document()->size().toSize().height();
    // When the minimum is above the maximum, the minimum wins.
    m_nLines = std::max(m_nMinimumLines, std::min(m_nMaximumLines, n));
    // Within the range the text never scrolls, so no scroll bar shows there:
    // the toolkit would show one for a single line whose height, margins
    // included, leaves no spare pixel.
    setVerticalScrollBarPolicy(n > m_nLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int h = static_cast<int>(double(m_nLineSpacing) * m_nLines + 2.0 * document()->documentMargin()
                                   + m_nFrameHeight + 1.0);
    if (h != m_nPreferredHeight) {
        m_nPreferredHeight = h;
        updateGeometry();
    }
}
