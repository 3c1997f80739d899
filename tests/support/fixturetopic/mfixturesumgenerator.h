#pragma once

// The fixture topic: a small registered question set for the tests of
// everything that handles question sets (the document, generation, layout,
// files, the shell) until real topics exist, and for a developer build's
// catalogue (CMake option OMNARO_DEVELOPER_TOPICS, off by default).
//
// Each question asks for a sum of two integers: "Find the sum: [a + b]",
// answered by a + b, with a + b + 1, + 2, + 3 and - 1 as the wrong choices
// (made as a topic makes them: position 0 correct, then a shuffle). Its
// signature is (kTopicCode, a, b, 0, 0, 0, 0).
//
// Options (MFixtureSumFields: fields of the set, which stores them, and of
// its working copy, which the question maker reads: the options dialog's
// once the set has made one, the set's own until then):
//   m_bMultipleChoice  1 multiple choice, 0 free response (the question type)
//   m_nMaxAddend       addends are drawn from 1 to this (at least 1)
//   m_nDistinctLimit   0: addends drawn freely; k > 0: the question is one of
//                      exactly k fixed ones (a = i + 1, b = i + 2 for a
//                      random i below k), so only k distinct questions exist:
//                      the way to drive a set into exhaustion
//   m_nInvalidFirst    the first n questions a set (or worker copy) makes
//                      hold an invalid expression and reject themselves:
//                      n = 6 makes makeValidQuestion return an invalid one
//
// Use: registerFixtureTopic() (fixturetopic.h) once before reading a stored
// set by class name; makeFixtureSet(count, ...) for a numbered set holding
// count questions. The title is "sums of integers" as the question maker
// writes it, "Sums of Integers" once a question was made through
// makeValidQuestion; the directions are "Find each sum."; the set's trailing
// space is 720 (not the base's 480, so tests see whose spacing a question got).

#include "generators/mgenerator.h"

#include <atomic>

class MFixtureSumOptions;

struct MFixtureSumFields
{
    qint32 m_bMultipleChoice = 1;
    qint32 m_nMaxAddend = 20;
    qint32 m_nDistinctLimit = 0;
    qint32 m_nInvalidFirst = 0;
};

class MFixtureSumGenerator : public MGenerator, public MFixtureSumFields
{
    M_DECLARE_SERIAL(MFixtureSumGenerator)

public:
    static constexpr qint32 kTopicCode = 9001;
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kTrailingSpace = 720;
    static const char* const kDescription;
    static const char* const kDirections;

    MFixtureSumGenerator();
    ~MFixtureSumGenerator() override;

    MQuestion* makeQuestion() override;
    void settingsToDialog() override;
    void dialogToSettings() override;
    // Records the multiple-choice flag as well.
    void setQuestionType(int code) override;
    void Serialize(CArchive& ar) override;

    // The options dialog, made the first time it is asked for.
    MFixtureSumOptions* options();
    // The options the question maker reads.
    const MFixtureSumFields& workingOptions() const;
    // How many times makeQuestion ran on this object.
    int madeCount() const { return m_made.load(); }

protected:
    MQueryOptions* createOptionsDialog() override;
    void optionsDialogMade(MQueryOptions& dialog) override;
    // The working copy to write into (the dialog's once made).
    MFixtureSumFields& changeableWorkingOptions();

private:
    MFixtureSumFields m_working;
    std::atomic<int> m_made{ 0 };
};
