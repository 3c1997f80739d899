#include "questiongraphs.h"

QSize questionGraphSize(const MGraph* /*graph*/)
{
    return QSize(0, 0);
}

QSize questionNumberLineSize(const MLineGraph* /*numberLine*/)
{
    return QSize(0, 0);
}

const MGraph* graphInList(const MMathList& /*list*/, int /*index*/)
{
    return nullptr;
}

const MLineGraph* numberLineInList(const MMathList& /*list*/, int /*index*/)
{
    return nullptr;
}

void paintQuestionGraph(QPainter* /*painter*/, const MIntPoint& /*topLeft*/, const MGraph* /*graph*/,
                        const MGraph* /*answerFeatures*/)
{
}

void paintQuestionNumberLine(QPainter* /*painter*/, const MIntPoint& /*topLeft*/,
                             const MLineGraph* /*numberLine*/, const MLineGraph* /*answerIntervals*/)
{
}
