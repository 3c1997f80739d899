// Every registered drawing class stored with its class tag, read back by
// name and stored again byte for byte; newer versions refused; and a rich
// figure whose truncations and random mutations either load or raise an
// archive exception, without crashing, hanging or leaking.

#include "geometrytesting.h"
#include "solidsamples.h"

#include "geometry/m3dgraph.h"
#include "geometry/marc.h"
#include "geometry/mbezierfigure.h"
#include "geometry/mcircle.h"
#include "geometry/mconicellipse.h"
#include "geometry/mconichyperbola.h"
#include "geometry/mconicparabola.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mparallelandtransversal.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolygon.h"
#include "geometry/mpolyline.h"
#include "geometry/mprism.h"
#include "geometry/mpyramid.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mroundsolids.h"
#include "geometry/mshape.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"
#include "geometry/mtriangle.h"
#include "geometry/mtriangularprismex.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "ui/staticsetup.h"
#include "util/mloadingfutureversionexception.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include "support/sourcetree.h"

namespace {

// A conic read from its record (only the parabola has a setting operation).
template <typename T>
T* storedConic(const char* a, const char* d, const char* c, const char* e, const char* f)
{
    // Built with new and handed back raw, so the caller owns the conic. Here the makers of
    // samples() pass it on and the test that called them holds it in a unique_ptr.
    auto* conic = new T();
    loadWith(storeWith([&](CArchive& ar) {
                 ar.writeInt32(2);
                 // The record takes the coefficients in the order of the parameters, with c third
                 // and no b. A sixth expression, fixed at 1/3, follows them whatever the conic. A
                 // change in the order of the fields that the conics read must be made here too,
                 // since no setter stands between this list and the record.
                 for (const char* text : { a, d, c, e, f, "1/3" })
                     MExpression(text).writeToArchive(ar);
                 ar.writeInt32(1);
             }),
             [&](CArchive& ar) { conic->Serialize(ar); });
    return conic;
}

// A label holding math, turned and with a reference point.
MLabel* mathLabel()
{
    // The label belongs to whoever receives it: the inner shape in richFigure, or the test when
    // the "MLabel" maker is called alone.
    auto* label = new MLabel(MMathObject(MExpression("x^2 + 1")), MPoint(300, 400), MVector(1, 1), CString("L"));
    label->setReferencePoint(MPoint(10, 20));
    label->setRotation(15);
    return label;
}

// A figure of every element and figure class, nested two deep, with a
// figure held in a label's math.
MShape* richFigure()
{
    // Each element goes to its shape through addElement and is not deleted here, so deleting the
    // outermost figure has to release them all. The truncation, mutation and fuzz data come from
    // this one figure, so a class left out here gets no damaged input from those tests.
    auto* figure = new MShape(CString("Rich"));
    figure->setLayoutMode(3);
    auto* segment = new MLineSegment(0, 0, 500, 200, CString("AB"));
    segment->addArrows(1, true);
    segment->addLengthLabel(true, 0, 1, 1);
    figure->addElement(segment);
    auto* arc = new MArc(MPoint(100, 100), 300, 10, 80, false, CString("arc"));
    arc->addStartSide();
    figure->addElement(arc);
    figure->addElement(new MCircle(5, 5, 50, CString("circle")));
    figure->addElement(new MSpiral(0, 200, 100, 300, CString("spiral")));
    // The inner shape makes the nesting: its elements are records inside a record inside the outer
    // list, so damaged bytes can strike at each of these depths.
    auto* inner = new MShape(CString("inner"));
    inner->addElement(new MSimpleEllipse(MPoint(0, 0), 200, 100, CString("e")));
    auto* polygon = new MSimplePolygon(5, 80, 1, CString("p"));
    polygon->style().setColor(0x00AA00, 90);
    inner->addElement(polygon);
    auto* line = new MPolyLine(CString("curve"));
    // The points are (0, 0), (10, 1), (20, 4), (30, 9) and (40, 16). The end arrow is asked for
    // once they are in, when the line has an end to carry it.
    for (int i = 0; i < 5; ++i)
        line->addPoint(MPoint(i * 10, i * i));
    line->addEndArrow(1);
    inner->addElement(line);
    inner->addElement(new MPointElement(1, 2, CString("dot")));
    inner->addElement(mathLabel());
    // The segment held here is reached through the label's math instead of an element list.
    // Loading it therefore runs from shape to shape to label to math and back into a drawing
    // class.
    MMathList held;
    held.appendShape(new MLineSegment(0, 0, 10, 0, CString("held")));
    inner->addElement(new MLabel(held, MPoint(), 0x44, CString("holder")));
    figure->addElement(inner);
    auto* triangle = new MTriangle(300, 400, 500, CString("T"));
    triangle->addPointLabels(CString("ABC"), CString(), 12, 40);
    triangle->addRightAngleMark(1, 1, 0xFF);
    figure->addElement(triangle);
    figure->addElement(new MSquare(100, CString("sq")));
    figure->addElement(new MTriangularPrismEx(30, 40, 50, 60, CString("prism")));
    auto* cone = new MCone(1600, 400, 65, CString("cone"));
    cone->labelRadius(MLabel("r", MPoint(), 0x44, CString()));
    figure->addElement(cone);
    figure->addAngleArcs(2, MPoint(100, 0), MPoint(0, 0), MPoint(0, 100), 300, false, 1, CString("angle"), 0xFF);
    return figure;
}

// A four-sided polygon of the class, filled in vertex by vertex as the
// archive factories leave them to be, with an angle label.
template <typename T>
T* quadrilateral()
{
    auto* q = new T();
    // The same four points serve each class, though their sides measure 300 and about 316, which
    // makes neither a rhombus nor a kite. That is enough here, because the samples are only
    // stored, read back and compared, never measured against their class.
    for (const MPoint& p : { MPoint(0, 0), MPoint(100, 300), MPoint(400, 300), MPoint(300, 0) })
        q->addVertex(p);
    // The label goes on last, when the polygon has the corners that an angle label is about.
    q->addAngleLabel(2, MLabel("x", MPoint(), 0x44, CString()), false, 20, kPlaceInAngle, true);
    return q;
}

using Maker = std::function<CObject*()>;

// One rich object of each registered drawing class, by class name.
std::map<std::string, Maker> samples()
{
    // The map holds makers, not objects: calling samples() builds nothing, and each call of a
    // maker gives a new object that the caller must delete. A key has to equal the class name its
    // object reports, which the round-trip test checks. A second row with the same key would be
    // dropped silently, as std::map keeps the first.
    return {
        { "MElementStyle", [] { return new MElementStyle(0x123456, 17, 3); } },
        { "MSimpleLineSegment", [] { return new MSimpleLineSegment(1.5, 2, -3, 4, CString("s")); } },
        { "MSimpleCircle", [] { return new MSimpleCircle(1, 2, 30.5, CString("c")); } },
        { "MSimpleEllipse", [] { return new MSimpleEllipse(MPoint(3, 4), 100, 50, CString("e")); } },
        { "MSimpleArc", [] { return new MSimpleArc(MPoint(3, 4), 100, 200, 10, CString("a"), true); } },
        { "MSimpleBezierFigure",
          [] {
              auto* b = new MSimpleBezierFigure(CString("b"));
              b->appendSegment(MPoint(0, 0), MPoint(1, 5), MPoint(2, 5), MPoint(3, 0));
              b->addPoint(MPoint(9, 9)); // a point beyond the usable ones is stored too
              return b;
          } },
        { "MSimplePolygon", [] { return new MSimplePolygon(6, 50, 1, CString("p")); } },
        { "MSimplePolyLine",
          [] {
              auto* l = new MSimplePolyLine(CString("l"));
              l->addPoint(MPoint(1, 1));
              l->addPoint(MPoint(2, 3));
              return l;
          } },
        { "MLabel", [] { return mathLabel(); } },
        { "MPointElement", [] { return new MPointElement(7, 8, CString("d")); } },
        { "MShape", [] { return richFigure(); } },
        { "MLineSegment",
          [] {
              auto* s = new MLineSegment(0, 0, 100, 0, CString("s"));
              s->addPerpendicular(300, 100, 0.5, true, CString("P"));
              return s;
          } },
        { "MTriangle",
          [] {
              auto* t = new MTriangle(30, 40, 50, CString("t"));
              t->addPointLabels(CString("ABC"), CString(), 12, 40);
              t->addAngleArc(2, 2, 1, 0xFF);
              return t;
          } },
        { "MPolygon",
          [] {
              auto* p = new MPolygon(5, 100, CString("p"));
              p->addRightAngleMark(1, 1, 0xFF);
              p->addSideLengthLabels(1, 10);
              return p;
          } },
        { "MRectangle", [] { return new MRectangle(300, 500, CString("r")); } },
        { "MSquare", [] { return new MSquare(200, CString("s")); } },
        { "MTrapezoid", [] { return quadrilateral<MTrapezoid>(); } },
        { "MParallelogram", [] { return quadrilateral<MParallelogram>(); } },
        { "MRhombus", [] { return quadrilateral<MRhombus>(); } },
        { "MQuadrilateral", [] { return quadrilateral<MQuadrilateral>(); } },
        { "MKite", [] { return quadrilateral<MKite>(); } },
        { "MPrism", [] { return builtPrism<MPrism>(); } },
        { "MRectangularPrism", [] { return builtPrism<MRectangularPrism>(); } },
        { "MRectangularPrismEx", [] { return builtPrism<MRectangularPrismEx>(); } },
        { "MPolygonPrismEx", [] { return builtPrism<MPolygonPrismEx>(); } },
        { "MTriangularPrismEx", [] { return new MTriangularPrismEx(30, 40, 50, 60, CString("t")); } },
        { "MSphere",
          [] {
              auto* s = new MSphere(CString("s"));
              // A sphere built from its name alone gets an element and a value here, so that there
              // is more than the name to carry across a round trip.
              s->addElement(new MSimpleEllipse(MPoint(0, 0), 100, 100, CString("outline")));
              s->values().setValue(1, 0.25);
              return s;
          } },
        { "MCylinder",
          [] {
              auto* c = new MCylinder(CString("y"));
              c->addElement(new MLineSegment(0, 0, 0, 100, CString("side")));
              // One third has no exact binary form, unlike the sphere's 0.25, so the two samples
              // put both kinds of number through the archive.
              c->measures().radius = 1.0 / 3;
              return c;
          } },
        { "MCone",
          [] {
              auto* c = new MCone(1600, 400, 65, CString("c"));
              c->labelRadius(MLabel("r", MPoint(), 0x44, CString()));
              return c;
          } },
        { "MParallelAndTransversal",
          [] {
              auto* p = new MParallelAndTransversal(CString("p"));
              p->addElement(new MLineSegment(0, 0, 100, 0, CString("l")));
              return p;
          } },
        { "M3DGraph",
          [] {
              auto* g = new M3DGraph(CString("g"));
              g->addElement(new MLineSegment(0, 0, 100, 0, CString("l")));
              g->setFlag(3);
              g->vector(2) = MVector(0.1, 0.2);
              return g;
          } },
        { "MPyramid", [] { return storedPyramid<MPyramid>(); } },
        { "MRectangularPyramid", [] { return storedPyramid<MRectangularPyramid>(); } },
        { "MTriangularPyramidEx", [] { return storedPyramid<MTriangularPyramidEx>(); } },
        { "MRectangularPyramidEx", [] { return storedPyramid<MRectangularPyramidEx>(); } },
        { "MPolygonPyramidEx", [] { return storedPyramid<MPolygonPyramidEx>(); } },
        { "MArc", [] { return new MArc(MPoint(1, 1), 10, 0, 45, false, CString("a")); } },
        { "MCircle", [] { return new MCircle(1, 1, 10, CString("c")); } },
        { "MSpiral", [] { return new MSpiral(0, 500, 10, 900, CString("s")); } },
        { "MBezierFigure",
          [] {
              auto* b = new MBezierFigure(CString("b"));
              b->appendSegment(MPoint(0, 0), MPoint(1, 5), MPoint(2, 5), MPoint(3, 0));
              b->addArrows(0.5);
              return b;
          } },
        { "MParabola",
          [] {
              auto* p = new MParabola();
              p->setFromVertexAndPoint(MPoint(1, 2), MPoint(3, 7.5));
              return p;
          } },
        { "MHyperbola", [] { return storedConic<MHyperbola>("9", "-18", "-4", "-16", "-43"); } },
        { "MEllipse", [] { return storedConic<MEllipse>("1", "-2", "4", "0", "-3"); } },
        { "MConicCircle", [] { return storedConic<MConicCircle>("2", "-4", "2", "1/2", "-3"); } },
        { "MPolyLine",
          [] {
              auto* p = new MPolyLine(CString("p"));
              p->addPoint(MPoint(0, 0));
              p->addPoint(MPoint(5, 5));
              p->addStartArrow(1);
              return p;
          } },
    };
}

// Loads a tagged object; true when it loaded (the object is deleted).
bool tryLoad(const QByteArray& bytes)
{
    // Declared outside the callback, so that it keeps false when the read is cut short by an
    // exception.
    bool loaded = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            // The unique_ptr takes the object only when ReadObject returns, so after an exception
            // the release of a half-read object is up to the reading code. MShape is the class
            // asked for, which makes this helper one for shapes. A null result counts as not
            // loaded, and an exception that is no MException passes on and fails the test.
            std::unique_ptr<CObject> object(ar.ReadObject(MShape::classRecord()));
            loaded = object != nullptr;
        } catch (const MException&) {
        }
    });
    return loaded;
}

} // namespace

