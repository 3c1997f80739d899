#pragma once

// A plain-text editor whose height follows its text: between a minimum and a
// maximum number of lines it is exactly as tall as its lines and never
// scrolls; above the maximum it stays at the maximum and its text scrolls.

#include <QPlainTextEdit>

class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The same as sizeHint(): a layout never squeezes the widget below its lines.
    QSize minimumSizeHint() const override;

    // An equal value changes nothing.
    void setMinimumLines(int n);
    void setMaximumLines(int n);

    int minimumLines() const { return m_nMinimumLines; }
    int maximumLines() const { return m_nMaximumLines; }
    int lines() const { return m_nLines; }
    int preferredHeight() const { return m_nPreferredHeight; }
    int lineSpacing() const { return m_nLineSpacing; }
    int frameHeight() const { return m_nFrameHeight; }

protected slots:
    void docSizeChanged();

private:
    int m_nLineSpacing = 0;
    int m_nFrameHeight = 0;
    int m_nMinimumLines = 1;
    int m_nMaximumLines = 4;
    int m_nLines = 0;
    int m_nPreferredHeight = -1;
};
