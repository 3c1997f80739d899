#pragma once

// The constants of the user graph command language (mgeometrygraph_commands.cpp,
// mgeometrygraph_commandshapes.cpp), shared by its two files.

namespace userGraph {

constexpr int kShapeLineWidth = 20;
constexpr int kShapePenStyle = 0;
constexpr int kShapeAlpha = 255;
constexpr int kInequalityShadeAlpha = 50;
constexpr int kShadeBetweenAlpha = 64;
constexpr double kMinStep = 0.01;
// Width factors outside this range (stored files, typed values) would make
// pens no painter can draw in reasonable time.
constexpr double kMaxWidthFactor = 20;

// The factor the drawing uses: a value that is not a finite number gives 1,
// the rest is held to 0 .. kMaxWidthFactor.
double usableWidthFactor(double widthFactor);

} // namespace userGraph
