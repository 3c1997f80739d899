// Growing the options dialog once to fit its samples, with samples of fixed
// size so that every number is exact.

#include "fixturetopic.h"

#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "support/fixedquestion.h"
#include "generators/mpreviewwidget.h"
#include "generators/mquestionwidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mqueryoptions_fit_test {

namespace {

// Twips per pixel at 96 dpi and zoom 100.
constexpr int kTwipsPerPixel = 15;
// The fixed questions keep their ink 10 pixels inside their blocks; a view
// is then the block's width - 19 by its height + 2 pixels.
constexpr int kInsetPixels = 10;

// A preview area that asks for little room, so that the dialog's own size
// hint stays below the sizes the tests give it and only the samples count.
class SmallHintArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return QSize(100, 100); }
};

// The least options form: the three required controls.
class FittingOptions : public MQueryOptions
{
public:
    FittingOptions() : MQueryOptions(nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        auto* directions = new QLineEdit(this);
        directions->setObjectName(QStringLiteral("directions"));
        layout->addWidget(directions);
        auto* preview = new SmallHintArea(this);
        preview->setObjectName(QStringLiteral("preview"));
        layout->addWidget(preview);
        auto* addContinue = new QPushButton(this);
        addContinue->setObjectName(QStringLiteral("addContinue"));
        layout->addWidget(addContinue);
        setupCommonControls();
    }

    // What the fit saw and did.
    void fitPreviewToScreen() override
    {
        ++fits;
        area = findChild<QScrollArea*>(QStringLiteral("preview"));
        before = size();
        viewport = area->viewport()->size();
        hint = sizeHint();
        horizontalBar = area->horizontalScrollBar()->isVisible();
        barHeight = area->horizontalScrollBar()->height();
        for (int k = 1; k <= 4; ++k)
            needed[k] = preview()->sizeForCount(k);
        MQueryOptions::fitPreviewToScreen();
    }

    QScrollArea* area = nullptr;
    int fits = 0;
    QSize before;
    QSize viewport;
    QSize hint;
    bool horizontalBar = false;
    int barHeight = 0;
    QSize needed[5];
};

// A set whose questions are fixed blocks of the given pixel sizes, in turn.
class FixedSampleSet : public MGenerator
{
public:
    explicit FixedSampleSet(std::vector<QSize> pixelSizes) : m_sizes(std::move(pixelSizes))
    {
        m_dialog = std::make_unique<FittingOptions>();
        m_dialog->m_pGenerator = this;
        optionsDialog = m_dialog.get();
    }
    ~FixedSampleSet() override { m_dialog->hide(); }

    MQuestion* makeQuestion() override
    {
        const QSize size = m_sizes[m_next++ % m_sizes.size()];
        return new MFixedQuestion(size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel,
                                  kInsetPixels * kTwipsPerPixel);
    }
    void settingsToDialog() override {}
    void dialogToSettings() override {}

    FittingOptions& dialog() { return *m_dialog; }
    // The sizes of the next samples, from the first.
    void setSizes(std::vector<QSize> pixelSizes)
    {
        m_sizes = std::move(pixelSizes);
        m_next = 0;
    }

    // Shows the dialog at that size for the first time.
    FittingOptions& showAt(const QSize& size)
    {
        m_dialog->resize(size);
        m_dialog->show();
        return *m_dialog;
    }

private:
    std::vector<QSize> m_sizes;
    size_t m_next = 0;
    std::unique_ptr<FittingOptions> m_dialog;
};

QRect availableScreen()
{
    return QGuiApplication::primaryScreen()->availableVirtualGeometry();
}

