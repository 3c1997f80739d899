// Shared parts of the integral and evaluation-bar payloads.
//
// A bound or value part is read by the list text notation as one bracketed
// span, so that "0", "x = 2" and "[ 0 ]" all read as the math they hold and
// the parts that the payloads' own writers produce read back.

#include "mpayloadparts.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mvariablelist.h"

#include "util/syntaxchecks.h"

namespace payloadparts {

namespace {

// The line width (twips, six inches) a bound or value list is flowed into.
constexpr int kValueListWidth = 8640;

bool isEOrPi(const MVariable& v)
{
    return !v.hasSubscript() && (v.code() == 'e' || v.code() == kNamedPi);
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

MMathList* readValueList(const CString& text, int simplifyMode)
{
    CString span(text);
    span.trim(' ');
    // A part already written in the notation (a span of its own) is read as
    // it is; bare math gets the brackets of its span.
    if (!span.startsWith("["))
        span = CString("[") + span + "]";
    auto* list = new MMathList;
    list->parseText(span, kValueListWidth, nullptr);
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

MExpression* copyPart(const MExpression* e)
{
    return e ? new MExpression(*e) : nullptr;
}

quint32 hashOf(const MExpression* e)
{
    return e ? quint32(e->computeHash()) : 0u;
}

quint32 hashOf(const MMathList* list)
{
    return list ? quint32(list->getHash()) : 0u;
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

} // namespace payloadparts
