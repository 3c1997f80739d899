#pragma once

// "Visualizing data" as the topic kit sees it: its answer rule reads the
// answer chart back against the data list shown in the body, without the
// topic's code: a dot plot's dots per value, a box plot's box, median and
// whisker ends at the five-number summary, a histogram's bar heights in
// proportion to its bin counts, a stem-and-leaf plot's leaves back to the
// values. Wrong choices must fail the same reading.

#include "topickit.h"

#include <QList>
#include <QString>

class MExpQuestion;
class MMathList;
class MShape;

MTopicKitTopic visualizingTopic(const char* className = "MRepresentingDataGenerator");

// The chart of a choice or answer list (its one shape), or null.
const MShape* chartOf(const MMathList& list);
// The values the body's data list shows, in the list's own order, or
// column by column, each from top to bottom.
QList<double> shownValues(const MExpQuestion& q, bool byColumns = false);
// Empty when the chart draws these values; otherwise what differs.
QString chartReadBackProblem(const MShape& chart, const QList<double>& values);
