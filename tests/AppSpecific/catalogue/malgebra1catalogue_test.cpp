/*
 * Checks the two listings that MAlgebra1Catalogue builds, the chapter rows and the keyword groups,
 * against counts, orders and names written out below. Chapter rows arrive through a recording row
 * factory, which turns the builder's calls into a plain list; keyword groups go into a holder that
 * deletes them. The tests build their listings anew, so no state passes from one to the next.
 * Class names are compared as text, and one test looks them up in the static set-up's class table.
 * Adding or removing a chapter topic changes the totals, so the expected numbers must change with
 * it.
 */
#include "catalogue/malgebra1catalogue.h"

#include "ui/staticsetup.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace malgebra1catalogue_test {

namespace {

// One recorded call of the row factory. The kind of row is not stored but follows from the fields:
// indented is a topic, plain with a title is a heading, plain without a title is a separator.
struct Row
{
    bool indented;
    QString title;
    // Empty for headings and separators; a topic row must name a class.
    QString className;
};

// Appends a row for each call, so the list order is the order in which the catalogue made its
// calls, and the flag tells which of the two methods was used.
class RecordingRows : public MTopicRowFactory
{
public:
    void addPlainRow(const QString& title, const CString& className) override
    {
        rows.append({ false, title, className.toQString() });
    }
    void addIndentedRow(const QString& title, const CString& className) override
    {
        rows.append({ true, title, className.toQString() });
    }
    QList<Row> rows;
};

// Returns the rows by value, so they outlive the recorder and the temporary catalogue.
QList<Row> chapterRows()
{
    RecordingRows recorder;
    MAlgebra1Catalogue().buildChapterCatalogue(recorder);
    return recorder.rows;
}

// The keyword records, owned by the holder.
struct KeywordIndex
{
    // The catalogue is a temporary, gone once the list is filled; the groups stay until the
    // destructor deletes them. Copying a holder would delete the same groups twice, so keep it as
    // a local.
    KeywordIndex() { MAlgebra1Catalogue().buildKeywordIndex(groups); }
    ~KeywordIndex() { qDeleteAll(groups); }
    // Gives the first group with exactly this title, case included, or null. The pointer is good
    // only while the holder lives, and callers check it before use.
    const MTopicGroup* find(const QString& title) const
    {
        for (const MTopicGroup* group : groups)
            if (group->title == title)
                return group;
        return nullptr;
    }
    QList<MTopicGroup*> groups;
};

// Every class name the static set-up's table knows, built or not.
QSet<QString> persistentClassNames()
{
    // A set, since callers ask only whether a name is present.
    QSet<QString> names;
    for (int i = 0; i < classTableSize(); ++i)
        names.insert(QString::fromLatin1(classTableRow(i).name));
    return names;
}

} // namespace

TEST(MAlgebra1CatalogueTest, ChapterCatalogueHasHeadingsTopicsAndSeparatorsInPlace)
{
    const QList<Row> rows = chapterRows();
    // The total is the sum of the three counts below: 14 headings + 74 topics + 13 separators =
    // 101. It stops the test on a mismatch, before the first and last rows are read.
    ASSERT_EQ(rows.size(), 101);
    int headings = 0, topics = 0, separators = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        if (row.indented) {
            ++topics;
            EXPECT_FALSE(row.title.isEmpty());
            EXPECT_FALSE(row.className.isEmpty()) << row.title.toStdString();
            // A topic can't be the very first row, as it needs a heading above it.
            EXPECT_GT(i, 0);
        } else if (row.title.isEmpty()) {
            ++separators;
            EXPECT_TRUE(row.className.isEmpty());
            // A separator stands between a chapter's last topic and the next heading.
            ASSERT_LT(i + 1, rows.size());
            EXPECT_TRUE(rows.at(i - 1).indented);
            EXPECT_FALSE(rows.at(i + 1).indented);
            EXPECT_FALSE(rows.at(i + 1).title.isEmpty());
        } else {
            ++headings;
            EXPECT_TRUE(row.className.isEmpty());
            // A heading is either the first row or comes right after a separator. With the
            // separator checks above, this gives one separator between neighbouring chapters and
            // none at the end, hence 13 for 14 headings.
            EXPECT_TRUE(i == 0 || rows.at(i - 1).title.isEmpty()) << row.title.toStdString();
        }
    }
    EXPECT_EQ(headings, 14);
    EXPECT_EQ(topics, 74);
    EXPECT_EQ(separators, 13);
    EXPECT_EQ(rows.first().title, "Beginning Algebra");
    EXPECT_EQ(rows.last().title, "Using statistical models");
    EXPECT_EQ(rows.last().className, "MApplyingStatModelsGenerator");
}

