/*
 * Checks the about box's texts, size, logo and the ways its link and button behave. Most tests
 * build the box and read its form without showing it. The last one runs it modally through a
 * scripted handler, which follows the link and then presses OK.
 */
#include "support/scriptedinteraction.h"
#include "ui/maboutbox.h"
#include "ui/mapplication.h"
#include "ui/mscalingpixmapwidget.h"

#include "ui_maboutbox.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace maboutbox_test {

namespace {

class AboutBoxTest : public ::testing::Test
{
protected:
    // The program information is set up before a box is built, because the expected texts include
    // the program's name and version.
    void SetUp() override { MApplication::instance()->programInfo().initialize(); }
};

} // namespace

TEST_F(AboutBoxTest, ShowsTheProgramIdentity)
{
    MAboutBox box(nullptr);
    Ui::MAboutBox* f = box.form();
    EXPECT_EQ(box.objectName(), QStringLiteral("MAboutBox"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Omnaro Algebra 1"));
    EXPECT_EQ(f->name->text(), QStringLiteral("Omnaro Algebra 1"));
    EXPECT_EQ(f->label->text(), QStringLiteral(" - "));
    // Two parts at least; the trailing zero parts are left off.
    EXPECT_EQ(f->version->text(), QStringLiteral("Version 2.52"));
    EXPECT_FALSE(f->twCopyright->text().isEmpty());
    EXPECT_FALSE(f->digiaCopyright->text().isEmpty());
    // The licence of the toolkit this program is built with.
    EXPECT_EQ(f->qtLabel->text(), QStringLiteral("This software uses the <a href=\"Qt\" style=\"color:gray;\">Qt "
                                                 "Toolkit</a> under the GNU LGPL version 3."));
    for (const QLabel* notice : { f->twCopyright, f->qtLabel, f->digiaCopyright })
        EXPECT_EQ(notice->styleSheet(), QStringLiteral("QLabel {color: gray;}"));
    EXPECT_EQ(f->pushButton->text(), QStringLiteral("OK"));
}

// The box is not shown here, so its final size has to be settled by the time the constructor
// returns.
TEST_F(AboutBoxTest, FixedFrameAndItsOwnSize)
{
    MAboutBox box(nullptr);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(box.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(box.size(), box.sizeHint());
    EXPECT_NE(box.size(), QSize(649, 227));
}

TEST_F(AboutBoxTest, TheLogoCoversTheWidth)
{
    MAboutBox box(nullptr);
    const MScalingPixmapWidget* banner = box.form()->banner;
    // With this mode the picture is scaled until it covers the whole widget, and the part that
    // sticks out on one axis is lost.
    EXPECT_EQ(banner->aspectRatioMode(), Qt::KeepAspectRatioByExpanding);
    const QPixmap logo(QStringLiteral(":/AppSpecific/res/AboutBoxLogo.png"));
    ASSERT_FALSE(logo.isNull());
    // QPixmap has no comparison of its own, so the pictures are compared as images, pixel by
    // pixel.
    EXPECT_EQ(banner->pixmap().toImage(), logo.toImage());
    // The edition holds only the ordinary picture, so a sharp screen shows
    // that one too.
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/AppSpecific/res/AboutBoxLogo 2x.png")));
    EXPECT_EQ(banner->pixmap().devicePixelRatio(), 1.0);
}

TEST_F(AboutBoxTest, TheLinkOpensTheToolkitsAboutBoxAndOkCloses)
{
    MScriptedInteraction script;
    script.onDialog([](QDialog& d) {
        auto& box = static_cast<MAboutBox&>(d);
        // Emitted directly, as the label does when its link is clicked. The toolkit's box is
        // opened and left again within this statement.
        emit box.form()->qtLabel->linkActivated(QStringLiteral("Qt"));
        // Back in the about box, which is still open.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // The click ends the box with Accepted, which runModal returns below.
        QTest::mouseClick(box.form()->pushButton, Qt::LeftButton);
    });
    MAboutBox box(nullptr);
    EXPECT_EQ(runModal(box), QDialog::Accepted);
    // The second box is listed among those shown although the script holds a single step, and it
    // does not count as unexpected.
    EXPECT_EQ(script.shown(), QStringList({ "About Omnaro Algebra 1", "About Qt" }));
    EXPECT_TRUE(script.unexpected().isEmpty());
}

}  // namespace maboutbox_test
