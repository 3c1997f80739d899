#pragma once

// The options of a custom question, held twice: by the set (the stored
// settings) and by its editor dialog (the live values the question maker
// reads). Settings to dialog and back copy the whole struct.
//
// MCustomQuestionEditorLink is what the set needs of its editor beyond
// MQueryOptions: the fields and two flags. The editor derives from both
// MQueryOptions and the link, and installs its factory
// (setCustomQuestionEditorFactory, mcustomquestiongenerator.h) at start-up,
// so that this layer includes nothing of the editor.

#include "muserquestiongraph.h"

#include "foundation/cstring.h"
#include "generators/mfieldrange.h"

#include <QDateTime>

struct MCustomQuestionFields
{
    static constexpr int kWrongChoices = 4;

    // 0 free response, 1 multiple choice.
    qint32 m_nQuestionType = 0;
    CString m_strQuestion;
    // The correct choice.
    CString m_strAnswer;
    // The four wrong choices, A to D.
    CString m_strChoiceA;
    CString m_strChoiceB;
    CString m_strChoiceC;
    CString m_strChoiceD;
    // 1: the question wraps to the full content width; 0: to a half column.
    qint32 m_bFullWidth = 0;
    qint32 m_bQuestionHasGraph = 0;
    MUserQuestionGraph m_questionGraph;
    qint32 m_bAnswerHasGraph = 0;
    MUserChoiceGraph m_answerGraph;
    qint32 m_bChoiceHasGraph[kWrongChoices] = { 0, 0, 0, 0 };
    MUserChoiceGraph m_choiceGraphs[kWrongChoices];
    // Of the question being edited; null for a new one. Not stored.
    QDateTime m_lastModified;

    // Wrong choice 0..3 (A..D); index outside gives A.
    CString& choiceText(int index);
    const CString& choiceText(int index) const;
    // An entry is filled when its text is not empty or its graph is on.
    bool answerFilled() const { return !m_strAnswer.isEmpty() || m_bAnswerHasGraph != 0; }
    bool choiceFilled(int index) const;
    bool anyWrongChoiceFilled() const;

    // The stored ints as the editor's controls hold them: the question type
    // (two radio buttons), the wrapping (a combo box of two) and the graph
    // switches (check boxes). The graphs keep their own.
    std::vector<MFieldRange> storedRanges();
};

class MCustomQuestionEditorLink : public MCustomQuestionFields
{
public:
    virtual ~MCustomQuestionEditorLink() = default;

    // Set by the editor while it is shown: its samples keep the answer
    // first. Made for the document (not shown), the choices are shuffled.
    // A flag rather than a look at the widget, because worker threads read it.
    bool m_bShowingSamples = false;
    // Set before an existing question of another set is edited: the editor
    // then hides its example, directions, wrapping and graph controls and
    // fixes the count at one.
    bool m_bEditingExistingQuestion = false;
};
