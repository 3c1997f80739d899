/*
 * Checks the behaviour that printable objects inherit: choosing delimited markup, combining digit
 * limits, measuring, rendering to a cropped image and copying to the clipboard. A fake object
 * stands in for real content; it paints a plain black box and records each origin it is given, so
 * a test can count the paint passes and see where the baseline was placed. Lengths inside draw are
 * twips, 1440 to the inch, while image sizes and margins are pixels, so at 100 percent one pixel
 * is 15 twips.
 */
#include "math/mprintable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace mprintable_test {

namespace {

// A box of ink one inch wide that records where it was painted; it may paint
// some way left of its origin, as an overhanging glyph does.
class FakePrintable : public MPrintable
{
public:
    CString tex;
    CString ascii;
    bool texAllowed = true;
    bool asciiAllowed = true;
    // Width, total height and depth in twips. The ascent is height less depth, 480 - 120 = 360,
    // which the expected baselines below rely on.
    MTextExtent extent { 1440, 480, 120 };
    int overhangLeft = 0;
    // Paints the whole window, so the ink touches every edge however far the margins grow.
    bool fillsEverything = false;
    QList<MPrintable*> children;
    int digits = 0;
    int decimals = 0;
    std::vector<MIntPoint> paintedAt;
    int measured = 0;

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override
    {
        // Non-zero flags mean measuring: nothing is painted and the origin stays put, so paintedAt
        // counts only real paint passes.
        if (flags != 0) {
            ++measured;
            return extent;
        }
        paintedAt.push_back(origin);
        if (fillsEverything) {
            painter->fillRect(painter->window(), Qt::black);
        } else {
            // Heights grow upward and the baseline lies below zero. With the baseline at -660 the
            // box runs from -660 + 360 = -300 down to -660 - 120 = -780. Its first corner
            // therefore has the larger y, and the rectangle must be normalized before filling.
            const QRect box(QPoint(origin.x - overhangLeft, origin.y + extent.ascent()),
                            QPoint(origin.x + extent.width(), origin.y - extent.depth()));
            painter->fillRect(box.normalized(), Qt::black);
        }
        origin.x += extent.width();
        return extent;
    }
    bool canWriteMarkup(int mode) const override
    {
        return mode == kMarkupTeX ? texAllowed : mode == kMarkupAsciiMath && asciiAllowed;
    }
    CString getMarkup(int mode) const override
    {
        return mode == kMarkupTeX ? tex : mode == kMarkupAsciiMath ? ascii : CString();
    }
    QList<MPrintable*> getChildren() const override { return children; }
    // The fake's own figure counts only without children; otherwise the inherited maximum over the
    // children is what gets tested.
    int getMaxDigits() const override { return children.isEmpty() ? digits : MPrintable::getMaxDigits(); }
    int getMaxDecimalPlaces() const override
    {
        return children.isEmpty() ? decimals : MPrintable::getMaxDecimalPlaces();
    }
};

// Only the interface's own defaults.
class BarePrintable : public MPrintable
{
public:
    MTextExtent draw(QPainter*, MIntPoint&, int) override { return MTextExtent(); }
};

} // namespace

