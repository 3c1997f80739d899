#pragma once

// Pictures that Qt's SVG generator paints from the program's own
// printables, the way the question pictures are painted (96 dpi, the twips
// painter with a black pen): questions of every registered topic on fixed
// seeds, and expression, styled-text, list, graph and number-line fixtures.
// The render check, the benchmark and the fuzz seeds use them.

#include "foundation/mintgeometry.h"

#include <QByteArray>
#include <QList>
#include <QString>

class MPrintable;

struct SvgCorpusPicture
{
    QString name;
    QByteArray svg;
    // Inclusive edges in pixels, the printable's box with room for overhang.
    MIntRect view;
};

// The generator's SVG of one printable drawn at the origin, and its view.
SvgCorpusPicture paintPrintableSvg(MPrintable& printable, const QString& name);

// About questionsPerTopic questions of every topic, then the fixtures.
QList<SvgCorpusPicture> buildSvgCorpus(int questionsPerTopic = 7);

// The picture through the simplifier's call sequence of the question
// pictures, sized to its view.
QByteArray simplifiedPicture(const SvgCorpusPicture& picture);
// The picture after the simplifier's preparation alone, with its size and
// view box: the reference that simplifying must draw the same as.
// Preparing writes doubled blanks with no-break spaces, which moves text
// that a font kerns against a blank ("Simplify.  Write"), so the generator's
// own picture is not that reference.
QByteArray preparedPicture(const SvgCorpusPicture& picture);

// The SVG with its root given the width, height and view box of the view,
// as the simplified picture gets them.
QByteArray withViewBox(const QByteArray& svg, const MIntRect& view);
