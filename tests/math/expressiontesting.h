#pragma once

// Helpers of the expression tests: a readable shape of a tree and small
// builders of leaves.

#include "mathtesting.h"

#include "math/mexpression.h"
#include "support/archivetesting.h"

#include <utility>

// "kind(child, child)" with terms as their text: "10(3, 11(-1, x))".
inline CString describe(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().toText();
    CString s;
    s.format("%d", e.kind());
    if (e.childCount() == 0)
        return s;
    s += "(";
    for (int k = 0; k < e.childCount(); ++k) {
        if (k > 0)
            s += ", ";
        s += describe(e.child(k));
    }
    return s + ")";
}

// The single variable letter^exponent.
inline MExpression var(char letter, int exponent = 1)
{
    return MExpression(MTerm(letter, exponent));
}

// The two-child node of the kind over copies.
inline MExpression node(int kind, const MExpression& a, const MExpression& b)
{
    return MExpression(kind, a, b);
}

inline MExpression unary(int kind, const MExpression& a)
{
    MExpression e;
    return MExpression::buildUnary(e, kind, a);
}

inline QByteArray storeExpression(const MExpression& e)
{
    return storeWith([&](CArchive& ar) { e.writeToArchive(ar); });
}

inline MExpression loadExpression(const QByteArray& bytes)
{
    MExpression e;
    loadWith(bytes, [&](CArchive& ar) { e.readFromArchive(ar); });
    return e;
}
