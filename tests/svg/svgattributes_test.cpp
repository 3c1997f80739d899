// Attribute pruning: defaults, inherited values, properties that cannot
// apply, and attributes hoisted onto their group.

#include "svgtesting.h"

#include "svg/svgattributedefaults.h"

namespace {

using SvgAttributesTest = SvgTest;

// Comparing addresses proves that a lookup returns the table's own row, and it would also expose a
// name listed twice. Of the 19 rows, 16 are inherited and three are not. The size is checked after
// a failed lookup, because an index that inserted the missing name would have grown to 20.
TEST_F(SvgAttributesTest, TheTableKnowsItsNineteenProperties)
{
    int inherited = 0;
    for (const SvgAttributeDefault& row : svgAttributeDefaults) {
        EXPECT_EQ(findSvgAttributeDefault(QString(row.name)), &row);
        inherited += row.inherited ? 1 : 0;
    }
    EXPECT_EQ(inherited, 16);
    EXPECT_EQ(findSvgAttributeDefault(QStringLiteral("opacity")), nullptr);
    // Lookups never insert.
    EXPECT_EQ(svgAttributeDefaultsIndex.size(), 19);
}

// A value may go only if the element would get the same one without it. The inner stroke-width of
// 1 is the default but stays, because it overrides the 2 above it; the path's own 1 then goes as
// inherited. In the second group the black fill stays, because the path would otherwise turn red.
TEST_F(SvgAttributesTest, ValuesEqualToTheirDefaultOrInheritedValueGo)
{
    MSvgSimplifier s(svgDocument(
        "<g stroke-width=\"2\">"
        "<g stroke-width=\"1\"><path fill=\"#000\" stroke-width=\"1\" vector-effect=\"none\" xml:space=\"default\"/></g>"
        "<g fill=\"red\"><path fill=\"#000\" stroke-width=\"2\" xml:space=\"preserve\" font-family=\"Serif\"/></g>"
        "</g>"));
    s.removeDefaultAttributes();
    // Cutting at the first closing bracket drops the root's opening tag, so only the content is
    // compared.
    EXPECT_EQ(writtenRoot(s).section(QLatin1Char('>'), 1),
              QStringLiteral("<g stroke-width=\"2\"><g stroke-width=\"1\"><path/></g><g fill=\"red\">"
                             "<path fill=\"#000\" font-family=\"Serif\" xml:space=\"preserve\"/></g></g></svg>"));
}

// The outer group keeps its fonts because a text lies below it; the inner one holds only a path.
TEST_F(SvgAttributesTest, GroupsWithoutTextLoseTheirFonts)
{
    MSvgSimplifier s(svgDocument("<g font-size=\"9\" font-family=\"A\"><g font-weight=\"700\" font-style=\"italic\">"
                                 "<path/></g><text>x</text></g>"));
    s.removeFontsFromTextlessGroups();
    EXPECT_EQ(writtenRoot(s).section(QLatin1Char('>'), 1),
              QStringLiteral("<g font-family=\"A\" font-size=\"9\"><g><path/></g><text>x</text></g></svg>"));
}

// All three paths are red, so red moves up and replaces the group's blue, which no child was
// using. Stroke stays put, since its values differ and the third path has none.
TEST_F(SvgAttributesTest, InheritedValuesSharedByAllChildrenMoveToTheGroup)
{
    MSvgSimplifier s(svgDocument("<g><g fill=\"blue\">"
                                 "<path fill=\"red\" transform=\"scale(2)\" stroke=\"#000\"/>"
                                 "<path fill=\"red\" transform=\"scale(2)\" stroke=\"#FFF\"/>"
                                 "<path fill=\"red\" transform=\"scale(2)\"/></g>"
                                 "<g><path fill=\"red\"/>x<path fill=\"red\"/></g></g>"));
    s.hoistCommonAttributes();
    // The transform is never hoisted; a text node among the children stops it all.
    EXPECT_EQ(writtenRoot(s).section(QLatin1Char('>'), 1),
              QStringLiteral("<g><g fill=\"red\"><path stroke=\"#000\" transform=\"scale(2)\"/>"
                             "<path stroke=\"#FFF\" transform=\"scale(2)\"/><path transform=\"scale(2)\"/></g>"
                             "<g><path fill=\"red\"/>x<path fill=\"red\"/></g></g></svg>"));
}

// An absent stroke means none, so the stroke settings of the first two paths are idle. The first
// keeps its fill-rule because it is still filled black by default; the second loses its fill
// settings but keeps fill none, which isn't the default. Fonts matter only on the text.
TEST_F(SvgAttributesTest, FlatElementsLoseWhatCannotApply)
{
    MSvgSimplifier s(svgDocument(
        "<path stroke=\"none\" stroke-width=\"3\" stroke-linecap=\"round\" fill-rule=\"evenodd\" font-size=\"3\"/>"
        "<path stroke-width=\"3\" stroke-opacity=\".5\" fill=\"none\" fill-opacity=\".5\" fill-rule=\"evenodd\"/>"
        "<path stroke=\"#000\" stroke-width=\"1\" stroke-linejoin=\"miter\" fill=\"#000\" transform=\"none\"/>"
        "<text font-family=\"A\" font-size=\"medium\" stroke=\"none\" xml:space=\"default\">a</text>"));
    s.pruneFlatElements();
    EXPECT_EQ(writtenRoot(s).section(QLatin1Char('>'), 1),
              QStringLiteral("<path fill-rule=\"evenodd\"/><path fill=\"none\"/><path stroke=\"#000\"/>"
                             "<text font-family=\"A\">a</text></svg>"));
}

// Black fill and no stroke are the defaults, yet here they override the root's red and blue, so
// they must stay.
TEST_F(SvgAttributesTest, AFillOnTheRootCountsForTheFlatElements)
{
    MSvgSimplifier s(svgDocument("<path fill=\"#000\"/><path stroke=\"none\"/>", " fill=\"red\" stroke=\"blue\""));
    s.pruneFlatElements();
    EXPECT_EQ(writtenRoot(s).section(QLatin1Char('>'), 1),
              QStringLiteral("<path fill=\"#000\"/><path stroke=\"none\"/></svg>"));
}

} // namespace
