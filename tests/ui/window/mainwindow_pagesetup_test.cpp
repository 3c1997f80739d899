// File > Page Setup on a printer whose own paper is A4, as a CUPS queue on a
// Debian machine has it. The toolkit's page setup starts its paper list on
// the printer's default paper, whatever paper its printer was given; the
// dialog must still open on the assignment's paper, orientation and
// margins, OK without a change must change nothing, and a change is one
// step that Undo takes back, also where the margins lie within the edge the
// printer cannot print (the printer refuses such a layout). The queue is a
// real one, of a scheduler this test starts, and the dialog is the
// toolkit's own, worked as a user would.

#include "programwindowtest.h"

#include "cupsqueue.h"
#include "fixturetopic.h"

#include "document/mdocumentlayout.h"
#include "ui/mainwindow.h"
#include "ui/mscreenassignment.h"
#include "ui/mscreenpage.h"
#include "util/mrandom.h"
#include "util/twipspainter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

namespace mainwindow_pagesetup_test {

namespace {

const QString kQueue = QStringLiteral("A4_Plain");
constexpr int kDialogLimitMs = 20000;
constexpr int kPollMs = 20;
constexpr double kShownMarginTolerance = 0.006;
constexpr unsigned kSeed = 103;
// Within the printer's unprintable edge (a quarter inch at the sides, half
// an inch at the top and bottom), as a worksheet's margins often are, and
// not on the hundredths of an inch the dialog shows.
const MIntRect kNarrowMargins(980, 576, 700, 432);
constexpr int kQuestions = 6;

// What the page setup shows: its paper, orientation and margins.
struct MShownPage
{
    QPageSize::PageSizeId paper = QPageSize::Custom;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageLayout::Unit unit = QPageLayout::Point;
    QMarginsF margins;
};

template <class W>
W* control(QWidget& dialog, const char* name)
{
    W* widget = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

MShownPage shownPage(QPageSetupDialog& dialog)
{
    MShownPage shown;
    auto* sizes = control<QComboBox>(dialog, "pageSizeCombo");
    auto* landscape = control<QRadioButton>(dialog, "landscape");
    auto* units = control<QComboBox>(dialog, "unitCombo");
    if (!sizes || !landscape || !units)
        return shown;
    const QVariant paper = sizes->currentData();
    if (paper.canConvert<QPageSize>())
        shown.paper = paper.value<QPageSize>().id();
    shown.orientation = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    shown.unit = units->currentData().value<QPageLayout::Unit>();
    const auto value = [&dialog](const char* name) {
        auto* box = control<QDoubleSpinBox>(dialog, name);
        return box ? box->value() : -1.0;
    };
    shown.margins = QMarginsF(value("leftMargin"), value("topMargin"), value("rightMargin"), value("bottomMargin"));
    return shown;
}

int paperIndex(const QComboBox& sizes, QPageSize::PageSizeId id)
{
    for (int i = 0; i < sizes.count(); ++i) {
        const QVariant data = sizes.itemData(i);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().id() == id)
            return i;
    }
    return -1;
}

void press(QPageSetupDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* button = buttons->button(which);
    ASSERT_NE(button, nullptr);
    button->click();
}

// The document's margins as the page setup would show them in the unit.
QMarginsF marginsIn(const MIntRect& twips, QPageLayout::Unit unit)
{
    const QMarginsF inches = QMarginsF(twips.left, twips.top, twips.right, twips.bottom) / kTwipsPerInch;
    const QPageLayout layout(QPageSize(QPageSize::A3), QPageLayout::Portrait, inches, QPageLayout::Inch);
    return layout.margins(unit);
}

class PageSetupTest : public ProgramWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        ProgramWindowTest::SetUpTestSuite();
        // Before anything asks for a printer: the print library reads the
        // scheduler's address once.
        s_queue = new MTestCupsQueue;
        s_queueStarted = s_queue->start(kQueue, QStringLiteral(OMNARO_TEST_DATA_DIR "/a4-default-printer.ppd"));
    }
    static void TearDownTestSuite()
    {
        delete s_queue;
        s_queue = nullptr;
        ProgramWindowTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(s_queueStarted) << s_queue->error().toStdString();
        // The printer as the user's machine has it: its own paper is A4.
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        ASSERT_EQ(printer.printerName(), kQueue);
        ASSERT_EQ(printer.defaultPageSize().id(), QPageSize::A4);
        openWindow();
        m_window->show();
    }

