#pragma once

// What the word-problem topics share: the story, written as one string of
// sentences, becomes the question body broken into lines at the width of a
// half column of the application's document; an answer or a wrong choice is
// one text element (an amount with its unit). Each topic keeps its sentence
// templates in tables of MStorySentence, so that a test can check every
// template's directives against the values it is filled with.

#include "foundation/cstring.h"

class MMathList;
class MMathObject;

// A template and the kinds of its fill values in order: 's' a string, 'g' a
// double, 'i' an int.
struct MStorySentence
{
    const char* text;
    const char* fills;
};

// The half column's content width of the current document, or that of a
// letter page with inch margins when there is none.
int wordProblemWidth();

// The story as a question body.
MMathList storyBody(const CString& story);
// One text element.
MMathObject answerText(const CString& text);
