// Records that refer back to objects read before. The archive knows a loaded
// list or element by its address, so every holder must keep what it loaded
// alive (moving it into place rather than copying it and dropping the
// original), and a list that meets a reference back to an element takes a
// copy of it.

#include "expressiontesting.h"
#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mevaluation.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "math/mverticallist.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace mathobject_references_test {

namespace {

const MMathObject* findEvaluationElement(const MPrintable* p, int depth = 0);

const MMathObject* evaluationElementIn(const MExpression& e, int depth)
{
    if (e.kind() == kExpressionEvaluation && e.getEvaluation() && e.getEvaluation()->atOrFrom())
        return e.getEvaluation()->atOrFrom()->at(0);
    if (e.kind() == kExpressionTerm) {
        const MVariableList& vars = e.term().variables();
        for (int k = 0; k < vars.count(); ++k) {
            if (vars.at(k).subscript())
                if (const MMathObject* found = findEvaluationElement(vars.at(k).subscript(), depth + 1))
                    return found;
        }
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (const MMathObject* found = evaluationElementIn(e.child(k), depth + 1))
            return found;
    }
    return nullptr;
}

// The first element of the value list of an evaluation bar inside p.
const MMathObject* findEvaluationElement(const MPrintable* p, int depth)
{
    if (!p || depth > 20)
        return nullptr;
    if (const auto* e = dynamic_cast<const MExpression*>(p))
        return evaluationElementIn(*e, depth);
    if (const auto* object = dynamic_cast<const MMathObject*>(p)) {
        if (object->type() == kMathObjectExpression)
            return evaluationElementIn(*static_cast<const MExpression*>(object->getObject()), depth);
        if (object->type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object->getObject());
            for (int r = 0; r < rows->count(); ++r)
                if (const MMathObject* found = findEvaluationElement(rows->row(r), depth + 1))
                    return found;
        }
    }
    if (const auto* list = dynamic_cast<const MMathList*>(p)) {
        for (int k = 0; k < list->count(); ++k)
            if (const MMathObject* found = findEvaluationElement(list->at(k), depth + 1))
                return found;
    }
    for (const MPrintable* child : p->getChildren())
        if (const MMathObject* found = findEvaluationElement(child, depth + 1))
            return found;
    return nullptr;
}

MExpression evaluationBar()
{
    MExpression e;
    buildEvaluation(e, var('x', 2), MExpression(3));
    return e;
}

struct Holder
{
    const char* name;
    std::function<MMathObject()> make;
};

std::vector<Holder> holders()
{
    const MExpression bar = evaluationBar();
    const MInequality less(bar, kRelationLess, var('y'));
    MSolutionSet set;
    set.appendSolution(bar, 1);
    MVerticalList rows;
    rows.appendObject(MMathObject(bar));
    return {
        { "expression", [=] { return MMathObject(bar); } },
        { "equation", [=] { return MMathObject(MEquation(bar, var('y'))); } },
        { "inequality", [=] { return MMathObject(less); } },
        { "solution set", [=] { return MMathObject(set); } },
        { "compound inequality", [=] { return MMathObject(MCompoundInequality(less, 1, less)); } },
        { "ordered pair", [=] { return MMathObject(MOrderedPair(var('y'), bar)); } },
        { "n-tuple", [=] { return MMathObject(MOrderedNTuple(var('y'), bar, var('z'))); } },
        { "approximation", [=] { return MMathObject(MApproximation(var('y'), bar)); } },
        { "vertical list", [=] { return MMathObject(rows); } },
        { "subscript", [=] { return MMathObject(MExpression('a', bar, 1)); } },
    };
}

// The record of a math list of the holder followed by a reference back to
// the element inside it.
QByteArray listReferringBack(const MMathObject& holder, const MMathObject& inner)
{
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeCount(2);
        ar.WriteObject(&holder);
        ar.WriteObject(&inner);
    });
}

} // namespace

TEST(MathObjectReferencesTest, ReferenceBackIntoEveryHolderLoadsAsACopy)
{
    for (const Holder& h : holders()) {
        SCOPED_TRACE(h.name);
        const MMathObject holder = h.make();
        const MMathObject* inner = findEvaluationElement(&holder);
        ASSERT_NE(inner, nullptr);
        MMathList loaded;
        loadWith(listReferringBack(holder, *inner), [&](CArchive& ar) {
            loaded.Serialize(ar);
            ASSERT_EQ(loaded.count(), 2);
            EXPECT_EQ(loaded.at(0)->toSourceText(), holder.toSourceText());
            EXPECT_EQ(loaded.at(1)->toSourceText(), inner->toSourceText());
            // The archive's entries are the objects the holder kept (moved
            // into place, never copied and dropped); the second element is
            // a copy that belongs to the list alone.
            const MMathObject* kept = findEvaluationElement(loaded.at(0));
            ASSERT_NE(kept, nullptr);
            const QList<CObject*> created = ar.createdObjects();
            EXPECT_TRUE(created.contains(const_cast<MMathObject*>(kept)));
            EXPECT_TRUE(created.contains(loaded.at(0)));
            EXPECT_FALSE(created.contains(loaded.at(1)));
        });
    }
}

TEST(MathObjectReferencesTest, ReferenceToAnEnclosingListIsRefused)
{
    // An element whose rows refer back to the list that holds it: a cycle no
    // writer of owned lists produces. The row's record (known class, version
    // 1, no elements) is replaced by a reference to the outer list.
    MVerticalList rows;
    rows.appendList(MMathList());
    MMathList outer;
    outer.append(MMathObject(rows));
    QByteArray bytes = storeObject(&outer);
    const QByteArray emptyRow = fromHex("01 80 01 00 00 00 00 00");
    const int at = bytes.indexOf(emptyRow);
    ASSERT_GT(at, 0);
    bytes.replace(at, emptyRow.size(), fromHex("02 00"));
    loadWith(bytes, [&](CArchive& ar) {
        EXPECT_THROW(ar.ReadObject(nullptr), MArchiveException);
        EXPECT_TRUE(ar.createdObjects().isEmpty());
    });
}

TEST(MathObjectReferencesTest, CopiesOfReferencesAreBounded)
{
    // A large text referred to again and again: each copy counts the bytes
    // its original was read from, so nesting or repeating references cannot
    // multiply a small file into an unbounded load.
    const MMathObject text(CString(QByteArray(64 * 1024, 'a').constData()));
    const auto listOf = [&](int references) {
        return storeWith([&](CArchive& ar) {
            ar.writeInt32(1);
            ar.writeCount(quint32(references) + 1);
            for (int k = 0; k <= references; ++k)
                ar.WriteObject(&text);
        });
    };
    const int withinCap = int(CArchive::kMaxCopiedBytes / (64 * 1024)) - 8;
    MMathList loaded;
    loadWith(listOf(withinCap), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.count(), withinCap + 1);
    MMathList refused;
    EXPECT_THROW(loadWith(listOf(withinCap + 16), [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);
    EXPECT_EQ(refused.count(), 0);
}

}  // namespace mathobject_references_test
