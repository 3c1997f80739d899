/*
 * Checks how MTopicGroup stores its entries, sorts them by title and compares two groups by title.
 * The groups are built by hand, without a catalogue, and class names serve as labels that show
 * where each entry ended up.
 */
#include "generators/mtopiccatalogue.h"

#include <gtest/gtest.h>

namespace mtopicgroup_test {

namespace {

// Lists the class names in the entries' present order, so one comparison checks both content and
// order.
QStringList classNamesOf(const MTopicGroup& group)
{
    QStringList names;
    for (const MTopicEntry* entry : group.topics)
        names << entry->className.toQString();
    return names;
}

} // namespace

TEST(MTopicGroupTest, KeepsItsTitleClassAndEntriesInOrderAdded)
{
    MTopicGroup group(QStringLiteral("Graphing"), CString());
    EXPECT_EQ(group.title, "Graphing");
    EXPECT_TRUE(group.className.isEmpty());
    EXPECT_TRUE(group.topics.isEmpty());
    group.addTopic(QStringLiteral("Linear equations"), CString("MGraphLineGenerator"));
    group.addTopic(QStringLiteral("Inequalities"), CString("MGraphInequalitiesGenerator"));
    // Stops before the first entry is read if the count is wrong.
    ASSERT_EQ(group.topics.size(), 2);
    EXPECT_EQ(group.topics.at(0)->title, "Linear equations");
    EXPECT_EQ(classNamesOf(group), QStringList({ "MGraphLineGenerator", "MGraphInequalitiesGenerator" }));
}

TEST(MTopicGroupTest, SortsEntriesByTitleAndKeepsEqualTitlesInTheirOrder)
{
    MTopicGroup group(QStringLiteral("Rational expressions"), CString());
    group.addTopic(QStringLiteral("Simplifying"), CString("First"));
    group.addTopic(QStringLiteral("Adding and subtracting"), CString("Second"));
    group.addTopic(QStringLiteral("Simplifying"), CString("Third"));
    group.addTopic(QStringLiteral("Excluded values"), CString("Fourth"));
    group.addTopic(QStringLiteral("Simplifying"), CString("Fifth"));
    // The sort must be stable: the three "Simplifying" entries went in as First, Third, Fifth and
    // must stay so, after "Adding and subtracting" (Second) and "Excluded values" (Fourth).
    group.sortTopics();
    EXPECT_EQ(classNamesOf(group), QStringList({ "Second", "Fourth", "First", "Third", "Fifth" }));
}

TEST(MTopicGroupTest, TitleLessIsAStrictOrderOnTitles)
{
    const MTopicGroup a(QStringLiteral("Absolute value"), CString());
    const MTopicGroup b(QStringLiteral("Bar graphs"), CString("X"));
    const MTopicGroup alsoA(QStringLiteral("Absolute value"), CString("Y"));
    EXPECT_TRUE(MTopicGroup::titleLess(&a, &b));
    EXPECT_FALSE(MTopicGroup::titleLess(&b, &a));
    // Equal titles are not less in either direction, even though the class names differ; sorting
    // algorithms rely on this.
    EXPECT_FALSE(MTopicGroup::titleLess(&a, &alsoA));
    EXPECT_FALSE(MTopicGroup::titleLess(&alsoA, &a));
}

}  // namespace mtopicgroup_test
