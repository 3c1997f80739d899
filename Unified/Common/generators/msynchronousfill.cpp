/*
 * Fills a set by a loop that makes a question, offers it to the set and counts the outcome.
 */
#include "msynchronousfill.h"

#include "mgenerator.h"

#include "questions/mquestion.h"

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
            // A refused question still belongs to this loop.
            delete question;
            ++refusals;
        }
    }
    return accepted;
}
