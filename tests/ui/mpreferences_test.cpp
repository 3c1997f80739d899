/*
 * Checks the preferences record: its factory values, how stored values are corrected on loading,
 * what saving writes, and when the merge question is asked. The tests work through real QSettings
 * under the group "Defaults", writing raw values with one short-lived object and letting the
 * record read them with its own. Whole records are compared as lists of texts, single rules
 * through tables. Table rows that load begin with an empty store, so that a value left by one row
 * can't colour the next.
 */
#include "testpreferences.h"

#include "support/scriptedinteraction.h"
#include "ui/mpromptdialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "ui_mquerymergebehaviordlg.h"

#include <functional>

namespace mpreferences_test {

namespace {

// Every field, for comparing whole records.
QStringList fieldTexts(const MPreferences& p)
{
    // The fixed order makes equal lists mean equal fields. A field that is not added here can
    // differ without a comparison of whole records noticing.
    QStringList f;
    for (qint32 v : { p.greatIntStyle, p.combinatoricsStyle, p.vectorStyle, p.tightLayout, p.scramble,
                      p.showReadOnlyNotice, p.mergeMethod, p.autoCheckForUpdates, p.showNotifications, p.showTips,
                      p.multiThreaded, p.warnOnHeadingClick, p.sortBy, p.useHttps, p.largeToolbarIcons,
                      p.defaultPageSize, p.defaultPageOrientation, p.margins.left, p.margins.top,
                      p.margins.right, p.margins.bottom, p.nameLine, p.dateLine, p.periodLine, p.printVersion,
                      p.additionalLine, p.numChoices, p.noneOfThese, p.showPunchHoles, p.pageNum,
                      p.orrelRememberEmail, p.orrelAutoSignOut })
        f << QString::number(v);
    // QString::number() keeps six significant digits, which is ample for a thickness stored in
    // hundredths.
    f << QString::number(p.lineThickness);
    for (const CString* s : { &p.letters, &p.subtitle, &p.title, &p.nameLineLabel, &p.dateLineLabel,
                              &p.periodLineLabel, &p.additionalLineLabel, &p.lastRunVersion })
        f << s->toQString();
    // A null date gives an empty text, so two records that never had a check compare equal.
    f << p.lastUpdateCheck.toString(Qt::ISODate) << p.nextNotificationCheck.toString(Qt::ISODate);
    return f;
}

// The keys that a save writes while useHttps has its factory value. The spelling, blanks included,
// is part of the stored format: under another name a value saved earlier would no longer be found.
// The order is free, since the test sorts both sides.
const QStringList kSavedKeys = {
    "NumChoices", "Letters", "NoneOfThese", "Subtitle", "Title", "Left", "Right", "Top", "Bottom",
    "Scramble", "PageNum", "LineThickness", "ShowTips", "MultiThreaded", "ShowNotifications", "TightLayout",
    "GreatIntStyle", "CombinatoricsStyle", "VectorStyle", "Auto check for updates", "WarnOnHeadingClick",
    "ShowReadOnlyNotice", "Sort By", "NameLine", "DateLine", "PeriodLine", "Version", "AdditionalLine",
    "NameLineLabel", "DateLineLabel", "PeriodLineLabel", "AdditionalLineLabel", "LastRunVersion",
    "MergeMethod", "ShowPunchHoles", "DefaultPageSize", "DefaultPageOrientation", "LastUpdateCheck",
    "NextNotificationCheck", "LargeToolbarIcons", "OrrelRememberEmail", "OrrelAutoSignOut",
};

// QSettings objects of one process that use the same location share their data, so a fresh one
// here sees at once what save() wrote through another.
QStringList storedKeys()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Defaults"));
    return settings.childKeys();
}

// The value keeps the type it is given, so the tables can store a number, a bool or a text under
// the same key and check how loading converts it.
void store(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Defaults/") + QLatin1String(key), value);
}

class PreferencesTest : public PreferencesTestBase
{
};

} // namespace

// The other tests clear and overwrite settings. This one makes sure that they do so in Qt's test
// directory and not among the user's own settings.
TEST_F(PreferencesTest, SettingsStayInTheTestLocation)
{
    QSettings settings;
    EXPECT_TRUE(settings.fileName().contains(QStringLiteral(".qttest"))) << settings.fileName().toStdString();
    EXPECT_TRUE(settings.fileName().contains(QStringLiteral("Tarvel Software")));
}

