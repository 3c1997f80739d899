// The registration table of every persistent class: its names and order,
// the records that the static set-up builds from it, and a stored round
// trip of a default object of every built class.

#include "document/classtable.h"

#include "foundation/cobject.h"
#include "support/archivetesting.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Holds the class table against fixed names and positions, against the records found by name, and
// against the stored bytes of default objects. A row carries a name and a function that returns
// its class record; the function is null for a class that has no record yet, and the walks over
// the table allow for that. Objects are made through the record, as a load would make them, so the
// table, the registration and each class's own storing have to agree.
TEST(ClassTableTest, TableNamesEveryPersistentClassOnce)
{
    ASSERT_EQ(classTableSize(), 175);
    EXPECT_STREQ(classTableRow(0).name, "CObject");
    EXPECT_STREQ(classTableRow(1).name, "CObList");
    EXPECT_STREQ(classTableRow(174).name, "MEvaluatingExpressionsGenerator");
    QStringList names;
    for (int i = 0; i < classTableSize(); ++i)
        names << QString::fromLatin1(classTableRow(i).name);
    // removeDuplicates returns how many entries it dropped, so 0 means that no name occurs twice.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_TRUE(names.contains(QStringLiteral("MDescriminantGenerator"))); // stored spelling
}

TEST(ClassTableTest, BuiltClassesAreRegistered)
{
    // Grows as the classes of the system are built.
    const QStringList expected = { "CObject",       "CObList",       "MMathObject",  "MSummation",
                                   "MMatrix",       "MIntegral",     "MEvaluation",  "MPoint",
                                   "MVector",       "MFancyText",    "MOrderedPair", "MOrderedNTuple",
                                   "MLinearEquation", "MGraphFeature", "MVerticalLine", "MGraphFunction",
                                   "MGraphPoint",
                                   "MElementStyle", "MSimpleLineSegment", "MSimpleCircle", "MSimpleEllipse",
                                   "MSimpleArc", "MSimpleBezierFigure", "MSimplePolygon", "MSimplePolyLine",
                                   "MLabel",
                                   "MVerticalList",
                                   "MPointElement", "MShape", "MLineSegment", "MTriangle", "MPolygon",
                                   "MArc", "MCircle", "MRectangularPyramid", "MRectangularPrism",
                                   "MRectangle", "MParallelAndTransversal", "MPrism", "MPyramid",
                                   "MTrapezoid", "MParallelogram", "MQuadrilateral", "MSquare",
                                   "MSpiral", "MSphere", "MRhombus", "MCylinder", "MCone",
                                   "MBezierFigure", "MPolyLine", "M3DGraph",
                                   "MParabola", "MHyperbola", "MEllipse", "MConicCircle",
                                   "MMathSet",      "MGeometryGraph", "MPolygonPyramidEx", "MPolygonPrismEx", "MKite",
                                   "MTriangularPrismEx", "MRectangularPyramidEx", "MRectangularPrismEx",
                                   "MTriangularPyramidEx",
                                   "MGraph", "MLineGraph", "MInterval",
                                   "MCompoundInequality", "MMathList",
                                   "MMFCDocument",  "MReadOnlyGenerator",
                                   "MExpQuestion",
                                   "MHeading",
                                   "MLinearInequality",
                                   "MSciNumber",    "MVectorVar",   "MExpVector2D",
                                   "MExpVector3D" };
    QStringList registered;
    for (int i = 0; i < classTableSize(); ++i) {
        const MClassTableRow& row = classTableRow(i);
        CRuntimeClass* record = findRuntimeClass(row.name);
        // Table and registry must agree both ways: a row with a record function is found by name,
        // and a row without one is not.
        EXPECT_EQ(record != nullptr, row.record != nullptr) << row.name;
        if (!record)
            continue;
        // Names are gathered in table order, so the comparison with the expected list checks order
        // as well as membership. A newly built class has to be added to that list at its table
        // position, not at the end.
        registered << QString::fromLatin1(row.name);
        EXPECT_EQ(record, row.record());
        EXPECT_EQ(record->getClassName(), row.name);
        std::unique_ptr<CObject> made(record->CreateObject());
        // CreateObject may give null for a class that cannot be made on its own; such a class
        // still counts as registered.
        if (made) {
            // This catches a class that reports its base's record instead of its own, which would
            // be stored under the wrong name.
            EXPECT_EQ(made->getRuntimeClass(), record) << row.name;
        }
    }
    EXPECT_EQ(registered, expected);
    // A name that is not registered must give null, not some other record.
    EXPECT_EQ(findRuntimeClass("MConicSection"), nullptr);
}

TEST(ClassTableTest, EveryBuiltClassRoundTrips)
{
    // A default object of every registered class stores, reloads as its own
    // class and stores again to the same bytes.
    for (int i = 0; i < classTableSize(); ++i) {
        const MClassTableRow& row = classTableRow(i);
        // The record function is called just below, so a row without one has to be passed over
        // first.
        if (!row.record)
            continue;
        std::unique_ptr<CObject> made(row.record()->CreateObject());
        if (!made)
            continue;
        const QByteArray bytes = storeObject(made.get());
        std::unique_ptr<CObject> loaded(loadObject(bytes, row.record()));
        // The test stops here on null, because the next line calls through the pointer.
        ASSERT_TRUE(loaded) << row.name;
        EXPECT_EQ(loaded->getRuntimeClass(), row.record()) << row.name;
        const QByteArray again = storeObject(loaded.get());
        // For this class the second store differs from the first, so the comparison moves one
        // cycle on: the second store against the third.
        if (std::strcmp(row.name, "MReadOnlyGenerator") == 0) {
            // Reading puts the making program's abbreviation before a
            // read-only set's title; from then on its bytes stay the same.
            std::unique_ptr<CObject> reloaded(loadObject(again, row.record()));
            ASSERT_TRUE(reloaded);
            EXPECT_EQ(storeObject(reloaded.get()), again);
            continue;
        }
        EXPECT_EQ(again, bytes) << row.name;
    }
}
