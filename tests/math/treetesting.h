#pragma once

// Helpers of the tests of tree queries, edits, evaluation and term algebra:
// the shape of a tree with readable kind names, and builders of nodes over
// any number of operands.

#include "expressiontesting.h"

#include <initializer_list>
#include <string>

// The shape of an expression tree: terms by their text, other nodes as
// name(children), so that tests can state unsimplified results exactly.
inline std::string treeShape(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().toText().constData();
    std::string name;
    switch (e.kind()) {
    case kExpressionSum: name = "sum"; break;
    case kExpressionProduct: name = "prod"; break;
    case kExpressionQuotient: name = "quot"; break;
    case kExpressionPower: name = "pow"; break;
    case kExpressionAbsoluteValue: name = "abs"; break;
    case kExpressionRoot: name = "root"; break;
    case kExpressionLog: name = "log"; break;
    case kExpressionInvalid: return "invalid";
    default: name = "kind" + std::to_string(e.kind()); break;
    }
    name += "(";
    for (int k = 0; k < e.childCount(); ++k) {
        if (k > 0)
            name += ", ";
        name += treeShape(e.child(k));
    }
    return name + ")";
}


// A node of the kind over copies of any number of operands.
inline MExpression nary(int kind, std::initializer_list<MExpression> parts)
{
    MExpression e(kind, nullptr, nullptr);
    for (const MExpression& p : parts)
        e.appendChild(new MExpression(p));
    return e;
}

// The expression of a text (the text constructor).
inline MExpression ex(const char* text)
{
    return MExpression(text);
}
