/*
 * Holds the program's preferences as plain fields and moves them between memory and QSettings. A
 * new object has zeroed numbers until setDefaults() or load() fills it. load() takes its fallbacks
 * from a factory object, brings some values back into their known set and passes the notation
 * styles on. save() writes under the same keys, so a key or conversion changed in one must change
 * in the other. The remaining code builds on these values: the default heading, the merge method,
 * the toolbar icon size and readable names for style numbers.
 */
#include "mpreferences.h"

#include "mapplication.h"
#include "minteraction.h"
#include "mpromptdialogs.h"

#include "math/mnotationstyles.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

namespace {

// The margins page keeps its unit in this group too, under "MarginUnits"; load() and save() leave
// that key alone.
const char kGroup[] = "Defaults";

QString translatedPreference(const char* text, const char* disambiguation = nullptr)
{
    // Looked up at each call, so the default title and labels come out in the language installed
    // when setDefaults() runs.
    return QCoreApplication::translate("MPreferences", text, disambiguation);
}

// Settings values are untrusted: a value that does not convert reads as 0,
// an empty text, false or a null date, and then passes the reading rule.
qint32 readInt(const QSettings& settings, const char* key, qint32 fallback)
{
    // The fallback serves a missing key and not a bad value: "NumChoices" holding "abc" gives 0,
    // not the default of 4.
    return settings.value(QLatin1String(key), fallback).toInt();
}

CString readText(const QSettings& settings, const char* key, const CString& fallback)
{
    return CString(settings.value(QLatin1String(key), fallback.toQString()).toString());
}

bool readBool(const QSettings& settings, const char* key, bool fallback)
{
    // A missing key returns the fallback as a Bool and leaves at the next test. The text route is
    // for stores that give back strings or numbers: " TRUE ", "1" and "2" read as true, "0" and
    // "yes" as false.
    const QVariant value = settings.value(QLatin1String(key), fallback);
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber && number != 0;
}

QDate readDate(const QSettings& settings, const char* key)
{
    // A missing key gives a null date, which stands for no date at all.
    return settings.value(QLatin1String(key), QDate()).toDate();
}

// The reading rules: a value outside the known ones becomes the given one.
qint32 oneOf(qint32 value, std::initializer_list<qint32> kept, qint32 otherwise)
{
    // Callers may leave a known value out of the list when it is also the replacement: with { 0, 1
    // } and 2, a stored 2 stays 2 and a stored 7 becomes 2 as well.
    for (qint32 k : kept) {
        if (value == k)
            return value;
    }
    return otherwise;
}

// The shapes of letter texts that the Multiple Choice page produces: five
// letters, or two groups of five with an optional blank, '-' and blank between.
const QRegularExpression& letterShape()
{
    // Compiled once, at the first call. "ABCDE", "abcdeFGHIJ", "ABCDE-FGHIJ" and "ABCDE - FGHIJ"
    // match; "ABCD" and "ABCDE -- FGHIJ" do not.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{5}([ ]?[-]?[ ]?[A-Za-z]{5})?$"));
    return shape;
}

QString versionText()
{
    // Without an application object the version is an empty text.
    MApplication* app = MApplication::instance();
    return app ? app->programInfo().version().print(2).toQString() : QString();
}

} // namespace

// These zeros are not the defaults: a line thickness of 0.0, for one, is no factor the General
// page offers. Call setDefaults() or load() before using the object.
MPreferences::MPreferences()
{
    // Numbers start at zero so that nothing reads garbage before setDefaults.
    greatIntStyle = combinatoricsStyle = vectorStyle = 0;
    lineThickness = 0.0;
    tightLayout = scramble = showReadOnlyNotice = mergeMethod = autoCheckForUpdates = 0;
    showNotifications = showTips = multiThreaded = warnOnHeadingClick = sortBy = useHttps = 0;
    largeToolbarIcons = defaultPageSize = defaultPageOrientation = 0;
    nameLine = dateLine = periodLine = printVersion = additionalLine = 0;
    numChoices = noneOfThese = showPunchHoles = pageNum = orrelRememberEmail = orrelAutoSignOut = 0;
}

