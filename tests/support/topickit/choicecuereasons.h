#pragma once

// The kit's table of reasons for the cues of choicelooks.h: the topics whose
// choices may stand alone in one look more often than kGiveawayShare, and
// why. A reason names a wrong choice that tests a definition (a cosine
// above 1 from the ratio turned over, a negative c in completing the
// square, a degree with a term count it cannot have) or an answer that no
// second choice can share (the one empty set). A cue with no reason here
// is mended in its topic, not listed.

#include <QList>
#include <QString>

// Which side of a look's cues an entry names: the answer alone in it, a
// value of it that wrong choices alone take, or either.
enum class MCueSide { kEither, kAnswer, kWrong };

struct MChoiceCueReason
{
    // The topic's class name.
    const char* className;
    // The options it holds for: empty for any, else the names of the
    // presets or of the option cases of the topic's tests, separated by
    // bars ("Medium|Hard").
    const char* options;
    // The look's name (choiceLookName).
    const char* look;
    const char* reason;
    MCueSide side = MCueSide::kEither;
};

// The entries for the class, options and look (one for either side, or
// one for each side); empty when there is none.
QList<const MChoiceCueReason*> choiceCueReasons(const char* className, const QString& options, const QString& look);
// Every entry, in the table's order.
int choiceCueReasonCount();
const MChoiceCueReason& choiceCueReasonAt(int index);