TEST(GeometryArchiveTest, EveryRegisteredDrawingClassRoundTrips)
{
    const std::map<std::string, Maker> made = samples();
    // Every drawing class the static set-up registers has a sample here.
    bool inDrawingRows = false;
    // The check leans on the order of the class table: the drawing classes are taken to be the
    // rows from MElementStyle up to, but not including, MMathSet. The flag is set before the
    // lookup, so MElementStyle itself needs a sample, and cleared before it, so MMathSet does not.
    // A drawing class registered outside that run would go unnoticed.
    for (int i = 0; i < classTableSize(); ++i) {
        const MClassTableRow& row = classTableRow(i);
        const std::string name = row.name;
        if (name == "MElementStyle")
            inDrawingRows = true;
        if (name == "MMathSet")
            inDrawingRows = false;
        // MVerticalList is passed over, as are rows without a class record. An EXPECT is used so
        // that one run names all the classes that lack a sample.
        if (inDrawingRows && name != "MVerticalList" && row.record) {
            EXPECT_EQ(made.count(name), 1u) << name << " has no round-trip sample";
        }
    }
    for (const auto& entry : made) {
        const std::unique_ptr<CObject> original(entry.second());
        // Catches a maker filed under the wrong name, such as one under "MKite" that builds an
        // MSquare, which would otherwise round-trip happily and leave the kite untested.
        EXPECT_EQ(original->getRuntimeClass()->className(), CString(entry.first.c_str()));
        const QByteArray bytes = storeObject(original.get());
        const std::unique_ptr<CObject> back(loadObject(bytes));
        // Must stop the test on null, because the next lines use the object.
        ASSERT_TRUE(back) << entry.first;
        EXPECT_EQ(back->getRuntimeClass()->className(), CString(entry.first.c_str()));
        // Equal bytes show that what was written was also read back, but a member that Serialize
        // leaves out altogether would pass. The isEquivalent comparison below looks at the shapes
        // themselves.
        EXPECT_EQ(storeObject(back.get()), bytes) << entry.first;
        if (auto* shape = dynamic_cast<MShape*>(back.get())) {
            EXPECT_TRUE(shape->isEquivalent(*static_cast<MShape*>(original.get()))) << entry.first;
        }
    }
}

