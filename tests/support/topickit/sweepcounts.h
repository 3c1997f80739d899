#pragma once

// Counts of a chapter's own over the questions of the kit's sweep, so that
// several checks read one sweep's questions instead of making them again.
// A case's count takes the first questions of its sweep (sets of 20 from
// seed 1, odd seeds multiple choice, even ones free response). Where the
// sweep did not run in this program or stopped short of them (a test run
// alone, a class or case the sweep does not cover), the count makes those
// same questions itself, so a check reads the same count either way.
//
// One object serves a chapter's program: the visitor it hands out refers
// to it, so it is kept for the program's life (a function's static) and
// never copied.

#include "topickit.h"

#include <QHash>
#include <QLatin1Char>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class MExpQuestion;

template <class Count>
class MSweepCounts
{
public:
    // add counts one question into a case's count; finish, where given,
    // closes a count once it holds all its questions.
    MSweepCounts(int questions, std::function<void(Count&, const MExpQuestion&)> add,
                 std::function<void(Count&)> finish = {})
        : m_questions(questions)
        , m_add(std::move(add))
        , m_finish(std::move(finish))
    {
    }
    MSweepCounts(const MSweepCounts&) = delete;
    MSweepCounts& operator=(const MSweepCounts&) = delete;

    // The visitor to hand to the kit's sweep of the topic.
    MSweepVisitor visitor(const MTopicKitTopic& topic)
    {
        const char* const className = topic.className;
        return [this, className](const MTopicOptions& options, const MExpQuestion& question) {
            addQuestion(m_cases[caseKey(className, options)], question);
        };
    }

    // The count of the case: of the sweep's questions where it ran in this
    // program, else of the same questions made here.
    const Count& of(const MTopicKitTopic& topic, const MTopicOptions& options)
    {
        Case& counted = m_cases[caseKey(topic.className, options)];
        if (counted.questions < m_questions) {
            counted = Case();
            forEachTopicQuestion(
                topic, options, 1, m_questions, [&](const MExpQuestion& question) { addQuestion(counted, question); },
                true);
            EXPECT_EQ(counted.questions, m_questions) << options.name.toStdString();
        }
        return counted.count;
    }

private:
    struct Case
    {
        int questions = 0;
        Count count;
    };

    static QString caseKey(const char* className, const MTopicOptions& options)
    {
        return QString::fromLatin1(className) + QLatin1Char('\t') + options.name;
    }

    // Counts the question into its case until the case has all its questions.
    void addQuestion(Case& counted, const MExpQuestion& question)
    {
        if (counted.questions >= m_questions)
            return;
        m_add(counted.count, question);
        if (++counted.questions == m_questions && m_finish)
            m_finish(counted.count);
    }

    const int m_questions;
    const std::function<void(Count&, const MExpQuestion&)> m_add;
    const std::function<void(Count&)> m_finish;
    QHash<QString, Case> m_cases;
};
