#pragma once

// Small builders and guards for the question and document tests.

#include "document/mdocument.h"
#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/preferencesguard.h"

#include <gtest/gtest.h>

#include <functional>

inline MMathObject expressionObject(const char* text)
{
    return MMathObject(MExpression(text));
}

inline MMathList expressionList(const char* text)
{
    return MMathList(expressionObject(text));
}

inline MMathList textList(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

// A multiple-choice question "What is 2 + 3?" with the choices 5 (correct),
// 6, 7, 8 and 4 at positions 0 to 4 before any shuffle, made the way a topic
// makes its questions.
inline MExpQuestion* newSampleQuestion(qint32 type = kQuestionMultipleChoice)
{
    auto* question = new MExpQuestion;
    question->setQuestionType(type);
    question->setSignature(77, 2, 3, 0, 0, 0, 0);
    MMathList body = textList("What is ");
    body.append(expressionObject("2 + 3"));
    question->setQuestion(body);
    const int values[5] = { 5, 6, 7, 8, 4 };
    for (int i = 0; i < 5; ++i)
        question->setChoiceObject(i, MMathObject(MExpression(values[i])), i == 0);
    return question;
}

// The integer a choice holds (-50 to 50), or -1000 when it holds none of them.
inline int choiceValue(const MExpQuestion& question, int position)
{
    const MMathList& list = question.choiceAt(position);
    for (int v = -50; v <= 50; ++v) {
        if (list.isEqual(MMathList(MMathObject(MExpression(v)))))
            return v;
    }
    return -1000;
}

// Registers a document as the current one for its lifetime.
class CurrentDocument
{
public:
    CurrentDocument() : m_previous(MDocument::current()) { MDocument::setCurrent(&document); }
    ~CurrentDocument()
    {
        document.deleteAllSets();
        MDocument::setCurrent(m_previous);
    }
    MDocument document;

private:
    MDocument* m_previous;
};
