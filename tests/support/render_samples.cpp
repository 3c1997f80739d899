// Paints a fixed set of expressions, styled text, vertical lists and math
// lists into a PNG at 96 dpi, so that anyone can look at the layout.
// Usage: render_samples [output.png]   (default: render_samples.png)
// Not part of the application.

#include "math/mexpression.h"
#include "expressionline.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "ui/staticsetup.h"
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

// Lengths below are in twips, 1440 to the inch, so kMargin is half an inch and kGap a sixth of an
// inch, which is 16 pixels at 96 dpi.
constexpr int kInchTwips = 1440;
// 96 dots per inch over 0.0254 metres per inch is 3779.5, rounded to a whole number because QImage
// keeps its resolution as an integer.
constexpr int kDotsPerMetre = 3780; // 96 dpi
// 8.5 inches at 96 dpi is 816 pixels. The width is fixed, while main() works out the height from
// the samples.
constexpr int kPageWidthPixels = 816; // 8.5 inches
constexpr int kMargin = 720;
constexpr int kGap = 240;

// Builds the lists in the order they appear down the page. The labels and sample texts say what
// the picture should show, so change a text together with the settings beside it.
std::vector<MMathList> samples()
{
    std::vector<MMathList> out;
    for (const char* text : { "x^2+2x+1", "(3x-2)/(x+5)", "sqrt(x+1)", "abs(x-3)", "-3/4", "2(x+1)^3",
                              "log(x,2)", "sin(x)^2" }) {
        out.push_back(expressionLine("Expression: ", text));
    }
    MMathList styled;
    styled.append(MMathObject(MFancyText("Bold red ", 1, 12, "Times New Roman", 255)));
    styled.append(MMathObject(MFancyText("italic Arial ", 2, 14, "Arial", 0x808000)));
    styled.append(MMathObject(MFancyText("overlined", 8, 12, "Times New Roman", 0)));
    out.push_back(styled);

    MVerticalList cases;
    cases.appendList(expressionLine("", "x+1"));
    cases.appendList(expressionLine("", "x^2"));
    cases.setBracket(5);
    MMathList braced{ MMathObject("Braced rows: ") };
    braced.append(MMathObject(cases));
    out.push_back(braced);

    MVerticalList items;
    for (const char* item : { "A", "B", "C" })
        items.appendObject(MMathObject(item));
    MMathList series{ MMathObject("Series: ") };
    series.appendAll(MMathList::fromSeries(items, 100000));
    out.push_back(series);

    MMathList broken{ MMathObject("Broken at three inches: the quadratic ") };
    MMathObject quadratic;
    quadratic.setFromText(CString("x^2-5x+6"));
    broken.append(quadratic);
    broken.append(MMathObject(" factors into two binomials whose product gives it back again."));
    // Called after the last append, so that the break sees the whole sentence. The width is 3 *
    // 1440 = 4320 twips, or 288 pixels in the picture.
    broken.breakIntoLines(3 * kInchTwips, nullptr);
    out.push_back(broken);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is made, because Qt picks its platform plugin in that
    // constructor. A platform named by the caller is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    runStaticSetUp();
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("render_samples.png");

    std::vector<MMathList> lists = samples();
    // A first pass with no painter finds the page height, since the image must have its size
    // before anything can paint on it.
    int heightTwips = kMargin * 2;
    for (MMathList& list : lists)
        heightTwips += list.measure(nullptr).height() + kGap;
    // Whole-number division drops the fraction, and the added pixel makes up for it: 1000 twips
    // give 66 + 1 = 67 pixels.
    const int heightPixels = heightTwips * 96 / kInchTwips + 1;

    QImage image(kPageWidthPixels, heightPixels, QImage::Format_RGB32);
    // The resolution is set before the painter opens on the image, because Qt turns point sizes
    // into pixels by the device's resolution.
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    // A new QImage holds uninitialised pixels, so the background has to be painted.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so that it has ended before the image is saved.
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, 1.0);
        // y grows upwards here, so moving down the page means subtracting, and the first list
        // starts at -720.
        int y = -kMargin;
        for (MMathList& list : lists) {
            const MTextExtent e = list.measure(&painter);
            // The origin lies on the baseline. From a top of -720, an ascent of 200 puts it at
            // -920; a depth of 80 and the gap then put the next top at -1240.
            y -= e.ascent();
            MIntPoint origin(kMargin, y);
            // Light boxes show the measured extent around the ink.
            drawExtentOutline(&painter, origin, e, 0xFFC8C8FFu);
            // Drawn after its box, so that the ink lies over the outline.
            list.draw(&painter, origin, 0);
            y -= e.depth() + kGap;
        }
    }
    // No format is passed, so Qt takes it from the file name's suffix; a name without a known one
    // fails here and the program returns 1.
    if (!image.save(path)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
