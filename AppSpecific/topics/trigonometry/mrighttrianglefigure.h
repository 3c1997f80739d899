#pragma once

// The right triangle that the trigonometry topics draw: built from its three
// side lengths with the right angle at vertex 2 and the hypotenuse as side 3
// (side 1 joins vertex 1 to 2, side 2 vertex 2 to 3), 1800 page units wide
// unless the height or area limit shrinks it, with a red right-angle mark,
// the topic's labels, and then a random orientation or the simple one.

#include <functional>

class MTriangle;

struct MRightTriangleLayout
{
    // The topic's "Simple orientations for triangles".
    bool simple = false;
    // The side the simple orientation lays flat (pointing left) ...
    int simpleSide = 1;
    // ... and whether it then mirrors the figure left to right.
    bool simpleMirror = true;
};

// The topic adds its labels to the triangle before it is oriented, so they
// turn and mirror with it. The caller owns the result.
MTriangle* buildRightTriangleFigure(double hypotenuse, double leg1, double leg2,
                                    const std::function<void(MTriangle&)>& addLabels,
                                    const MRightTriangleLayout& layout);

// A label of the text at the middle of side n, as the topics place them.
void labelTriangleSide(MTriangle& t, int side, const char* text);

// The trigonometric ratio of a kind (0 sine, 1 cosine, 2 tangent) at an angle in degrees.
double trigRatioOfDegrees(int kind, double degrees);
// "sin", "cos" or "tan".
const char* trigRatioName(int kind);
// A ratio kind the three flags allow (drawn 0 to 2 until one is set); the
// sine when no flag is set, as the options dialogs make it.
int randomEnabledRatio(int useSine, int useCosine, int useTangent);
