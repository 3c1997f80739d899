#pragma once

// The attempts one question may spend on redraws, shared by all its loops
// (the equation builders' included), so that options that cannot be met
// end in a rejected question instead of a hang.

// One question's redraws, all loops together. spend() is false once the
// budget is used up: the question then rejects itself.
class MAttemptBudget
{
public:
    // Far above what any preset needs.
    static constexpr int kDefaultAttempts = 20000;
    explicit MAttemptBudget(int attempts = kDefaultAttempts)
        : m_left(attempts)
    {
    }
    bool spend() { return m_left-- > 0; }
    bool exhausted() const { return m_left < 0; }

private:
    int m_left;
};
