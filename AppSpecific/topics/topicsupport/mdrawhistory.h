#pragma once

// What a set's latest questions were drawn from (a data set's id, say),
// newest first and at most a given number, so that its next draws can
// avoid them. The question maker reads it; the set takes each question's
// key (MQuestion::drawnFromKey) as it makes the question. Not stored: a
// set read from a file, or a worker copy, starts with none.

#include "questions/mquestion.h"

#include <QList>

class MDrawHistory
{
public:
    explicit MDrawHistory(int most) : m_most(most) {}

    // The question's key goes first; a question without one changes nothing.
    void take(const MQuestion& made)
    {
        if (made.drawnFromKey() < 0)
            return;
        m_keys.prepend(made.drawnFromKey());
        while (m_keys.size() > m_most)
            m_keys.removeLast();
    }

    bool contains(int key) const { return m_keys.contains(key); }
    const QList<int>& keys() const { return m_keys; }

private:
    int m_most;
    QList<int> m_keys;
};
