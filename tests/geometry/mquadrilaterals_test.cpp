// The quadrilateral classes: the builders' vertex orders, the records with
// the class's own version ahead of its base's, reading back by class, and
// the deep copy that keeps each class or falls back to its nearest base.

#include "geometrytesting.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mtriangle.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mquadrilaterals_test {

namespace {

// Vertices are numbered from 1, so the index starts there and not at 0. Comparing the count first
// keeps the loop from asking for a vertex past the last side. A failed ASSERT leaves only this
// helper, so the calling test carries on with its next check. The tolerance of 0 asks for exact
// coordinates.
void expectVertices(const MPolygon& polygon, std::initializer_list<MPoint> expected)
{
    ASSERT_EQ(polygon.sideCount(), int(expected.size()));
    int i = 1;
    for (const MPoint& p : expected)
        expectNear(polygon.vertex(i++), p, 0, "vertex");
}

// A kite-like outline filled in vertex by vertex, with a label on side 1.
template <typename T>
T* filled()
{
    // The caller owns the returned polygon: the tests below either wrap it in a unique_ptr or hand
    // it to a shape through addElement. T needs a default constructor plus addVertex and
    // labelSide. The label has to come after the vertices, because side 1 does not exist before
    // them.
    auto* polygon = new T();
    for (const MPoint& p : { MPoint(0, 0), MPoint(100, 300), MPoint(400, 300), MPoint(300, 0) })
        polygon->addVertex(p);
    polygon->labelSide(1, textLabel("a"), 50, kPlaceChosenAnchor, false);
    return polygon;
}

// Builds the expected bytes by hand, low byte first, so the result does not depend on the
// machine's own byte order: 1 becomes 01 00 00 00. The cast to unsigned before shifting keeps
// negative values well defined, for instance -2 gives FE FF FF FF.
QByteArray int32Bytes(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        for (int b = 0; b < 4; ++b)
            bytes.append(char((quint32(v) >> (8 * b)) & 0xFF));
    }
    return bytes;
}

} // namespace

TEST(MQuadrilateralsTest, BuildersVertexOrders)
{
    // The two-number form takes the height first: 300 is the extent along y and 500 the extent
    // along x. The outline starts at the origin and goes up the left edge first.
    expectVertices(MRectangle(300, 500, CString("R")), { MPoint(0, 0), MPoint(0, 300), MPoint(500, 300), MPoint(500, 0) });
    // The four-number form takes both x limits and then both y limits, 10 to 20 across and 30 to
    // 40 up. It walks along the bottom edge first, the opposite way round from the two-number
    // form, so side numbers mean different edges in the two.
    expectVertices(MRectangle(10, 20, 30, 40, CString("R")),
                   { MPoint(10, 30), MPoint(20, 30), MPoint(20, 40), MPoint(10, 40) });
    const MSquare square(200, CString("S"));
    expectVertices(square, { MPoint(0, 0), MPoint(0, 200), MPoint(200, 200), MPoint(200, 0) });
    EXPECT_EQ(square.name(), CString("S"));
    // Side names are derived from the shape's own name and the side's number counted from 1.
    EXPECT_EQ(square.sideAt(4)->name(), CString("S Side 4 Group"));
    EXPECT_DOUBLE_EQ(square.area(), 40000);
    EXPECT_DOUBLE_EQ(square.angleAt(3), 90);
    // A constructor given nothing but a name leaves the outline empty; vertices have to be added
    // afterwards.
    EXPECT_EQ(MRectangle(CString("E")).sideCount(), 0);
    EXPECT_EQ(MParallelogram(CString("P")).sideCount(), 0);
}

TEST(MQuadrilateralsTest, ASquareStoresThreeVersionsAheadOfItsPolygon)
{
    // The mark goes on before storing, so the comparisons below cover a square that holds more
    // than its bare outline.
    MSquare square(200, CString("S"));
    square.addRightAngleMark(1, 1, 0xFF);
    const QByteArray bytes = storedForm(square);
    // Two leading versions of four bytes each: the square's own and then its rectangle base's,
    // both 1. The polygon record therefore starts at byte 8.
    EXPECT_EQ(bytes.left(8), int32Bytes({ 1, 1 }));
    // What follows is the polygon record alone, which begins with the
    // shape's element part (version 1).
    const MPolygon polygon(square);
    // The polygon was copy-constructed from the square and so stores without the two leading
    // versions. Matching it byte for byte shows that the derived classes add nothing after the
    // polygon's data.
    EXPECT_EQ(bytes.mid(8), storedForm(polygon));
    EXPECT_EQ(bytes.mid(8, 4), int32Bytes({ 1 }));

    // Unlike storedForm, this form also carries the class name, which is what lets loadObject
    // create an MSquare without being told the type.
    const QByteArray tagged = storeObject(&square);
    const std::unique_ptr<CObject> back(loadObject(tagged));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getRuntimeClass()->className(), CString("MSquare"));
    const auto* loaded = dynamic_cast<MSquare*>(back.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->sideCount(), 4);
    EXPECT_EQ(loaded->elementCount(), square.elementCount());
    // Storing the loaded object again must give identical bytes. This catches a lost or altered
    // field that none of the getters above would show.
    EXPECT_EQ(storeObject(back.get()), tagged);
}

