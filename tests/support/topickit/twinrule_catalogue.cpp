// The twin rule's check on a set made by class name from the catalogue: it
// registers the topics, so it keeps an object of its own (see the list's
// comment), which only the chapters' tests that call it link.

#include "twinrule.h"

#include "questions/mexpquestion.h"
#include "questions/mquestion.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <memory>

int printedTwinsSignAlike(const char* className, const MTopicOptions& options, unsigned seed, int count,
                          const QString& keptLetters)
{
    registerAlgebra1Topics();
    const MTopicSetPtr set = newTopicSet(className, options);
    if (!set)
        return 0;
    MTwinSignatures seen;
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<MQuestion> made(set->makeQuestion());
        const auto* question = dynamic_cast<const MExpQuestion*>(made.get());
        if (question && !question->isRejected())
            seen.add(printedQuestionKey(*question, keptLetters), *question);
    }
    return seen.twins();
}