TEST(MAlgebra1CatalogueTest, ChaptersComeInCourseOrder)
{
    QStringList chapters;
    for (const Row& row : chapterRows())
        if (!row.indented && !row.title.isEmpty())
            chapters << row.title;
    EXPECT_EQ(chapters, QStringList({ "Beginning Algebra", "Equations", "Inequalities", "Proportions and Percents",
                                      "Linear Equations and Inequalities", "Systems of Equations and Inequalities",
                                      "Exponents", "Polynomials", "Factoring", "Quadratic Functions",
                                      "Radical Expressions", "Rational Expressions", "Beginning Trigonometry",
                                      "Statistics" }));
}

TEST(MAlgebra1CatalogueTest, OneTitleUnderSeveralChaptersLeadsToDifferentClasses)
{
    // The class name, not the title, tells these topics apart.
    const struct
    {
        const char* chapter;
        const char* title;
        const char* className;
    } cases[] = {
        { "Polynomials", "Adding and subtracting", "MAddPolynomialGenerator" },
        { "Radical Expressions", "Adding and subtracting", "MAddRadicalsGenerator" },
        { "Rational Expressions", "Adding and subtracting", "MAddRationalExpGenerator" },
        { "Radical Expressions", "Equations", "MRadicalEquationGenerator" },
        { "Rational Expressions", "Equations", "MRationalEquationsGenerator" },
        { "Polynomials", "Dividing", "MDividePolyGenerator" },
        { "Radical Expressions", "Dividing", "MDivideRadicalsGenerator" },
        { "Polynomials", "Multiplying", "MMultiplyPolyGenerator" },
        { "Radical Expressions", "Multiplying", "MMultiplyRadicalsGenerator" },
        { "Quadratic Functions", "Graphing", "MGraphQuadraticGenerator" },
    };
    const QList<Row> rows = chapterRows();
    for (const auto& c : cases) {
        // Topic rows don't carry their chapter, so the walk remembers the last heading passed.
        // "Dividing" after the heading "Polynomials" thus gives MDividePolyGenerator, while the
        // same title after "Radical Expressions" is skipped for that case. If nothing matches,
        // found stays empty and the comparison fails.
        QString chapter;
        QString found;
        for (const Row& row : rows) {
            if (!row.indented && !row.title.isEmpty())
                chapter = row.title;
            else if (row.indented && chapter == c.chapter && row.title == c.title)
                found = row.className;
        }
        EXPECT_EQ(found, c.className) << c.chapter << " / " << c.title;
    }
}

TEST(MAlgebra1CatalogueTest, KeywordIndexHasItsKeywordsInTableOrder)
{
    const KeywordIndex index;
    // Stops here on a wrong count, because the first, last and middle groups are read by position
    // below.
    ASSERT_EQ(index.groups.size(), 56);
    int entries = 0;
    for (const MTopicGroup* group : index.groups) {
        // Both sides are booleans, so unequal means that exactly one of the class name and the
        // entry list is empty.
        entries += group->topics.size();
        // A keyword is either a topic itself or a heading over entries.
        EXPECT_NE(group->className.isEmpty(), group->topics.isEmpty()) << group->title.toStdString();
    }
    EXPECT_EQ(entries, 124);
    EXPECT_EQ(index.groups.first()->title, "Absolute value");
    // Index 27 is the last of the first 28 of 56 groups, so a shift in the middle of the table
    // shows even when both ends are right.
    EXPECT_EQ(index.groups.at(27)->title, "Median");
    EXPECT_EQ(index.groups.last()->title, "Word problems");

    const MTopicGroup* equations = index.find(QStringLiteral("Equations"));
    ASSERT_NE(equations, nullptr);
    EXPECT_TRUE(equations->className.isEmpty());
    EXPECT_EQ(equations->topics.size(), 12);
    const MTopicGroup* combining = index.find(QStringLiteral("Combining like terms"));
    const MTopicGroup* distributive = index.find(QStringLiteral("Distributive Property"));
    // Two keywords may lead to the same class; both must exist before their class names are read.
    ASSERT_TRUE(combining && distributive);
    EXPECT_EQ(combining->className, "MDistributivePropGenerator");
    EXPECT_EQ(distributive->className, "MDistributivePropGenerator");
    const MTopicGroup* rational = index.find(QStringLiteral("Rational expressions"));
    ASSERT_NE(rational, nullptr);
    QStringList simplifying;
    // One class may also stand twice under a single keyword with different titles. The titles are
    // collected in entry order, so the check covers their order too.
    for (const MTopicEntry* entry : rational->topics)
        if (entry->className == "MSimplifyRationalExpGenerator")
            simplifying << entry->title;
    EXPECT_EQ(simplifying, QStringList({ "Excluded values", "Simplifying" }));
}

