// The two picture pages (question layout and notation) and the online
// service's page.

#include "preferencetesting.h"

#include "ui/mpreferencepage.h"
#include "ui/mpreferencepagefunctions.h"
#include "ui/mpreferencepagelayout.h"
#include "ui/mpreferencepageorrel.h"

#include "ui_mpreferencepagefunctions.h"
#include "ui_mpreferencepagelayout.h"
#include "ui_mpreferencepageorrel.h"

#include <QImage>

#include <memory>

namespace mpreferencepagepictures_test {

namespace {

// Shared by the tests of three pages, which work on the same kind of record; a test builds the
// page it needs after setting the record's fields.
class PicturePagesTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        working.setDefaults();
    }

    MPreferences working;
};

} // namespace

TEST_F(PicturePagesTest, EveryPictureIsEmbeddedAtItsSize)
{
    // Comes before the first ":/" resource path is opened. A picture that cannot be loaded gives a
    // null QImage of size 0 x 0, so the size checks below catch it.
    loadPreferencePictures();
    // Normal name, double-resolution name and normal size. The doubled names are spelled out
    // because they are not uniform: the layout pictures end in "-2x", the others in " 2x".
    const std::tuple<const char*, const char*, QSize> pictures[] = {
        { "Default Layout", "Default-Layout-2x", QSize(100, 130) },
        { "Tight Layout", "Tight-Layout-2x", QSize(100, 130) },
        { "StyleFloor", "StyleFloor 2x", QSize(20, 28) },
        { "StyleBracket", "StyleBracket 2x", QSize(18, 28) },
        { "StyleHollow", "StyleHollow 2x", QSize(18, 28) },
        { "Combinatorics-Subscript", "Combinatorics-Subscript 2x", QSize(23, 20) },
        { "Combinatorics-Function", "Combinatorics-Function 2x", QSize(43, 20) },
        { "VectorBold", "VectorBold 2x", QSize(60, 18) },
        { "VectorArrow", "VectorArrow 2x", QSize(60, 18) },
    };
    for (const auto& [normal, doubled, size] : pictures) {
        const QImage one(QStringLiteral(":/res/Images/%1.png").arg(QLatin1String(normal)));
        const QImage two(QStringLiteral(":/res/Images/%1.png").arg(QLatin1String(doubled)));
        EXPECT_EQ(one.size(), size) << normal;
        // Twice the size in both directions, so 100 x 130 needs a picture of 200 x 260.
        EXPECT_EQ(two.size(), size * 2) << doubled;
    }
}

TEST_F(PicturePagesTest, LayoutPage)
{
    working.tightLayout = 1;
    auto page = std::make_unique<MPreferencePageLayout>(&working, nullptr);
    auto* form = page->form();
    EXPECT_EQ(page->objectName(), QStringLiteral("MPreferencePageLayout"));
    EXPECT_TRUE(form->tight->isChecked());
    EXPECT_FALSE(form->spacious->icon().isNull());
    EXPECT_EQ(form->spacious->iconSize(), QSize(100, 130));

    // The page opened on the tight layout, so this click is a real change, and the next one brings
    // the tight layout back for restoreDefaults() to undo.
    form->spacious->click();
    EXPECT_EQ(working.tightLayout, 0);
    form->tight->click();
    EXPECT_EQ(working.tightLayout, 1);
    // Letters are not set on this page, so the value must survive the restore.
    working.letters = "VWXYZ";
    page->restoreDefaults();
    EXPECT_TRUE(form->spacious->isChecked());
    EXPECT_EQ(working.tightLayout, 0);
    EXPECT_EQ(working.letters, "VWXYZ");
}

