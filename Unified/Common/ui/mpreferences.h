#pragma once

// The user's default settings: how multiple-choice questions are made and
// labelled, the default heading and page of a new assignment, notation
// styles, line thickness and a few program behaviours. One global record
// lives in the application object; code everywhere reads its fields
// directly. Worker threads read it without a lock; it is written only on the
// GUI thread while no generation runs. It reads and writes itself in the
// settings group "Defaults".

#include "questions/mdocumentpreferences.h"
#include "questions/mheading.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

#include <QDate>
#include <QSize>

enum class GreatIntStyle : qint32 { SingleBracket = 1, HollowBracket = 2, Floor = 3 };
enum class CombinatoricsStyle : qint32 { Subscript = 0, Function = 1 };
enum class VectorStyle : qint32 { Bold = 0, Arrow = 1 };
enum class NoneOfTheseMode : qint32 { Never = 0, Sometimes = 1, Always = 2 };
enum class MergeMethod : qint32 { Organize = 0, Append = 1, Ask = 2, Cancelled = 3 };

class MPreferences : public MDocumentPreferences
{
public:
    // Empty texts, zero margins, null dates; every creator calls setDefaults next.
    MPreferences();
    MPreferences(const MPreferences&) = default;
    MPreferences& operator=(const MPreferences&) = default;

    // Every field to its factory value, except the two dates.
    void setDefaults();
    // Reads every key; stored letters that cannot label choices read as "ABCDE".
    void load();
    void save() const;
    // The expression writers read the notation styles from the math area's own
    // copy; the global record pushes its styles there when they change.
    void applyNotationStyles() const;

    // Letters as stored, when they are five letters or ten in two groups of
    // five; the same letters in that shape when only blanks or dashes stand
    // elsewhere; "ABCDE" for anything else.
    static CString validatedLetters(const CString& stored);

    MHeading makeDefaultHeading() const;
    // Asks through the merge prompt when the stored method is Ask.
    MergeMethod chooseMergeMethod();
    QSize toolbarIconSize(qreal devicePixelRatio) const;

    // What the document and the question sets read (the fields below).
    CString choiceLetterText() const override { return letters; }
    bool scrambleAlwaysChangesAnswer() const override { return scramble != 0; }
    int noneOfTheseMode() const override { return noneOfThese; }
    int shownChoiceCount() const override { return numChoices; }
    int layoutStyle() const override { return tightLayout; }
    int defaultPaperSizeCode() const override { return defaultPageSize; }
    int defaultPaperOrientation() const override { return defaultPageOrientation; }
    MIntRect defaultMargins() const override { return margins; }
    MHeading defaultHeading() const override { return makeDefaultHeading(); }
    bool printPageNumbers() const override { return pageNum != 0; }

    // Flags are 0 or 1; every integer is 32 bits.
    qint32 greatIntStyle;
    qint32 combinatoricsStyle;
    qint32 vectorStyle;
    double lineThickness;
    CString letters;
    qint32 tightLayout;
    qint32 scramble;
    qint32 showReadOnlyNotice;
    qint32 mergeMethod;
    qint32 autoCheckForUpdates;
    qint32 showNotifications;
    qint32 showTips;
    qint32 multiThreaded;
    qint32 warnOnHeadingClick;
    qint32 sortBy;
    qint32 useHttps;
    qint32 largeToolbarIcons;
    qint32 defaultPageSize;
    qint32 defaultPageOrientation;
    MIntRect margins;
    CString subtitle;
    CString title;
    CString nameLineLabel;
    CString dateLineLabel;
    CString periodLineLabel;
    CString additionalLineLabel;
    qint32 nameLine;
    qint32 dateLine;
    qint32 periodLine;
    qint32 printVersion;
    qint32 additionalLine;
    qint32 numChoices;
    qint32 noneOfThese;
    qint32 showPunchHoles;
    qint32 pageNum;
    qint32 orrelRememberEmail;
    qint32 orrelAutoSignOut;
    CString lastRunVersion;
    QDate lastUpdateCheck;
    QDate nextNotificationCheck;
};

// Fixed English words for the codes, written into the online service's records.
const char* greatestIntStyleName(int style);
const char* combinatoricsStyleName(int style);
const char* vectorStyleName(int style);
const char* noneOfTheseModeName(int mode);
