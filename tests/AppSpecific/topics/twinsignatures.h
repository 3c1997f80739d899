#pragma once

// Twins by the student's eye: questions keyed by what a student reads (the
// body with its letters set aside, factors or points in one order) must
// share their signature, so that the set's duplicate test refuses the
// second. A test adds the questions it makes and expects some twins, so
// that it shows the case at all.

#include "topickit.h"
#include "twinrule.h"

#include "questions/mexpquestion.h"
#include "questions/mquestion.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>

#include <memory>

class MTwinSignatures
{
public:
    // Expects the question to sign like the first one of its key.
    void add(const QString& key, const MQuestion& question)
    {
        const auto found = m_seen.constFind(key);
        if (found == m_seen.constEnd()) {
            m_seen.insert(key, question.getSignature());
            return;
        }
        ++m_twins;
        EXPECT_EQ(found.value(), question.getSignature()) << key.toStdString();
    }
    int twins() const { return m_twins; }

private:
    QHash<QString, MQuestionSignature> m_seen;
    int m_twins = 0;
};

// Questions of a new set of the class on the options, made from the seed
// and keyed by the kit's printed question (twinrule.h): each must sign like
// the first of its key. Returns the twins met.
inline int printedTwinsSignAlike(const char* className, const MTopicOptions& options, unsigned seed, int count,
                                 const QString& keptLetters = QString())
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
