// The deliberately wrong fixture topic's lines, for the checker's own test,
// which expects every fifth question named.

#include "wrongfixturetopic.h"

#include "sympyline.h"

#include "questions/mexpquestion.h"

void writeTopicSympyLines(MSympyRun& run)
{
    run.visit(wrongFixtureTopic(), { MTopicOptions{ QStringLiteral("Defaults"), nullptr } },
              [](const QString& name, const MExpQuestion& q) {
                  return MSympyLine("equal", q, name).field("body", firstBodyExpression(q)).choices(q);
              });
}
