// Table layout: how far the laid-out table moves for its anchor mode, and
// the figure it is laid out into, which the geometry library builds (cell
// sub-figures with their backgrounds and labels, then the border segments).

#include "mtable.h"

#include "math/mexpression.h"
#include "math/mfigureservices.h"
#include "math/mmathobject.h"

namespace {

// The math axis sits at 11/30 of the ascent of the letter x.
constexpr int kMathAxisNumerator = 11;
constexpr int kMathAxisDenominator = 30;

int ascentOfLetterX()
{
    MMathList list{ MMathObject(MExpression("x")) };
    return list.measure(nullptr).ascent();
}

} // namespace

int MTable::anchorShift(int totalHeight, const MTextExtent& firstRow) const
{
    switch (m_anchorMode) {
    case kTableAnchorMiddle:
        return totalHeight / 2;
    case kTableAnchorBottom:
        return totalHeight;
    case kTableAnchorFirstRow:
        return firstRow.ascent();
    case kTableAnchorMathAxis:
        return ascentOfLetterX() * kMathAxisNumerator / kMathAxisDenominator + totalHeight / 2;
    default:
        return 0;
    }
}

MShape* MTable::buildShape()
{
    return rowCount() == 0 ? nullptr : figureServices().tableShape(*this);
}

void MTable::toMathList(MMathList& out)
{
    out.clear();
    if (MShape* shape = buildShape())
        out.appendShape(shape);
    else
        out.append(MMathObject("<Table Empty>"));
}
