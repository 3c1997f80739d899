/*
 * Wraps SVG fragments in a whole document and runs them through the simplifier in one fixed order
 * of calls, with or without the simplify step, so that tests can set the two results side by side.
 */
#include "svgtesting.h"

#include "svg/svgattributedefaults.h"

#include "foundation/mintgeometry.h"

void SvgTest::SetUp()
{
    indexSvgAttributeDefaults();
}

QByteArray svgDocument(const char* content, const char* rootAttributes)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"") +
           rootAttributes + ">\n" + content + "\n</svg>\n";
}

namespace {

QByteArray throughSimplifier(const QByteArray& svg, bool simplifying)
{
    MSvgSimplifier simplifier(svg);
    simplifier.prepare();
    if (simplifying)
        simplifier.simplify();
    simplifier.setSize(kSvgTestWidth, kSvgTestHeight);
    // With the 100 by 50 pixel size this is a view box at -2,-40 that is 97 wide and 9 high, so
    // its origin and its proportions both differ from those of the picture.
    simplifier.setViewBox(MIntRect(-2, -40, kSvgTestWidth - 3, kSvgTestHeight - 41));
    return simplifier.toByteArray(-1);
}

} // namespace

QByteArray simplifiedSvg(const QByteArray& svg)
{
    return throughSimplifier(svg, true);
}

QByteArray preparedSvg(const QByteArray& svg)
{
    return throughSimplifier(svg, false);
}

QString writtenRoot(MSvgSimplifier& simplifier)
{
    const QByteArray bytes = simplifier.toByteArray(-1);
    const QByteArray declaration("<?xml version='1.0' encoding='UTF-8'?>");
    // The writer puts single quotes in its declaration, unlike the input's double ones. A mismatch
    // is recorded but does not stop the cut below, which goes by length alone.
    EXPECT_TRUE(bytes.startsWith(declaration)) << bytes.constData();
    return QString::fromUtf8(bytes.mid(declaration.size()));
}

QDomDocument parsedSvg(const QByteArray& bytes)
{
    QDomDocument document;
    QString error;
    int line = 0;
    EXPECT_TRUE(document.setContent(bytes, false, &error, &line)) << error.toStdString() << " at " << line << ": "
                                                                   << bytes.constData();
    return document;
}
