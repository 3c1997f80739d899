// Printing on the assignment's paper: how pages laid out for one paper are
// fitted to another, the toolkit's page set-up controls preset to a paper,
// and the watch over a print dialog that gives the printer its paper back
// unless the user saw the paper controls (and chose there).

#include "ui/mprintpaper.h"

#include <QComboBox>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace mprintpaper_test {

namespace {

QSizeF twipsOf(QPageSize::PageSizeId id, bool landscape = false)
{
    const QSizeF points = QPageSize(id).size(QPageSize::Point) * 20.0;
    return landscape ? points.transposed() : points;
}

// Runs the dialog modally while the step works it, as the user would.
int runWhile(QDialog& dialog, const std::function<void()>& step)
{
    QTimer::singleShot(0, &dialog, step);
    return dialog.exec();
}

} // namespace

TEST(MPrintPaperTest, PagesOnOtherPaperAreScaledDownAndCentred)
{
    struct Case
    {
        QSizeF laidOut;
        QSizeF paper;
        double scale;
        double right;
        double down;
    };
    const QSizeF letter = twipsOf(QPageSize::Letter);
    const QSizeF a4 = twipsOf(QPageSize::A4);
    const double letterOnA4 = a4.width() / letter.width();
    const double a4OnLetter = letter.height() / a4.height();
    const Case cases[] = {
        { letter, letter, 1, 0, 0 },
        { letter, letter + QSizeF(20, -20), 1, 0, 0 }, // within a point: the same paper
        { letter, a4, letterOnA4, 0, (a4.height() - letterOnA4 * letter.height()) / 2 },
        { a4, letter, a4OnLetter, (letter.width() - a4OnLetter * a4.width()) / 2, 0 },
        // Larger paper keeps the size and centres the pages: larger one way,
        // and larger both ways, which must not enlarge them.
        { letter, twipsOf(QPageSize::Legal), 1, 0, (twipsOf(QPageSize::Legal).height() - letter.height()) / 2 },
        { letter, twipsOf(QPageSize::A3), 1, (twipsOf(QPageSize::A3).width() - letter.width()) / 2,
          (twipsOf(QPageSize::A3).height() - letter.height()) / 2 },
        // Portrait pages on landscape paper.
        { letter, twipsOf(QPageSize::Letter, true), letter.width() / letter.height(),
          (letter.height() - letter.width() * letter.width() / letter.height()) / 2, 0 },
    };
    for (const Case& c : cases) {
        const MPaperFit fit = fitPaper(c.laidOut, c.paper);
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.paper.width() << " x " << c.paper.height();
        EXPECT_NEAR(fit.right, c.right, 1e-6) << c.paper.width() << " x " << c.paper.height();
        EXPECT_NEAR(fit.down, c.down, 1e-6) << c.paper.width() << " x " << c.paper.height();
        EXPECT_EQ(fit.fitted(), c.scale != 1 || c.right != 0 || c.down != 0);
    }
    EXPECT_FALSE(fitPaper(QSizeF(), letter).fitted());
}

