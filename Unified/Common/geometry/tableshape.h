#pragma once

// The figure a table is laid out into, in page units (y up): every cell's
// sub-figure row by row (background, then the content as a label), every
// horizontal border segment, then every vertical one, moved up for the
// table's anchor mode and set on its own baseline.

class MShape;
class MTable;

// A new figure (the caller's), or null for a table without rows.
MShape* buildTableShape(MTable& table);
