#pragma once

// The ink rule: what a question paints keeps to the room its layout
// measured. The question is painted on white images, and its ink, the
// pixels it actually colours, is compared with the boxes the layout gave:
//  - each row of the block (the first line, the figures, the answer shown
//    in context, each row of choices) is painted alone, and the ink of no
//    two rows meets: their boxes keep at least one clear pixel apart (a row
//    may stand beside another, as the answer beside the first line, but
//    never reach into it);
//  - the whole question, every row at once, and each row alone stay inside
//    the block that the page lays out for the question, so that nothing can
//    reach a neighbouring question; so does the question's entry on the
//    answer sheet, where entries stand edge to edge;
//  - every object of every list the question shows (the body, each shown
//    choice, the answer, and the rows of their vertical lists) is painted
//    alone at its place and stays inside the extent it measures, and so
//    does every part of the expressions it shows (each node of the tree,
//    painted alone), and every figure (a chart, a plane, a number line, a
//    table, the work and choice figures) inside its measured box: the rows
//    are spaced by these boxes, so ink past one (a radical's overbar, an
//    arrowhead's tip) would otherwise hide in the gap between rows, or
//    inside a taller neighbour's box (a set's braces), until another row
//    comes near. Glyphs may overhang their advance, as type does, so the
//    objects and parts of text and math are held to their rows only, and
//    drawings to every side;
//  - a figure on the first line or on a choice's line stands apart from what
//    comes before it on that line (the number label with the instruction, a
//    choice's letter, text of the body): where the two inks share rows, at
//    least a word space of the label's font lies between them, so that no
//    chart title reads as the end of the question's sentence.
// Ink outside a box is looked for on four strips around it, each aligned
// with the box's edge, so that at any resolution a pixel beyond the edge
// holds only ink that is beyond it; the faintest traces of antialiasing
// (below kFaintInk of a full pixel) do not count. At the sweep's resolution
// a pixel is a few twips; the rule resolves single twips at 1440 dots per
// inch.

#include <QString>
#include <QStringList>

class MExpQuestion;

struct MInkRuleOptions
{
    // Images at this resolution; 1440 makes a pixel one twip.
    int dotsPerInch = 240;

    // Planted faults, for the rule's own tests:
    // the row (an MExpQuestion::PaintedRow) painted this many twips higher
    // than laid out, as though it were spaced that much too tightly;
    int raisedRow = -1;
    int raisedBy = 0;
    // every object's measured extent this many twips lower at its top, as
    // though its layout left that much of its ink out (half a radical's
    // overbar stroke);
    int extentsTrimmedAbove = 0;
    // every figure painted with one more axis arrowhead, its tip this many
    // twips right of the figure's box (inside it when negative).
    bool plantArrowhead = false;
    int arrowheadTipBeyond = 0;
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
// the question and its rows, objects or figures.
QStringList checkQuestionInk(MExpQuestion& question, const MInkRuleOptions& options = MInkRuleOptions());

// The rows' names as the problems give them ("the first line", "choice row 2").
QString paintedRowName(int row);