// The rule over every pair of the toolkit's papers, either way up: pages
// are never enlarged, fit the paper, stand centred on it, and are scaled
// down only as far as the paper needs.
TEST(MPrintPaperTest, NoFitEverEnlargesAndEveryFitIsCentredOnThePaper)
{
    constexpr double kTolerance = 1e-6;
    QList<QSizeF> papers;
    for (int id = 0; id < int(QPageSize::LastPageSize); ++id) {
        if (QPageSize::PageSizeId(id) == QPageSize::Custom)
            continue;
        papers << twipsOf(QPageSize::PageSizeId(id)) << twipsOf(QPageSize::PageSizeId(id), true);
    }
    ASSERT_GT(papers.size(), 200);
    int enlarged = 0;
    int outside = 0;
    int offCentre = 0;
    int shrunkTooFar = 0;
    for (const QSizeF& laidOut : papers) {
        for (const QSizeF& paper : papers) {
            const MPaperFit fit = fitPaper(laidOut, paper);
            if (fit.scale > 1 + kTolerance)
                ++enlarged;
            const QSizeF placed = laidOut * fit.scale;
            // The identity for the same paper may stand out by up to a point.
            const double slack = fit.fitted() ? kTolerance : 20;
            if (fit.right < -slack || fit.down < -slack || fit.right + placed.width() > paper.width() + slack
                || fit.down + placed.height() > paper.height() + slack)
                ++outside;
            if (fit.fitted()
                && (std::abs(2 * fit.right + placed.width() - paper.width()) > kTolerance
                    || std::abs(2 * fit.down + placed.height() - paper.height()) > kTolerance))
                ++offCentre;
            // Either full size, or touching the paper on one side pair.
            if (fit.scale < 1 - kTolerance && std::abs(fit.right) > kTolerance && std::abs(fit.down) > kTolerance)
                ++shrunkTooFar;
        }
    }
    EXPECT_EQ(enlarged, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(offCentre, 0);
    EXPECT_EQ(shrunkTooFar, 0);
}

// A paper has one name in what the program says, whether the assignment is
// laid out for it or a printer's driver names it its own way.
TEST(MPrintPaperTest, APaperHasOneNameWhoeverNamesIt)
{
    struct Case
    {
        QPageSize size;
        QPageLayout::Orientation orientation;
        const char* name;
    };
    // As the print support reads them from a CUPS queue's PPD file.
    const QPageSize driverLetter(QSize(612, 792), QStringLiteral("US Letter"));
    const QPageSize driverLegal(QSize(612, 1008), QStringLiteral("US Legal"));
    ASSERT_EQ(driverLetter.id(), QPageSize::Letter);
    ASSERT_EQ(driverLegal.id(), QPageSize::Legal);
    const Case cases[] = {
        { QPageSize(QPageSize::Letter), QPageLayout::Portrait, "Letter" },
        { driverLetter, QPageLayout::Portrait, "Letter" },
        { driverLetter, QPageLayout::Landscape, "landscape Letter" },
        { QPageSize(QPageSize::A4), QPageLayout::Portrait, "A4" },
        { QPageSize(QSize(595, 842), QStringLiteral("ISO A4")), QPageLayout::Portrait, "A4" },
        { driverLegal, QPageLayout::Portrait, "Legal" },
        { QPageSize(QPageSize::A3), QPageLayout::Landscape, "landscape A3" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(paperName(c.size, c.orientation), QString::fromLatin1(c.name)) << c.size.name().toStdString();
}

// The toolkit's own page set-up shows the controls that are preset.
TEST(MPrintPaperTest, ThePageSetUpsControlsArePresetToThePaper)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout letterLandscape(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF());
    QPageSetupDialog dialog(&printer);
    const int result = runWhile(dialog, [&] {
        EXPECT_TRUE(presetPaperControls(dialog, letterLandscape));
        dialog.accept();
    });
    ASSERT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    QDialog plain;
    EXPECT_FALSE(presetPaperControls(plain, letterLandscape));
}

TEST(MPrintPaperTest, APrinterKeepsItsPaperUnlessTheUserChoseOther)
{
    const auto letterPrinter = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
    };
    {
        // The dialog trades the paper for its default; the user never saw it.
        QPrinter printer;
        letterPrinter(printer);
        QDialog dialog;
        MPrintPaperWatch watch(dialog, printer);
        runWhile(dialog, [&] {
            printer.setPageSize(QPageSize(QPageSize::A4));
            dialog.accept();
        });
        EXPECT_FALSE(watch.paperShown());
        watch.keep();
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }
    {
        // The printer's properties open on the paper, and the user picks A4.
        QPrinter printer;
        letterPrinter(printer);
        QDialog dialog;
        MPrintPaperWatch watch(dialog, printer);
        runWhile(dialog, [&] {
            printer.setPageSize(QPageSize(QPageSize::A5)); // the properties start on the printer's default
            QPageSetupDialog properties(&printer, &dialog);
            runWhile(properties, [&] {
                auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                ASSERT_TRUE(sizes);
                EXPECT_EQ(sizes->currentText(), QPageSize::name(QPageSize::Letter)) << "shown on the paper";
                sizes->setCurrentIndex(sizes->findText(QPageSize::name(QPageSize::A4)));
                properties.accept();
            });
            dialog.accept();
        });
        EXPECT_TRUE(watch.paperShown());
        watch.keep();
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    }
}

} // namespace mprintpaper_test