TEST(GeometryArchiveTest, NewerVersionsOfFiguresAreRefused)
{
    // The figures' own version is the last field of their record.
    for (const char* name : { "MLineSegment", "MArc", "MCircle", "MSpiral", "MBezierFigure", "MPolyLine" }) {
        // The name must be a key of samples(): operator[] on a missing one would insert an empty
        // function, and calling that throws. The temporary map lives to the end of this statement,
        // long enough for the maker to run.
        const std::unique_ptr<CObject> figure(samples()[name]());
        QByteArray bytes = storedForm(*figure);
        // The bytes come from storedForm, so no class tag stands in front. The version is a
        // little-endian 32-bit integer, so its low byte is the fourth from the end, and writing 2
        // there makes the version newer than the one stored.
        bytes[bytes.size() - 4] = 2;
        bool refused = false;
        loadWith(bytes, [&](CArchive& ar) {
            try {
                // The damaged record is read into a new object of the same class. Only the
                // future-version exception counts as a refusal, so another kind of failure does
                // not pass for one.
                std::unique_ptr<CObject> fresh(figure->getRuntimeClass()->CreateObject());
                fresh->Serialize(ar);
            } catch (const MLoadingFutureVersionException&) {
                refused = true;
            }
        });
        EXPECT_TRUE(refused) << name;
    }
    MShape shape;
    QByteArray bytes = storedForm(shape);
    // Without a class tag the element part fills bytes 0 to 24, so 25 is the low byte of the
    // version. In the tagged form used by the last test the same byte stands 12 further on, at 37.
    bytes[25] = 3; // the shape's version, after the element part
    bool refused = false;
    loadWith(bytes, [&](CArchive& ar) {
        try {
            MShape fresh;
            fresh.Serialize(ar);
        } catch (const MLoadingFutureVersionException&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

TEST(GeometryArchiveTest, EveryTruncationOfARichFigureIsRefused)
{
    const std::unique_ptr<MShape> figure(richFigure());
    const QByteArray valid = storeObject(figure.get());
    // The whole figure has to load first, or a loader that refused everything would pass the loop
    // below.
    ASSERT_TRUE(tryLoad(valid));
    // The same figure seeds the fuzz target of figure files.
    if (qEnvironmentVariableIntValue("OMNARO_WRITE_REFERENCES") == 1) {
        // Written only when the variable equals 1, and only after the bytes have proved loadable,
        // so the seed is a valid file.
        QFile seed(sourceTreePath("/fuzz/corpus/figure/rich-figure"));
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly) && seed.write(valid) == valid.size());
    }
    // Runs from the empty array up to one byte short of the whole. Even the longest prefix must
    // fail, since the record ends in the layout mode, which then lacks its last byte.
    for (int n = 0; n < valid.size(); ++n)
        EXPECT_FALSE(tryLoad(valid.left(n))) << "truncated to " << n;
}

TEST(GeometryArchiveTest, MutationsOfARichFigureLoadOrThrow)
{
    const std::unique_ptr<MShape> figure(richFigure());
    const QByteArray valid = storeObject(figure.get());
    // A fixed seed lets a failing round be met again on the next run.
    std::mt19937 rng(20261216);
    int loaded = 0;
    // The second argument runs through 1, 2, 3, 4 and starts over, so each value gets 500 of the
    // 2000 rounds. A round that throws adds 0 and is no failure, for what matters is that each one
    // returns.
    for (int round = 0; round < 2000; ++round)
        loaded += tryLoad(mutatedBytes(valid, 1 + round % 4, rng)) ? 1 : 0;
    // Bytes of coordinates and colours change nothing structural: some load.
    EXPECT_GT(loaded, 0);
}

TEST(GeometryArchiveTest, ListsThatShareOrRepeatElementsAreRefused)
{
    MShape shape;
    shape.addElement(new MSimpleLineSegment(0, 0, 1, 1, CString()));
    const QByteArray bytes = storeObject(&shape);
    // Shows that the undamaged bytes load, so that the refusals below come from the added
    // reference.
    ASSERT_TRUE(tryLoad(bytes));
    // The class tag of MShape (12 bytes), the element part (25), the
    // version (4), then the 16-bit element count; the layout mode ends it.
    constexpr int kCountAt = 12 + 25 + 4;
    // Guards the offset, 41, worked out above: if the layout of the record shifts, the test stops
    // here instead of damaging some other byte.
    ASSERT_EQ(bytes[kCountAt], char(1));
    // Archive index 2 is the shape itself, 4 the segment: a list naming
    // either again would own it twice.
    for (const char* reference : { "04 00", "02 00" }) {
        // Raising the count to 2 makes the loader look for a second element, and the two bytes
        // inserted before the final layout mode supply it. In the archive's numbering classes and
        // objects share one count: 1 is the class MShape, 2 the shape, 3 the segment's class and 4
        // the segment. So 04 00, low byte first, repeats the segment, and 02 00 puts the shape
        // inside itself.
        QByteArray damaged = bytes;
        damaged[kCountAt] = 2;
        damaged.insert(damaged.size() - 4, fromHex(reference));
        EXPECT_FALSE(tryLoad(damaged)) << reference;
    }
}
