// The text forms of the payload objects: each payload writes its own
// display and source texts.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"

// Picks the payload by the expression's kind and lets that object write itself, as source text
// when the flag is set and as display text otherwise. The getters may give null, and each result
// is tested before use, so a missing payload yields an empty string, just as a kind without a case
// here does. An empty result therefore means there is no payload text to show and is not an error
// signal.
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
    // The 2D and 3D kinds share one base class pointer, so a single branch serves both.
    case kExpressionVector2D:
    case kExpressionVector3D: {
        const MExpVectorBase* v = getVector();
        return v ? (source ? v->toSourceText() : v->toText()) : CString();
    }
    default:
        return CString();
    }
}
