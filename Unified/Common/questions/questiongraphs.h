#pragma once

// What a question asks of the graphs it carries (the coordinate plane and
// the number line below a free-response question, and the graph whose
// features show the answer), in one place beside questionshapes.h.

#include <QSize>

class MGraph;
class MLineGraph;
class MMathList;
class QPainter;
struct MIntPoint;

// Width and height of the drawing; (0, 0) for none.
QSize questionGraphSize(const MGraph* graph);
QSize questionNumberLineSize(const MLineGraph* numberLine);

// The graph held by the list's element at the index (an element of the
// graph kind), or null.
const MGraph* graphInList(const MMathList& list, int index);
const MLineGraph* numberLineInList(const MMathList& list, int index);

// Paints the graph with its top-left corner at the position: the graph
// itself without an answer source, otherwise a copy that received the
// source's features, recoloured as an answer.
void paintQuestionGraph(QPainter* painter, const MIntPoint& topLeft, const MGraph* graph,
                        const MGraph* answerFeatures);
// The same for a number line: a copy that received the source's intervals,
// shown in its answer mode.
void paintQuestionNumberLine(QPainter* painter, const MIntPoint& topLeft, const MLineGraph* numberLine,
                             const MLineGraph* answerIntervals);
