// The preset tables: each level gives its rows' fields the row's value, for
// numbers and for check boxes kept as bool, and leaves fields without a row
// as the dialog showed them.

#include "topicsupport/mtopicpreset.h"

#include <gtest/gtest.h>

namespace mtopicpreset_test {

struct Fields
{
    qint32 size = 7;
    bool construct = false;
    bool sortData = true;
    qint32 withoutRow = 42;
    bool flagWithoutRow = true;
};

const MPresetRow<Fields> kSizes[] = {
    { &Fields::size, 0, 1, 2 },
};
const MPresetRow<Fields, bool> kChecks[] = {
    { &Fields::construct, false, true, true },
    { &Fields::sortData, true, false, true },
};

TEST(TopicPreset, EachLevelSetsItsRowsAndOnlyThem)
{
    struct Case
    {
        MPresetLevel level;
        qint32 size;
        bool construct;
        bool sortData;
    };
    const Case cases[] = {
        { MPresetLevel::kEasy, 0, false, true },
        { MPresetLevel::kMedium, 1, true, false },
        { MPresetLevel::kHard, 2, true, true },
    };
    for (const Case& c : cases) {
        // Start from values no row gives, so that every row must write.
        Fields f;
        f.size = -1;
        f.construct = !c.construct;
        f.sortData = !c.sortData;
        setPresetFields(f, kSizes, c.level);
        setPresetFields(f, kChecks, c.level);
        EXPECT_EQ(f.size, c.size) << int(c.level);
        EXPECT_EQ(f.construct, c.construct) << int(c.level);
        EXPECT_EQ(f.sortData, c.sortData) << int(c.level);
        EXPECT_EQ(f.withoutRow, 42) << int(c.level);
        EXPECT_TRUE(f.flagWithoutRow) << int(c.level);
    }
}

} // namespace mtopicpreset_test
