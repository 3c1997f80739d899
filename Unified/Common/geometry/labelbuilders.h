#pragma once

// Labels of values, numbers and plain text, as the figures and the geometry
// notation make them: each at (0, 0), centred both ways (anchor 0x44), with
// an empty name.

#include "foundation/cstring.h"

class MExpression;
class MLabel;

// The value, then the unit (a blank put in front unless it starts with a
// blank or the degree sign), at size points in the colour (0x00BBGGRR).
void makeValueLabel(MLabel& result, const MExpression& value, const CString& unit, int size, int colour);
// The same for a number.
void makeNumberLabel(MLabel& result, double value, const CString& unit, int size, int colour);
// The text as one styled run of the family and size.
void makeTextLabel(MLabel& result, const CString& text, int size, const CString& family);
// makeNumberLabel as a new label, owned by the caller.
MLabel* numberLabel(double value, const CString& unit, int size, int colour);
