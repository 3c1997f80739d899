// The figure-independent pieces of the geometry notation: canonical texts,
// the italic name list, the overline and arc layouts and the label contents.
// The numbers are fixed by the look of the printed notation (a mark about
// the height of a capital letter over or before a 12-point name).

#include "geometrynotation.h"

#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"

#include "util/fonts.h"

#include <QChar>
#include <QString>

namespace {

// The overline starts this far right of the name (further with an arrowhead
// at the start) and ends this far past its width.
constexpr int kOverlineStartX = 6;
constexpr int kOverlineArrowStartX = 21;
constexpr int kOverlineEndPastWidth = 20;
// Names narrower than this get an overline of at least about this length.
constexpr int kOverlineMinimumWidth = 100;
// The overline runs this far below the top of the name label.
constexpr int kOverlineDrop = 60;

// The arc's ends stand this far above the name's ascent, its apex this far;
// it reaches this far past the name's width.
constexpr int kArcEndRise = 32;
constexpr int kArcApexRise = 87;
constexpr int kArcEndPastWidth = 20;
// The control points lie 12/20 of the way from an end to the apex.
constexpr int kArcApexWeight = 12;
constexpr int kArcEndWeight = 8;
constexpr int kArcWeightTotal = kArcApexWeight + kArcEndWeight;

// The congruence sign's size in points.
constexpr int kCongruenceSignSize = 12;

constexpr QChar kDegreeSign(0x00B0);

MIntPoint towardApex(const MIntPoint& end, const MIntPoint& apex)
{
    return MIntPoint((kArcApexWeight * apex.x + kArcEndWeight * end.x) / kArcWeightTotal,
                     (kArcApexWeight * apex.y + kArcEndWeight * end.y) / kArcWeightTotal);
}

} // namespace

CString geometryNotationText(GeometryNotation notation, const CString& name)
{
    const char* prefix = "[line ";
    switch (notation) {
    case kNotationLine:
        break;
    case kNotationRay:
        prefix = "[ray ";
        break;
    case kNotationSegment:
        prefix = "[segment ";
        break;
    case kNotationSegmentMeasure:
        prefix = "[measure of segment ";
        break;
    case kNotationArc:
        prefix = "[arc ";
        break;
    case kNotationArcMeasure:
        prefix = "[measure of arc ";
        break;
    case kNotationArcLength:
        prefix = "[length of arc ";
        break;
    case kNotationTriangle:
        prefix = "[triangle ";
        break;
    case kNotationAngle:
        prefix = "[angle ";
        break;
    case kNotationAngleMeasure:
        prefix = "[measure of angle ";
        break;
    case kNotationCircle:
        prefix = "[circle ";
        break;
    }
    return CString(prefix) + name + "]";
}

GeometryNotation arcNotationOfPrefix(const CString& prefix)
{
    if (prefix.compareNoCase("m") == 0)
        return kNotationArcMeasure;
    if (prefix.compareNoCase("l") == 0)
        return kNotationArcLength;
    return kNotationArc;
}

MMathList italicNameList(const CString& name)
{
    MMathList list{ MMathObject(name) };
    list.setItalic(1);
    return list;
}

OverlineLayout overlineLayout(int labelWidth, int labelHeight, bool arrowAtEnd, bool arrowAtStart)
{
    int startX = arrowAtStart ? kOverlineArrowStartX : kOverlineStartX;
    int endX = labelWidth + kOverlineEndPastWidth;
    if (labelWidth < kOverlineMinimumWidth) {
        const int widen = (kOverlineMinimumWidth - labelWidth) / 2;
        startX -= widen;
        endX += widen;
    }
    OverlineLayout layout;
    layout.start = MIntPoint(startX, labelHeight - kOverlineDrop);
    layout.end = MIntPoint(endX, labelHeight - kOverlineDrop);
    layout.arrowAtStart = arrowAtStart;
    layout.arrowAtEnd = arrowAtEnd;
    return layout;
}

ArcLayout arcLayout(int tightWidth, int tightAscent)
{
    const MIntPoint p0(0, tightAscent + kArcEndRise);
    const MIntPoint p3(tightWidth + kArcEndPastWidth, tightAscent + kArcEndRise);
    const MIntPoint apex((p3.x - p0.x) / 2, tightAscent + kArcApexRise);
    ArcLayout layout;
    layout.points[0] = p0;
    layout.points[1] = towardApex(p0, apex);
    layout.points[2] = towardApex(p3, apex);
    layout.points[3] = p3;
    return layout;
}

MMathList valueLabelContent(const MExpression& value, const CString& unit, int size, int colour)
{
    MMathList list{ MMathObject(value) };
    if (!unit.isEmpty()) {
        const QString text = unit.toQString();
        const bool spaced = text.startsWith(QChar(' ')) || text.startsWith(kDegreeSign);
        list.append(MMathObject(spaced ? unit : CString(" ") + unit));
    }
    // The list's size is in twentieths of a point; the sign does not matter.
    list.setFontSize(-20 * size);
    list.setColor(colour);
    return list;
}

MMathList numberLabelContent(double value, const CString& unit, int size, int colour)
{
    return valueLabelContent(MExpression(MTerm(MNumber(value))), unit, size, colour);
}

MMathObject textLabelContent(const CString& text, int size, const CString& family)
{
    return MMathObject(MFancyText(text, 0, size, family, 0));
}

MFancyText congruenceSignText()
{
    const bool unicode = useUnicodeSymbols();
    return MFancyText(CString(symbolText(kSymbolCongruent)), 0, kCongruenceSignSize,
                      CString(unicode ? "Times New Roman" : "Symbol"), 0);
}

MMathList congruenceSignContent()
{
    return MMathList(MMathObject(congruenceSignText()));
}
