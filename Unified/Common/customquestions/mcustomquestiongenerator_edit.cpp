// Editing a text-only question of any set as a custom question: the question
// and its choices are written back as text into a temporary custom set, its
// editor runs, and on OK the temporary set's one new question gives the
// edited question its new content. Graphs never take part: a question with
// one cannot be written back as text.

#include "mcustomquestiongenerator.h"

#include "questions/mexpquestion.h"

#include <memory>

namespace {

constexpr int kPositions = 5;
const char kAddAndContinue[] = "Add && Continue";

// The content of the edited question from the new one; the old choices are
// cleared first, so that none of them survives a refused copy.
void copyContent(const MExpQuestion& from, MExpQuestion& to)
{
    to.setQuestionType(from.getQuestionType());
    to.setQuestion(from.getQuestion());
    to.setNumChoices(from.getNumChoices());
    to.setNumChoicesShown(from.getNumChoicesShown());
    to.resetChoices();
    MMathList list;
    for (int i = 0; i < kPositions; ++i) {
        list.clear();
        from.getChoice(i, list);
        to.setChoice(i, list, i == from.getCorrectIndex());
    }
}

} // namespace

bool MCustomQuestionGenerator::canEditAsCustomQuestion(MQuestion* question)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(question);
    return q && q->canEditAsText();
}

bool MCustomQuestionGenerator::editQuestionAsCustom(MQuestion* question)
{
    auto* q = dynamic_cast<MExpQuestion*>(question);
    if (!q || !q->canEditAsText())
        return false;
    auto temporary = std::make_unique<MCustomQuestionGenerator>();
    temporary->m_strQuestion = q->getQuestionText();
    const int correct = q->getCorrectIndex();
    if (correct >= 0 && correct < kPositions) {
        temporary->m_strAnswer = q->getChoiceText(correct);
        int wrong = 0;
        for (int i = 0; i < kPositions; ++i) {
            if (i != correct)
                temporary->choiceText(wrong++) = q->getChoiceText(i);
        }
    }
    temporary->setQuestionType(q->getQuestionType());
    temporary->m_lastModified = q->getLastModifiedDateTime();
    if (MCustomQuestionEditorLink* link = temporary->editor())
        link->m_bEditingExistingQuestion = true;
    // The editor fixes the count at one; asking for one keeps a bare dialog working too.
    if (temporary->edit(1, 0, 1, QString::fromLatin1(kAddAndContinue)) == 0)
        return false;
    const auto* made = dynamic_cast<const MExpQuestion*>(temporary->getQuestionAt(0));
    if (!made)
        return false;
    copyContent(*made, *q);
    return true;
}
