#include "msynchronousfill.h"

#include "mgenerator.h"

#include "document/mquestion.h"

int acceptNewQuestions(MGenerator& set, int count)
{
    int accepted = 0;
    int refusals = 0;
    while (accepted < count && refusals < kMaxRefusalsInARow) {
        MQuestion* question = set.makeValidQuestion();
        if (set.acceptQuestion(question)) {
            ++accepted;
            refusals = 0;
        } else {
            delete question;
            ++refusals;
        }
    }
    return accepted;
}

int regenerateSetInPlace(MGenerator& set, int quantity, bool resetLayout)
{
    CObList oldQuestions;
    set.moveQuestionsTo(oldQuestions);
    const int accepted = acceptNewQuestions(set, quantity);
    if (accepted == 0) {
        set.takeQuestionsFrom(oldQuestions);
        return 0;
    }
    set.scrambleQuestions();
    set.adoptQuestionList(resetLayout ? nullptr : &oldQuestions);
    while (!oldQuestions.isEmpty())
        delete oldQuestions.removeHead();
    return accepted;
}
