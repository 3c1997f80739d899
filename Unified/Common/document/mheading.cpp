/*
 * Copies, compares and stores the texts, version number and inclusion flags of a document heading.
 * Storing writes a format number and then a keyed list built in a helper; loading reads the number
 * first, refuses one above kStoredVersion, and then picks the values out by key. The fields are
 * spelled out in the assignment, the comparison and both halves of Serialize, so a new field has
 * to go into these four places together.
 */
#include "mheading.h"

#include "mserializehelper.h"

#include "foundation/carchive.h"

M_IMPLEMENT_SERIAL(MHeading, CObject, 1)

MHeading::MHeading() = default;

// The members start from their defaults and the assignment then overwrites them, so the list of
// copied fields is kept in operator= alone.
MHeading::MHeading(const MHeading& other)
    : CObject()
{
    *this = other;
}

MHeading& MHeading::operator=(const MHeading& other)
{
    title1 = other.title1;
    title2 = other.title2;
    nameLabel = other.nameLabel;
    dateLabel = other.dateLabel;
    periodLabel = other.periodLabel;
    additionalLabel = other.additionalLabel;
    version = other.version;
    showName = other.showName;
    showDate = other.showDate;
    showPeriod = other.showPeriod;
    showAdditional = other.showAdditional;
    showVersion = other.showVersion;
    return *this;
}

bool MHeading::operator==(const MHeading& other) const
{
    return title1 == other.title1 && title2 == other.title2 && nameLabel == other.nameLabel
        && dateLabel == other.dateLabel && periodLabel == other.periodLabel
        && additionalLabel == other.additionalLabel && version == other.version && showName == other.showName
        && showDate == other.showDate && showPeriod == other.showPeriod
        && showAdditional == other.showAdditional && showVersion == other.showVersion;
}

void MHeading::Serialize(CArchive& ar)
{
    MSerializeHelper helper;
    if (ar.isStoring()) {
        // Goes ahead of the list so that a reader can turn down a newer format before parsing any
        // keys.
        ar.writeInt32(kStoredVersion);
        // The key Subtitle belongs to title1 and Title to title2, when storing and when loading;
        // changing one side would exchange the two texts of stored headings.
        helper.addString("Subtitle", title1);
        helper.addString("Title", title2);
        helper.addString("NameLabel", nameLabel);
        helper.addString("DateLabel", dateLabel);
        helper.addString("PeriodLabel", periodLabel);
        helper.addString("AdditionalLabel", additionalLabel);
        helper.addInt("Version", version);
        helper.addBool("IncludeName", showName);
        helper.addBool("IncludeDate", showDate);
        helper.addBool("IncludePeriod", showPeriod);
        helper.addBool("IncludeAdditional", showAdditional);
        helper.addBool("IncludeVersion", showVersion);
        helper.store(ar);
        return;
    }
    qint32 stored = 0;
    ar.readInt32(stored);
    if (stored > kStoredVersion)
        throwLoadingFutureVersion();
    // Version 0 has the same keyed form as version 1.
    helper.load(ar);
    helper.getString("Subtitle", title1);
    helper.getString("Title", title2);
    helper.getString("NameLabel", nameLabel);
    helper.getString("DateLabel", dateLabel);
    helper.getString("PeriodLabel", periodLabel);
    helper.getString("AdditionalLabel", additionalLabel);
    helper.getInt("Version", version);
    helper.getBool("IncludeName", showName);
    helper.getBool("IncludeDate", showDate);
    helper.getBool("IncludePeriod", showPeriod);
    helper.getBool("IncludeAdditional", showAdditional);
    helper.getBool("IncludeVersion", showVersion);
}
