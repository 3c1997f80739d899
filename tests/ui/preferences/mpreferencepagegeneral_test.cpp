/*
 * Builds the general preferences page on a private record, operates its controls, and checks the
 * record and the sample graph in the preview. The record has to be filled before makePage(),
 * because the controls and the preview take their state from it at construction. The preview is
 * judged in two ways: by the pen width found in the graph's shape tree, and by the pixels of a
 * rendered image. Pen widths in that tree are relative to the application's global line thickness,
 * so tests that change the global value expect a quotient of the two factors.
 */
#include "preferencetesting.h"

#include "ui/mpreferencepagegeneral.h"
#include "ui/mprintablewidget.h"

#include "geometry/mgeometrygraph.h"
#include "util/numerichelpers.h"

#include "ui_mpreferencepagegeneral.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace mpreferencepagegeneral_test {

namespace {

// QImage takes its resolution in whole dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
constexpr int kDotsPerMetre = 3780;

// The sample graph the preview shows.
const MGeometryGraph* previewGraph(const MPreferencePageGeneral& page)
{
    // Null when the preview holds nothing and also when it holds some other kind of printable.
    return dynamic_cast<const MGeometryGraph*>(page.form()->diagramPreview->currentPrintable());
}

// The line width of the first drawn element of the plotted curve; 0 without one.
int curveWidth(const MShape& shape)
{
    // Searches depth first in element order, and the first nonzero width ends it. A curve with pen
    // width 0 therefore looks the same as no curve, which is why the tests assert a width above 0
    // before comparing.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        const auto* sub = dynamic_cast<const MShape*>(element);
        // The curve's pieces are polylines, which may carry arrowheads and so
        // be shapes themselves: the first piece's own pen is the curve's.
        if (sub && sub->hasName(CString("Curve"), false) && sub->elementCount() > 0)
            return sub->elementAt(0)->style().width();
        // Also reached by a "Curve" shape without elements: the recursion then returns 0 and the
        // search moves on to the next sibling.
        if (sub) {
            if (const int width = curveWidth(*sub))
                return width;
        }
    }
    return 0;
}

int previewCurveWidth(const MPreferencePageGeneral& page)
{
    const MGeometryGraph* graph = previewGraph(page);
    return graph ? curveWidth(*graph) : 0;
}

// The preview as the widget renders it, on white at 96 dpi.
QImage renderPreview(MPreferencePageGeneral& page)
{
    // A new QImage has undefined pixels, so it must be filled before painting; otherwise the ink
    // sums and the picture comparison would vary from run to run.
    QImage image(500, 700, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.form()->diagramPreview->renderPrintable(&painter, false);
    return image;
}

// How much ink the picture holds: the darkness of every pixel summed.
double inkIn(const QImage& image)
{
    double ink = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White adds 0 and black 3 * 255 = 765, so the background does not count. The curve's
            // full colour adds 765 - 170 = 595.
            ink += 765 - c.red() - c.green() - c.blue();
        }
    }
    return ink;
}

// Pixels in the curve's colour (0x00AA00), antialiased edges included.
int greenPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Greys have equal channels and are left out. On white, green leads by 170 times the
            // covered share of the pixel, so an edge pixel counts from about 24% cover.
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++count;
        }
    }
    return count;
}

// Pages keep a pointer to the fixture's record, so a page must not outlive the fixture; pages held
// in a test body are gone before it.
class GeneralPageTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        working.setDefaults();
    }
    std::unique_ptr<MPreferencePageGeneral> makePage()
    {
        return std::make_unique<MPreferencePageGeneral>(&working, nullptr);
    }

    // Separate from app().preferences(), whose line thickness the drawing code uses; a test that
    // needs the two to agree has to set both.
    MPreferences working;
};

} // namespace

TEST_F(GeneralPageTest, ControlsShowTheWorkingCopy)
{
    working.pageNum = 0;
    working.autoCheckForUpdates = 1;
    working.mergeMethod = 1;
    working.lineThickness = 1.4;
    auto page = makePage();
    auto* form = page->form();
    EXPECT_EQ(page->objectName(), QStringLiteral("MPreferencePageGeneral"));
    EXPECT_FALSE(form->printPageNumbers->isChecked());
    EXPECT_TRUE(form->checkForUpdates->isChecked());
    // The page is never shown here, so isVisible() would be false for any child; isHidden() tells
    // that this one was hidden explicitly.
    EXPECT_TRUE(form->showNotifications->isHidden());
    EXPECT_EQ(form->mergeMethodCombo->currentText(), QStringLiteral("Just put one assignment after the other"));
    EXPECT_EQ(form->lineBoldness->currentText(), QStringLiteral("Bolder"));
    EXPECT_EQ(form->diagramPreview->margin(), 10);
    EXPECT_EQ(form->proxySettings->text(), QStringLiteral("<a href=\"1\">Configure proxy</a>"));
    EXPECT_TRUE(form->proxySettings->isEnabled());
}