// Sets the factory values in memory; it neither writes settings nor applies the notation styles.
// The two check dates are not touched, so on an object already in use they keep their values.
void MPreferences::setDefaults()
{
    // The enum values are kept as plain integers because they go to the settings as numbers.
    greatIntStyle = qint32(GreatIntStyle::Floor);
    combinatoricsStyle = qint32(CombinatoricsStyle::Subscript);
    vectorStyle = qint32(VectorStyle::Bold);
    lineThickness = 1.0;
    letters = "ABCDE";
    tightLayout = 0;
    scramble = 1;
    showReadOnlyNotice = 1;
    mergeMethod = qint32(MergeMethod::Ask);
    autoCheckForUpdates = 1;
    showNotifications = 1;
    showTips = 1;
    multiThreaded = 1;
    warnOnHeadingClick = 1;
    sortBy = 0;
    useHttps = 0;
    largeToolbarIcons = 0;
    // This is a paper code, not an index; the margins page lists code 2 as its first item.
    defaultPageSize = 2;
    defaultPageOrientation = 0;
    // In twips, 1440 to the inch: 972 is 0.675 inches, 576 is 0.4, 720 is 0.5 and 432 is 0.3.
    margins.set(972, 576, 720, 432);
    // With no application object the subtitle is empty, so defaults can be built without one.
    MApplication* app = MApplication::instance();
    subtitle = app ? app->programInfo().courseNameUtf8() : CString();
    title = CString(translatedPreference("Assignment"));
    nameLineLabel = CString(translatedPreference("Name", "Name of student"));
    dateLineLabel = CString(translatedPreference("Date"));
    periodLineLabel = CString(translatedPreference("Period", "Period of school, ie period 2"));
    additionalLineLabel = CString();
    nameLine = 1;
    dateLine = 1;
    periodLine = 1;
    printVersion = 1;
    additionalLine = 0;
    numChoices = 4;
    noneOfThese = qint32(NoneOfTheseMode::Never);
    showPunchHoles = 0;
    pageNum = 1;
    orrelRememberEmail = 1;
    orrelAutoSignOut = 0;
    lastRunVersion = CString();
}

void MPreferences::load()
{
    // A separate object supplies the fallbacks, so a missing key gives the factory value and not
    // whatever this object held before.
    MPreferences factory;
    factory.setDefaults();
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));

    numChoices = readInt(settings, "NumChoices", factory.numChoices);
    // Letters need a rule of their own, since the choices are labelled by position in this text.
    letters = validatedLetters(readText(settings, "Letters", factory.letters));
    // The fallback and the replacement differ: a missing key gives the factory mode, Never, while
    // an unknown number becomes 2.
    noneOfThese = oneOf(readInt(settings, "NoneOfThese", factory.noneOfThese), { 0, 1 }, 2);
    subtitle = readText(settings, "Subtitle", factory.subtitle);
    title = readText(settings, "Title", factory.title);
    margins.left = readInt(settings, "Left", factory.margins.left);
    margins.right = readInt(settings, "Right", factory.margins.right);
    margins.top = readInt(settings, "Top", factory.margins.top);
    margins.bottom = readInt(settings, "Bottom", factory.margins.bottom);
    scramble = readInt(settings, "Scramble", factory.scramble);
    pageNum = readInt(settings, "PageNum", factory.pageNum);
    // Stored as whole hundredths: 1.4 is kept as 140 and divided back here. Text that is no number
    // reads as 0 and gives a thickness of 0.0.
    lineThickness = readInt(settings, "LineThickness", roundToInt(factory.lineThickness * 100.0)) / 100.0;
    showTips = readInt(settings, "ShowTips", factory.showTips);
    multiThreaded = readInt(settings, "MultiThreaded", factory.multiThreaded);
    showNotifications = readInt(settings, "ShowNotifications", factory.showNotifications);
    // Kept as a boolean in the settings but as 0 or 1 in memory, unlike the other switches, which
    // are stored as integers.
    tightLayout = readBool(settings, "TightLayout", factory.tightLayout == 1) ? 1 : 0;
    // Unknown numbers in these three become 1, which the name functions below call SingleBracket,
    // Function and Arrow. A missing key still gives the factory style.
    greatIntStyle = oneOf(readInt(settings, "GreatIntStyle", factory.greatIntStyle), { 2, 3 }, 1);
    combinatoricsStyle = oneOf(readInt(settings, "CombinatoricsStyle", factory.combinatoricsStyle), { 0 }, 1);
    vectorStyle = oneOf(readInt(settings, "VectorStyle", factory.vectorStyle), { 0 }, 1);
    // Must follow the three reads above, or the styles passed on would be the old ones.
    applyNotationStyles();
    autoCheckForUpdates = readInt(settings, "Auto check for updates", factory.autoCheckForUpdates);
    warnOnHeadingClick = readInt(settings, "WarnOnHeadingClick", factory.warnOnHeadingClick);
    showReadOnlyNotice = readInt(settings, "ShowReadOnlyNotice", factory.showReadOnlyNotice);
    // Any number but 0 becomes 1, so there are just two sort orders in memory.
    sortBy = oneOf(readInt(settings, "Sort By", factory.sortBy), { 0 }, 1);
    nameLine = readInt(settings, "NameLine", factory.nameLine);
    dateLine = readInt(settings, "DateLine", factory.dateLine);
    periodLine = readInt(settings, "PeriodLine", factory.periodLine);
    printVersion = readInt(settings, "Version", factory.printVersion);
    additionalLine = readInt(settings, "AdditionalLine", factory.additionalLine);
    nameLineLabel = readText(settings, "NameLineLabel", factory.nameLineLabel);
    dateLineLabel = readText(settings, "DateLineLabel", factory.dateLineLabel);
    periodLineLabel = readText(settings, "PeriodLineLabel", factory.periodLineLabel);
    additionalLineLabel = readText(settings, "AdditionalLineLabel", factory.additionalLineLabel);
    // Tells which version last saved the settings: save() writes the running program's version
    // there and leaves this field alone, so the two can be compared after an update.
    lastRunVersion = readText(settings, "LastRunVersion", factory.lastRunVersion);
    // These three values are also the item positions of the merge combo box on the General page,
    // so its index check and this list must agree.
    mergeMethod = oneOf(readInt(settings, "MergeMethod", factory.mergeMethod), { 0, 1, 2 }, 1);
    showPunchHoles = readInt(settings, "ShowPunchHoles", factory.showPunchHoles);
    defaultPageSize = readInt(settings, "DefaultPageSize", factory.defaultPageSize);
    defaultPageOrientation = readInt(settings, "DefaultPageOrientation", factory.defaultPageOrientation);
    lastUpdateCheck = readDate(settings, "LastUpdateCheck");
    nextNotificationCheck = readDate(settings, "NextNotificationCheck");
    largeToolbarIcons = readInt(settings, "LargeToolbarIcons", factory.largeToolbarIcons);
    orrelRememberEmail = readInt(settings, "OrrelRememberEmail", factory.orrelRememberEmail);
    orrelAutoSignOut = readInt(settings, "OrrelAutoSignOut", factory.orrelAutoSignOut);
    useHttps = oneOf(readInt(settings, "UseHttps", 0), { 1, 2 }, 0);
}

