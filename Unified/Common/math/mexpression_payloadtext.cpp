// The text forms of the payload objects. The evaluation, integral and
// vector payloads write their own display and source texts. TEMPORARY
// STAND-IN for the matrix and summation, which write theirs once they land:
// the matrix as its bracketed rows of entry display texts (with "det(" for
// a determinant), a summation as a plain marker.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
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
        CString s = m->isDeterminant() ? "det([" : "[";
        if (!m->hasEntries())
            s += "Empty Matrix";
        for (int r = 1; r <= m->rows(); ++r) {
            if (r > 1)
                s += ", ";
            s += "[";
            for (int c = 1; c <= m->columns(); ++c) {
                if (c > 1)
                    s += ", ";
                s += partText(m->entry(r, c), false);
            }
            s += "]";
        }
        s += "]";
        if (m->isDeterminant())
            s += ")";
        return s;
    }
    case kExpressionSummation:
        return CString("[sum]");
    case kExpressionEvaluation: {
        const MEvaluation* v = getEvaluation();
        return v ? (source ? v->toSourceText() : v->toText()) : CString();
    }
    case kExpressionIntegral: {
        const MIntegral* i = getIntegral();
        return i ? (source ? i->toSourceText() : i->toText()) : CString();
    }
    case kExpressionVectorVariable: {
        const MVectorVar* v = getVectorVariable();
        return v ? (source ? v->toSourceText() : v->toText()) : CString();
    }
    case kExpressionVector2D:
    case kExpressionVector3D: {
        const MExpVectorBase* v = getVector();
        return v ? (source ? v->toSourceText() : v->toText()) : CString();
    }
    default:
        return CString();
    }
}
