/*
 * Checks how edited preferences reach the open document: which edits count as a change, when the
 * heading is replaced and when the document is marked modified. The tests copy the fixture's old
 * record, let a table row edit the copy and pass both records on. comparePreferences only reports
 * flags, while carryPreferencesOver changes the document. That document is shared by the rows of a
 * test, so its state is set anew before each one.
 */
#include "preferencetesting.h"

#include "ui/mpreferencecarryover.h"

#include <functional>

namespace mpreferencecarryover_test {

namespace {

class CarryOverTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        // The rows count on these starting values, such as four choices and the letters ABCDE; a
        // row that set a field to its default would show no change.
        before.setDefaults();
    }

    MPreferences before;
};

} // namespace

TEST_F(CarryOverTest, WhatCountsAsAChange)
{
    struct Case {
        const char* what;
        std::function<void(MPreferences&)> change;
        bool numChoices, letters, layout, loginOptions;
    };
    // Letters are compared with their case. The login options count only as on or off: remember
    // going from 1 to 0 is a change, from 1 to 5 is not, as both mean on.
    const Case cases[] = {
        { "nothing", [](MPreferences&) {}, false, false, false, false },
        { "count", [](MPreferences& p) { p.numChoices = 3; }, true, false, false, false },
        { "letters", [](MPreferences& p) { p.letters = "ABCDE - FGHIJ"; }, false, true, false, false },
        { "letter case", [](MPreferences& p) { p.letters = "abcde"; }, false, true, false, false },
        { "layout", [](MPreferences& p) { p.tightLayout = 1; }, false, false, true, false },
        { "remember off", [](MPreferences& p) { p.orrelRememberEmail = 0; }, false, false, false, true },
        { "sign out on", [](MPreferences& p) { p.orrelAutoSignOut = 1; }, false, false, false, true },
        { "remember 1 to 5", [](MPreferences& p) { p.orrelRememberEmail = 5; }, false, false, false, false },
        { "title and margins", [](MPreferences& p) { p.title = "Quiz"; p.margins.left = 0; }, false, false, false,
          false },
    };
    for (const Case& c : cases) {
        MPreferences after = before;
        c.change(after);
        const MPreferenceChanges changes = comparePreferences(before, after);
        EXPECT_EQ(changes.numChoices, c.numChoices) << c.what;
        EXPECT_EQ(changes.letters, c.letters) << c.what;
        EXPECT_EQ(changes.layout, c.layout) << c.what;
        EXPECT_EQ(changes.loginOptions, c.loginOptions) << c.what;
    }
}

TEST_F(CarryOverTest, TheHeadingFollowsOnlyWhileItIsTheOldDefault)
{
    MDocument& document = app().document();
    struct Case {
        const char* what;
        bool editedInDocument;
        std::function<void(MPreferences&)> change;
        bool takesNewDefault;
    };
    const Case cases[] = {
        { "default title changed", false, [](MPreferences& p) { p.title = "Quiz"; }, true },
        { "line switched off", false, [](MPreferences& p) { p.periodLine = 0; }, true },
        { "edited heading", true, [](MPreferences& p) { p.title = "Quiz"; }, false },
        { "heading defaults alone", false, [](MPreferences& p) { p.numChoices = 3; }, false },
    };
    for (const Case& c : cases) {
        // Built from the old record, the heading equals the old default until title2 is edited.
        // From then on it counts as the user's own, and the new title "Quiz" must not replace it.
        MHeading heading = before.makeDefaultHeading();
        if (c.editedInDocument)
            heading.title2 = "Chapter 3 review";
        document.setHeading(heading);
        MPreferences after = before;
        c.change(after);

        carryPreferencesOver(before, after, document);
        const MHeading expected = c.takesNewDefault ? after.makeDefaultHeading() : heading;
        EXPECT_TRUE(document.heading() == expected) << c.what;
    }
}

TEST_F(CarryOverTest, NewChoicesOrLettersMarkTheDocumentModified)
{
    MDocument& document = app().document();
    struct Case {
        const char* what;
        std::function<void(MPreferences&)> change;
        bool modified;
    };
    // The last row matters: a new title replaces the default heading, as the test above shows, yet
    // the document stays unmodified.
    const Case cases[] = {
        { "nothing", [](MPreferences&) {}, false },
        { "count 4 to 3", [](MPreferences& p) { p.numChoices = 3; }, true },
        { "letters", [](MPreferences& p) { p.letters = "FGHIJ - ABCDE"; }, true },
        { "count and letters", [](MPreferences& p) { p.numChoices = 5; p.letters = "VWXYZ"; }, true },
        { "layout", [](MPreferences& p) { p.tightLayout = 1; }, false },
        { "heading", [](MPreferences& p) { p.title = "Quiz"; }, false },
    };
    for (const Case& c : cases) {
        document.setHeading(before.makeDefaultHeading());
        // The flag is cleared after the heading is set, so nothing that setHeading does to it can
        // pass for an effect of the carry-over.
        document.setModified(false);
        MPreferences after = before;
        c.change(after);
        carryPreferencesOver(before, after, document);
        EXPECT_EQ(document.isModified(), c.modified) << c.what;
    }
}

}  // namespace mpreferencecarryover_test