void MPreferences::save() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    // Takes the settings by reference, so each call writes inside the group opened above.
    auto put = [&settings](const char* key, const QVariant& value) { settings.setValue(QLatin1String(key), value); };

    // The keys are the contract with settings already stored. Some differ from their field, such
    // as "Version" for printVersion or "Sort By" with a blank, and respelling one would make
    // load() fall back to the default.
    put("NumChoices", numChoices);
    put("Letters", letters.toQString());
    put("NoneOfThese", noneOfThese);
    put("Subtitle", subtitle.toQString());
    put("Title", title.toQString());
    put("Left", margins.left);
    put("Right", margins.right);
    put("Top", margins.top);
    put("Bottom", margins.bottom);
    put("Scramble", scramble);
    put("PageNum", pageNum);
    // Rounded, not cut: 0.29 * 100.0 comes out just below 29 in binary and would otherwise be
    // stored as 28.
    put("LineThickness", roundToInt(lineThickness * 100.0));
    put("ShowTips", showTips);
    put("MultiThreaded", multiThreaded);
    put("ShowNotifications", showNotifications);
    // Written as a boolean to match readBool() in load(); any value but 1 is saved as false.
    put("TightLayout", tightLayout == 1);
    put("GreatIntStyle", greatIntStyle);
    put("CombinatoricsStyle", combinatoricsStyle);
    put("VectorStyle", vectorStyle);
    put("Auto check for updates", autoCheckForUpdates);
    put("WarnOnHeadingClick", warnOnHeadingClick);
    put("ShowReadOnlyNotice", showReadOnlyNotice);
    put("Sort By", sortBy);
    put("NameLine", nameLine);
    put("DateLine", dateLine);
    put("PeriodLine", periodLine);
    put("Version", printVersion);
    put("AdditionalLine", additionalLine);
    put("NameLineLabel", nameLineLabel.toQString());
    put("DateLineLabel", dateLineLabel.toQString());
    put("PeriodLineLabel", periodLineLabel.toQString());
    put("AdditionalLineLabel", additionalLineLabel.toQString());
    // The running program's version, whatever was read.
    put("LastRunVersion", versionText());
    put("MergeMethod", mergeMethod);
    put("ShowPunchHoles", showPunchHoles);
    put("DefaultPageSize", defaultPageSize);
    put("DefaultPageOrientation", defaultPageOrientation);
    put("LastUpdateCheck", lastUpdateCheck);
    put("NextNotificationCheck", nextNotificationCheck);
    put("LargeToolbarIcons", largeToolbarIcons);
    put("OrrelRememberEmail", orrelRememberEmail);
    put("OrrelAutoSignOut", orrelAutoSignOut);
    if (useHttps != 0)
        put("UseHttps", useHttps);
}

