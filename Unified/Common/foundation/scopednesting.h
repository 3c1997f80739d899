#pragma once

// Counts how deeply a recursive reader or rule is nested on this thread
// while in scope. Each recursion keeps its own thread_local counter, so that
// one bound does not spend another's; the guard only keeps the count right
// on every way out, exceptions included.
class ScopedNesting
{
public:
    explicit ScopedNesting(int& counter) : m_counter(counter) { ++m_counter; }
    ~ScopedNesting() { --m_counter; }
    ScopedNesting(const ScopedNesting&) = delete;
    ScopedNesting& operator=(const ScopedNesting&) = delete;

    // The depth including this scope: 1 for the outermost.
    int depth() const { return m_counter; }
    bool exceeds(int limit) const { return m_counter > limit; }

private:
    int& m_counter;
};