TEST(MAlgebra1CatalogueTest, EveryClassNameIsAPersistentClassOfTheProgram)
{
    // A misspelt class name would leave its row unavailable for good.
    const QSet<QString> known = persistentClassNames();
    for (const Row& row : chapterRows())
        if (row.indented) {
            EXPECT_TRUE(known.contains(row.className)) << row.className.toStdString();
        }
    const KeywordIndex index;
    for (const MTopicGroup* group : index.groups) {
        if (!group->className.isEmpty()) {
            EXPECT_TRUE(known.contains(group->className.toQString())) << group->className.constData();
        }
        // For a keyword that is itself a topic this loop has nothing to do, as its entry list is
        // empty.
        for (const MTopicEntry* entry : group->topics)
            EXPECT_TRUE(known.contains(entry->className.toQString())) << entry->className.constData();
    }
}

TEST(MAlgebra1CatalogueTest, KeywordIndexReachesTheChapterTopicsAndTwentyTwoMore)
{
    QSet<QString> chapterClasses;
    for (const Row& row : chapterRows())
        if (row.indented)
            chapterClasses.insert(row.className);
    // As many distinct classes as topic rows, so no class appears twice in the chapter catalogue.
    EXPECT_EQ(chapterClasses.size(), 74);

    QSet<QString> indexClasses;
    const KeywordIndex index;
    for (const MTopicGroup* group : index.groups) {
        if (!group->className.isEmpty())
            indexClasses.insert(group->className.toQString());
        for (const MTopicEntry* entry : group->topics)
            indexClasses.insert(entry->className.toQString());
    }
    // Contains with a set argument asks for the whole set: each chapter class must be reachable
    // from the index. The subtraction below then leaves exactly the index's extras, 22 beside the
    // 74, or 96 classes in all.
    EXPECT_TRUE(indexClasses.contains(chapterClasses));
    const QSet<QString> onlyInIndex = indexClasses - chapterClasses;
    const QStringList expected = {
        "MBoxWhiskersPlotGenerator", "MCorrelationGenerator", "MCustomQuestionGenerator",
        "MDivideRationalExpGenerator", "MDivideSciNotGenerator", "MEvaluatingExpressionsGenerator",
        "MFindLinearRegressionGenerator", "MHistogramGenerator", "MInequalityForGraphGenerator",
        "MInterquartileRangeGenerator", "MMeanGenerator", "MMedianGenerator", "MModeGenerator",
        "MQuartilesGenerator", "MReadingBarGraphGenerator", "MReadingDotPlotGenerator",
        "MReadingFrequencyTableGenerator", "MReadingLineGraphGenerator", "MReadingStemAndLeafPlotGenerator",
        "MSciNotPowersGenerator", "MStandardDeviationGenerator", "MStemLeafPlotGenerator",
    };
    // Compared as sets, so the order of the list above doesn't matter, but one extra or absent
    // name fails.
    EXPECT_EQ(onlyInIndex, QSet<QString>(expected.begin(), expected.end()));
}

}  // namespace malgebra1catalogue_test
