#pragma once

// Shared helpers of the math tests.

#include "foundation/cstring.h"

#include <ostream>

// Lets failing expectations show the text of a CString.
inline void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << s.constData() << '"';
}

#include "math/mvariablelist.h"

#include <initializer_list>

// A variable list with these entries appended in order (not normalised).
inline MVariableList list(std::initializer_list<MVariable> entries)
{
    MVariableList l;
    for (const MVariable& v : entries)
        l.append(v);
    return l;
}

#include "math/mexpression.h"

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
