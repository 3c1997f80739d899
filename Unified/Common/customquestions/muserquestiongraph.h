#pragma once

// The graphs a teacher puts on a custom question: MUserQuestionGraph goes with
// the question, MUserChoiceGraph with one of its five choice texts. Each holds
// its graph settings and the teacher's graph commands, and knows where the
// graph goes: the question graph either becomes part of the question (above
// or below its text) or is the plane the answer is drawn on; a choice graph
// stands above or below its choice's text.
//
// Both are stored in place inside the custom question's record, without a
// class tag. Their settings never have controls attached: a dialog edits a
// working copy of its own. Each use builds new graphs, so one graph serves
// any number of questions, on any thread.

#include "mgraphsettings.h"

#include "geometry/musergraphelement.h"

class CArchive;
class MExpQuestion;
class MMathList;

class MUserQuestionGraph
{
public:
    static constexpr qint32 kStoredVersion = 1;

    MUserQuestionGraph() = default;
    MUserQuestionGraph(const MUserQuestionGraph& other);
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other);
    virtual ~MUserQuestionGraph();

    // Version 1; a newer version raises before anything is read, and a
    // damaged record changes nothing.
    virtual void Serialize(CArchive& ar);

    // Given a question whose body is set: either the question's work shape
    // with the answer elements as its answer shape, or the graph stacked
    // with the body.
    void applyToQuestion(MExpQuestion& question);
    // The editor's example values; units and names stay.
    void resetToDefaults();

    MGraphSettings m_settings;
    // 1: the graph is part of the question; 0: the answer goes on the graph.
    qint32 m_bPartOfQuestion = 1;
    // Answer on the graph only: shown in multiple-choice mode too.
    qint32 m_bAlwaysShowGraph = 1;
    // Part of the question only: the graph below the text.
    qint32 m_bBelowText = 1;
    MUserGraphElementList m_questionElements;
    MUserGraphElementList m_answerElements;
};

class MUserChoiceGraph
{
public:
    static constexpr qint32 kStoredVersion = 1;
    // 1.3 inches.
    static constexpr double kDefaultSize = 1872.0;

    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other);
    virtual ~MUserChoiceGraph();

    virtual void Serialize(CArchive& ar);

    // A new list (the caller owns it): the text and the graph, one above the other.
    MMathList* combineWithChoice(const MMathList& text);
    void resetToDefaults();

    MGraphSettings m_settings;
    qint32 m_bBelowText = 1;
    MUserGraphElementList m_elements;
};
