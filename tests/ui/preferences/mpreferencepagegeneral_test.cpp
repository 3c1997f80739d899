#include "preferencetesting.h"

#include "ui/mlinethicknesspreview_standin.h"
#include "ui/mpreferencepagegeneral.h"

#include "ui_mpreferencepagegeneral.h"

#include <memory>

namespace {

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
    EXPECT_TRUE(form->showNotifications->isHidden());
    EXPECT_EQ(form->mergeMethodCombo->currentText(), QStringLiteral("Just put one assignment after the other"));
    EXPECT_EQ(form->lineBoldness->currentText(), QStringLiteral("Bolder"));
    EXPECT_EQ(form->diagramPreview->margin(), 10);
    EXPECT_EQ(form->proxySettings->text(), QStringLiteral("<a href=\"1\">Configure proxy</a>"));
    // The proxy dialog is not there yet, so its link is off.
    EXPECT_FALSE(form->proxySettings->isEnabled());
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
    EXPECT_DOUBLE_EQ(page->form()->diagramPreview->lineScale(), 1.5);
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

    const std::pair<int, double> factors[] = { { 2, 2.0 }, { 1, 1.4 }, { 0, 1.0 } };
    for (const auto& [index, factor] : factors) {
        form->lineBoldness->setCurrentIndex(index);
        EXPECT_EQ(working.lineThickness, factor) << index;
    }
}

TEST_F(GeneralPageTest, ThePreviewShowsTheThicknessTheWorkingCopyWouldGive)
{
    // The drawing code widens every pen by the global factor already.
    const std::tuple<double, int, double> cases[] = {
        { 1.0, 1, 1.4 }, { 1.0, 2, 2.0 }, { 1.0, 0, 1.0 }, { 2.0, 0, 0.5 }, { 1.4, 1, 1.0 },
    };
    for (const auto& [global, index, scale] : cases) {
        app().preferences().lineThickness = global;
        working.lineThickness = global;
        auto page = makePage();
        page->form()->lineBoldness->setCurrentIndex(index);
        EXPECT_DOUBLE_EQ(page->form()->diagramPreview->lineScale(), scale) << global << " " << index;
    }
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