TEST_F(PreferencesTest, FactoryValues)
{
    MPreferences p;
    p.setDefaults();
    EXPECT_EQ(p.greatIntStyle, 3);
    EXPECT_EQ(p.lineThickness, 1.0);
    EXPECT_EQ(p.letters, "ABCDE");
    EXPECT_EQ(p.mergeMethod, 2);
    EXPECT_EQ(p.defaultPageSize, 2);
    EXPECT_EQ(p.margins, MIntRect(972, 576, 720, 432));
    EXPECT_EQ(p.subtitle, "Algebra 1");
    EXPECT_EQ(p.title, "Assignment");
    EXPECT_EQ(p.nameLineLabel, "Name");
    EXPECT_EQ(p.dateLineLabel, "Date");
    EXPECT_EQ(p.periodLineLabel, "Period");
    EXPECT_TRUE(p.additionalLineLabel.isEmpty());
    EXPECT_EQ(p.numChoices, 4);
    EXPECT_EQ(p.pageNum, 1);
    EXPECT_EQ(p.orrelRememberEmail, 1);
    EXPECT_TRUE(p.lastUpdateCheck.isNull());
}

TEST_F(PreferencesTest, LoadWithoutSettingsKeepsFactoryValuesAndSaveWritesEveryKey)
{
    MPreferences factory;
    factory.setDefaults();
    MPreferences p;
    // setDefaults() is not called on this record, yet loading from an empty store must leave it
    // equal to the factory one.
    p.load();
    EXPECT_EQ(fieldTexts(p), fieldTexts(factory));

    p.save();
    QStringList keys = storedKeys();
    // childKeys() promises no order that matches the list above, so both are sorted before
    // comparing.
    keys.sort();
    QStringList expected = kSavedKeys;
    expected.sort();
    EXPECT_EQ(keys, expected); // everything but "UseHttps"

    // The first save left this key out; with the value 1 it has to appear.
    p.useHttps = 1;
    p.save();
    EXPECT_EQ(stored("UseHttps").toInt(), 1);

    // What was saved reads back whole.
    MPreferences again;
    again.load();
    // Saving records the running program's version, whatever the record holds, so that one field
    // is adjusted before the two are compared.
    MPreferences expectedBack = p;
    expectedBack.lastRunVersion = "2.52";
    EXPECT_EQ(fieldTexts(again), fieldTexts(expectedBack));
}

TEST_F(PreferencesTest, ReadingRules)
{
    struct Case {
        const char* key;
        QVariant stored;
        // Returning double lets the whole-number fields and the fractional line thickness share
        // one table.
        std::function<double(const MPreferences&)> field;
        double expected;
    };
    // A value outside a choice's range does not fall back to the factory value: GreatIntStyle 5
    // loads as 1 although the factory has 3, and MergeMethod 7 as 1 although the factory has 2.
    // The substitute differs by key, with 2 for NoneOfThese and 0 for UseHttps. Text that is no
    // number counts as 0 and then meets the same range rule, so it ends as 1 for GreatIntStyle but
    // stays 0 for NumChoices, which has no range. Thickness is stored in hundredths, so 140 loads
    // as 1.4.
    const Case cases[] = {
        { "MergeMethod", 0, [](const MPreferences& p) { return p.mergeMethod; }, 0 },
        { "MergeMethod", 7, [](const MPreferences& p) { return p.mergeMethod; }, 1 },
        { "GreatIntStyle", 0, [](const MPreferences& p) { return p.greatIntStyle; }, 1 },
        { "GreatIntStyle", 5, [](const MPreferences& p) { return p.greatIntStyle; }, 1 },
        { "GreatIntStyle", 2, [](const MPreferences& p) { return p.greatIntStyle; }, 2 },
        { "GreatIntStyle", "not a number", [](const MPreferences& p) { return p.greatIntStyle; }, 1 },
        { "NoneOfThese", 9, [](const MPreferences& p) { return p.noneOfThese; }, 2 },
        { "NoneOfThese", 1, [](const MPreferences& p) { return p.noneOfThese; }, 1 },
        { "CombinatoricsStyle", 4, [](const MPreferences& p) { return p.combinatoricsStyle; }, 1 },
        { "VectorStyle", -3, [](const MPreferences& p) { return p.vectorStyle; }, 1 },
        { "Sort By", 5, [](const MPreferences& p) { return p.sortBy; }, 1 },
        { "UseHttps", 2, [](const MPreferences& p) { return p.useHttps; }, 2 },
        { "UseHttps", 3, [](const MPreferences& p) { return p.useHttps; }, 0 },
        { "LineThickness", 140, [](const MPreferences& p) { return p.lineThickness; }, 1.4 },
        { "LineThickness", "150", [](const MPreferences& p) { return p.lineThickness; }, 1.5 },
        { "TightLayout", true, [](const MPreferences& p) { return p.tightLayout; }, 1 },
        { "TightLayout", "false", [](const MPreferences& p) { return p.tightLayout; }, 0 },
        { "TightLayout", "garbage", [](const MPreferences& p) { return p.tightLayout; }, 0 },
        { "NumChoices", "x", [](const MPreferences& p) { return p.numChoices; }, 0 },
        { "NumChoices", 99, [](const MPreferences& p) { return p.numChoices; }, 99 }, // taken as stored
    };
    for (const Case& c : cases) {
        clearSettings();
        store(c.key, c.stored);
        MPreferences p;
        p.setDefaults();
        p.load();
        // Allows for the last binary digits, since 1.4 has no exact double.
        EXPECT_DOUBLE_EQ(c.field(p), c.expected) << c.key << " = " << c.stored.toString().toStdString();
    }
}

