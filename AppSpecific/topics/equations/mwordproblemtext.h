#pragma once

// What the word-problem topics share: the story, written as one string of
// sentences, becomes the question body broken into lines at the width of a
// half column of the application's document; an answer or a wrong choice is
// one text element (an amount with its unit). Each topic keeps its sentence
// templates in tables of MStorySentence, so that a test can check every
// template's directives against the values it is filled with.

#include "foundation/cstring.h"

#include <QtGlobal>

#include <functional>
#include <initializer_list>

class MExpQuestion;
class MMathList;
class MMathObject;

// A template and the kinds of its fill values in order: 's' a string, 'g' a
// double, 'i' an int.
struct MStorySentence
{
    const char* text;
    const char* fills;
};

// One fill value: a text for "%s", a number for "%g" (and "%i").
struct MStoryValue
{
    MStoryValue(const char* t)
        : text(t)
    {
    }
    MStoryValue(const CString& t)
        : text(t.constData())
    {
    }
    MStoryValue(double n)
        : number(n)
        , isNumber(true)
    {
    }
    const char* text = "";
    double number = 0;
    bool isNumber = false;
};

// The template filled with the values in order, as the C formatting would
// fill it ("%%" is a percent sign), numbers in the C locale. Each directive
// takes the next value as its own kind, so that a slip in a fill list can
// never read a number as a text. A directive without a value of its kind,
// and values left over, write kFillMismatch instead (the tests look for it).
extern const char* const kFillMismatch;
CString fillSentence(const MStorySentence& sentence, std::initializer_list<MStoryValue> values);

// The half column's content width of the current document, or that of a
// letter page with inch margins when there is none.
int wordProblemWidth();

// The story as a question body.
MMathList storyBody(const CString& story);
// One text element.
MMathObject answerText(const CString& text);

// A word problem's question: the story as body, the answer as choice 0 and
// four wrong choices of next(key, drawn), each with an integer key of its
// value (answerKey is the answer's); a wrong choice whose draw failed
// (drawn false) or a story that was not made (sound false) makes the
// question reject itself. Free of the instruction text, as every story.
MExpQuestion* newWordProblemQuestion(bool multipleChoice, bool answersRevealed, qint32 code,
                                     const qint32 signature[6], MMathList& body, const MMathList& answer, bool sound,
                                     int answerKey, const std::function<MMathObject(int& key, bool& drawn)>& next);