TEST(MPrintableTest, DelimitedMarkup)
{
    struct Case {
        const char* tex;
        const char* ascii;
        bool texAllowed;
        bool asciiAllowed;
        // Mode 0 asks for TeX and mode 1 for AsciiMath, with no falling back to the other. Mode 2
        // takes the shorter allowed form, delimiters included: TeX adds four characters and
        // AsciiMath two, so "abcd" costs 8 against 7 for "abcde". Empty markup gives an empty
        // result, not bare delimiters.
        int mode;
        const char* result;
    } cases[] = {
        { "\\frac12", "1/2", true, true, 2, "`1/2`" },
        { "\\frac12", "1/2", true, true, 0, "\\(\\frac12\\)" },
        { "\\frac12", "1/2", true, true, 1, "`1/2`" },
        // Equal delimited lengths: TeX wins.
        { "abcd", "abcdef", true, true, 2, "\\(abcd\\)" },
        { "abcd", "abcde", true, true, 2, "`abcde`" },
        { "x^{2}", "", true, false, 2, "\\(x^{2}\\)" },
        { "x^{2}", "x^2", true, false, 2, "\\(x^{2}\\)" },
        { "", "x^2", false, true, 2, "`x^2`" },
        { "a", "b", false, false, 2, "" },
        { "", "b", true, true, 0, "" },
        { "a", "b", false, true, 0, "" },
        { "a", "", true, true, 1, "" },
        { "a", "b", true, true, 3, "" },
        { "a", "b", true, true, -1, "" },
    };
    for (const Case& c : cases) {
        FakePrintable p;
        p.tex = c.tex;
        p.ascii = c.ascii;
        p.texAllowed = c.texAllowed;
        p.asciiAllowed = c.asciiAllowed;
        EXPECT_EQ(p.getDelimitedMarkup(c.mode), c.result) << c.tex << " " << c.ascii << " " << c.mode;
    }
}

TEST(MPrintableTest, DefaultsOfTheInterface)
{
    BarePrintable bare;
    EXPECT_FALSE(bare.canWriteMarkup(0));
    EXPECT_FALSE(bare.canWriteMarkup(1));
    EXPECT_EQ(bare.getMarkup(0), "");
    EXPECT_EQ(bare.getDelimitedMarkup(2), "");
    EXPECT_TRUE(bare.getChildren().isEmpty());
    EXPECT_EQ(bare.getMaxDigits(), 0);
    EXPECT_EQ(bare.getMaxDecimalPlaces(), 0);
}

TEST(MPrintableTest, DigitLimitsAreTheMaximumOverTheChildren)
{
    FakePrintable a, b, parent;
    a.digits = 3;
    a.decimals = 1;
    b.digits = 2;
    b.decimals = 4;
    // The largest digits and the largest decimals come from different children, so each limit must
    // be found separately. The parent only points to its children, which must outlive its use of
    // them.
    parent.children = { &a, &b };
    EXPECT_EQ(parent.getMaxDigits(), 3);
    EXPECT_EQ(parent.getMaxDecimalPlaces(), 4);
}

TEST(MPrintableTest, MeasureOnlyMeasures)
{
    FakePrintable p;
    EXPECT_EQ(p.measure(), MTextExtent(1440, 480, 120));
    EXPECT_EQ(p.measured, 1);
    EXPECT_TRUE(p.paintedAt.empty());
}

TEST(MPrintableTest, RenderToImageCropsToTheContentWithABorder)
{
    FakePrintable p;
    // The arguments are the zoom in percent, four margins starting with the left, the minimum
    // blank and the final border. The ink stays 20 pixels from the left edge, which meets the
    // minimum of 18, so one pass is enough.
    const QImage image = p.renderToImage(100, 20, 20, 20, 20, 18, 10);
    ASSERT_EQ(p.paintedAt.size(), 1u);
    // Margins of 20 pixels are 300 twips; the baseline lies the ascent lower.
    EXPECT_EQ(p.paintedAt[0], MIntPoint(300, -(360 + 300)));
    // One inch by a third of an inch is 96 by 32 pixels, plus the border.
    EXPECT_NEAR(image.width(), 96 + 20, 1);
    EXPECT_NEAR(image.height(), 32 + 20, 1);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
    // The border takes columns 0 to 9, so column 11 must already be ink.
    EXPECT_EQ(image.pixelColor(11, image.height() / 2), QColor(Qt::black));

    FakePrintable tight;
    const QImage cropped = tight.renderToImage(100, 20, 20, 20, 20, 18, 0);
    EXPECT_NEAR(cropped.width(), 96, 1);
    EXPECT_NEAR(cropped.height(), 32, 1);
}

