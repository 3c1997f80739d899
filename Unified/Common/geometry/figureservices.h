#pragma once

// The figure classes as math objects reach them (math/mfigureservices.h):
// installed once by the static set-up.
void installGeometryFigureServices();