void MPreferences::applyNotationStyles() const
{
    // Copies the styles out to the notation code. Changing the fields alone does not reach it, so
    // this has to be called again after an edit.
    setNotationStyles(greatIntStyle, combinatoricsStyle);
    setVectorStyle(vectorStyle);
}

CString MPreferences::validatedLetters(const CString& stored)
{
    const QString text = stored.toQString();
    // A text that already has the page's shape is returned untouched, with its case and separator.
    if (letterShape().match(text).hasMatch())
        return stored;
    QString bare = text;
    bare.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    // Neither one group nor two: "ABCD" or an empty text falls back to the default letters.
    if (bare.size() != 5 && bare.size() != 10)
        return CString("ABCDE");
    // The count alone is not enough: "ABCD1" has five characters, but the digit sends it to the
    // default as well.
    for (QChar c : bare) {
        if (!isAsciiLetter(c))
            return CString("ABCDE");
    }
    // Letters with blanks or dashes elsewhere: the choices are labelled from
    // the first and last five characters, so the text gets the page's shape.
    if (bare.size() == 5)
        return CString(bare);
    // "AB-CDE-FGHIJ" becomes "ABCDE - FGHIJ", whose first and last five characters are the two
    // groups.
    return CString(bare.left(5) + QStringLiteral(" - ") + bare.right(5));
}

MHeading MPreferences::makeDefaultHeading() const
{
    MHeading heading;
    // Mind the crossing: the subtitle preference fills the heading's first title and the title
    // preference its second.
    heading.title1 = subtitle;
    heading.title2 = title;
    heading.nameLabel = nameLineLabel;
    heading.dateLabel = dateLineLabel;
    heading.periodLabel = periodLineLabel;
    heading.additionalLabel = additionalLineLabel;
    // The heading starts at version 1 whether or not the number is shown; printVersion decides
    // just the showing.
    heading.version = 1;
    heading.showName = nameLine != 0;
    heading.showDate = dateLine != 0;
    heading.showPeriod = periodLine != 0;
    heading.showAdditional = additionalLine != 0;
    heading.showVersion = printVersion != 0;
    return heading;
}

MergeMethod MPreferences::chooseMergeMethod()
{
    // A remembered choice is returned without a question. Ask is the one value that opens the
    // dialog.
    if (mergeMethod != qint32(MergeMethod::Ask))
        return MergeMethod(mergeMethod);
    // Without an application object the dialog has no parent window.
    MApplication* app = MApplication::instance();
    MQueryMergeBehaviorDlg dialog(app ? app->mainWindow() : nullptr);
    // Nothing is remembered on cancel, so the next merge asks again. Callers must handle
    // Cancelled, which is a result and not a stored preference.
    if (runModal(dialog) != QDialog::Accepted)
        return MergeMethod::Cancelled;
    // Kept in memory; the settings are written when the program closes.
    mergeMethod = dialog.getRememberedMergeMethod();
    // The dialog gives two answers: the one remembered above for later merges and this one for the
    // merge at hand.
    return MergeMethod(dialog.getMergeMethod());
}

QSize MPreferences::toolbarIconSize(qreal devicePixelRatio) const
{
    int side;
    // Just a ratio of exactly 2.0 takes the first pair, 40 or 15. Others, 1.5 included, get 30 or
    // 16.
    if (devicePixelRatio == 2.0)
        side = largeToolbarIcons ? 40 : 15;
    else
        side = largeToolbarIcons ? 30 : 16;
    return QSize(side, side);
}

// Gives the style number a readable name. The result is a string literal, so the caller must not
// free it, and an unlisted number gives "Unknown" rather than null. After load() the style is 1, 2
// or 3.
const char* greatestIntStyleName(int style)
{
    switch (style) {
    case 1:
        return "SingleBracket";
    case 2:
        return "HollowBracket";
    case 3:
        return "Floor";
    default:
        return "Unknown";
    }
}

// Numbering starts at 0 here, not at 1 as for the greatest integer styles. load() turns unknown
// numbers into 1, so "Unknown" appears just for numbers from elsewhere.
const char* combinatoricsStyleName(int style)
{
    switch (style) {
    case 0:
        return "Subscript";
    case 1:
        return "Function";
    default:
        return "Unknown";
    }
}

// The cases must keep to the numbers load() accepts, 0 and 1, as these are what the settings hold.
const char* vectorStyleName(int style)
{
    switch (style) {
    case 0:
        return "Bold";
    case 1:
        return "Arrow";
    default:
        return "Unknown";
    }
}

// Names the modes 0 to 2 that load() lets through. An unlisted number such as 7 is "Unknown" here,
// whereas load() would have made it 2, "Always".
const char* noneOfTheseModeName(int mode)
{
    switch (mode) {
    case 0:
        return "Never";
    case 1:
        return "Sometimes";
    case 2:
        return "Always";
    default:
        return "Unknown";
    }
}
