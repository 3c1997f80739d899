/*
 * Gives indexed access to the four separately named wrong-choice texts and builds on it the tests
 * for filled entries, which the set uses to decide whether multiple choice is possible.
 */
#include "mcustomquestionfields.h"

CString& MCustomQuestionFields::choiceText(int index)
{
    CString* texts[kWrongChoices] = { &m_strChoiceA, &m_strChoiceB, &m_strChoiceC, &m_strChoiceD };
    return *texts[index >= 0 && index < kWrongChoices ? index : 0];
}

const CString& MCustomQuestionFields::choiceText(int index) const
{
    // Reuses the one index table; the non-const overload only picks a reference and writes
    // nothing.
    return const_cast<MCustomQuestionFields*>(this)->choiceText(index);
}

bool MCustomQuestionFields::choiceFilled(int index) const
{
    // No fallback to A here: an index of 4 would otherwise report A's state.
    if (index < 0 || index >= kWrongChoices)
        return false;
    return !choiceText(index).isEmpty() || m_bChoiceHasGraph[index] != 0;
}

std::vector<MFieldRange> MCustomQuestionFields::storedRanges()
{
    std::vector<MFieldRange> ranges{ MFieldRange::of(&m_nQuestionType, 0, 1), MFieldRange::of(&m_bFullWidth, 0, 1),
                                     MFieldRange::flagOf(&m_bQuestionHasGraph), MFieldRange::flagOf(&m_bAnswerHasGraph) };
    for (qint32& flag : m_bChoiceHasGraph)
        ranges.push_back(MFieldRange::flagOf(&flag));
    return ranges;
}

bool MCustomQuestionFields::anyWrongChoiceFilled() const
{
    for (int i = 0; i < kWrongChoices; ++i) {
        if (choiceFilled(i))
            return true;
    }
    return false;
}
