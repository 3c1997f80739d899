// Group restructuring: merging, unwrapping, flattening and the regrouping
// by the bytes a shared attribute saves.

#include "svgtesting.h"

#include <QDomElement>

namespace {

using SvgGroupsTest = SvgTest;

// Cuts the root's start tag by dropping everything up to the first closing bracket. The root's end
// tag stays, which is why the expected strings end with it.
QString body(MSvgSimplifier& s)
{
    return writtenRoot(s).section(QLatin1Char('>'), 1);
}

TEST_F(SvgGroupsTest, AdjacentEqualGroupsMerge)
{
    // The three red groups become one, and merging goes on inside the result: the empty group with
    // a="1" joins the one before it. The blue groups differ by the attribute x and stay apart,
    // although both are empty.
    MSvgSimplifier s(svgDocument("<g><g fill=\"red\"><path d=\"1\"/></g><g fill=\"red\"><path d=\"2\"/></g>"
                                 "<g fill=\"red\"><path d=\"3\"/><g a=\"1\"><path d=\"4\"/></g><g a=\"1\"/></g>"
                                 "<g fill=\"blue\"/><g fill=\"blue\" x=\"1\"/></g>"));
    s.mergeAdjacentGroups();
    EXPECT_EQ(body(s), QStringLiteral("<g><g fill=\"red\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/>"
                                      "<g a=\"1\"><path d=\"4\"/></g></g><g fill=\"blue\"/><g fill=\"blue\" x=\"1\"/>"
                                      "</g></svg>"));
}

TEST_F(SvgGroupsTest, UnwrappingASingleChildDissolvesEverythingBelowIt)
{
    // The root has one group and that group has one group, so both vanish and their attributes
    // move to the paths. The second path keeps its own stroke, #000, against the outer blue. The
    // third shows the order of transforms, outermost first: scale(2), translate(1,2), scale(3).
    MSvgSimplifier s(svgDocument("<g fill=\"red\" stroke=\"blue\" transform=\"scale(2)\">"
                                 "<g fill=\"green\" transform=\"translate(1,2)\">"
                                 "<path d=\"1\"/><path d=\"2\" stroke=\"#000\"/><path d=\"3\" transform=\"scale(3)\"/>"
                                 "</g></g>"));
    s.unwrapSingleChildGroups();
    // The inner group's values win; transforms nest as the groups did.
    EXPECT_EQ(body(s),
              QStringLiteral("<path d=\"1\" fill=\"green\" stroke=\"blue\" transform=\"scale(2) translate(1,2)\"/>"
                             "<path d=\"2\" fill=\"green\" stroke=\"#000\" transform=\"scale(2) translate(1,2)\"/>"
                             "<path d=\"3\" fill=\"green\" stroke=\"blue\" transform=\"scale(2) translate(1,2) scale(3)\"/>"
                             "</svg>"));
}

TEST_F(SvgGroupsTest, FlatteningKeepsTheOrderOfTheDrawing)
{
    // The paths are numbered in drawing order, and the nested third one has to come out between
    // its parent's other two. It collects attributes from both groups around it; the last group
    // has none to give and just disappears.
    MSvgSimplifier s(svgDocument("<path d=\"1\"/><g fill=\"red\"><path d=\"2\"/><g stroke=\"red\"><path d=\"3\"/>"
                                 "</g><path d=\"4\"/></g><g><path d=\"5\"/></g>"));
    s.flattenGroup();
    EXPECT_EQ(body(s), QStringLiteral("<path d=\"1\"/><path d=\"2\" fill=\"red\"/><path d=\"3\" fill=\"red\" stroke=\"red\"/>"
                                      "<path d=\"4\" fill=\"red\"/><path d=\"5\"/></svg>"));
}

TEST_F(SvgGroupsTest, TenPathsSharingAStrokeGetAGroup)
{
    QByteArray paths;
    for (int i = 0; i < 10; ++i)
        paths += "<path d=\"M" + QByteArray::number(i) + ",0\" stroke=\"#123456\"/>";
    MSvgSimplifier s(svgDocument(paths));
    QDomElement first = s.document().documentElement().firstChildElement();
    // One stroke attribute takes 6 bytes of name, 7 of value and 4 for the blank, the equals sign
    // and two quotes, 17 in all. Ten become one, which saves 9 * 17 = 153, less 7 for the group's
    // two tags: 146. This call only measures, since regroupChildren still finds the same saving
    // afterwards.
    EXPECT_EQ(s.regroupRun(first, 0, true), (6 + 7 + 4) * 9 - 7);
    EXPECT_EQ(s.regroupChildren(), (6 + 7 + 4) * 9 - 7);
    QByteArray expected = "<g stroke=\"#123456\">";
    for (int i = 0; i < 10; ++i)
        expected += "<path d=\"M" + QByteArray::number(i) + ",0\"/>";
    EXPECT_EQ(body(s).toStdString(), (expected + "</g></svg>").toStdString());
}

TEST_F(SvgGroupsTest, AnInheritingNeighbourCostsWhatItMustThenCarry)
{
    // The attribute takes 4 + 4 + 4 = 12 bytes. Hoisting it from two paths saves 12, less 7 for
    // the tags: 5.
    MSvgSimplifier two(svgDocument("<path d=\"1\" fill=\"#abc\"/><path d=\"2\" fill=\"#abc\"/>", " fill=\"#def\""));
    EXPECT_EQ(two.regroupRun(QDomElement(), 0, true), 5);

    MSvgSimplifier three(
        svgDocument("<path d=\"1\" fill=\"#abc\"/><path d=\"2\" fill=\"#abc\"/><path d=\"3\"/>", " fill=\"#def\""));
    // In a group of all three, the third path would need fill="#def" to keep the root's colour.
    // Those 12 bytes use up the 12 saved, the tags cost 7 more, and the loss is reported as 0.
    // regroupChildren therefore picks the shorter run of two.
    EXPECT_EQ(three.regroupRun(QDomElement(), 0, true), 0);
    EXPECT_EQ(three.regroupChildren(), 5);
    EXPECT_EQ(body(three), QStringLiteral("<g fill=\"#abc\"><path d=\"1\"/><path d=\"2\"/></g><path d=\"3\"/></svg>"));
}

TEST_F(SvgGroupsTest, ASharedTransformIsHoistedOnlyWhenEveryElementHasIt)
{
    const char* transform = "transform=\"scale(.0666667,-.0666667)\"";
    const QByteArray same = QByteArray("<path d=\"1\" ") + transform + "/><path d=\"2\" " + transform + "/>";
    MSvgSimplifier hoisted(svgDocument(same));
    // The value has 25 bytes, and the name with its punctuation 13. One copy is saved, so 38 - 7 =
    // 31.
    EXPECT_EQ(hoisted.regroupChildren(), (25 + 13) - 7);
    EXPECT_EQ(body(hoisted).toStdString(),
              std::string("<g ") + transform + "><path d=\"1\"/><path d=\"2\"/></g></svg>");

    // A child can override an inherited colour but not a group's transform, which would move the
    // third path.
    MSvgSimplifier mixed(svgDocument(same + "<path d=\"3\"/>"));
    EXPECT_EQ(mixed.regroupRun(QDomElement(), 0, true), 0);
}

TEST_F(SvgGroupsTest, ALoneChildIsNeverRegrouped)
{
    // With one child the attribute would only change its place while the tags add 7 bytes. The
    // equal stroke outside the group does not help, as a run stays among siblings.
    MSvgSimplifier s(svgDocument("<g><path d=\"1\" stroke=\"red\"/></g><path stroke=\"red\"/>"));
    QDomElement only = s.document().documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(s.regroupRun(only, 0, true), 0);
    EXPECT_EQ(s.regroupChildren(only.parentNode().toElement()), 0);
}

TEST_F(SvgGroupsTest, RegroupingStopsWhenItsBudgetIsSpentAndKeepsThePicture)
{
    // Every run from the first element saves more than the one before, so
    // the search measures ever longer runs until the budget ends it.
    const int count = 1600;
    QByteArray paths;
    for (int i = 0; i < count; ++i)
        paths += "<path d=\"M" + QByteArray::number(i) + ",0\" stroke=\"#123456\"/>";
    MSvgSimplifier s(svgDocument(paths));
    // Savings found before the budget ran out are still applied.
    EXPECT_GT(s.regroupChildren(), 0);
    EXPECT_TRUE(s.regroupBudgetSpent());
    const QDomDocument written = parsedSvg(s.toByteArray(-1));
    const QDomNodeList drawn = written.elementsByTagName(QStringLiteral("path"));
    ASSERT_EQ(drawn.count(), count);
    // The stroke may now sit on the path or on a group above it, so the loop climbs to the nearest
    // element that has one. The root's parent is the document, not an element, which ends the
    // climb.
    for (int i = 0; i < drawn.count(); ++i) {
        QDomElement e = drawn.item(i).toElement();
        while (!e.hasAttribute(QStringLiteral("stroke")) && e.parentNode().isElement())
            e = e.parentNode().toElement();
        ASSERT_EQ(e.attribute(QStringLiteral("stroke")), QStringLiteral("#123456")) << i;
    }
}

} // namespace
