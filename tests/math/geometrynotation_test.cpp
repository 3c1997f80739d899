/*
 * Checks the values that geometry notation is built from: bracketed texts, arc prefixes, overline
 * and arc coordinates, and the contents of labels. The tests compare returned numbers and objects
 * directly, so no painter takes part. Contents come back as math objects with an untyped payload,
 * which two helpers turn into a string or a fancy text after checking the type tag. The congruence
 * test depends on a global switch for Unicode symbols, and a scope object sets it and puts it
 * back.
 */
#include "math/geometrynotation.h"

#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include "util/fonts.h"

#include <gtest/gtest.h>

namespace geometrynotation_test {

namespace {

// EXPECT_EQ records a wrong type but lets the test run on, so the type is asked again before the
// cast. An object of another type gives an empty string and is not read as a CString.
CString textOf(const MMathObject& object)
{
    EXPECT_EQ(object.type(), kMathObjectText);
    return object.type() == kMathObjectText ? *static_cast<const CString*>(object.getObject()) : CString();
}

// The reference points at what getObject() hands out, not at a copy, so callers keep the object in
// a local while they read it.
const MFancyText& fancyOf(const MMathObject& object)
{
    EXPECT_EQ(object.type(), kMathObjectFancyText);
    return *static_cast<const MFancyText*>(object.getObject());
}

// Restores the Unicode-symbol switch however the test ends.
struct UnicodeSymbolsScope
{
    // The member initializer reads the switch before the body changes it, so saved holds the value
    // from before the scope.
    explicit UnicodeSymbolsScope(bool on) : saved(useUnicodeSymbols()) { setUseUnicodeSymbols(on); }
    ~UnicodeSymbolsScope() { setUseUnicodeSymbols(saved); }
    bool saved;
};

} // namespace

TEST(GeometryNotationTest, CanonicalTexts)
{
    const struct
    {
        GeometryNotation notation;
        const char* text;
    } cases[] = {
        { kNotationLine, "[line AB]" },
        { kNotationRay, "[ray AB]" },
        { kNotationSegment, "[segment AB]" },
        { kNotationSegmentMeasure, "[measure of segment AB]" },
        { kNotationArc, "[arc AB]" },
        { kNotationArcMeasure, "[measure of arc AB]" },
        { kNotationArcLength, "[length of arc AB]" },
        { kNotationTriangle, "[triangle AB]" },
        { kNotationAngle, "[angle AB]" },
        { kNotationAngleMeasure, "[measure of angle AB]" },
        { kNotationCircle, "[circle AB]" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(geometryNotationText(c.notation, CString("AB")), CString(c.text));
    // Any name, also an empty one, gives a text.
    EXPECT_EQ(geometryNotationText(kNotationAngle, CString()), CString("[angle ]"));

    // The whole prefix is matched in either case, not just its first letter: "ml" gives the plain
    // arc, as do an empty and an unknown prefix.
    const struct
    {
        const char* prefix;
        GeometryNotation notation;
    } prefixes[] = {
        { "m", kNotationArcMeasure }, { "M", kNotationArcMeasure }, { "l", kNotationArcLength },
        { "L", kNotationArcLength },  { "", kNotationArc },         { "x", kNotationArc },
        { "ml", kNotationArc },
    };
    for (const auto& p : prefixes)
        EXPECT_EQ(arcNotationOfPrefix(CString(p.prefix)), p.notation) << p.prefix;
}

TEST(GeometryNotationTest, ItalicNameList)
{
    const MMathList list = italicNameList(CString("ABC"));
    // The name stays together in one object, not one per letter. ASSERT ends the test before at(0)
    // is read if the list is empty.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(textOf(*list.at(0)), CString("ABC"));
    EXPECT_NE(list.at(0)->italic(), 0);
}

TEST(GeometryNotationTest, OverlineWidensShortNames)
{
    const struct
    {
        int width;
        bool atEnd, atStart;
        // The start is 6, or 21 with an arrow at the start, less the widening; the end is width +
        // 20 plus the widening. An arrow at the end alone shifts nothing. For 61 the widening is
        // 39 / 2 = 19 in integer division, giving -13 and 100.
        int startX, endX;
    } cases[] = {
        // A narrow name: widened by (100 - w) / 2 on both sides.
        { 60, false, false, 6 - 20, 60 + 20 + 20 },
        { 60, true, false, 6 - 20, 60 + 20 + 20 },
        { 60, true, true, 21 - 20, 60 + 20 + 20 },
        { 61, false, false, 6 - 19, 61 + 20 + 19 },
        // Wide enough: not widened.
        { 100, false, false, 6, 120 },
        { 250, true, true, 21, 270 },
    };
    for (const auto& c : cases) {
        const OverlineLayout layout = overlineLayout(c.width, 240, c.atEnd, c.atStart);
        EXPECT_EQ(layout.start.x, c.startX) << c.width;
        EXPECT_EQ(layout.end.x, c.endX) << c.width;
        EXPECT_EQ(layout.start.y, 180);
        EXPECT_EQ(layout.end.y, 180);
        EXPECT_EQ(layout.arrowAtEnd, c.atEnd);
        EXPECT_EQ(layout.arrowAtStart, c.atStart);
    }
    // A one-letter name: the overline is about 114 long, a line's starts 15
    // further right than a segment's.
    const OverlineLayout segment = overlineLayout(40, 240, false, false);
    const OverlineLayout line = overlineLayout(40, 240, true, true);
    // Width 40 is widened by 30 on both sides: the segment runs from 6 - 30 = -24 to 40 + 20 + 30
    // = 90, the line starts at 21 - 30 = -9.
    EXPECT_EQ(segment.end.x - segment.start.x, 114);
    EXPECT_EQ(line.start.x - segment.start.x, 15);
}

TEST(GeometryNotationTest, ArcControlPointsLeanTowardTheApex)
{
    const ArcLayout layout = arcLayout(180, 160);
    // Ends at A + 32, from 0 to W + 20; apex M = (100, 247).
    EXPECT_EQ(layout.points[0].x, 0);
    EXPECT_EQ(layout.points[0].y, 192);
    EXPECT_EQ(layout.points[3].x, 200);
    EXPECT_EQ(layout.points[3].y, 192);
    // C1 = (12 M + 8 P0) / 20, C2 = (12 M + 8 P3) / 20.
    EXPECT_EQ(layout.points[1].x, 60);
    // Both control points lie 12/20 of the way from their end to the apex, so they share one
    // height: (2964 + 1536) / 20 = 225, which is 192 plus 0.6 of the rise of 55.
    EXPECT_EQ(layout.points[1].y, (12 * 247 + 8 * 192) / 20);
    EXPECT_EQ(layout.points[2].x, 140);
    EXPECT_EQ(layout.points[2].y, layout.points[1].y);
}

TEST(GeometryNotationTest, ValueLabelsSpaceTheirUnits)
{
    const struct
    {
        const char* unit;
        int count;
        // A null text marks the row without a unit: its list holds the value alone, and the check
        // of the second object is skipped.
        const char* shown;
    } cases[] = {
        { "cm", 2, " cm" },
        { " cm", 2, " cm" },
        { "\xC2\xB0", 2, "\xC2\xB0" },
        { "", 1, nullptr },
    };
    for (const auto& c : cases) {
        const MMathList list = valueLabelContent(MExpression(5), CString(c.unit), 12, 0x0000FF);
        ASSERT_EQ(list.count(), c.count) << c.unit;
        EXPECT_EQ(list.at(0)->type(), kMathObjectExpression);
        if (c.shown) {
            EXPECT_EQ(textOf(*list.at(1)), CString(c.shown));
        }
        for (int k = 0; k < list.count(); ++k) {
            // The size is stored times 20: 12 becomes 240 here, and 10 becomes 200 in the number
            // label below. The unit must match its value in size and color.
            EXPECT_EQ(list.at(k)->fontSize(), 240);
            EXPECT_EQ(list.at(k)->color(), 0x0000FF);
        }
    }

    const MMathList number = numberLabelContent(2.5, CString("in"), 10, 0);
    ASSERT_EQ(number.count(), 2);
    const MExpression* value = static_cast<const MExpression*>(number.at(0)->getObject());
    // The kind is checked before evaluating because the number must arrive as a plain term, not as
    // some larger expression that happens to equal 2.5.
    ASSERT_EQ(value->kind(), kExpressionTerm);
    double v = 0;
    EXPECT_TRUE(value->evaluate(&v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(textOf(*number.at(1)), CString(" in"));
    EXPECT_EQ(number.at(1)->fontSize(), 200);
}

TEST(GeometryNotationTest, TextLabelsAndTheCongruenceSign)
{
    const MMathObject label = textLabelContent(CString("Side a"), 9, CString("Arial"));
    const MFancyText& text = fancyOf(label);
    EXPECT_EQ(text.getText(), CString("Side a"));
    EXPECT_EQ(text.flags(), 0);
    // A fancy text keeps the size as passed, unlike the value labels, which store it times 20.
    EXPECT_EQ(text.size(), 9);
    EXPECT_EQ(text.family(), CString("Arial"));
    EXPECT_EQ(text.color(), 0);

    for (const bool unicode : { true, false }) {
        const UnicodeSymbolsScope scope(unicode);
        // The sign is built while the scope is alive, since the switch decides its character and
        // font at this call.
        const MFancyText sign = congruenceSignText();
        EXPECT_EQ(sign.getText(), CString(unicode ? QString(QChar(0x2245)) : QString(QChar(0x40))));
        // Character and family have to change together: 0x2245 goes with Times New Roman and 0x40
        // with Symbol.
        EXPECT_EQ(sign.family(), CString(unicode ? "Times New Roman" : "Symbol"));
        EXPECT_EQ(sign.size(), 12);
        EXPECT_EQ(sign.flags(), 0);
        const MMathList content = congruenceSignContent();
        ASSERT_EQ(content.count(), 1);
        EXPECT_TRUE(fancyOf(*content.at(0)).isEqual(sign));
    }
}

}  // namespace geometrynotation_test