TEST_F(PicturePagesTest, NotationPageShowsAndStoresTheStyles)
{
    using Form = Ui::MPreferencePageFunctions;
    // Stored codes for the three notation styles, with the button expected to be checked for each.
    struct Case {
        qint32 greatInt;
        qint32 combinatorics;
        qint32 vector;
        QRadioButton* Form::*greatIntButton;
        QRadioButton* Form::*combinatoricsButton;
        QRadioButton* Form::*vectorButton;
    };
    const Case cases[] = {
        { 3, 0, 0, &Form::floor, &Form::combSubscript, &Form::vectBold },
        { 1, 1, 1, &Form::bracket, &Form::combFunction, &Form::vectArrow },
        { 2, 0, 1, &Form::hollow, &Form::combSubscript, &Form::vectArrow },
        { 0, 5, -2, &Form::hollow, &Form::combFunction, &Form::vectArrow }, // codes outside the known ones
    };
    for (const Case& c : cases) {
        working.greatIntStyle = c.greatInt;
        working.combinatoricsStyle = c.combinatorics;
        working.vectorStyle = c.vector;
        // The page reads the codes while it is built, so a new one is needed after the record
        // changes.
        auto page = std::make_unique<MPreferencePageFunctions>(&working, nullptr);
        auto* form = page->form();
        // The parentheses are required: -> binds tighter than ->*, so without them isChecked()
        // would be applied to the member pointer.
        EXPECT_TRUE((form->*c.greatIntButton)->isChecked()) << c.greatInt;
        EXPECT_TRUE((form->*c.combinatoricsButton)->isChecked()) << c.combinatorics;
        EXPECT_TRUE((form->*c.vectorButton)->isChecked()) << c.vector;
        EXPECT_FALSE(form->floor->icon().isNull());
    }

    // The record still holds the last case's codes 0, 5 and -2, so this page opens with hollow,
    // combFunction and vectArrow checked.
    auto page = std::make_unique<MPreferencePageFunctions>(&working, nullptr);
    auto* form = page->form();
    EXPECT_EQ(page->objectName(), QStringLiteral("MPreferencePageFunctions"));
    // The order makes each click land on a button that is not checked yet: bracket, floor and
    // hollow starting from hollow, then the subscript and bold buttons before those already
    // checked. The codes do not follow a button order, since floor is 3 and bracket is 1.
    const std::tuple<QRadioButton*, qint32 MPreferences::*, qint32> clicks[] = {
        { form->bracket, &MPreferences::greatIntStyle, 1 }, { form->floor, &MPreferences::greatIntStyle, 3 },
        { form->hollow, &MPreferences::greatIntStyle, 2 }, { form->combSubscript, &MPreferences::combinatoricsStyle, 0 },
        { form->combFunction, &MPreferences::combinatoricsStyle, 1 }, { form->vectBold, &MPreferences::vectorStyle, 0 },
        { form->vectArrow, &MPreferences::vectorStyle, 1 },
    };
    for (const auto& [button, field, code] : clicks) {
        button->click();
        EXPECT_EQ(working.*field, code) << button->objectName().toStdString();
    }

    working.margins.left = 100;
    // The clicks ended on hollow, combFunction and vectArrow, none of them a default, so all three
    // groups have to move. The left margin belongs to another page and must stay at 100.
    page->restoreDefaults();
    EXPECT_TRUE(form->floor->isChecked());
    EXPECT_TRUE(form->combSubscript->isChecked());
    EXPECT_TRUE(form->vectBold->isChecked());
    EXPECT_EQ(working.greatIntStyle, 3);
    EXPECT_EQ(working.combinatoricsStyle, 0);
    EXPECT_EQ(working.vectorStyle, 0);
    EXPECT_EQ(working.margins.left, 100);
}

TEST_F(PicturePagesTest, ServicePageShowsAndSetsTheSignInOptions)
{
    // Both options start opposite to their defaults, which are 1 for remembering the email and 0
    // for signing out.
    working.orrelRememberEmail = 0;
    working.orrelAutoSignOut = 1;
    auto page = std::make_unique<MPreferencePageOrrel>(&working, nullptr);
    auto* form = page->form();
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(page->windowTitle(), "Tarvel Works");
    EXPECT_EQ(form->rememberEmail->text(), "Remember last email used to sign in");
    EXPECT_EQ(form->autoSignOut->text(), "Automatically sign out when program closes");
    EXPECT_FALSE(form->rememberEmail->isChecked());
    EXPECT_TRUE(form->autoSignOut->isChecked());
    EXPECT_TRUE(page->okToAccept());

    form->rememberEmail->click();
    form->autoSignOut->click();
    EXPECT_EQ(working.orrelRememberEmail, 1);
    EXPECT_EQ(working.orrelAutoSignOut, 0);
    // A second click on the same box shows that it writes in both directions. It also leaves the
    // option at 1, so that restoring has something to reset.
    form->autoSignOut->click();
    EXPECT_EQ(working.orrelAutoSignOut, 1);

    // Remembering the email is already at its default of 1 here and must stay there, while the
    // sign-out option goes from 1 back to 0.
    page->restoreDefaults();
    EXPECT_EQ(working.orrelRememberEmail, 1);
    EXPECT_EQ(working.orrelAutoSignOut, 0);
    EXPECT_TRUE(form->rememberEmail->isChecked());
    EXPECT_FALSE(form->autoSignOut->isChecked());
}

}  // namespace mpreferencepagepictures_test