    // An assignment on the paper, taken as saved: as many pages on every
    // paper here, so that a change of paper keeps the number of pages on screen
    // and the pages there must take the new paper's size themselves.
    void makeAssignment(int paperSizeCode, int orientation, const MIntRect& margins)
    {
        doc().setPaperSizeCode(paperSizeCode);
        doc().setOrientation(orientation);
        doc().setMargins(margins.left, margins.top, margins.right, margins.bottom);
        threadSrand(kSeed);
        doc().appendSet(makeFixtureSet(kQuestions));
        // Every question shows its answer as the document says, as in sets
        // the program makes: undo keeps the document's word on it.
        doc().setAnswersRevealed(false);
        settle();
    }

    // File > Page Setup with the toolkit's dialog; step plays the user in it
    // and closes it. False when no page setup came up.
    bool runPageSetup(const std::function<void(QPageSetupDialog&)>& step)
    {
        bool reached = false;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(kPollMs);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget())) {
                if (!dialog->isVisible())
                    return;
                poll.stop();
                reached = true;
                step(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            } else if (clock.elapsed() > kDialogLimitMs) {
                // Never left waiting on a dialog of another kind.
                poll.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            }
        });
        poll.start();
        m_window->on_actionPageSetup_triggered();
        return reached;
    }

    // What the pages on screen measure, page by page, once the window has
    // laid them out.
    QList<QSize> screenPageSizes() const
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QList<QSize> sizes;
        MScreenAssignment* view = m_window->screenAssignment();
        for (int n = 1; MScreenPage* page = view->pageWidget(n); ++n)
            sizes << page->size();
        return sizes;
    }

    static MTestCupsQueue* s_queue;
    static bool s_queueStarted;
};

MTestCupsQueue* PageSetupTest::s_queue = nullptr;
bool PageSetupTest::s_queueStarted = false;

} // namespace

TEST_F(PageSetupTest, OpensOnTheAssignmentsPaperAndOkWithoutAChangeChangesNothing)
{
    struct Case
    {
        int paperSizeCode;
        QPageSize::PageSizeId paper;
        int orientation;
        QPageLayout::Orientation shownOrientation;
        MIntRect margins;
    };
    const Case cases[] = {
        { 2, QPageSize::Letter, 0, QPageLayout::Portrait, MIntRect(1080, 720, 1080, 720) },
        // Margins narrower than the printer prints, and between the steps
        // of the dialog's boxes.
        { 2, QPageSize::Letter, 0, QPageLayout::Portrait, kNarrowMargins },
        { 3, QPageSize::Legal, 1, QPageLayout::Landscape, MIntRect(1440, 900, 1000, 1234) },
        // A paper the printer does not offer is shown all the same.
        { 1, QPageSize::B5, 0, QPageLayout::Portrait, MIntRect(720, 720, 720, 720) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paperSizeCode);
        makeAssignment(c.paperSizeCode, c.orientation, c.margins);
        const QByteArray stored = doc().toExportBytes();
        const double pages = doc().countPages(MAnswerSheet::None);

        MShownPage shown;
        ASSERT_TRUE(runPageSetup([&shown](QPageSetupDialog& dialog) {
            shown = shownPage(dialog);
            press(dialog, QDialogButtonBox::Ok);
        }));
        EXPECT_EQ(shown.paper, c.paper);
        EXPECT_EQ(shown.orientation, c.shownOrientation);
        const QMarginsF expected = marginsIn(c.margins, shown.unit);
        EXPECT_NEAR(shown.margins.left(), expected.left(), kShownMarginTolerance);
        EXPECT_NEAR(shown.margins.top(), expected.top(), kShownMarginTolerance);
        EXPECT_NEAR(shown.margins.right(), expected.right(), kShownMarginTolerance);
        EXPECT_NEAR(shown.margins.bottom(), expected.bottom(), kShownMarginTolerance);

        // OK on what it showed is no change at all.
        EXPECT_EQ(doc().paperSizeCode(), c.paperSizeCode);
        EXPECT_EQ(doc().orientation(), c.orientation);
        EXPECT_EQ(doc().margins(), c.margins);
        EXPECT_FALSE(doc().isModified());
        EXPECT_FALSE(m_window->isWindowModified());
        EXPECT_EQ(m_window->undoCount(), m_undoSteps);
        EXPECT_EQ(doc().toExportBytes(), stored);
        EXPECT_DOUBLE_EQ(doc().countPages(MAnswerSheet::None), pages);
        doc().deleteAllSets();
    }
}

