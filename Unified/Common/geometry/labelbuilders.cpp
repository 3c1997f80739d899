/*
 * Makes each label as a temporary around content from the geometry notation and copies it into the
 * caller's label; numberLabel goes through makeNumberLabel, so both forms give the same label.
 */
#include "labelbuilders.h"

#include "geometry/mlabel.h"

#include "math/geometrynotation.h"
#include "math/mmathobject.h"

void makeValueLabel(MLabel& result, const MExpression& value, const CString& unit, int size, int colour)
{
    result.copyFrom(MLabel(valueLabelContent(value, unit, size, colour), MPoint(), kAnchorCentred, CString()));
}

void makeNumberLabel(MLabel& result, double value, const CString& unit, int size, int colour)
{
    result.copyFrom(MLabel(numberLabelContent(value, unit, size, colour), MPoint(), kAnchorCentred, CString()));
}

void makeTextLabel(MLabel& result, const CString& text, int size, const CString& family)
{
    result.copyFrom(MLabel(textLabelContent(text, size, family), MPoint(), kAnchorCentred, CString()));
}

MLabel* numberLabel(double value, const CString& unit, int size, int colour)
{
    // No shape takes the new label here, so the caller has to delete it or hand it on.
    auto* label = new MLabel;
    makeNumberLabel(*label, value, unit, size, colour);
    return label;
}
