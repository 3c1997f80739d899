// The eleven variants of "Center and spread": each is made by its own class
// name with its preset in set and dialog, stores and reloads under its name
// with the stored options winning over the preset, and passes the kit.

#include "statisticstopics.h"

#include "topics/algebra1topics.h"
#include "topics/statistics/mcenterandspreadgenerator.h"
#include "topics/statistics/mcenterandspreadoptions.h"
#include "topics/statistics/mcenterandspreadvariants.h"

#include "ui_mcenterandspreadoptions.h"

#include "foundation/cobject.h"
#include "questions/mexpquestion.h"
#include "support/archivetesting.h"
#include "util/mrandom.h"

#include <QCheckBox>

#include <memory>

namespace centerandspreadvariants_test {

namespace {

using G = MCenterAndSpreadGenerator;

// Makes a variant through its runtime class record, as its name alone allows. A function that
// returns a value cannot use the ASSERT macros, so failures are recorded with EXPECT and an empty
// pointer goes back; callers assert on it before using the set.
SetPtr<G> madeByName(const char* className)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass(className);
    EXPECT_NE(record, nullptr) << className;
    if (!record)
        return SetPtr<G>();
    EXPECT_EQ(record->schema(), 1);
    EXPECT_EQ(record->getBaseClassName(), "MCenterAndSpreadGenerator");
    SetPtr<G> made(dynamic_cast<G*>(record->CreateObject()));
    EXPECT_TRUE(made) << className;
    if (made) {
        EXPECT_EQ(made->getClassName(), CString(className));
    }
    return made;
}

// The cast gives an empty pointer when the object read back is of another class, which the
// caller's assertion then reports.
SetPtr<G> storedAndLoaded(const G& set)
{
    return SetPtr<G>(dynamic_cast<G*>(loadObject(storeObject(&set))));
}

// Writes one digit per flag in index order, any nonzero value as 1, so that a failed comparison
// shows the whole pattern: median and mean alone give "01100000".
QString flags(const qint32* f, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += f[i] ? '1' : '0';
    return out;
}

} // namespace

TEST(CenterAndSpreadVariants, AreMadeByNameWithTheirPresetInSetAndDialog)
{
    // The expected flags as text, seven digits for the representations and eight for the measures.
    // A digit's place is its enum value: "0001000" is the stem-and-leaf plot, index 3.
    struct Row
    {
        const char* name;
        const char* given;
        const char* find;
    };
    const Row rows[] = {
        { "MModeGenerator", "1110000", "10000000" },
        { "MMedianGenerator", "1110000", "01000000" },
        { "MMeanGenerator", "1110000", "00100000" },
        { "MQuartilesGenerator", "1110000", "00011000" },
        { "MInterquartileRangeGenerator", "1110000", "00000100" },
        { "MStandardDeviationGenerator", "1110000", "00000001" },
        { "MReadingDotPlotGenerator", "0010000", "01100000" },
        { "MReadingStemAndLeafPlotGenerator", "0001000", "01100000" },
        { "MReadingBarGraphGenerator", "0000100", "01100000" },
        { "MReadingLineGraphGenerator", "0000010", "01100000" },
        { "MReadingFrequencyTableGenerator", "0000001", "01100000" },
    };
    // Stops the test when a variant is added to the list but not to this table, which would
    // otherwise leave it out unnoticed.
    ASSERT_EQ(int(sizeof(rows) / sizeof(rows[0])), centerAndSpreadVariants().size());
    for (const Row& row : rows) {
        SetPtr<G> made = madeByName(row.name);
        ASSERT_TRUE(made);
        // The set and its dialog each hold their own copy of the fields through a shared base, so
        // both are cast to it and must show the same preset.
        for (const MCenterAndSpreadFields* f : { static_cast<const MCenterAndSpreadFields*>(made.get()),
                                                 static_cast<const MCenterAndSpreadFields*>(made->options()) }) {
            EXPECT_EQ(flags(f->m_given, kGivenCount), row.given) << row.name;
            EXPECT_EQ(flags(f->m_find, kFindCount), row.find) << row.name;
            EXPECT_EQ(f->m_nDataSize, 1);
            EXPECT_EQ(f->m_bSortValues, 0);
        }
        EXPECT_EQ(made->getDirections(), G::directionsFor(*made));
    }
    SetPtr<G> quartiles = madeByName("MQuartilesGenerator");
    EXPECT_EQ(quartiles->getDirections(), "Find the lower quartile and upper quartile for each data set.");
    EXPECT_EQ(quartiles->getDescription(), "Finding Lower Quartile, Upper Quartile");
}

TEST(CenterAndSpreadVariants, AMeanSetSavedWithTheMedianReloadsAsTheMeanVariantAskingBoth)
{
    SetPtr<G> made = madeByName("MMeanGenerator");
    ASSERT_TRUE(made);
    // The variant's preset asks for the mean only. With the median added, a reload that put the
    // preset back would show "00100000" instead of "01100000".
    made->m_find[kFindMedian] = 1;
    made->settingsToDialog();
    SetPtr<G> loaded = storedAndLoaded(*made);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getClassName(), CString("MMeanGenerator"));
    EXPECT_EQ(flags(loaded->m_find, kFindCount), "01100000");
    EXPECT_EQ(flags(loaded->options()->m_find, kFindCount), "01100000");
    threadSrand(5);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(loaded->makeQuestion()));
    EXPECT_EQ(q->getInstructionText(), "Find the median and mean.");
    // The label appears because two measures are asked; a single one is answered by a bare number.
    EXPECT_TRUE(q->getChoiceText(q->getCorrectIndex()).toQString().startsWith(QLatin1String("Median = ")));
}

TEST(CenterAndSpreadVariants, TheLineGraphVariantsDialogClearsAndDisablesSorting)
{
    SetPtr<G> made = madeByName("MReadingLineGraphGenerator");
    ASSERT_TRUE(made);
    made->m_bSortValues = 1;
    // The order matters: the set's value goes to the dialog's field, updateData(false) carries it
    // to the check box, and only then does optionsChanged have a ticked box to clear and disable.
    made->settingsToDialog();
    made->options()->updateData(false);
    made->options()->optionsChanged();
    EXPECT_FALSE(made->options()->form()->sortValues->isEnabled());
    EXPECT_EQ(made->options()->m_bSortValues, 0);
}

TEST(CenterAndSpreadVariants, EachPresetSweepsCleanly)
{
    // Every variant runs under every preset with the checker built for its own class name, so the
    // answers are judged by the measures each instruction names.
    for (const char* name : centerAndSpreadVariants()) {
        for (const MTopicOptions& options : topicPresets())
            expectSweepPasses(centerAndSpreadTopic(name), options, 100);
    }
}

}  // namespace centerandspreadvariants_test