TEST(MPrintableTest, RenderToImageRetriesWithGrownMarginsAndKeepsTheBorder)
{
    FakePrintable p;
    p.overhangLeft = 150; // ten pixels left of the origin
    // The first pass leaves 300 - 150 = 150 twips, or 10 pixels, blank on the left. That is below
    // 18, so the object is painted again. With the margin at 600 twips, 30 pixels stay blank and
    // the second pass is accepted.
    const QImage image = p.renderToImage(100, 20, 20, 20, 20, 18, 10);
    ASSERT_EQ(p.paintedAt.size(), 2u);
    EXPECT_EQ(p.paintedAt[0].x, 300);
    // Only the left margin grows: 20 doubles to 40 pixels, 600 twips.
    EXPECT_EQ(p.paintedAt[1], MIntPoint(600, -(360 + 300)));
    EXPECT_NEAR(image.width(), 106 + 20, 1);
    EXPECT_NEAR(image.height(), 32 + 20, 1);
    EXPECT_EQ(image.pixelColor(5, image.height() / 2).alpha(), 0);

    // A margin below the minimum blank grows by it: 5 becomes 23.
    FakePrintable small;
    small.renderToImage(100, 5, 20, 20, 20, 18, 0);
    ASSERT_EQ(small.paintedAt.size(), 2u);
    // 23 pixels at 15 twips each make 345.
    EXPECT_EQ(small.paintedAt[1].x, 345);
}

TEST(MPrintableTest, RenderToImageStopsRetryingAtTheCap)
{
    FakePrintable p;
    p.fillsEverything = true;
    const QImage image = p.renderToImage(100, 20, 20, 20, 20, 18, 10);
    // No pass ever leaves a blank margin, so only the cap ends the loop: one first pass plus the
    // permitted retries. The last image is still returned.
    EXPECT_EQ(int(p.paintedAt.size()), MPrintable::kMaxRenderRetries + 1);
    EXPECT_FALSE(image.isNull());
}

TEST(MPrintableTest, EmptyContentGivesOnePixel)
{
    FakePrintable p;
    p.extent = MTextExtent();
    const QImage image = p.renderToImage(100, 20, 20, 20, 20, 18, 0);
    EXPECT_EQ(image.size(), QSize(1, 1));
    const QImage framed = p.renderToImage(100, 20, 20, 20, 20, 18, 10);
    // The single pixel gets the border on both sides: 1 + 2 * 10 = 21.
    EXPECT_EQ(framed.size(), QSize(21, 21));
}

TEST(MPrintableTest, CopyToClipboardPaintsInsideTheMargin)
{
    FakePrintable p;
    // The margin is given in inches: 0.05 * 1440 = 72 twips.
    p.copyToClipboard(100, 0.05);
    ASSERT_EQ(p.paintedAt.size(), 1u);
    // The margin is 72 twips; the baseline lies the margin plus the ascent down.
    EXPECT_EQ(p.paintedAt[0], MIntPoint(72, -(360 + 72)));
    // QGuiApplication::clipboard() needs a live application object, so this test cannot run
    // without one.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // (1440 + 144) by (480 + 144) twips at 96 dots per inch.
    EXPECT_EQ(image.size(), QSize(106, 42));
    // 96 dots per inch divided by 0.0254 metres is 3779.5, rounded to 3780.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    // The bitmap shows the transparent margin as white; the PNG keeps it transparent.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(53, 21), QColor(Qt::black));
    ASSERT_TRUE(data->hasFormat("image/png"));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    EXPECT_EQ(png.size(), QSize(106, 42));
    EXPECT_EQ(png.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(png.pixelColor(53, 21), QColor(Qt::black));

    // Four times the zoom gives 1584 * 4 / 15 = 422.4, so 422 pixels across. The resolution rises
    // fourfold as well, so the picture keeps its physical size.
    p.copyToClipboard(400, 0.05);
    // The clipboard is asked again because the earlier data pointer belongs to contents that the
    // second copy replaces.
    const QImage large = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(large.size(), QSize(422, 166));
    EXPECT_EQ(large.dotsPerMeterX(), 15118);
}

}  // namespace mprintable_test
