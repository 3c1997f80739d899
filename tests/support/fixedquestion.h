#pragma once

// A question of fixed extent for tests that assert exact pixels: its block
// is width by height twips with its top-left corner at the position, and its
// only ink is a black rectangle kept inset twips inside the block on every
// side. At 96 dpi and zoom 100 a pixel is 15 twips, so sizes that are
// multiples of 15 put every edge on a pixel boundary. It counts the times it
// is painted (not only measured), which shows how often a view draws it.

#include "questions/mquestion.h"

#include <QPainter>

#include <memory>

class MFixedQuestion : public MQuestion
{
public:
    MFixedQuestion(int width, int height, int inset) : m_width(width), m_height(height), m_inset(inset) {}

    bool isRejected() const override { return false; }
    void shuffleChoices(bool) override {}
    MQuestionBlock measureBody(QPainter*, const MQuestionLayoutOptions&) const override
    {
        MQuestionBlock block;
        block.size = QSize(m_width, m_height);
        block.bodyHeight = m_height;
        return block;
    }
    void paint(QPainter* painter, const MIntPoint& position, const MQuestionBlock&) const override
    {
        ++m_paints;
        painter->fillRect(QRectF(position.x + m_inset, position.y - m_height + m_inset, m_width - 2 * m_inset,
                                 m_height - 2 * m_inset),
                          Qt::black);
    }
    MAnswerEntryBlock measureEntry(QPainter*) const override { return MAnswerEntryBlock(); }
    void paintEntry(QPainter*, const MIntPoint&, const MAnswerEntryBlock&) const override {}
    std::unique_ptr<MQuestion> clone() const override { return std::make_unique<MFixedQuestion>(*this); }
    MOrrelQuestionRecord* makeExportRecord() const override { return nullptr; }

    int paintCount() const { return m_paints; }

private:
    int m_width;
    int m_height;
    int m_inset;
    mutable int m_paints = 0;
};