// Five letters, or ten with nothing, "-" or " - " between the fives, are kept as stored. Otherwise
// blanks and hyphens are dropped and the rest is counted: "ABC DE FGH IJ" leaves ten letters and
// is rebuilt as "ABCDE - FGHIJ". Any other count, or a digit, tab or accented letter, brings back
// "ABCDE".
TEST_F(PreferencesTest, StoredLettersMustBeAbleToLabelChoices)
{
    const std::pair<const char*, const char*> cases[] = {
        { "VWXYZ", "VWXYZ" },
        { "ABCDE - FGHIJ", "ABCDE - FGHIJ" },
        { "abcdeFGHIJ", "abcdeFGHIJ" },
        { "ABCDE-FGHIJ", "ABCDE-FGHIJ" },
        // The right letters in another shape: a '-' or blank would be a label.
        { "AB-CDE", "ABCDE" },
        { " ABCDE", "ABCDE" },
        { "ABC DE FGH IJ", "ABCDE - FGHIJ" },
        { "-ABCDEFGHIJ-", "ABCDE - FGHIJ" },
        // Anything else gives the factory letters.
        { "ABCD", "ABCDE" },
        { "", "ABCDE" },
        { "ABCDEF", "ABCDE" },
        { "ABCDE - FGHI", "ABCDE" },
        { "ABCD1", "ABCDE" },
        { "ABCDE - FGHIJK", "ABCDE" },
        { "\u00c9BCDE", "ABCDE" },
        { "ABC\tD", "ABCDE" },
    };
    for (const auto& [text, expected] : cases) {
        clearSettings();
        // Decoding as UTF-8 makes the accented letter one character, so that row has five
        // characters and fails for the letter itself, not for its length.
        store("Letters", QString::fromUtf8(text));
        MPreferences p;
        p.setDefaults();
        p.load();
        EXPECT_EQ(p.letters, expected) << text;
    }
}

TEST_F(PreferencesTest, LineThicknessAndVersionAreWrittenBack)
{
    store("LineThickness", 140);
    store("LastRunVersion", "1.07");
    MPreferences p;
    // Loading keeps the version of the previous run, so it can still be read until the next save
    // replaces it with the current one.
    p.load();
    EXPECT_EQ(p.lastRunVersion, "1.07");
    p.save();
    EXPECT_EQ(stored("LineThickness").toInt(), 140);
    EXPECT_EQ(stored("LastRunVersion").toString(), QStringLiteral("2.52"));
    EXPECT_EQ(stored("TightLayout").toBool(), false);
}

