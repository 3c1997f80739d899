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
    MOrrelQuestionRecord* makeExportRecord() override { return nullptr; }

    QSize measureAndPaint(QPainter*, const MIntPoint& position, bool measureOnly, bool, bool) override
    {
        if (measureOnly) {
            ++measured;
        } else {
            ++painted;
            paintedAt.append(position);
        }
        placement.width = m_size.width();
        placement.height = m_size.height();
        layoutValid = 1;
        return m_size;
    }
    QSize printNumbered(QPainter*, const MIntPoint& position, bool measureOnly) override
    {
        if (!measureOnly)
            entriesPaintedAt.append(position);
        else
            ++entriesMeasured;
        return m_entry;
    }
    // A new look of the answer-sheet entry, as a change of the answer gives.
    void setEntrySize(const QSize& size)
    {
        m_entry = size;
        markContentChanged();
    }

    int measured = 0;
    int entriesMeasured = 0;
    int painted = 0;
    QList<MIntPoint> paintedAt;
    QList<MIntPoint> entriesPaintedAt;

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
        questionList.addTail(question);
        renumberQuestions();
        return question;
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
