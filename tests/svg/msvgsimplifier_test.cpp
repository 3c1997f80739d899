// The simplifier's entry points: prepare, the choice of pipeline, the
// writer, and the bytes it refuses to touch.

#include "svgtesting.h"

#include "foundation/mintgeometry.h"

#include <QDomElement>

#include <atomic>
#include <thread>
#include <vector>

namespace msvgsimplifier_test {

namespace {

using MSvgSimplifierTest = SvgTest;

// The no-break space that prepare puts in place of blanks XML would otherwise collapse.
const QChar kNbsp(0x00A0);

// Blanks in a run alternate between plain and no-break, so no two plain ones stand together: three
// blanks become plain, no-break, plain. A leading blank turns no-break at once. The last text has
// no characters of its own, only a tspan, and still counts as filled.
TEST_F(MSvgSimplifierTest, PrepareKeepsBlanksAndDropsEmptyTexts)
{
    MSvgSimplifier s(svgDocument("<g><text/><text/><text> a  b</text><text>a   b</text><text><tspan>x</tspan></text></g>"));
    s.prepare();
    const QDomElement group = s.document().documentElement().firstChildElement();
    const QDomElement first = group.firstChildElement();
    // Both empty texts go, the second one after its neighbour was removed too.
    EXPECT_EQ(first.text(), QString(kNbsp) + QStringLiteral("a ") + kNbsp + QStringLiteral("b"));
    const QDomElement second = first.nextSiblingElement();
    EXPECT_EQ(second.text(), QStringLiteral("a ") + kNbsp + QStringLiteral(" b"));
    EXPECT_EQ(second.nextSiblingElement().text(), QStringLiteral("x"));
    EXPECT_TRUE(second.nextSiblingElement().nextSiblingElement().isNull());
}

// The first group directly under the root gets the limit 5, and every limit below it is removed so
// that nothing overrides it. The path before that group and the group after it show that the rest
// of the tree is left alone.
TEST_F(MSvgSimplifierTest, PrepareSetsOneMiterLimitOnTheFirstGroup)
{
    MSvgSimplifier s(svgDocument("<path stroke-miterlimit=\"3\" d=\"M0,0 L1,1\"/>"
                                 "<g stroke-miterlimit=\"2\"><g stroke-miterlimit=\"2\"><path stroke-miterlimit=\"7\"/></g></g>"
                                 "<g stroke-miterlimit=\"2\"/>"));
    s.prepare();
    const QDomElement svg = s.document().documentElement();
    const QDomElement group = svg.firstChildElement(QStringLiteral("g"));
    EXPECT_EQ(group.attribute(QStringLiteral("stroke-miterlimit")), QStringLiteral("5"));
    EXPECT_FALSE(group.firstChildElement().hasAttribute(QStringLiteral("stroke-miterlimit")));
    EXPECT_FALSE(group.firstChildElement().firstChildElement().hasAttribute(QStringLiteral("stroke-miterlimit")));
    // Outside the first group nothing changes.
    EXPECT_EQ(svg.firstChildElement().attribute(QStringLiteral("stroke-miterlimit")), QStringLiteral("3"));
    EXPECT_EQ(group.nextSiblingElement().attribute(QStringLiteral("stroke-miterlimit")), QStringLiteral("2"));
}

// The corners of the view rectangle are inclusive: from -2 to 97 is 97 + 2 + 1 = 100 wide, and
// from -40 to 9 is 50 high. Attributes come out in alphabetical order whatever the input order,
// which keeps the bytes comparable.
TEST_F(MSvgSimplifierTest, TheWriterSortsAttributesAndAddsNoLayout)
{
    MSvgSimplifier s(svgDocument("<g fill=\"red\"><path d=\"M0,0\"/></g>", " version=\"1.2\""));
    s.setSize(100, 50);
    s.setViewBox(MIntRect(-2, -40, 97, 9));
    EXPECT_EQ(writtenRoot(s), QStringLiteral("<svg height=\"50\" version=\"1.2\" viewBox=\"-2 -40 100 50\" width=\"100\" "
                                             "xmlns=\"http://www.w3.org/2000/svg\" "
                                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                                             "<g fill=\"red\"><path d=\"M0,0\"/></g></svg>"));
}

// In attribute values the quote, the ampersand and the less-than sign are escaped, while the
// greater-than sign and the apostrophe stay plain. In text a greater-than sign needs escaping only
// after two closing brackets. The comment in the input splits such a sequence over two text nodes;
// once it is dropped the pieces meet, so the writer has to look back across the node boundary.
TEST_F(MSvgSimplifierTest, TheWriterEscapesWhatXmlNeeds)
{
    MSvgSimplifier s("<svg a=\"&lt;&amp;&quot;&gt;'\"><text>&amp; &gt; \" ]]&gt; ]]<!--c-->&gt;</text></svg>");
    const QString written = writtenRoot(s);
    EXPECT_EQ(written, QStringLiteral("<svg a=\"&lt;&amp;&quot;>'\"><text>&amp; > \" ]]&gt; ]]&gt;</text></svg>"));
    // Reading the result again shows that it is still well-formed.
    parsedSvg(written.toUtf8());
}

// A control character, a noncharacter and a lone high surrogate must go. The letter and the
// complete surrogate pair, which together form one legal character, must stay.
TEST_F(MSvgSimplifierTest, TheWriterDropsCharactersThatXmlForbids)
{
    MSvgSimplifier s("<svg><text>ab</text></svg>");
    // QDomDocument copies share their nodes, so edits made through this copy reach the
    // simplifier's own tree. The characters go in this way because they aren't legal in XML
    // source.
    QDomDocument shared = s.document();
    const QString forbidden = QString(QChar(1)) + QChar(0xFFFE) + QChar(0xD800) + QStringLiteral("x") +
                              QChar(0xD83D) + QChar(0xDE00);
    shared.documentElement().setAttribute(QStringLiteral("a"), forbidden);
    shared.documentElement().firstChild().firstChild().setNodeValue(forbidden);
    const QString expected = QStringLiteral("x") + QChar(0xD83D) + QChar(0xDE00);
    EXPECT_EQ(writtenRoot(s), QStringLiteral("<svg a=\"%1\"><text>%1</text></svg>").arg(expected));
}

// The indent is two blanks a level. The text element stays on one line with its content, since a
// line break inside it would become part of the text.
TEST_F(MSvgSimplifierTest, IndentedOutputPutsEachTagOnItsOwnLine)
{
    MSvgSimplifier s("<svg><g><text>a</text><path/></g></svg>");
    EXPECT_EQ(s.toByteArray(2), QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<svg>\n  <g>\n    <text>a</text>"
                                           "\n    <path/>\n  </g>\n</svg>"));
}

// A comment is simply left out. A processing instruction inside the root sends the output down the
// DOM path, which must still replace the declaration, so standalone disappears, and must keep the
// instruction itself.
TEST_F(MSvgSimplifierTest, CommentsVanishAndUnknownNodesFallBackToTheDom)
{
    MSvgSimplifier commented("<svg><!-- note --><g/></svg>");
    EXPECT_EQ(writtenRoot(commented), QStringLiteral("<svg><g/></svg>"));

    MSvgSimplifier instruction("<?xml version=\"1.0\" standalone=\"no\"?><svg><?pi data?><g/></svg>");
    const QByteArray bytes = instruction.toByteArray(-1);
    EXPECT_FALSE(bytes.contains("standalone")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<?pi data?>")) << bytes.constData();
    parsedSvg(bytes);
}

// A failed parse must leave every later call harmless and hand back the very bytes that came in,
// so that a caller can use the result without asking first. The inputs are empty, not XML, wrongly
// nested, cut off in the middle, too deep and too large.
TEST_F(MSvgSimplifierTest, BytesThatCannotBeHandledComeBackUnchanged)
{
    QByteArray deep;
    for (int i = 0; i < MSvgSimplifier::kMaxDepth + 1; ++i)
        deep += "<g>";
    for (int i = 0; i < MSvgSimplifier::kMaxDepth + 1; ++i)
        deep += "</g>";
    // The path data alone fills the size limit, so the markup around it takes the input past it.
    QByteArray huge = "<svg><path d=\"" + QByteArray(MSvgSimplifier::kMaxBytes, '0') + "\"/></svg>";
    const QByteArray inputs[] = { QByteArray(), QByteArray("not xml"), QByteArray("<svg><g></svg>"),
                                  QByteArray("<svg><title>t</title><g><path d=\"M0,0\"/>"),
                                  "<svg>" + deep + "</svg>", huge };
    for (const QByteArray& input : inputs) {
        MSvgSimplifier s(input);
        s.prepare();
        s.simplify();
        s.setSize(10, 10);
        s.setViewBox(MIntRect(0, 0, 9, 9));
        EXPECT_FALSE(s.isParsed()) << input.left(60).constData();
        EXPECT_EQ(s.toByteArray(-1), input) << input.left(60).constData();
    }
    // At the depth limit the document is still simplified.
    QByteArray limit = "<svg>";
    // The root, kMaxDepth - 2 groups and the path nest exactly kMaxDepth elements. The groups all
    // set the same fill, so they dissolve into a single fill on the path. The miter limit that
    // prepare set goes too, since nothing is stroked.
    for (int i = 0; i < MSvgSimplifier::kMaxDepth - 2; ++i)
        limit += "<g fill=\"red\">";
    limit += "<path d=\"M0,0 L5,5\"/>";
    for (int i = 0; i < MSvgSimplifier::kMaxDepth - 2; ++i)
        limit += "</g>";
    limit += "</svg>";
    EXPECT_EQ(simplifiedSvg(limit).toStdString(),
              std::string("<?xml version='1.0' encoding='UTF-8'?><svg height=\"50\" viewBox=\"-2 -40 100 50\" "
                         "width=\"100\"><path d=\"M0,0L5,5\" fill=\"red\"/></svg>"));
}

// Three questions about the tree are asked of each case. A transform on a group doesn't spoil the
// first answer, but vector-effect or an id does, even when its value is none. A transform of none,
// on the root or on a group, doesn't count as nesting. Text directly inside a group fails only the
// third question.
TEST_F(MSvgSimplifierTest, ThePipelineFollowsTheGroupsAndTransforms)
{
    struct Case
    {
        const char* content;
        bool inherited, noNested, elementChildren;
    };
    const Case cases[] = {
        { "<g fill=\"red\" transform=\"scale(2)\"><path/></g>", true, true, true },
        { "<g vector-effect=\"none\"><path/></g>", false, true, true },
        { "<g id=\"a\"><path/></g>", false, true, true },
        { "<g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g>", true, false, true },
        { "<g transform=\"none\"><path transform=\"scale(3)\"/></g>", true, true, true },
        { "<g>text<path/></g>", true, true, false },
    };
    for (const Case& c : cases) {
        MSvgSimplifier s(svgDocument(c.content, " transform=\"none\""));
        EXPECT_EQ(s.groupsHaveOnlyInheritedAttributes(), c.inherited) << c.content;
        EXPECT_EQ(s.hasNoNestedTransforms(), c.noNested) << c.content;
        EXPECT_EQ(s.groupsHaveOnlyElementChildren(), c.elementChildren) << c.content;
    }
    // The root counts as an ancestor as well: a real transform there over a transformed path is
    // already nesting.
    MSvgSimplifier root(svgDocument("<path transform=\"scale(3)\"/>", " transform=\"scale(2)\""));
    EXPECT_FALSE(root.hasNoNestedTransforms());
}

// Both inputs wrap the same two paths in two groups. In the first, both groups hold only inherited
// attributes, so their values and the miter limit from prepare come back together on one new
// group. In the second, vector-effect on the inner group selects the other pipeline, where fill,
// vector-effect and miter limit end up on each path. The miter limit survives there although
// nothing is stroked, unlike in the flat pipeline.
TEST_F(MSvgSimplifierTest, EachPipelineShapesTheGroupsItsOwnWay)
{
    const char* paths = "<path d=\"M0,0 L5,5\"/><path d=\"M9,0 L5,5\"/>";
    // The flat pipeline dissolves the groups and rebuilds only what pays.
    EXPECT_EQ(simplifiedSvg(svgDocument(QByteArray("<g fill=\"red\"><g stroke=\"blue\">").append(paths).append("</g></g>"))).toStdString(),
              std::string("<?xml version='1.0' encoding='UTF-8'?><svg height=\"50\" viewBox=\"-2 -40 100 50\" width=\"100\" "
                         "xmlns=\"http://www.w3.org/2000/svg\"><g fill=\"red\" stroke=\"blue\" stroke-miterlimit=\"5\">"
                         "<path d=\"M0,0L5,5\"/><path d=\"M9,0L5,5\"/></g></svg>"));
    // A non-inherited attribute on a group keeps the generator's groups.
    EXPECT_EQ(simplifiedSvg(svgDocument(QByteArray("<g fill=\"red\"><g vector-effect=\"non-scaling-stroke\">").append(paths).append("</g></g>"))).toStdString(),
              std::string("<?xml version='1.0' encoding='UTF-8'?><svg height=\"50\" viewBox=\"-2 -40 100 50\" width=\"100\" "
                         "xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0,0L5,5\" fill=\"red\" stroke-miterlimit=\"5\" "
                         "vector-effect=\"non-scaling-stroke\"/><path d=\"M9,0L5,5\" fill=\"red\" stroke-miterlimit=\"5\" vector-effect=\"non-scaling-stroke\"/>"
                         "</svg>"));
}

} // namespace

namespace {

// What the generator writes for a few painter calls.
const char kGeneratorOutput[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  version=\"1.2\" "
    "baseProfile=\"tiny\">\n<title>Qt SVG Document</title>\n<desc>Generated with Qt</desc>\n<defs>\n</defs>\n"
    "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" stroke-linecap=\"square\" "
    "stroke-linejoin=\"bevel\" >\n\n"
    "<g fill=\"none\" stroke=\"#000000\" stroke-opacity=\"1\" stroke-width=\"15\" stroke-linecap=\"square\" "
    "stroke-linejoin=\"bevel\" transform=\"matrix(0.0666667,0,0,-0.0666667,0,0)\"\n"
    "font-family=\"Liberation Serif\" font-size=\"16\" font-weight=\"400\" font-style=\"normal\" \n>\n"
    "<polyline fill=\"none\" vector-effect=\"none\" points=\"0,0 1000,-500 \" />\n"
    "<polyline fill=\"none\" vector-effect=\"none\" points=\"0,100 1000,-400 \" />\n"
    "<text fill=\"#000000\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"100\" y=\"-300\" "
    "font-family=\"Liberation Serif\" font-size=\"16\" font-weight=\"400\" font-style=\"normal\" \n >a  b</text>\n"
    "</g>\n\n"
    "<g fill=\"#ff0000\" fill-opacity=\"1\" stroke=\"#000000\" stroke-opacity=\"1\" stroke-width=\"15\" "
    "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" transform=\"matrix(0.0666667,0,0,-0.0666667,0,0)\"\n"
    "font-family=\"Liberation Serif\" font-size=\"16\" font-weight=\"400\" font-style=\"normal\" \n>\n"
    "<path vector-effect=\"none\" fill-rule=\"evenodd\" d=\"M0,0 C100,0 200,100 200,200 L0,200 L0,0\"/>\n"
    "</g>\n</g>\n</svg>\n";

using MSvgSimplifierThreadsTest = SvgTest;

// A whole generator document goes through here instead of a fragment. It must shrink to less than
// half its size, still parse, and lose its title and its polylines.
TEST_F(MSvgSimplifierThreadsTest, GeneratorOutputShrinksAndParses)
{
    const QByteArray input(kGeneratorOutput);
    const QByteArray output = simplifiedSvg(input);
    EXPECT_LT(output.size(), input.size() / 2) << output.constData();
    const QDomDocument document = parsedSvg(output);
    EXPECT_EQ(document.elementsByTagName(QStringLiteral("title")).count(), 0);
    EXPECT_EQ(document.elementsByTagName(QStringLiteral("polyline")).count(), 0);
    // The double blank in the generator's text must survive as a plain blank and a no-break one,
    // compared as UTF-8 bytes.
    EXPECT_TRUE(output.contains(QString(QStringLiteral("a ") + kNbsp + QStringLiteral("b")).toUtf8()));
}

// The expected bytes are made on one thread before the others start. Eight threads then repeat the
// work 50 times each, 400 runs in all, and any state shared between simplifiers that isn't
// read-only could show up as a difference.
TEST_F(MSvgSimplifierThreadsTest, ManyThreadsSimplifyAtOnceAndAgree)
{
    const QByteArray input(kGeneratorOutput);
    const QByteArray expected = simplifiedSvg(input);
    constexpr int kThreads = 8;
    constexpr int kRounds = 50;
    std::vector<std::thread> threads;
    // The threads only count differences, in an atomic because they all write to it; the check
    // itself runs on the main thread.
    std::atomic<int> mismatches{ 0 };
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&]() {
            for (int i = 0; i < kRounds; ++i) {
                if (simplifiedSvg(input) != expected)
                    ++mismatches;
            }
        });
    }
    // Every thread must be joined before the count is read, and before the locals they hold by
    // reference go away.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace

}  // namespace msvgsimplifier_test
