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
