/*
 * Checks the preferences page for the number of choices and their letters, whose widgets write
 * straight into the record the page was given, before anything is accepted. The tests fill the
 * fixture's record, build a page on it, work the widgets and read the fields back. The record has
 * to be filled first, because the widgets take their state from it when the page is built.
 * okToAccept judges custom letters and reports a refusal in a message, which a
 * RecordingInteraction answers. Whether Custom was chosen is kept in the settings, apart from the
 * record.
 */
#include "preferencetesting.h"

#include "ui/mpreferencepagechoices.h"

#include "ui_mpreferencepagechoices.h"

#include <QTest>

#include <memory>

namespace mpreferencepagechoices_test {

namespace {

class ChoicesPageTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        working.setDefaults();
    }
    std::unique_ptr<MPreferencePageChoices> makePage()
    {
        // The page works on this very record through the pointer, not on a copy, so the record
        // must outlive the page.
        return std::make_unique<MPreferencePageChoices>(&working, nullptr);
    }
    // The keys arrive one by one, so the field's validator can refuse any of them. An empty text
    // sends no key and only clears the field.
    static void type(Ui::MPreferencePageChoices* form, const QString& text)
    {
        form->customLetters->clear();
        QTest::keyClicks(form->customLetters, text);
    }

    MPreferences working;
};

} // namespace

TEST_F(ChoicesPageTest, FactoryRecordShowsFourChoicesAndThePresetLetters)
{
    auto page = makePage();
    auto* form = page->form();
    EXPECT_EQ(page->objectName(), QStringLiteral("MPreferencePageChoices"));
    EXPECT_EQ(form->numChoices->currentText(), QStringLiteral("Four"));
    EXPECT_TRUE(form->noneOfThese->isEnabled());
    EXPECT_EQ(form->noneOfThese->currentIndex(), 0);
    EXPECT_TRUE(form->presetLettersRadio->isChecked());
    EXPECT_EQ(form->letterChoices->currentText(), QStringLiteral("ABCDE"));
    EXPECT_TRUE(form->alwaysChangeAnswers->isChecked());
    EXPECT_EQ(form->label_2->text(), QStringLiteral("VWXYZ  or \nQSRTU - VWXYZ"));
    EXPECT_EQ(form->letterChoices->count(), 7);
}

TEST_F(ChoicesPageTest, TwoChoicesLeaveNoRoomForNoneOfThese)
{
    // It starts at something other than 0, so that the reset below can be seen.
    working.noneOfThese = 2;
    auto page = makePage();
    auto* form = page->form();
    EXPECT_EQ(form->noneOfThese->currentIndex(), 2);

    form->numChoices->setCurrentIndex(0); // "Two"
    EXPECT_EQ(working.numChoices, 2);
    EXPECT_FALSE(form->noneOfThese->isEnabled());
    // Going down to two choices resets the value as well as disabling the box; the 2 does not come
    // back when three choices enable it again.
    EXPECT_EQ(working.noneOfThese, 0);
    EXPECT_EQ(form->noneOfThese->currentIndex(), 0);

    form->numChoices->setCurrentIndex(1); // "Three": enabled again, still Never
    EXPECT_EQ(working.numChoices, 3);
    EXPECT_TRUE(form->noneOfThese->isEnabled());
    EXPECT_EQ(working.noneOfThese, 0);

    form->noneOfThese->setCurrentIndex(1);
    EXPECT_EQ(working.noneOfThese, 1);
    form->alwaysChangeAnswers->click();
    EXPECT_EQ(working.scramble, 0);
}

TEST_F(ChoicesPageTest, CountsOutsideTheOfferedOnesShowAsTheNearest)
{
    // Stored counts are not range-checked when the settings are read.
    const std::pair<qint32, qint32> cases[] = { { 9, 5 }, { 1, 2 }, { -40, 2 }, { 3, 3 } };
    // The box starts at two choices, so its index is the count less 2: a stored 9 shows as five,
    // at index 3, and -40 as two, at index 0.
    for (const auto& [stored, shown] : cases) {
        working.numChoices = stored;
        auto page = makePage();
        EXPECT_EQ(page->form()->numChoices->currentIndex(), shown - 2) << stored;
        // No widget was touched: building the page is enough to put the corrected count into the
        // record.
        EXPECT_EQ(working.numChoices, shown) << stored;
    }
}

TEST_F(ChoicesPageTest, TypedLettersAndWhatOkMakesOfThem)
{
    struct Case {
        const char* typed;
        const char* stored;
        bool accepted;
    };
    // What counts is the number of letters, five or ten. "ABCDE - FGH" is long enough to be stored
    // as typed, but its eight letters are refused.
    const Case cases[] = {
        { "ABCDE - ", "ABCDE", true },                 // 8 characters: the separators go
        { "ABCDE - FGHIJ", "ABCDE - FGHIJ", true },    // longer input stays as typed
        { "ABCDEFGHIJ", "ABCDEFGHIJ", true },
        { "ABCDE-FGHIJ", "ABCDE-FGHIJ", true },
        { "vwxyz", "vwxyz", true },
        { "ABCD", "ABCD", false },
        { "ABCDE - FGH", "ABCDE - FGH", false },
        { "", "ABCDE", false },                      // Custom chosen, nothing typed
    };
    for (const Case& c : cases) {
        working.setDefaults();
        RecordingInteraction script;
        script.answerMessage(QMessageBox::Ok);
        auto page = makePage();
        type(page->form(), QString::fromLatin1(c.typed));
        // Typing selects Custom by itself; the row without keys has to click the button.
        if (*c.typed)
            EXPECT_TRUE(page->form()->customLettersRadio->isChecked()) << c.typed;
        else
            page->form()->customLettersRadio->click();
        // The record follows the typing even for letters that will be refused, so "ABCD" is
        // already in it before okToAccept is asked.
        EXPECT_EQ(working.letters, c.stored) << c.typed;
        EXPECT_EQ(page->okToAccept(), c.accepted) << c.typed;
        EXPECT_EQ(script.messages.size(), c.accepted ? 0 : 1) << c.typed;
        // A failed expectation does not end the test, so this guard keeps first() off an empty
        // list.
        if (!c.accepted && !script.messages.isEmpty()) {
            EXPECT_EQ(script.shown().value(0), QStringLiteral("Multiple Choice Custom Letters"));
            EXPECT_EQ(script.messages.first(),
                      QStringLiteral("The multiple-choice letters you entered will not be used.  You must enter\n"
                                     "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"));
        }
    }
}

