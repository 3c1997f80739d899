#pragma once

// Printables of fixed extent for the page-layout tests, so that exact
// positions can be asserted without depending on fonts: a question whose
// block and answer-sheet entry have given sizes and that counts how often it
// was measured and painted, and a question set of such questions with
// directions of its own choosing.

#include "document/mdocument.h"
#include "questions/mpagecursor.h"
#include "questions/mquestion.h"
#include "generators/mgenerator.h"

#include <QList>

#include <memory>

class MFixedSizeQuestion : public MQuestion
{
public:
    MFixedSizeQuestion(int width, int height, int entryWidth = 2592, int entryHeight = 300)
        : m_size(width, height), m_entry(entryWidth, entryHeight)
    {
        setQuestionType(kQuestionFreeResponse);
    }

    bool isRejected() const override { return false; }
    void shuffleChoices(bool) override {}
    std::unique_ptr<MQuestion> clone() const override { return std::make_unique<MFixedSizeQuestion>(*this); }
    MOrrelQuestionRecord* makeExportRecord() const override { return nullptr; }

    MQuestionBlock measureBody(QPainter*, const MQuestionLayoutOptions&) const override
    {
        ++measured;
        MQuestionBlock block;
        block.size = m_size;
        block.bodyHeight = m_size.height();
        return block;
    }
    void paint(QPainter*, const MIntPoint& topLeft, const MQuestionBlock&) const override
    {
        ++painted;
        paintedAt.append(topLeft);
    }
    MAnswerEntryBlock measureEntry(QPainter*) const override
    {
        ++entriesMeasured;
        MAnswerEntryBlock entry;
        entry.size = m_entry;
        return entry;
    }
    void paintEntry(QPainter*, const MIntPoint& topLeft, const MAnswerEntryBlock&) const override
    {
        entriesPaintedAt.append(topLeft);
    }
    // With spaceCounts the trailing space lies below the block, as below a
    // real question; otherwise the block is its size alone.
    void placeTrailingSpace(MQuestionBlock& block) const override
    {
        block.size.setHeight(m_size.height() + (spaceCounts ? int(getTrailingSpace()) : 0));
    }
    // A new look of the answer-sheet entry, as a change of the answer gives.
    void setEntrySize(const QSize& size)
    {
        m_entry = size;
        markContentChanged();
    }

    bool spaceCounts = false;
    // Counts of what the layout asked; measuring and painting are const.
    mutable int measured = 0;
    mutable int entriesMeasured = 0;
    mutable int painted = 0;
    mutable QList<MIntPoint> paintedAt;
    mutable QList<MIntPoint> entriesPaintedAt;

private:
    QSize m_size;
    QSize m_entry;
};

class MFixedLayoutSet : public MGenerator
{
public:
    explicit MFixedLayoutSet(const char* setDirections = "")
    {
        directions = CString(setDirections);
        setStartNumber(1);
    }
    // Appends a question of that size and numbers the set from its start.
    MFixedSizeQuestion* add(int width, int height)
    {
        auto* question = new MFixedSizeQuestion(width, height);
        join(question);
        return question;
    }
    // Through the set's own list operations, which keep its count of
    // numbered questions, then numbered from its start.
    void join(MQuestion* question)
    {
        CObList one;
        one.addTail(question);
        takeQuestionsFrom(one);
        renumberQuestions();
    }
    MFixedSizeQuestion* fixedAt(int index) const { return static_cast<MFixedSizeQuestion*>(getQuestionAt(index)); }

    MQuestion* makeQuestion() override { return nullptr; }
    void settingsToDialog() override {}
    void dialogToSettings() override {}
};

// A reset document on Letter paper with margins that leave a content area
// of 10080 by 14400 (x from 1080 to 11160, y from -720 down to -15120), in
// the spacious layout.
inline void setUpTestPage(MDocument& document)
{
    document.reset();
    document.setPaperSizeCode(2);
    document.setMargins(1080, 720, 1080, 720);
    document.setLayoutStyle(0);
}