TEST_F(PreferencesTest, DefaultHeadingAndIconSizes)
{
    MPreferences p;
    p.setDefaults();
    p.additionalLine = 0;
    // The 5 only switches the version line on; the heading's own version number is still 1.
    p.printVersion = 5;
    const MHeading h = p.makeDefaultHeading();
    EXPECT_EQ(h.title1, "Algebra 1");
    EXPECT_EQ(h.title2, "Assignment");
    EXPECT_EQ(h.version, 1);
    EXPECT_TRUE(h.showName && h.showDate && h.showPeriod && h.showVersion);
    EXPECT_FALSE(h.showAdditional);

    // Pixel ratio, large icons or not, and the expected side. The side does not simply scale with
    // the ratio: small icons go from 16 down to 15 at ratio 2, and large ones stay at 30 for 1.5
    // before reaching 40.
    const std::tuple<qreal, int, int> sizes[] = { { 2.0, 0, 15 }, { 2.0, 1, 40 }, { 1.0, 0, 16 }, { 1.0, 1, 30 },
                                                  { 1.5, 1, 30 } };
    for (const auto& [ratio, large, side] : sizes) {
        p.largeToolbarIcons = large;
        EXPECT_EQ(p.toolbarIconSize(ratio), QSize(side, side)) << ratio << " " << large;
    }
}

// The codes do not share a first value: 0 is unknown for the greatest integer style but a real
// vector style. Codes outside a range give "Unknown" and not a null pointer.
TEST_F(PreferencesTest, CodeNames)
{
    EXPECT_STREQ(greatestIntStyleName(2), "HollowBracket");
    EXPECT_STREQ(greatestIntStyleName(0), "Unknown");
    EXPECT_STREQ(combinatoricsStyleName(1), "Function");
    EXPECT_STREQ(vectorStyleName(0), "Bold");
    EXPECT_STREQ(vectorStyleName(2), "Unknown");
    EXPECT_STREQ(noneOfTheseModeName(1), "Sometimes");
    EXPECT_STREQ(noneOfTheseModeName(-1), "Unknown");
}

// A stored 0 means organize, 1 append and 2 ask. Only 2 opens the dialog, and only an accepted
// dialog with "remember" ticked replaces the 2 by the answer. The cancelled row ticks "remember"
// as well, to show that cancelling outweighs it.
TEST_F(PreferencesTest, ChooseMergeMethodAsksOnlyWhenSetToAsk)
{
    struct Case {
        const char* what;
        qint32 stored;
        bool append;
        bool remember;
        bool accept;
        MergeMethod answer;
        qint32 storedAfter;
        int dialogs;
    };
    const Case cases[] = {
        { "organize, not remembered", 2, false, false, true, MergeMethod::Organize, 2, 1 },
        { "append, not remembered", 2, true, false, true, MergeMethod::Append, 2, 1 },
        { "append, remembered", 2, true, true, true, MergeMethod::Append, 1, 1 },
        { "organize, remembered", 2, false, true, true, MergeMethod::Organize, 0, 1 },
        { "cancelled", 2, true, true, false, MergeMethod::Cancelled, 2, 1 },
        { "stored append", 1, false, false, true, MergeMethod::Append, 1, 0 },
        { "stored organize", 0, false, false, true, MergeMethod::Organize, 0, 0 },
    };
    for (const Case& c : cases) {
        MScriptedInteraction script;
        // The handler is set up beforehand because chooseMergeMethod() does not return until its
        // dialog closes. Rows with a stored answer never run it.
        script.onDialog([&](QDialog& dialog) {
            auto* merge = qobject_cast<MQueryMergeBehaviorDlg*>(&dialog);
            // In a lambda this leaves only the handler; the test itself carries on.
            ASSERT_NE(merge, nullptr);
            EXPECT_TRUE(merge->form()->organize->isChecked());
            EXPECT_FALSE(merge->form()->remember->isChecked());
            if (c.append)
                merge->form()->append->click();
            merge->form()->remember->setChecked(c.remember);
            const auto button = c.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
            // Clicking a button closes the dialog as a user would, which lets the waiting
            // chooseMergeMethod() return.
            merge->form()->buttonBox->button(button)->click();
        });
        MPreferences p;
        p.setDefaults();
        p.mergeMethod = c.stored;
        EXPECT_EQ(p.chooseMergeMethod(), c.answer) << c.what;
        EXPECT_EQ(p.mergeMethod, c.storedAfter) << c.what;
        EXPECT_EQ(script.shown().size(), c.dialogs) << c.what;
        // With no dialog the list of shown titles is empty, and first() must not be called on an
        // empty list.
        if (c.dialogs) {
            EXPECT_EQ(script.shown().first(), QStringLiteral("Merge Method"));
        }
        EXPECT_TRUE(storedKeys().isEmpty()) << c.what; // nothing is saved here
    }
}

}  // namespace mpreferences_test
