#pragma once

// The ink rule: what a question paints keeps to its rows. Every row of the
// question's block (the first line, the figures, the answer shown in
// context, each row of choices) is painted alone on a white image, and its
// ink, the pixels it actually colours, is compared with the others' and with
// the room the layout gave it:
//  - the ink of no two rows meets: their boxes keep at least one clear pixel
//    apart (a row may stand beside another, as the answer beside the first
//    line, but never reach into it);
//  - all of it stays inside the block that the page lays out for the
//    question, so that it cannot reach a neighbouring question;
//  - the question's entry on the answer sheet, where entries stand edge to
//    edge, stays inside the entry.
// The measured boxes play no part: a row that paints more than it measures
// shows in its ink. At the sweep's resolution a pixel is a few twips; the
// rule resolves single twips at 1440 dots per inch.

#include <QString>
#include <QStringList>

class MExpQuestion;

struct MInkRuleOptions
{
    // Images at this resolution; 1440 makes a pixel one twip.
    int dotsPerInch = 240;
    // A planted fault, for the rule's own tests: the row (an
    // MExpQuestion::PaintedRow) painted this many twips higher than laid
    // out, as though it were spaced that much too tightly.
    int raisedRow = -1;
    int raisedBy = 0;
};

// A row's ink in twips relative to the block's top-left corner (y up);
// empty (right < left) when the row paints nothing.
struct MRowInk
{
    int row = -1;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = 0;
    bool isEmpty() const { return right < left; }
};

// The ink of each row that paints anything, top row first.
QList<MRowInk> questionRowInks(MExpQuestion& question, const MInkRuleOptions& options = MInkRuleOptions());

// What breaks the rule (nothing when the list is empty), each problem naming
// the question and its rows.
QStringList checkQuestionInk(MExpQuestion& question, const MInkRuleOptions& options = MInkRuleOptions());

// The rows' names as the problems give them ("the first line", "choice row 2").
QString paintedRowName(int row);
