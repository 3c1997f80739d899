#pragma once

// A question of fixed extent for tests that assert exact pixels: its block
// is width by height twips with its top-left corner at the position, and its
// only ink is a black rectangle kept inset twips inside the block on every
// side. At 96 dpi and zoom 100 a pixel is 15 twips, so sizes that are
// multiples of 15 put every edge on a pixel boundary. It counts the times it
// is painted (not only measured), which shows how often a view draws it.

#include "questions/mquestion.h"

#include <QPainter>

class MFixedQuestion : public MQuestion
{
public:
    MFixedQuestion(int width, int height, int inset) : m_width(width), m_height(height), m_inset(inset) {}

    bool isRejected() const override { return false; }
    void shuffleChoices(bool) override {}
    QSize measureAndPaint(QPainter* painter, const MIntPoint& position, bool measureOnly, bool, bool) override
    {
        if (!measureOnly) {
            ++m_paints;
            painter->fillRect(QRectF(position.x + m_inset, position.y - m_height + m_inset, m_width - 2 * m_inset,
                                     m_height - 2 * m_inset),
                              Qt::black);
        }
        return QSize(m_width, m_height);
    }
    QSize printNumbered(QPainter*, const MIntPoint&, bool) override { return QSize(0, 0); }
    MOrrelQuestionRecord* makeExportRecord() override { return nullptr; }

    int paintCount() const { return m_paints; }

private:
    int m_width;
    int m_height;
    int m_inset;
    int m_paints = 0;
};