TEST_F(ChoicesPageTest, TheValidatorKeepsSeparatorsOutOfTheFirstGroup)
{
    const std::pair<const char*, const char*> cases[] = {
        { "AB -CDE", "ABCDE" },             // blank and '-' refused before the fifth letter
        { "A1B2C3D4E5", "ABCDE" },          // digits refused
        { "ABCDE--FGHIJ", "ABCDE-FGHIJ" },  // one '-' at most
        { "ABCDE - FGHIJK", "ABCDE - FGHIJ" },
    };
    for (const auto& [keys, text] : cases) {
        auto page = makePage();
        // A refused key leaves the text as it was and typing goes on, so the later keys land as if
        // it had never been pressed. In the last row the K would be an eleventh letter.
        type(page->form(), QString::fromLatin1(keys));
        EXPECT_EQ(page->form()->customLetters->text(), QString::fromLatin1(text)) << keys;
    }
}

TEST_F(ChoicesPageTest, PresetLettersDoNotCareAboutTheCustomField)
{
    RecordingInteraction script;
    auto page = makePage();
    auto* form = page->form();
    type(form, QStringLiteral("ABC"));
    // Picking a preset also moves the choice back to Preset, so the unfinished "ABC" is no longer
    // judged and okToAccept shows no message.
    form->letterChoices->setCurrentIndex(3);
    EXPECT_TRUE(form->presetLettersRadio->isChecked());
    EXPECT_EQ(working.letters, "ABCDE - JKLMN");
    EXPECT_TRUE(page->okToAccept());
    EXPECT_TRUE(script.shown().isEmpty());

    // Choosing Custom alone changes no letters; picking Preset again takes the preset's.
    form->customLettersRadio->click();
    EXPECT_EQ(working.letters, "ABCDE - JKLMN");
    form->presetLettersRadio->click();
    EXPECT_EQ(working.letters, "ABCDE - JKLMN");
}

TEST_F(ChoicesPageTest, TheCustomChoiceIsKeptForTheNextOpeningAfterCancelToo)
{
    {
        RecordingInteraction script;
        script.answerMessage(QMessageBox::Ok);
        auto page = makePage();
        page->form()->customLettersRadio->click();
        EXPECT_EQ(working.letters, "ABCDE");
        EXPECT_FALSE(page->okToAccept()); // the custom field is empty
    }
    // The page was refused and is gone by now, yet its choice of Custom has been stored.
    EXPECT_EQ(storedSetting("Defaults/CustomLetters").toBool(), true);

    working.letters = "QRSTU - VWXYZ";
    auto page = makePage();
    EXPECT_TRUE(page->form()->customLettersRadio->isChecked());
    EXPECT_EQ(page->form()->customLetters->text(), QStringLiteral("QRSTU - VWXYZ"));
    page->form()->presetLettersRadio->click();
    // The page is destroyed before the setting is read, so the check sees what is left for the
    // next opening.
    page.reset();
    EXPECT_EQ(storedSetting("Defaults/CustomLetters").toBool(), false);
}

TEST_F(ChoicesPageTest, StoredPresetLettersSelectTheirItem)
{
    working.letters = "FGHJK - ABCDE";
    auto page = makePage();
    EXPECT_EQ(page->form()->letterChoices->currentIndex(), 5);

    // Letters no preset holds leave the combo box alone.
    working.letters = "QRSTU";
    auto other = makePage();
    EXPECT_EQ(other->form()->letterChoices->currentIndex(), 0);
    // Opening the page must not swap letters it does not know for the first preset, although the
    // box shows that one.
    EXPECT_EQ(working.letters, "QRSTU");
}

TEST_F(ChoicesPageTest, RestoreDefaultsResetsOnlyThisPagesPreferences)
{
    auto page = makePage();
    auto* form = page->form();
    form->numChoices->setCurrentIndex(3);
    form->noneOfThese->setCurrentIndex(2);
    form->alwaysChangeAnswers->click();
    type(form, QStringLiteral("VWXYZ"));
    // These two fields have no control on this page. They are set by hand to show that restoring
    // does not reset the whole record.
    working.title = "Quiz";
    working.margins.left = 100;

    page->restoreDefaults();
    EXPECT_EQ(working.numChoices, 4);
    EXPECT_EQ(working.noneOfThese, 0);
    EXPECT_EQ(working.scramble, 1);
    EXPECT_EQ(working.letters, "ABCDE");
    // Editing the custom field can switch the choice to Custom, so the test checks that it ends up
    // empty with Preset still selected.
    EXPECT_TRUE(form->presetLettersRadio->isChecked());
    EXPECT_TRUE(form->customLetters->text().isEmpty());
    EXPECT_EQ(form->numChoices->currentIndex(), 2);
    EXPECT_EQ(working.title, "Quiz");
    EXPECT_EQ(working.margins.left, 100);
}

}  // namespace mpreferencepagechoices_test
