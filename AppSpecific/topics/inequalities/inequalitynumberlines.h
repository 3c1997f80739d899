#pragma once

// The number lines of the chapter "Inequalities": the pair of lines a solved
// inequality is drawn on (the 2.0-inch line of the student's blank graph and
// the 1.3-inch line beside each choice), and the three pictures made of a
// line: the blue picture of a choice, the bare axis the student draws on and
// the red answer drawn over that axis.
//
// Wrong choices are refused by the sets of numbers they describe, not by
// their texts: with decimals, x < 7/2 and x < 3.5 are one answer.

class MInequality;
class MLineGraph;
class MMathObject;
class MShape;

#include <QList>
#include <QString>

// The colours of the pictures (0x00BBGGRR): blue lines on a black axis, the
// revealed answer red.
constexpr int kNumberLineAxisColour = 0x000000;
constexpr int kNumberLineColour = 0xFF0000;
constexpr int kNumberLineAnswerColour = 0x0000FF;
constexpr int kNumberLineOpaque = 255;
constexpr double kNumberLineLabelPoints = 7.0;

// Both lines run over ten units with the boundary 2 to 8 units from their
// left end, one interval each: line1 2.0 inches, line2 1.3 inches.
void setNumberLinesForSolution(const MInequality& solved, MLineGraph& line1, MLineGraph& line2);

// The axis with the blue intervals, as one math object (a shape); an empty
// shape when the line cannot be drawn.
MMathObject numberLinePicture(const MLineGraph& line);
// The bare black axis; the caller owns it (null when it cannot be drawn).
MShape* numberLineWorkShape(const MLineGraph& line);
// The intervals in red, with the label (the stated answer, red and 10
// points) above the line's left end when one is given; the caller owns it.
MShape* numberLineAnswerShape(const MLineGraph& line, const MMathObject* label);

// Whether two solved inequalities (the letter alone on the left) describe one
// set of numbers.
bool sameSolutionSet(const MInequality& a, const MInequality& b);

// --- solved inequalities as answers (one-step, two-step and multi-step) ----------------

class MExpQuestion;
class MExpression;
class MMathList;

// The texts of the two directions.
extern const char* const kSolveAndGraphDirections;
extern const char* const kSolveOnlyDirections;

// The answer of a solved inequality (or solution set) answer: with graph it
// is answer, " :  " and the picture of choiceLine, and the question also
// gets the provided line from workLine when giveGraph is set (the bare axis,
// and the red answer labelled with answer); without graph it is answer
// alone. Sets the question's instruction text.
MMathList solvedAnswerList(MExpQuestion& question, const MMathObject& answer, const MLineGraph& workLine,
                           const MLineGraph& choiceLine, bool graph, bool giveGraph);

// The graphs a question's choices have shown, as sets of numbers, so that no
// two choices, the answer included, show one set.
class MShownGraphs
{
public:
    // Adds the inequality's set; false (nothing added) when one shown is the same set.
    bool add(const MInequality& solved);

private:
    QList<MInequality> m_shown;
};

// The sets of numbers that the lines of a question's choices hold (a
// compound's solution drawn by makeNumberLine), so that no two choices, the
// answer included, describe one set, whatever their texts.
class MShownSolutions
{
public:
    // Adds the line's set; false (nothing added) when one shown is the same set.
    bool add(const MLineGraph& line);

private:
    struct End
    {
        double low, high;
        bool lowClosed, highClosed;
    };
    QList<QList<End>> m_shown;
};

// Whether every bounded end of the line's intervals is a decimal of at most
// places places: a solution's text may keep a fraction (a negated one) that
// its conversion to decimals leaves, so decimal questions ask the line.
bool lineEndsFitPlaces(const MLineGraph& line, int places);
// Whether the line can be read: no bounded piece is so short (under half a
// unit) that its two end marks run into each other.
bool lineIsReadable(const MLineGraph& line);

class MCompoundInequality;

// Whether the line shows exactly the numbers the compound holds for, tried
// at every end of the line and of the compound's parts, just beside each
// and far out: the solver's answer re-checked, so that a slip of the engine
// never reaches a question as its answer.
bool lineShowsCompound(const MCompoundInequality& compound, const MLineGraph& line);
// The same for a solution as a question states it: a compound or an
// inequality is re-checked, other solutions pass.
bool lineShowsSolution(const MMathObject& solution, const MLineGraph& line);

// Finishes a wrong candidate of a graphing question from the changed
// inequality a: with a 30 % chance its graph shows a random relation;
// a graph already shown makes it a repeat (false). Otherwise line gets the
// graph's interval, is widened to 10 units (first fitted to the interval
// with fit) and its picture follows " :  " in the candidate. a keeps its
// own relation.
bool appendCandidateGraph(MInequality& a, MLineGraph& line, MShownGraphs& shown, MMathList& candidate,
                          bool fit = false);

// The wrong-choice steps the one-step and two-step topics share. The
// relation within its strictness: <= or >= when inclusive, else < or >.
void setRandomRelationOfStrictness(MInequality& a, bool inclusive);
// a's boundary becomes b, and the line reaches 2 to 5 units either side of it.
void setCandidateBoundary(MInequality& a, const MExpression& b, MLineGraph& line);
// The candidate of the changed a: a, with its graph in graph mode
// (appendCandidateGraph). False when the attempt is dropped: its graph was
// shown, or (without a graph) a states the answer's set.
bool makeSolvedCandidate(MInequality& a, const MInequality& answer, bool graph, MLineGraph& line,
                         MShownGraphs& shown, MMathList& candidate, bool fit = false);

class MAttemptBudget;

// The wrong choices position .. 4 of the two-step and multi-step topics:
// each attempt changes a further, with a 50 % chance its relation within
// the strictness (inclusive), otherwise a random boundary of the kind in
// [-5 top, top], written as answerBoundary is (randomBoundaryInFormOf)
// when one is given, else as the solver writes it (writtenAsSolved); then
// makeSolvedCandidate (fit as there). False when the budget ran out.
bool addSolvedWrongChoices(MExpQuestion& question, int position, MInequality& a, const MInequality& answer,
                           const MExpression* answerBoundary, bool inclusive, int top, int kind, bool graph,
                           MLineGraph& line, MShownGraphs& shown, MAttemptBudget& budget, bool fit = false);

// --- the printed form of a choice ----------------------------------------------------------

// What a student sees of a choice's statement without solving (the line
// beside it is alike in every choice): an inequality or compound with the
// form of each side in order (x < 7/2 and x > 3/2 alike, x < 7 and
// x < 3 1/2 not), a set by its count and its values' forms, no solution and
// all real numbers alike. A wrong choice of the answer's form keeps the
// answer from standing out by its look.
QString solutionForm(const MMathObject& solution);

// A random wrong boundary of [low, top], zero allowed, written as the
// answer's boundary is: an integer beside an integer, a decimal to its
// places, and beside a fraction a fraction of the kind written as the
// solver writes it (7/2, not 3 1/2); as the kind draws it otherwise.
MExpression randomBoundaryInFormOf(const MExpression& answerBoundary, int low, int top, int kind);
// A drawn number as the solver writes a boundary: a mixed number (3 1/2) as
// one fraction (7/2), anything else as it is.
MExpression writtenAsSolved(const MExpression& number);
