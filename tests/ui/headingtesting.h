/*
 * Swaps a prepared document in as the current one before a test and puts the previous one back
 * afterwards, so code that asks MDocument::current() meets known paper, margins and heading. A
 * subclass with its own SetUp or TearDown must call the base version too.
 */
#pragma once

// A Letter-sized document with one-inch margins made the current document
// for one test, and a filled-in heading to show in it.

#include "document/mdocument.h"
#include "questions/mheading.h"

#include <gtest/gtest.h>

class HeadingDocumentTest : public ::testing::Test
{
protected:
    static constexpr int kLetter = 2;
    static constexpr int kInch = 1440;

    void SetUp() override
    {
        m_previous = MDocument::current();
        document.setPaperSizeCode(kLetter);
        document.setMargins(kInch, kInch, kInch, kInch);
        document.setHeading(sampleHeading());
        // Comes last, so the document is complete once it is current.
        MDocument::setCurrent(&document);
    }
    void TearDown() override { MDocument::setCurrent(m_previous); }

    static MHeading sampleHeading()
    {
        MHeading h;
        h.title1 = "Algebra 1";
        h.title2 = "Unit 3 Quiz";
        h.nameLabel = "Name";
        h.dateLabel = "Date";
        h.periodLabel = "Period";
        h.additionalLabel = "Score";
        h.version = 2;
        h.showName = true;
        h.showDate = true;
        h.showPeriod = true;
        // The extra label has text but is switched off.
        h.showAdditional = false;
        h.showVersion = false;
        return h;
    }

    MDocument document;

private:
    MDocument* m_previous = nullptr;
};