TEST_F(GeneralPageTest, ValuesNoItemShowsLeaveTheComboBoxesAlone)
{
    working.lineThickness = 1.5;
    working.mergeMethod = 7;
    auto page = makePage();
    EXPECT_EQ(page->form()->lineBoldness->currentIndex(), 0);
    EXPECT_EQ(page->form()->mergeMethodCombo->currentIndex(), 0);
    // Showing them stores nothing.
    EXPECT_EQ(working.lineThickness, 1.5);
    EXPECT_EQ(working.mergeMethod, 7);
    // The preview shows the stored factor: the global one is 1.0 here.
    working.lineThickness = 1.0;
    // The first page keeps the preview it built with 1.5 although the shared record now says 1.0,
    // so the two previews can be compared.
    auto normal = makePage();
    ASSERT_GT(previewCurveWidth(*normal), 0);
    EXPECT_EQ(previewCurveWidth(*page), roundToInt(previewCurveWidth(*normal) * 1.5));
}

TEST_F(GeneralPageTest, ControlsWriteTheWorkingCopy)
{
    auto page = makePage();
    auto* form = page->form();
    form->printPageNumbers->click();
    form->checkForUpdates->click();
    form->mergeMethodCombo->setCurrentIndex(0);
    EXPECT_EQ(working.pageNum, 0);
    EXPECT_EQ(working.autoCheckForUpdates, 0);
    EXPECT_EQ(working.mergeMethod, 0);

    // The box starts at item 0 and the order makes each step a real change; beginning with item 0
    // would emit no signal and prove nothing.
    const std::pair<int, double> factors[] = { { 2, 2.0 }, { 1, 1.4 }, { 0, 1.0 } };
    for (const auto& [index, factor] : factors) {
        form->lineBoldness->setCurrentIndex(index);
        EXPECT_EQ(working.lineThickness, factor) << index;
    }
}

TEST_F(GeneralPageTest, ThePreviewShowsTheThicknessTheWorkingCopyWouldGive)
{
    // The temporary page lives to the end of this statement, long enough for its graph to be read.
    const int normal = previewCurveWidth(*makePage());
    ASSERT_GT(normal, 0);
    // The drawing code widens every pen by the global factor already.
    const std::tuple<double, int, double> cases[] = {
        { 1.0, 1, 1.4 }, { 1.0, 2, 2.0 }, { 1.0, 0, 1.0 }, { 2.0, 0, 0.5 }, { 1.4, 1, 1.0 },
    };
    // The scale is the chosen factor divided by the global one: item 0 under a global 2.0 gives
    // 1.0 / 2.0 = 0.5, and item 1 under 1.4 gives 1.0.
    for (const auto& [global, index, scale] : cases) {
        app().preferences().lineThickness = global;
        working.lineThickness = global;
        auto page = makePage();
        // Where the record already matches the item, as with 1.4 and item 1, this changes nothing
        // and the width set at construction is what gets checked.
        page->form()->lineBoldness->setCurrentIndex(index);
        const MGeometryGraph* graph = previewGraph(*page);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(previewCurveWidth(*page), roundToInt(normal * scale)) << global << " " << index;
    }
}

TEST_F(GeneralPageTest, ThePreviewsPensWidenWithTheThickness)
{
    auto page = makePage();
    const QImage normal = renderPreview(*page);
    const double normalInk = inkIn(normal);
    const int normalGreen = greenPixels(normal);
    // The plotted sample: the curve in its colour on the plane.
    ASSERT_GT(normalGreen, 100);
    double previousInk = normalInk;
    const std::pair<int, double> wider[] = { { 1, 1.4 }, { 2, 2.0 } };
    for (const auto& [index, factor] : wider) {
        page->form()->lineBoldness->setCurrentIndex(index);
        const QImage image = renderPreview(*page);
        const double ink = inkIn(image);
        const double greenRatio = double(greenPixels(image)) / normalGreen;
        EXPECT_GT(ink, previousInk) << factor;
        // A stroke's area grows roughly with its width, so the bounds are loose: 1.05 to 1.89 for
        // factor 1.4, and 1.5 to 2.7 for 2.0.
        EXPECT_GT(greenRatio, factor * 0.75) << factor;
        EXPECT_LT(greenRatio, factor * 1.35) << factor;
        previousInk = ink;
    }
    // Back to Normal gives the first picture again.
    page->form()->lineBoldness->setCurrentIndex(0);
    // Exact equality fails if a factor is applied to pens that were already widened instead of to
    // their original widths.
    EXPECT_EQ(renderPreview(*page), normal);
}

TEST_F(GeneralPageTest, RestoreDefaultsResetsOnlyThisPagesPreferences)
{
    working.pageNum = 0;
    working.autoCheckForUpdates = 0;
    working.mergeMethod = 0;
    working.lineThickness = 2.0;
    working.title = "Quiz";
    working.numChoices = 3;
    auto page = makePage();
    // Has to update both the record and the controls; the title and number of choices set above
    // stand for preferences that must survive.
    page->restoreDefaults();
    auto* form = page->form();
    EXPECT_EQ(form->mergeMethodCombo->currentText(), QStringLiteral("Ask me what to do"));
    EXPECT_EQ(form->lineBoldness->currentText(), QStringLiteral("Normal"));
    EXPECT_TRUE(form->printPageNumbers->isChecked());
    EXPECT_TRUE(form->checkForUpdates->isChecked());
    EXPECT_EQ(working.mergeMethod, 2);
    EXPECT_EQ(working.lineThickness, 1.0);
    EXPECT_EQ(working.showNotifications, 1);
    EXPECT_EQ(working.title, "Quiz");
    EXPECT_EQ(working.numChoices, 3);
}

}  // namespace mpreferencepagegeneral_test