// The frame the window system adds around the dialog.
QMargins frameOf(const QWidget& dialog)
{
    const QRect frame = dialog.frameGeometry();
    const QRect client = dialog.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

TEST(OptionsFitTest, TallSamplesGrowTheHeightBy30PercentAtMost)
{
    FixedSampleSet set({ QSize(200, 600) });
    FittingOptions& dialog = set.showAt(QSize(500, 300));
    ASSERT_EQ(dialog.fits, 1);
    ASSERT_EQ(dialog.hint.boundedTo(QSize(500, 300)), dialog.hint) << "the form asks for no more";
    ASSERT_EQ(dialog.needed[1], QSize(181 + 20, 602 + 10));
    EXPECT_GE(dialog.needed[1].height(), dialog.viewport.height()) << "one sample is already too tall";
    const QMargins m = frameOf(dialog);
    EXPECT_EQ(dialog.height(), std::min(9 * availableScreen().height() / 10 - m.top() - m.bottom(), 390));
    EXPECT_EQ(dialog.width(), 500);
}

TEST(OptionsFitTest, TheScreenLimitsTheGrowth)
{
    const QRect screen = availableScreen();
    FixedSampleSet set({ QSize(200, 2000) });
    FittingOptions& dialog = set.showAt(QSize(500, screen.height() * 8 / 10));
    const QMargins m = frameOf(dialog);
    EXPECT_EQ(dialog.height(), 9 * screen.height() / 10 - m.top() - m.bottom());
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << "moved onto the screen";
}

TEST(OptionsFitTest, FourSamplesThatShowAlreadyKeepTheSize)
{
    FixedSampleSet set({ QSize(100, 30) });
    FittingOptions& dialog = set.showAt(QSize(600, 400));
    ASSERT_LT(dialog.needed[4].height(), dialog.viewport.height());
    ASSERT_LE(dialog.needed[4].width(), dialog.viewport.width());
    EXPECT_EQ(dialog.size(), QSize(600, 400));
}

TEST(OptionsFitTest, SamplesThatShowStillLetTheSizeHintGrowTheDialog)
{
    FixedSampleSet set({ QSize(40, 10) });
    FittingOptions& dialog = set.dialog();
    const QSize least = dialog.minimumSizeHint();
    set.showAt(least);
    ASSERT_EQ(dialog.before, least);
    ASSERT_LT(dialog.needed[4].height(), dialog.viewport.height());
    ASSERT_LE(dialog.needed[4].width(), dialog.viewport.width());
    ASSERT_TRUE(dialog.hint.width() > least.width() || dialog.hint.height() > least.height());
    EXPECT_EQ(dialog.size(), least.expandedTo(dialog.hint));
}

TEST(OptionsFitTest, GrowsToShowAsManySamplesAsTheRoomAllows)
{
    // A dialog of the same form with tall samples tells the viewport's height.
    int viewportHeight = 0;
    {
        FixedSampleSet probe({ QSize(100, 700) });
        viewportHeight = probe.showAt(QSize(500, 300)).viewport.height();
    }
    ASSERT_GT(viewportHeight, 150);
    // Two samples need about 40 pixels more than the viewport shows; three
    // need more than the 90 pixels of room that 130 % of 300 leaves.
    const int blockHeight = (viewportHeight + 16) / 2;
    FixedSampleSet set({ QSize(200, blockHeight) });
    FittingOptions& dialog = set.showAt(QSize(500, 300));
    ASSERT_EQ(dialog.viewport.height(), viewportHeight);
    const int extra = dialog.needed[2].height() - viewportHeight;
    ASSERT_GE(extra, 39);
    ASSERT_LE(extra, 40);
    ASSERT_GT(dialog.needed[3].height() - viewportHeight, 90);
    EXPECT_EQ(dialog.height(), 300 + extra);
    EXPECT_EQ(dialog.width(), 500);
    EXPECT_EQ(dialog.area->viewport()->height(), dialog.needed[2].height()) << "two samples show whole";
}

TEST(OptionsFitTest, WidensToAllFourSamplesWhenThatCostsLittle)
{
    // The first sample is 60 pixels taller than the viewport; the fourth is
    // wider than the viewport by the overhang. Widening also removes the
    // horizontal scroll bar, whose height is then not needed.
    int viewportWidth = 0;
    int viewportHeight = 0;
    int barHeight = 0;
    {
        FixedSampleSet probe({ QSize(100, 700), QSize(100, 30), QSize(100, 30), QSize(1000, 30) });
        FittingOptions& seen = probe.showAt(QSize(500, 400));
        ASSERT_TRUE(seen.horizontalBar);
        viewportWidth = seen.viewport.width();
        viewportHeight = seen.viewport.height();
        barHeight = seen.barHeight;
    }
    ASSERT_GT(barHeight, 0);
    struct Case
    {
        int overhang;
        bool widened;
    };
    const Case cases[] = { { 20, true }, { 25, true }, { 26, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overhang);
        // A view is 19 pixels narrower than its block, the stack 20 wider than its views.
        FixedSampleSet set({ QSize(100, viewportHeight + 48), QSize(100, 30), QSize(100, 30),
                             QSize(viewportWidth + c.overhang - 1, 30) });
        FittingOptions& dialog = set.showAt(QSize(500, 400));
        ASSERT_EQ(dialog.viewport, QSize(viewportWidth, viewportHeight)) << "the probe saw the same form";
        ASSERT_EQ(dialog.needed[1].height() - viewportHeight, 60);
        ASSERT_EQ(dialog.needed[4].width(), viewportWidth + c.overhang);
        EXPECT_EQ(dialog.width(), 500 + (c.widened ? c.overhang : 0));
        EXPECT_EQ(dialog.height(), 400 + 60 - (c.widened ? barHeight : 0));
    }
}

TEST(OptionsFitTest, FittedOnlyOnTheFirstShow)
{
    FixedSampleSet set({ QSize(200, 600) });
    FittingOptions& dialog = set.showAt(QSize(500, 300));
    EXPECT_GT(dialog.height(), 300);
    dialog.updateExamples();
    dialog.hide();
    dialog.resize(500, 300);
    dialog.show();
    EXPECT_EQ(dialog.fits, 1);
    EXPECT_EQ(dialog.size(), QSize(500, 300));
}

// A later refresh with wider samples (a harder preset, say) widens the
// dialog before the samples are scaled down, within the screen's share;
// samples wider still are scaled, but never below readable; narrower ones
// later leave the dialog as wide as it became.
TEST(OptionsFitTest, WiderSamplesOfALaterRefreshWidenTheDialogFirst)
{
    FixedSampleSet set({ QSize(200, 60) });
    FittingOptions& dialog = set.showAt(QSize(400, 400));
    ASSERT_EQ(dialog.size(), QSize(400, 400));
    const auto shownZooms = [&dialog] {
        QList<int> zooms;
        for (const MQuestionWidget* view : dialog.preview()->questionWidgets())
            zooms << view->shownZoom();
        return zooms;
    };
    const QList<int> whole{ 100, 100, 100, 100 };
    ASSERT_EQ(shownZooms(), whole);

    const QRect screen = availableScreen();
    const QMargins m = frameOf(dialog);
    const int widest = 9 * screen.width() / 10 - m.left() - m.right();
    // A view is 19 pixels narrower than its block, the stack 20 wider than its views.
    const int blockWidth = widest - 150;
    set.setSizes({ QSize(blockWidth, 60) });
    dialog.updateExamples();
    EXPECT_GT(dialog.width(), 400);
    EXPECT_LE(dialog.width(), widest);
    EXPECT_EQ(shownZooms(), whole) << "shown at their own size";
    EXPECT_GE(dialog.area->viewport()->width(), blockWidth - 19 + 20);
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));

    set.setSizes({ QSize(3 * screen.width(), 60) });
    dialog.updateExamples();
    EXPECT_EQ(dialog.width(), widest);
    for (const int zoom : shownZooms())
        EXPECT_EQ(zoom, 75) << "readable, and wider than the preview";
    EXPECT_EQ(dialog.fits, 1);

    set.setSizes({ QSize(200, 60) });
    dialog.updateExamples();
    EXPECT_EQ(dialog.width(), widest) << "never narrower";
    EXPECT_EQ(shownZooms(), whole);
}

TEST(OptionsFitTest, CentredOverTheParent)
{
    QWidget parent;
    parent.setGeometry(100, 50, 400, 300);
    parent.show();
    FixedSampleSet set({ QSize(200, 600) });
    set.dialog().setParent(&parent, set.dialog().windowFlags());
    FittingOptions& dialog = set.showAt(QSize(300, 200));
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    // 130 % of 200 high, as wide as before, centred on the parent's area.
    EXPECT_EQ(dialog.geometry(), QRect(origin.x() + 50, origin.y() + 20, 300, 260));
}

}  // namespace mqueryoptions_fit_test