TEST(MQuadrilateralsTest, NewerVersionsAreRefusedAtEveryLevel)
{
    using Maker = std::function<MPolygon*()>;
    struct Case {
        const char* what;
        Maker make;
        // A rhombus or a square counts 2, since its base among the quadrilaterals writes a version
        // as well; the others derive from the polygon directly and count 1. A wrong number here
        // would make the loop corrupt bytes that are not versions.
        int levels; // own versions ahead of the polygon record
    };
    const Case cases[] = {
        { "rectangle", [] { return new MRectangle(1, 2, CString("R")); }, 1 },
        { "square", [] { return new MSquare(2, CString("S")); }, 2 },
        { "trapezoid", [] { return filled<MTrapezoid>(); }, 1 },
        { "parallelogram", [] { return filled<MParallelogram>(); }, 1 },
        { "rhombus", [] { return filled<MRhombus>(); }, 2 },
        { "quadrilateral", [] { return filled<MQuadrilateral>(); }, 1 },
        { "kite", [] { return filled<MKite>(); }, 1 },
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MPolygon> original(c.make());
        const QByteArray valid = storedForm(*original);
        // Each leading version, then the polygon's own (8 bytes from the end).
        QList<int> offsets;
        // Versions are four bytes wide, so a square gives offsets 0 and 4, and the polygon's own
        // version, eight bytes from the end, is appended after the loop.
        for (int level = 0; level < c.levels; ++level)
            offsets << 4 * level;
        offsets << valid.size() - 8;
        for (int at : offsets) {
            // Each pass starts from a fresh copy, so exactly one version is too new at a time and
            // a refusal can be traced to that level.
            QByteArray bytes = valid;
            // Changing the low byte is enough: the stored 1 becomes 2 while the three higher bytes
            // stay zero.
            bytes[at] = 2;
            EXPECT_TRUE(refusesAsFutureVersion(*original, bytes)) << c.what << " at " << at;
        }
        const std::unique_ptr<MPolygon> back(dynamic_cast<MPolygon*>(loadObject(storeObject(original.get()))));
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->getRuntimeClass(), original->getRuntimeClass()) << c.what;
        EXPECT_EQ(back->sideCount(), 4) << c.what;
    }
}

TEST(MQuadrilateralsTest, AnUnknownClassIdentityIsRefused)
{
    MSquare square(200, CString("S"));
    QByteArray tagged = storeObject(&square);
    const int at = tagged.indexOf("MSquare");
    // indexOf gives -1 when the name is absent, and the write below would then land on an
    // unrelated byte.
    ASSERT_GE(at, 0);
    // Offset 6 is the final letter of the name. Replacing it keeps the length, so the rest of the
    // record stays where it was and only the class lookup can fail.
    tagged[at + 6] = 'X'; // "MSquarX" is no class of the system
    bool refused = false;
    loadWith(tagged, [&](CArchive& ar) {
        try {
            std::unique_ptr<CObject> object(ar.ReadObject(MShape::classRecord()));
        } catch (const MException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

TEST(MQuadrilateralsTest, DeepCopiesKeepTheClassOrItsNearestBase)
{
    MShape holder{ CString("H") };
    holder.addElement(new MRectangle(100, 200, CString("R")));
    holder.addElement(new MSquare(50, CString("S")));
    holder.addElement(filled<MTrapezoid>());
    holder.addElement(filled<MParallelogram>());
    holder.addElement(filled<MRhombus>());
    holder.addElement(filled<MQuadrilateral>());
    holder.addElement(filled<MKite>());
    holder.addElement(new MTriangle(3, 4, 5, CString("T")));
    holder.addElement(new MPolygon(5, 100, CString("P")));
    // Listed in the order of the addElement calls above, since the loop pairs them by index; a new
    // element needs an entry here too. The square comes back as a rectangle, the rhombus as a
    // parallelogram, and the general quadrilateral and the kite as plain polygons.
    const char* expected[] = { "MRectangle",     "MRectangle", "MTrapezoid", "MParallelogram", "MParallelogram",
                               "MPolygon",       "MPolygon",   "MTriangle",  "MPolygon" };

    MShape copy;
    copy.copyElementsFrom(holder);
    ASSERT_EQ(copy.elementCount(), holder.elementCount());
    for (int i = 0; i < copy.elementCount(); ++i) {
        const auto* source = static_cast<const MPolygon*>(holder.elementAt(i));
        const auto* made = dynamic_cast<const MPolygon*>(copy.elementAt(i));
        ASSERT_NE(made, nullptr) << i;
        EXPECT_EQ(made->getRuntimeClass()->className(), CString(expected[i])) << i;
        EXPECT_EQ(made->sideCount(), source->sideCount()) << i;
        EXPECT_EQ(made->elementCount(), source->elementCount()) << i;
        // Falling back to a base class may change the type only: the vertices, counted from 1 up
        // to and including sideCount, must match exactly.
        for (int v = 1; v <= source->sideCount(); ++v)
            expectNear(made->vertex(v), source->vertex(v), 0, "copied vertex");
        EXPECT_TRUE(made->isEquivalent(*source)) << i;
    }
    QList<MLabel*> labels;
    copy.collectLabels(labels);
    // Five of the nine elements came from filled, each with one label on side 1. The labels sit
    // below the sides, so collectLabels has to descend through the nested shapes to find them.
    EXPECT_EQ(labels.size(), 5); // the side labels of the filled ones

    MShape appended;
    // The argument is a temporary that is gone after this statement, while the returned pointer
    // refers to the copy held by the shape.
    EXPECT_EQ(appended.addTriangleCopy(MTriangle(3, 4, 5, CString("T")))->sideCount(), 3);
    const MRectangle* rectangle = appended.addRectangleCopy(MRectangle(1, 2, CString("R")));
    EXPECT_EQ(rectangle->getRuntimeClass()->className(), CString("MRectangle"));
    EXPECT_EQ(appended.elementCount(), 2);
}

}  // namespace mquadrilaterals_test