TEST_F(PageSetupTest, AChangeOfPaperOrMarginsIsOneStepThatUndoTakesBack)
{
    const MIntRect margins = kNarrowMargins;
    makeAssignment(2, 0, margins);
    const QByteArray stored = doc().toExportBytes();
    const double pages = doc().countPages(MAnswerSheet::None);
    const QList<QSize> screenPages = screenPageSizes();
    ASSERT_FALSE(screenPages.isEmpty());

    struct Change
    {
        const char* name;
        std::function<void(QPageSetupDialog&)> make;
        std::function<void()> check;
        // Whether the sheets on screen change with it.
        bool newSheets;
    };
    const Change changes[] = {
        { "A4 paper",
          [](QPageSetupDialog& dialog) {
              auto* sizes = control<QComboBox>(dialog, "pageSizeCombo");
              ASSERT_TRUE(sizes);
              const int a4 = paperIndex(*sizes, QPageSize::A4);
              ASSERT_GE(a4, 0);
              sizes->setCurrentIndex(a4);
          },
          [] {
              EXPECT_EQ(doc().paperSizeCode(), 0);
              EXPECT_EQ(doc().margins(), kNarrowMargins);
          },
          true },
        { "landscape",
          [](QPageSetupDialog& dialog) {
              if (auto* landscape = control<QRadioButton>(dialog, "landscape"))
                  landscape->click();
          },
          [] {
              EXPECT_EQ(doc().paperSizeCode(), 2);
              EXPECT_EQ(doc().orientation(), 1);
          },
          true },
        { "a wider left margin",
          [](QPageSetupDialog& dialog) {
              auto* left = control<QDoubleSpinBox>(dialog, "leftMargin");
              auto* units = control<QComboBox>(dialog, "unitCombo");
              ASSERT_TRUE(left && units);
              const QPageLayout::Unit unit = units->currentData().value<QPageLayout::Unit>();
              left->setValue(marginsIn(MIntRect(1440, 0, 0, 0), unit).left());
          },
          [] {
              EXPECT_EQ(doc().paperSizeCode(), 2);
              EXPECT_NEAR(doc().margins().left, 1440, 2);
              EXPECT_EQ(doc().margins().top, kNarrowMargins.top);
              EXPECT_EQ(doc().margins().bottom, kNarrowMargins.bottom);
          },
          false },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ASSERT_TRUE(runPageSetup([&change](QPageSetupDialog& dialog) {
            change.make(dialog);
            press(dialog, QDialogButtonBox::Ok);
        }));
        change.check();
        // As many pages as before, on the new paper.
        const QList<QSize> changedPages = screenPageSizes();
        ASSERT_EQ(changedPages.size(), screenPages.size());
        EXPECT_EQ(changedPages != screenPages, change.newSheets);
        EXPECT_TRUE(doc().isModified());
        EXPECT_TRUE(m_window->isWindowModified());
        EXPECT_EQ(m_window->undoCount(), m_undoSteps + 1);
        EXPECT_NE(doc().toExportBytes(), stored);

        m_window->on_actionUndo_triggered();
        // The pages on screen are Letter pages again.
        EXPECT_EQ(screenPageSizes(), screenPages);
        EXPECT_EQ(m_window->undoCount(), m_undoSteps);
        EXPECT_EQ(doc().paperSizeCode(), 2);
        EXPECT_EQ(doc().orientation(), 0);
        EXPECT_EQ(doc().margins(), margins);
        EXPECT_EQ(doc().toExportBytes(), stored);
        EXPECT_DOUBLE_EQ(doc().countPages(MAnswerSheet::None), pages);
    }
}

} // namespace mainwindow_pagesetup_test
