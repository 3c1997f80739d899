#pragma once

// The tokens the looks of choicelooks.h are read from, and the readers of the
// two formats (choicelooks_text.cpp, choicelooks_layout.cpp) that make them.

#include "choicelooks.h"
#include "printedtext.h"

#include <QChar>
#include <QList>
#include <QString>

class MMathList;

// Named, so that no other source of a unity batch shares its helpers' names.
namespace printedlooks {

struct Token
{
    enum Kind {
        kNumber,
        kLetter,
        kWord,
        kFunction,
        kPlus,
        kMinus,
        kRelation,
        kOpen,
        kClose,
        kComma,
        kOperator,
        kBar,
        kRadical,
        kAbsoluteBar,
        kExponentMark,
        kOther,
    };
    Kind kind = kWord;
    QString text;
    bool exponent = false;
    bool prose = false;
    // Not on the line of its side (a numerator, a denominator): no term of the side.
    bool offLine = false;
    // Inside a function's brackets, a radical or absolute-value bars (a
    // level of its own for the terms of a side).
    int nest = 0;
    // Where a layout token's run starts and sits; a layout token on
    // another line than the token before it starts a part of its own.
    bool placed = false;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    // Filled in by finishTokens.
    bool unary = false;
    int depth = 0;
    bool groups = false;
};

bool isRelation(QChar c);
bool isMinus(QChar c);
bool isFunctionName(const QString& name);
// The end of a number as printed from i: digits with thousands commas and a
// decimal point; in prose a comma groups thousands only in threes.
int numberEnd(const QString& s, int i);
int proseNumberEnd(const QString& s, int i);
void append(QList<Token>& tokens, Token::Kind kind, const QString& text, bool prose = false);

// The text format: each object of the list as it writes itself.
void readText(const MMathList& list, QList<Token>& tokens);
// The layout format: the marks of the list's drawing.
void readLayout(const QList<MPrintedMark>& marks, QList<Token>& tokens);

} // namespace printedlooks
