// Damaged pictures: what the simplifier cannot read it leaves as it was.
// A renderer ignores a value it cannot read and takes what the element
// inherits; broken path data draws up to its fault. Each case is drawn by
// Qt's renderer before and after simplifying, and the pixels are compared;
// the readable twin of each is simplified and draws the same too.

#include "svgpicturecheck.h"
#include "svgtesting.h"

#include "svg/svgsyntax.h"

namespace svgdamaged_test {

namespace {

using SvgDamagedTest = SvgTest;

// The damaged picture shows that the simplifier holds back, and its twin that the same shape is
// one it can shrink. Without the twin, a simplifier that refused every document would pass.
struct DamagedCase
{
    const char* name;
    // The picture with its damage, and the same picture with a value that reads.
    const char* damaged;
    const char* readable;
};

// The generator's shape: a first group with the painter's state, groups of
// later states inside it.
const DamagedCase kCases[] = {
    { "an unreadable fill on a group",
      "<g fill=\"#ff0000\" stroke=\"none\"><g fill=\"nonone\"><path d=\"M0,-35 L60,-35 L60,0 L0,0 L0,-35\"/></g></g>",
      "<g fill=\"#ff0000\" stroke=\"none\"><g fill=\"#00ff00\"><path d=\"M0,-35 L60,-35 L60,0 L0,0 L0,-35\"/></g></g>" },
    { "an unreadable fill on a text",
      "<g fill=\"#ff0000\" font-family=\"Arial\" font-size=\"36\" font-weight=\"700\"><g stroke=\"none\">"
      "<text x=\"0\" y=\"-4\" fill=\"nonone\">MW</text></g></g>",
      "<g fill=\"#ff0000\" font-family=\"Arial\" font-size=\"36\" font-weight=\"700\"><g stroke=\"none\">"
      "<text x=\"0\" y=\"-4\" fill=\"#0000ff\">MW</text></g></g>" },
    { "an unreadable stroke on a group",
      "<g fill=\"none\" stroke=\"#0000ff\" stroke-width=\"8\"><g stroke=\"nonone\"><path d=\"M0,-20 L90,-20\"/></g></g>",
      "<g fill=\"none\" stroke=\"#0000ff\" stroke-width=\"8\"><g stroke=\"#ff0000\"><path d=\"M0,-20 L90,-20\"/></g></g>" },
    { "an unreadable stroke on a text",
      "<g fill=\"none\" stroke=\"#0000ff\" stroke-width=\"3\" font-family=\"Arial\" font-size=\"36\">"
      "<g fill=\"#ffffff\"><text x=\"0\" y=\"-4\" stroke=\"nonone\">MW</text></g></g>",
      "<g fill=\"none\" stroke=\"#0000ff\" stroke-width=\"3\" font-family=\"Arial\" font-size=\"36\">"
      "<g fill=\"#ffffff\"><text x=\"0\" y=\"-4\" stroke=\"#ff0000\">MW</text></g></g>" },
    { "broken path data of sibling paths",
      "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"8\" transform=\"matrix(4,0,0,4,0,0)\">"
      "<path d=\"M3\"/><path d=\"ML2,0\"/></g>",
      "<g fill=\"none\" stroke=\"#000000\" stroke-width=\"8\" transform=\"matrix(4,0,0,4,0,0)\">"
      "<path d=\"M3,0 L3,-8\"/><path d=\"M2,0 L20,-8\"/></g>" },
};

// For both pictures of a case, preparedSvg gives the reference and simplifiedSvg the result, so
// the blanks and other changes of the preparation never count as a difference. The EXPECT checks
// let the loop go on to the next case; the ASSERT on the twin ends the whole test.
TEST_F(SvgDamagedTest, WhatTheSimplifierCannotReadDrawsAsItDidBefore)
{
    const QSize size(kSvgTestWidth, kSvgTestHeight);
    for (const DamagedCase& c : kCases) {
        const QByteArray damaged = svgDocument(c.damaged);
        // One unreadable value is enough to make the whole document unreadable: in the first case
        // the outer group's fill reads, and the inner group's nonone still decides.
        EXPECT_FALSE(MSvgSimplifier(damaged).isReadable()) << c.name;
        const QByteArray reference = preparedSvg(damaged);
        const QByteArray simplified = simplifiedSvg(damaged);
        // Pixels are compared before bytes, so a failure tells whether the drawing changed or just
        // the text.
        EXPECT_LE(svgpicturecheck::differentShare(svgpicturecheck::renderWithQt(reference, size),
                                                  svgpicturecheck::renderWithQt(simplified, size)),
                  svgpicturecheck::kMaxDifferentShare)
            << c.name << ": " << reference.constData() << " became " << simplified.constData();
        // Left as it was, only sized.
        EXPECT_EQ(simplified, reference) << c.name;

        const QByteArray readable = svgDocument(c.readable);
        // A twin that does not read either would be left alone too, and the checks below would say
        // nothing about simplifying.
        ASSERT_TRUE(MSvgSimplifier(readable).isReadable()) << c.name;
        const QByteArray twin = simplifiedSvg(readable);
        // Strictly smaller, because a twin left as it was would draw the same and pass the next
        // check without any simplifying.
        EXPECT_LT(twin.size(), preparedSvg(readable).size()) << c.name;
        EXPECT_TRUE(svgpicturecheck::drawTheSame(preparedSvg(readable), twin, size))
            << c.name << ": " << preparedSvg(readable).constData() << " became " << twin.constData();
    }
}

// The two reading functions are tested without a document. What they accept is narrower than SVG
// itself: inherit, currentColor, bolder, 2em, 50% and arcs are valid there and refused here, so a
// picture that uses them counts as unreadable.
TEST(SvgSyntax, ValuesReadOnlyInTheirPropertysDefiniteForms)
{
    struct Value
    {
        const char* name;
        const char* value;
        bool readable;
    };
    // The rows mark the edges of each form. Hex colours have 3 or 6 digits, so #aabbccdd with 8
    // fails, and a blank before a colour name spoils it. 1e999 is too large for a double, a stroke
    // width must not be negative, and a miter limit of 0.5 lies below the smallest legal value, 1.
    // A matrix takes six numbers, so five fail. The opacity row shows that its value is not
    // checked at all.
    const Value values[] = {
        { "fill", "#3c3c3c", true },
        { "fill", "#ABC", true },
        { "fill", "black", true },
        { "fill", "none", true },
        { "fill", "url(#gradient1)", true },
        { "fill", "nonone", false },
        { "fill", "#ggg", false },
        { "fill", "#aabbccdd", false },
        { "fill", "inherit", false },
        { "fill", "currentColor", false },
        { "fill", "", false },
        { "stroke", " red", false },
        { "stroke-width", "16", true },
        { "stroke-width", "-1", false },
        { "stroke-width", "1e999", false },
        { "stroke-miterlimit", "0.5", false },
        { "stroke-opacity", ".5", true },
        { "stroke-opacity", "nan", false },
        { "stroke-dasharray", "80,40", true },
        { "stroke-dasharray", "80,", false },
        { "stroke-linecap", "square", true },
        { "stroke-linejoin", "bevels", false },
        { "fill-rule", "evenodd", true },
        { "font-family", "Times New Roman", true },
        { "font-family", "", false },
        { "font-size", "240", true },
        { "font-size", "12pt", true },
        { "font-size", "50%", false },
        { "font-size", "2em", false },
        { "font-size", "medium", false },
        { "font-weight", "400", true },
        { "font-weight", "bolder", false },
        { "font-style", "italic", true },
        { "transform", "matrix(0.0666667,0,0,-0.0666667,0,0)", true },
        { "transform", "translate(3) scale(2, 4),rotate(45 1 2)", true },
        { "transform", "matrix(1,0,0,1,0)", false },
        { "transform", "scale(2,)", false },
        { "transform", "rotate(", false },
        { "vector-effect", "non-scaling-stroke", true },
        { "xml:space", "preserve", true },
        { "opacity", "anything", true },
    };
    for (const Value& v : values)
        EXPECT_EQ(isReadablePresentationValue(QLatin1String(v.name), QLatin1String(v.value)), v.readable)
            << v.name << "=" << v.value;

    // Numbers may touch where the next one clearly starts: 1.5.5 reads as 1.5 and .5, and 5-3 as 5
    // and -3. Empty data is readable. Otherwise the data has to begin with a moveto, and a command
    // needs its full count of numbers: C takes six, so 1,2 3,4 5 with five fails. Commas may not
    // double or trail, and an exponent needs digits.
    const std::pair<const char*, bool> paths[] = {
        { "M100,100 L110,100 L110,110 L100,100", true },
        { "M0,0l5,5-3,2h1v-1z", true },
        { "M 1.5.5 C1,2 3,4 5,6 7,8 9,10 11,12Z M0 0", true },
        { "", true },
        { "M3", false },
        { "ML2,0", false },
        { "L1,1", false },
        { "M0,0 L1,1,", false },
        { "M0,0 L1,,1", false },
        { "M0,0 C1,2 3,4 5", false },
        { "M0,0 A1,1 0 0 1 2,2", false },
        { "M0,0 L1e,1", false },
    };
    for (const auto& path : paths)
        EXPECT_EQ(isReadablePathData(QLatin1String(path.first)), path.second) << path.first;
}

} // namespace

}  // namespace svgdamaged_test
