// The text forms of the payload objects. The matrix and the summation write
// their own. TEMPORARY STAND-IN for the others (evaluation, integral,
// vectors), which those classes write themselves once they land. Until then
// the node writes them here as the function calls that the text constructor
// reads ("eval(f, a)", "integral(f, x)", "vector(a, b)", "vector(v)"). The
// integral's bounds are not reachable from the stand-in payload and are left
// out.

#include "mexpression.h"

#include "math/mexpressionpayloads.h"
#include "math/mexpvector.h"

namespace {

CString partText(const MExpression* e, bool source)
{
    if (!e)
        return CString();
    MExpression copy(*e);
    return source ? copy.toSourceText() : copy.toText();
}

} // namespace

CString MExpression::payloadText(bool source) const
{
    switch (m_kind) {
    case kExpressionMatrix: {
        const MMatrix* m = getMatrix();
        if (!m)
            return CString();
        return source ? m->toSourceText() : m->toText();
    }
    case kExpressionSummation: {
        const MSummation* s = getSummation();
        if (!s)
            return CString();
        return source ? s->toSourceText() : s->toText();
    }
    case kExpressionEvaluation: {
        const MEvaluation* v = getEvaluation();
        if (!v || !v->hasParts())
            return CString("eval()");
        CString s = CString("eval(") + partText(v->expression(), source) + ", " + partText(v->atOrFrom(), source);
        if (v->to())
            s += CString(", ") + partText(v->to(), source);
        return s + ")";
    }
    case kExpressionIntegral: {
        const MIntegral* i = getIntegral();
        if (!i || !i->hasIntegrand())
            return CString("integral()");
        CString s = CString("integral(") + partText(i->integrand(), source);
        if (i->variable())
            s += CString(", ") + partText(i->variable(), source);
        return s + ")";
    }
    case kExpressionVectorVariable: {
        const MVectorVar* v = getVectorVariable();
        return v ? CString("vector(") + v->text() + ")" : CString();
    }
    case kExpressionVector2D:
    case kExpressionVector3D: {
        const MExpVectorBase* v = getVector();
        if (!v)
            return CString();
        CString s = "vector(";
        for (int k = 0; k < v->dimension(); ++k) {
            if (k > 0)
                s += ", ";
            s += partText(v->component(k), source);
        }
        return s + ")";
    }
    default:
        return CString();
    }
}
