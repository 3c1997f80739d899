#pragma once

// What measuring a question finds, and all that painting it reads: the
// block's size with its blank space for working, the answer's room, and
// where each part of the block goes. Measuring is the only step that asks
// the fonts; painting draws at the places measured, so a block painted from
// its measure is exactly as large as measured, and a page of blocks can be
// painted without measuring anything again.
//
// Places are offsets from the block's top-left corner in twips, y up.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QSize>

#include <array>

// How a question is measured for a page or a view.
struct MQuestionLayoutOptions
{
    // The number label before the first line.
    bool showNumber = true;
    // The choices in the grid of two, two and the rest whatever their width
    // (what checking the grid alone measures), the block widened to hold it.
    bool forceChoiceGrid = false;
    // The narrowest block; 0 for the document's (wider in one column).
    int minimumWidth = 0;
};

// How the shown choices of a multiple-choice question stand.
enum class MChoiceArrangement : qint8 {
    None,
    OneLine,
    Grid,
    OnePerLine,
};

struct MQuestionBlock
{
    static constexpr int kMaxChoices = 5;

    // The whole block, its trailing space included.
    QSize size;
    // The blank at the block's foot as laid out: the question's trailing
    // space, or the answer's room where that is more.
    int trailing = 0;
    // Where the answer shown in context goes (inside the block, shown or
    // not), and the least trailing space that holds it below the question
    // (0 when it needs none). An empty box: no answer in context.
    MIntRect answerBox;
    int answerRoom = 0;

    // --- what painting reads ----------------------------------------------------
    bool showNumber = true;
    // The first line's baseline (the label starts at x 0), and where the
    // body starts on its baseline: beside the label, or below it.
    int firstBaseline = 0;
    MIntPoint bodyAt;
    // The top-left corners of the figures that the question shows.
    MIntPoint graphAt;
    MIntPoint numberLineAt;
    MIntPoint workShapeAt;
    MIntPoint choiceShapeAt;
    // Where the answer in context starts on its baseline.
    bool answerInContext = false;
    MIntPoint answerAt;
    // The shown choices: each one's baseline start and the row it stands in
    // (from 0 at the top; one per line, its own row).
    MChoiceArrangement arrangement = MChoiceArrangement::None;
    int choiceCount = 0;
    std::array<MIntPoint, kMaxChoices> choiceAt;
    std::array<int, kMaxChoices> choiceRow = {};
    // Where each shown choice's content starts, after its letter.
    std::array<MIntPoint, kMaxChoices> choiceContentAt;

    // --- what placing the trailing space reads (the rest does not follow it) ----
    // The height and the right edge of everything above the trailing space.
    int bodyHeight = 0;
    int bodyRight = 0;
    int minimumWidth = 0;
    int fractionShift = 0;
    // The body's line (the first line, or the line below the label): its
    // width and depth; and the lowest figure's foot.
    int lineWidth = 0;
    int lineDepth = 0;
    int figuresBottom = 0;
    // The answer in context: its extent, and whether it may stand beside the
    // first line.
    MTextExtent answerExtent;
    bool answerFitsBeside = false;
};

// An entry of the answer sheet: its size, and its baseline below its top.
struct MAnswerEntryBlock
{
    QSize size;
    int ascent = 0;
};
