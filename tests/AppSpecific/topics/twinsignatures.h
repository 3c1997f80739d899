#pragma once

// Twins by the student's eye: questions keyed by what a student reads (the
// body with its letters set aside, factors or points in one order) must
// share their signature, so that the set's duplicate test refuses the
// second. A test adds the questions it makes and expects some twins, so
// that it shows the case at all.

#include "questions/mquestion.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>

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
