// Shared parts of the integral and evaluation-bar payloads.
//
// Two services here stand in for engine and list services that later work
// provides: the bound and value lists are read as one equation when the text
// is one, else as one typed math object (the list text notation with its
// bracketed spans reads a single span that way),
// and the variable replacement walks the tree itself, replacing equivalent
// parts and substituting the variable inside terms.

#include "mpayloadparts.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mvariablelist.h"

#include "util/syntaxchecks.h"

namespace payloadparts {

namespace {

bool isEOrPi(const MVariable& v)
{
    return !v.hasSubscript() && (v.code() == 'e' || v.code() == kNamedPi);
}

// The pattern's letter when it is a plain variable term (x, not 2x or x^2).
bool plainLetter(const MExpression& pattern, char& letter)
{
    if (pattern.kind() != kExpressionTerm)
        return false;
    const MTerm& t = pattern.term();
    if (!t.coefficient().isInteger(1) || t.variables().count() != 1)
        return false;
    const MVariable& v = t.variables().at(0);
    if (v.exponent() != 1 || v.hasSubscript() || v.isNamedSymbol())
        return false;
    letter = char(v.code());
    return true;
}

bool replaceIn(MExpression& e, const MExpression& pattern, const MExpression& replacement, bool hasLetter,
               char letter)
{
    if (!e.isValid())
        return false;
    if (e.isEquivalentTo(pattern)) {
        e = replacement;
        e.markChanged();
        return true;
    }
    if (e.kind() == kExpressionTerm) {
        if (!hasLetter || e.term().getExponentOf(letter) == 0)
            return false;
        MExpression substituted = e.term().substitute(letter, replacement, true);
        e = std::move(substituted);
        e.markChanged();
        return true;
    }
    bool any = false;
    for (int k = 0; k < e.childCount(); ++k)
        any = replaceIn(e.child(k), pattern, replacement, hasLetter, letter) || any;
    if (any)
        e.markChanged();
    return any;
}

} // namespace

MExpression variableTerm(const MExpression& e, char defaultLetter)
{
    MVariableList variables;
    e.collectVariables(variables);
    const MVariable* chosen = nullptr;
    for (int k = 0; k < variables.count() && !chosen; ++k) {
        if (!isEOrPi(variables.at(k)) && variables.at(k).exponent() != 0)
            chosen = &variables.at(k);
    }
    for (int k = 0; k < variables.count() && !chosen; ++k) {
        if (!isEOrPi(variables.at(k)))
            chosen = &variables.at(k);
    }
    MVariable v = chosen ? *chosen : MVariable(quint8(defaultLetter), 1);
    v.setExponent(1);
    return MExpression(MTerm(v));
}

bool isOnlyVariable(const MExpression& e, const MExpression& variable)
{
    if (e.countVariables(true, true) != 1)
        return false;
    return variableTerm(e).isEquivalentTo(variable);
}

CString sourceText(const MExpression& e, bool bracket)
{
    MExpression copy(e);
    return copy.toSourceText(bracket);
}

bool keywordPart(const CString& text, const char* keyword, CString& part)
{
    int first = 0;
    int last = 0;
    if (!findKeywordOutsideBrackets(text, CString(keyword), first, last, 0))
        return false;
    part = text.mid(first + 1, last - first - 1);
    return true;
}

CString stripPhraseBrackets(const char* text)
{
    CString s(text ? text : "");
    s.trim(' ');
    if (s.getLength() >= 2 && s.getAt(0) == '[' && s.getAt(s.getLength() - 1) == ']') {
        s = s.mid(1, s.getLength() - 2);
        s.trim(' ');
    }
    return s;
}

// A value such as x = 3 is one equation with complete sides.
bool readEquation(const CString& text, MEquation& out)
{
    if (text.find('=') < 0 || text.findOneOf("<>") >= 0)
        return false;
    MEquation equation(text.constData());
    if (!equation.left().isComplete() || !equation.right().isComplete() || equation.hasError())
        return false;
    out = equation;
    return true;
}

MMathList* readValueList(const CString& text, int simplifyMode)
{
    auto* list = new MMathList;
    MEquation equation;
    if (readEquation(text, equation)) {
        list->append(MMathObject(equation));
    } else {
        auto* object = new MMathObject;
        object->setFromText(text);
        list->appendOwned(object);
    }
    list->simplifyAll(simplifyMode);
    return list;
}

MMathList* listOf(const MExpression& e)
{
    auto* list = new MMathList;
    list->append(MMathObject(e));
    return list;
}

MMathList* copyOf(const MMathList* list)
{
    return list ? new MMathList(*list) : nullptr;
}

CString listMarkup(const MMathList* list, int mode)
{
    if (!list)
        return CString();
    MMathList copy(*list);
    copy.setFontSize(0);
    return copy.getMarkup(mode);
}

MEquation* singleEquation(const MMathList* list)
{
    if (!list || list->count() != 1 || list->at(0)->type() != kMathObjectEquation)
        return nullptr;
    return static_cast<MEquation*>(list->at(0)->getObject());
}

bool replaceEquivalentParts(MExpression& e, const MExpression& pattern, const MExpression& replacement)
{
    char letter = 0;
    const bool hasLetter = plainLetter(pattern, letter);
    return replaceIn(e, pattern, replacement, hasLetter, letter);
}

} // namespace payloadparts
