// The value passes on the document: joined paths, polylines, transforms,
// colours and "xml:space".

#include "svgtesting.h"

namespace svgpaths_test {

namespace {

using SvgPathsTest = SvgTest;

QString body(MSvgSimplifier& s)
{
    return writtenRoot(s).section(QLatin1Char('>'), 1);
}

QString merged(const char* content, const char* rootAttributes = "")
{
    MSvgSimplifier s(svgDocument(content, rootAttributes));
    s.mergeAdjacentPaths();
    return body(s);
}

TEST_F(SvgPathsTest, AdjacentPathsWithEqualAttributesJoin)
{
    EXPECT_EQ(merged("<path d=\"M0,0l10,0\" fill=\"red\"/><path d=\"M0,5l10,0\" fill=\"red\"/>"
                     "<path d=\"M0,9l10,0\" fill=\"red\"/>"),
              QStringLiteral("<path d=\"M0,0l10,0M0,5l10,0M0,9l10,0\" fill=\"red\"/></svg>"));
    EXPECT_EQ(merged("<path d=\"M0,0l10,0z\"/><path d=\"M0,5l10,0\"/>"),
              QStringLiteral("<path d=\"M0,0l10,0z\"/><path d=\"M0,5l10,0\"/></svg>"));
    EXPECT_EQ(merged("<path d=\"M0,0l10,0\" fill=\"red\"/><path d=\"M0,5l10,0\" fill=\"blue\"/>"),
              QStringLiteral("<path d=\"M0,0l10,0\" fill=\"red\"/><path d=\"M0,5l10,0\" fill=\"blue\"/></svg>"));
    // Groups are searched too; something else between two paths keeps them apart.
    EXPECT_EQ(merged("<g><path d=\"M0,0l1,0\"/><path d=\"M0,5l1,0\"/><text>a</text><path d=\"M0,9l1,0\"/></g>"),
              QStringLiteral("<g><path d=\"M0,0l1,0M0,5l1,0\"/><text>a</text><path d=\"M0,9l1,0\"/></g></svg>"));
}

TEST_F(SvgPathsTest, JoiningNeverChangesWhatOverlapsDraw)
{
    const char* overlappingFilled = "<path d=\"M0,0L10,0 10,10\"/><path d=\"M5,5L15,5 15,15\"/>";
    EXPECT_EQ(merged(overlappingFilled),
              QStringLiteral("<path d=\"M0,0L10,0 10,10\"/><path d=\"M5,5L15,5 15,15\"/></svg>"));
    // Unfilled with an opaque stroke, overlaps draw the same either way.
    EXPECT_EQ(merged("<path d=\"M0,0L10,0 10,10\" fill=\"none\" stroke=\"#000\"/>"
                     "<path d=\"M5,5L15,5 15,15\" fill=\"none\" stroke=\"#000\"/>"),
              QStringLiteral("<path d=\"M0,0L10,0 10,10M5,5L15,5 15,15\" fill=\"none\" stroke=\"#000\"/></svg>"));
    const char* kept[] = {
        "<path d=\"M0,0L10,0 10,10\" fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"/>"
        "<path d=\"M5,5L15,5 15,15\" fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"/>",
        // A stroke that widens the boxes until they meet.
        "<path d=\"M0,0L10,0\" stroke=\"#000\" stroke-width=\"4\"/><path d=\"M0,12L10,12\" stroke=\"#000\" stroke-width=\"4\"/>",
        // A cosmetic stroke in a shrinking transform reaches far in user units.
        "<path d=\"M0,0L10,0\" stroke=\"#000\" vector-effect=\"non-scaling-stroke\" transform=\"scale(.1)\"/>"
        "<path d=\"M0,12L10,12\" stroke=\"#000\" vector-effect=\"non-scaling-stroke\" transform=\"scale(.1)\"/>",
        "<path d=\"M0,0L10,0\" stroke=\"#000\" fill=\"none\" stroke-dasharray=\"2\"/>"
        "<path d=\"M0,12L10,12\" stroke=\"#000\" fill=\"none\" stroke-dasharray=\"2\"/>",
        "<path d=\"M0,0L10,0\" fill=\"url(#g)\"/><path d=\"M0,12L10,12\" fill=\"url(#g)\"/>",
        // A leading relative moveto would become relative to the first path's end.
        "<path d=\"M0,0L10,0\" fill=\"none\" stroke=\"#000\"/><path d=\"m0,12l10,0\" fill=\"none\" stroke=\"#000\"/>",
        // Data that does not read draws up to its fault, and what followed
        // it would then be lost or drawn from a wrong point.
        "<path d=\"M3\" fill=\"none\" stroke=\"#000\"/><path d=\"ML2,0\" fill=\"none\" stroke=\"#000\"/>",
        "<path d=\"M0,0L10,0,\" fill=\"none\" stroke=\"#000\"/><path d=\"M0,12L10,12\" fill=\"none\" stroke=\"#000\"/>",
        "<path d=\"M0,0L10,0\" fill=\"none\" stroke=\"#000\"/><path d=\"M0,12L10\" fill=\"none\" stroke=\"#000\"/>",
    };
    for (const char* content : kept) {
        MSvgSimplifier s(svgDocument(content));
        s.mergeAdjacentPaths();
        EXPECT_EQ(s.document().documentElement().elementsByTagName(QStringLiteral("path")).count(), 2) << content;
    }
    // Far enough apart, filled pieces join.
    EXPECT_EQ(merged("<path d=\"M0,0L10,0 10,10\"/><path d=\"M0,20L10,20 10,30\"/>"),
              QStringLiteral("<path d=\"M0,0L10,0 10,10M0,20L10,20 10,30\"/></svg>"));
}

TEST_F(SvgPathsTest, PolylinesBecomePathsAndKeepTheirAttributes)
{
    MSvgSimplifier s(svgDocument("<polyline fill=\"none\" points=\"100,100 110,100 110,110 100,100 \"/>"
                                 "<polyline points=\"1 2 3 4\"/>"));
    s.convertPolylines();
    // Points of another shape stay with the polyline, which draws them.
    EXPECT_EQ(body(s), QStringLiteral("<path d=\"M100,100h10v10l-10-10\" fill=\"none\"/>"
                                      "<polyline points=\"1 2 3 4\"/></svg>"));
}

TEST_F(SvgPathsTest, TransformsColoursAndSpacingAreRewrittenEverywhere)
{
    MSvgSimplifier s(svgDocument("<g fill=\"black\" transform=\"matrix(2,0,0,2,0,0)\">"
                                 "<path stroke=\"#ff0000\" d=\"M0,0 L5,5 L0,0\"/>"
                                 "<text xml:space=\"preserve\">a b </text><text xml:space=\"preserve\"> a</text></g>",
                                 " stroke=\"#FFFFFF\""));
    s.shortenColors();
    s.simplifyTransforms();
    s.compactPaths();
    s.removeNeedlessXmlSpace();
    EXPECT_EQ(body(s).toStdString(), std::string("<g fill=\"#000\" transform=\"scale(2)\"><path d=\"M0,0L5,5z\" stroke=\"red\"/>"
                                      "<text>a b </text><text xml:space=\"preserve\"> a</text></g></svg>"));
}

} // namespace

}  // namespace svgpaths_test
