/*
 * Holds the life cycle of an expression tree node: making it, copying and moving it, its options,
 * status and payload slots, and the basic edits that regroup nodes. Each constructor ends in
 * initDefaults, directly or through another, and then fills in a term, children or a payload.
 * Copies go down the whole tree, while moveFrom, absorb and the in-place builders hand over
 * pointers and leave the source without its children. Edits keep two marks current: the status,
 * which tells the simplifier whether a node is finished, and the layout flag, which says whether
 * the cached extent may be used.
 */
#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "math/mintegerpolynomial.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msimplifywork.h"

#include <cmath>
#include <utility>

// These constructors run during static initialization and read kDefaultOptions, which is defined
// further down. That works because the array has constant initializers and is filled before any
// constructor runs. The integer constants start as simplified; kExpressionI and kExpressionE are
// made from a term and start with the changed status.
const MExpression kExpressionZero(0);
const MExpression kExpressionOne(1);
const MExpression kExpressionTwo(2);
const MExpression kExpressionThree(3);
const MExpression kExpressionFour(4);
const MExpression kExpressionTen(10);
const MExpression kExpressionMinusOne(-1);
const MExpression kExpressionI(MTerm(MNumber(1, 1)));
const MExpression kExpressionE(MTerm('e', 1));

namespace {

// The order is the index order of getOptions and setOptions: quotient style, product sign,
// negative parentheses, imaginary parentheses, angle unit. All three must change together.
const int kDefaultOptions[MExpression::kOptionCount] = { kQuotientStacked, kProductDot, kNoNegativeParens,
                                                         kNoImaginaryParens, kAngleDegrees };

// The slot becomes the owner of value.
template <typename T>
void replacePayload(T*& slot, T* value)
{
    // Setting the pointer that is already held must not delete it, or the slot would keep a
    // dangling pointer.
    if (slot != value)
        delete slot;
    slot = value;
}

// A null source leaves the target's payload as it was.
template <typename T>
void copyPayload(T*& target, const T* source)
{
    if (!source)
        return;
    // An existing object is assigned to and keeps its address; only an empty slot gets a new
    // object.
    if (target)
        *target = *source;
    else
        target = new T(*source);
}

} // namespace

bool isInverseTrigKind(int kind)
{
    // Two ranges are needed because kinds 29 to 33, from the limit to the Leibniz derivative, lie
    // between the arctangent (28) and the arcsecant (34).
    return (kind >= kExpressionArcSin && kind <= kExpressionArcTan)
        || (kind >= kExpressionArcSec && kind <= kExpressionArcCot);
}

bool isPayloadKind(int kind)
{
    // The kinds are those visitPayloadSlots has a case for, so the two lists have to stay in step.
    switch (kind) {
    case kExpressionMatrix: case kExpressionSummation: case kExpressionEvaluation:
    case kExpressionIntegral: case kExpressionVectorVariable: case kExpressionVector2D:
    case kExpressionVector3D:
        return true;
    default:
        return false;
    }
}

int trigFunctionCodeOfKind(int kind)
{
    // Spelled out instead of computed as kind - 20, because two codes are crossed: secant, kind
    // 23, gives 4 and cosecant, kind 24, gives 3.
    switch (kind) {
    case kExpressionSin:
        return kTrigSin;
    case kExpressionCos:
        return kTrigCos;
    case kExpressionTan:
        return kTrigTan;
    case kExpressionSec:
        return kTrigSec;
    case kExpressionCsc:
        return kTrigCsc;
    case kExpressionCot:
        return kTrigCot;
    default:
        return -1;
    }
}

int trigKindOfFunctionCode(int code)
{
    // Searches the forward mapping, so the crossed pair is written down only once: code 3 fails
    // for kinds 20 to 23 and returns 24.
    for (int kind = kExpressionSin; kind <= kExpressionCot; ++kind) {
        if (trigFunctionCodeOfKind(kind) == code)
            return kind;
    }
    return kExpressionInvalid;
}

// ---- construction ------------------------------------------------------

void MExpression::initDefaults(int kind, int status)
{
    // For constructors only: the payload pointer is overwritten without a delete, so a live node
    // would leak its box. The scalar fields have no initializers in the class and hold garbage
    // until this has run.
    m_kind = kind;
    m_payloads = nullptr;
    setOptions(kDefaultOptions);
    m_status = status;
    m_layoutValid = 0;
}

void MExpression::initFieldsFrom(const MExpression& other)
{
    initDefaults(other.m_kind, other.m_status);
    m_quotientStyle = other.m_quotientStyle;
    m_productSign = other.m_productSign;
    m_negativeNumberParens = other.m_negativeNumberParens;
    m_imaginaryParens = other.m_imaginaryParens;
    m_angleUnit = other.m_angleUnit;
    // The flag vouches for m_extent, which is not copied here, so the caller has to copy the
    // extent as well. Both the copy and the move constructor do.
    m_layoutValid = other.m_layoutValid;
}

MExpression::MExpression() : m_term(0)
{
    initDefaults(kExpressionTerm, kStatusSimplified);
}

MExpression::MExpression(int n) : m_term(n)
{
    initDefaults(kExpressionTerm, kStatusSimplified);
}

MExpression::MExpression(double x) : m_term(0)
{
    // Infinity and NaN give an invalid node, and no MNumber is made from them.
    if (!std::isfinite(x)) {
        initDefaults(kExpressionInvalid, kStatusChanged);
        return;
    }
    initDefaults(kExpressionTerm, kStatusSimplified);
    m_term = MTerm(MNumber(x));
}

MExpression::MExpression(const MNumber& coefficient) : m_term(coefficient)
{
    initDefaults(kExpressionTerm, kStatusChanged);
}

MExpression::MExpression(const MTerm& term) : m_term(term)
{
    initDefaults(kExpressionTerm, kStatusChanged);
}

MExpression::MExpression(int kind, MExpression* first, MExpression* second) : m_term(0)
{
    initDefaults(kind, kStatusChanged);
    // A null operand leaves no gap: with first null, second becomes child 0.
    if (first)
        m_children.append(first);
    if (second)
        m_children.append(second);
}

MExpression::MExpression(int kind, const MExpression& first, const MExpression& second)
    : MExpression(kind, new MExpression(first), new MExpression(second))
{
}

MExpression::MExpression(const MEvaluation& evaluation) : m_term(0)
{
    initDefaults(kExpressionEvaluation, kStatusChanged);
    payloadSlots().m_evaluation = new MEvaluation(evaluation);
}

// Coefficients 3, 0, 2 with the letter x give the sum of 2x^2 and 3, or of 3 and 2x^2 when
// ascending. Zero coefficients are skipped, and a polynomial without a nonzero one stays the term
// 0 set above.
MExpression::MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending) : m_term(0)
{
    initDefaults(kExpressionTerm, kStatusSimplified);
    auto termOf = [letter](int coefficient, int power) {
        if (power == 0)
            return MTerm(coefficient);
        return MTerm(MNumber(coefficient), MVariable(quint8(letter), power));
    };
    const int nonzero = polynomial.countNonzeroCoefficients();
    if (nonzero == 0)
        return;
    // A single nonzero coefficient becomes a plain term, so that no sum with one child arises.
    if (nonzero == 1) {
        for (int k = 0; k < polynomial.size(); ++k) {
            if (polynomial.coefficient(k) != 0)
                m_term = termOf(polynomial.coefficient(k), k);
        }
        m_term.setSimplified(true);
        return;
    }
    m_kind = kExpressionSum;
    const int top = polynomial.size() - 1;
    for (int i = 0; i <= top; ++i) {
        const int k = ascending ? i : top - i;
        const int c = polynomial.coefficient(k);
        if (c == 0)
            continue;
        // The constructor from a term sets the changed status, so the term's flag and the node's
        // status are both set to simplified by hand.
        auto* child = new MExpression(k == 0 ? MExpression(c) : MExpression(termOf(c, k)));
        child->m_term.setSimplified(true);
        child->m_status = kStatusSimplified;
        m_children.append(child);
    }
}

MExpression::MExpression(char letter, const MExpression& subscript, int exponent)
    : m_term(MNumber(1), MVariable(quint8(letter), exponent, new MMathObject(subscript)))
{
    initDefaults(kExpressionTerm, kStatusChanged);
}

MExpression::MExpression(const MExpression& other) : m_term(other.m_term)
{
    // Runs once for each node of the copied tree, since the children are copied through this same
    // constructor.
    MSimplifyWork::noteCopiedNodes();
    initFieldsFrom(other);
    copyPayloadFrom(other);
    m_extent = other.m_extent;
    m_children.reserve(other.childCount());
    for (int k = 0; k < other.childCount(); ++k)
        m_children.append(new MExpression(other.child(k)));
}

MExpression::MExpression(MExpression&& other) noexcept : m_term(std::move(other.m_term))
{
    // The source keeps its kind, status and options but loses its payload box and its children, so
    // it should only be destroyed or given new content afterwards.
    initFieldsFrom(other);
    takePayloadsFrom(other);
    m_extent = other.m_extent;
    m_children.moveConstruct(other.m_children);
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (this == &other)
        return *this;
    // A deep copy first: the source may be a descendant of this node.
    MExpression copy(other);
    // copyTo appends to the children already there, so the old ones have to go first. Payloads
    // survive clear, and one of the same kind is then assigned to instead of being replaced.
    clear();
    copy.copyTo(this);
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    // The source must not lie below this node: moveFrom deletes this node's children before it
    // reads the source.
    moveFrom(other);
    return *this;
}

MExpression::~MExpression()
{
    deletePayloads();
    deleteChildren();
}

// ---- the node itself ---------------------------------------------------

void MExpression::deleteChildren()
{
    m_children.deleteAll();
}

void MExpression::deletePayloads()
{
    // Most nodes hold no payload at all.
    if (!m_payloads)
        return;
    delete m_payloads->m_matrix;
    delete m_payloads->m_summation;
    delete m_payloads->m_evaluation;
    delete m_payloads->m_integral;
    delete m_payloads->m_vectorVariable;
    delete m_payloads->m_vector2D;
    delete m_payloads->m_vector3D;
    delete m_payloads;
    m_payloads = nullptr;
}

MExpression::Payloads& MExpression::payloadSlots()
{
    if (!m_payloads)
        m_payloads = new Payloads;
    return *m_payloads;
}

// The payload of the source's kind, assigned into an existing payload object
// of that kind or newly copied.
void MExpression::copyPayloadFrom(const MExpression& source)
{
    // The source is const and is only read, while this node gets a payload box for any payload
    // kind, even when the source's slot is null.
    visitPayloadSlots(source.m_kind, *this, source, [](auto& target, auto* from) { copyPayload(target, from); });
}

// All seven slots move; this node's own payloads are deleted first.
void MExpression::takePayloadsFrom(MExpression& source)
{
    // Covers two nodes without payloads and also a node given itself, whose box would otherwise be
    // deleted.
    if (source.m_payloads == m_payloads)
        return;
    deletePayloads();
    m_payloads = std::exchange(source.m_payloads, nullptr);
}

// The children are added behind those the target already has, so a caller who wants a plain copy
// clears the target first, as operator= does. The target's old term stays when the kind is not a
// term.
void MExpression::copyTo(MExpression* target) const
{
    if (!target || target == this)
        return;
    target->m_kind = m_kind;
    if (m_kind == kExpressionTerm)
        target->m_term = m_term;
    else
        target->copyPayloadFrom(*this);
    // Fields are set directly, because setKind would mark the target as changed and lose the
    // copied status.
    target->m_status = m_status;
    target->m_layoutValid = m_layoutValid;
    target->m_extent = m_extent;
    int codes[kOptionCount];
    getOptions(codes);
    target->setOptions(codes);
    target->m_children.reserve(target->childCount() + childCount());
    for (int k = 0; k < childCount(); ++k)
        target->m_children.append(new MExpression(child(k)));
}

void MExpression::moveFrom(MExpression& source)
{
    if (&source == this)
        return;
    // From here on this node's old content is gone, so the source must be a separate tree or a
    // node already detached from this one.
    deleteChildren();
    deletePayloads();
    m_kind = source.m_kind;
    m_status = source.m_status;
    m_layoutValid = source.m_layoutValid;
    m_extent = source.m_extent;
    int codes[kOptionCount];
    source.getOptions(codes);
    setOptions(codes);
    takePayloadsFrom(source);
    m_children.moveAssign(source.m_children);
    if (m_kind == kExpressionTerm)
        m_term.takeFrom(source.m_term);
}

// Differs from moveFrom in the payloads: this node keeps its own of other kinds and takes over
// just the one that belongs to the new kind. The source's slot is set to null, so its destructor
// does not delete what was handed over.
void MExpression::absorb(MExpression& other)
{
    if (&other == this)
        return;
    deleteChildren();
    m_kind = other.m_kind;
    if (m_kind == kExpressionTerm)
        m_term = other.m_term;
    // Only the payload of the new kind moves over.
    visitPayloadSlots(m_kind, *this, other,
                      [](auto& slot, auto& from) { replacePayload(slot, std::exchange(from, nullptr)); });
    m_status = other.m_status;
    m_layoutValid = other.m_layoutValid;
    m_extent = other.m_extent;
    int codes[kOptionCount];
    other.getOptions(codes);
    setOptions(codes);
    m_children.moveAssign(other.m_children);
}

// The term, the options and the payloads stay; with the invalid kind the payload getters return
// null.
bool MExpression::clear()
{
    deleteChildren();
    m_kind = kExpressionInvalid;
    m_status = kStatusChanged;
    m_layoutValid = 0;
    return true;
}

bool MExpression::setKind(int kind)
{
    // An unchanged kind leaves status and layout flag alone, so a caller that replaced content has
    // to call markChanged itself.
    if (kind == m_kind)
        return false;
    m_kind = kind;
    markChanged();
    return true;
}

// Reaches this node only. Nodes have no pointer to their parent, so ancestors keep their status
// and cached extent.
void MExpression::markChanged()
{
    m_status = kStatusChanged;
    m_layoutValid = 0;
}

void MExpression::getOptions(int out[kOptionCount]) const
{
    out[0] = m_quotientStyle;
    out[1] = m_productSign;
    out[2] = m_negativeNumberParens;
    out[3] = m_imaginaryParens;
    out[4] = m_angleUnit;
}

void MExpression::setOptions(const int codes[kOptionCount])
{
    m_quotientStyle = codes[0];
    m_productSign = codes[1];
    m_negativeNumberParens = codes[2];
    m_imaginaryParens = codes[3];
    m_angleUnit = codes[4];
}

bool MExpression::setOption(int code, bool thisNodeOnly)
{
    bool result = true;
    // Each code names its own option by its range, for example 202 the product sign; an unknown
    // code changes nothing and returns false.
    if (code >= 101 && code <= 103)
        m_quotientStyle = code;
    else if (code >= 201 && code <= 203)
        m_productSign = code;
    else if (code == 301 || code == 302)
        m_negativeNumberParens = code;
    else if (code == 401 || code == 402)
        m_imaginaryParens = code;
    else if (code == 90 || code == 91) {
        m_angleUnit = code;
        result = false;
    } else
        return false;
    // A matrix node passes the code on to its matrix, whatever thisNodeOnly says, and its answer
    // is returned.
    if (MMatrix* matrix = getMatrix())
        return matrix->setOption(code);
    if (!thisNodeOnly) {
        for (int k = 0; k < childCount(); ++k)
            result = child(k).setOption(code, false);
    }
    return result;
}

void MExpression::setStatus(int status, bool includeTerms)
{
    m_status = status;
    // A term has a simplified flag of its own next to the node's status. It is set for 851 and 852
    // and cleared for 850; without includeTerms it keeps its old value.
    if (includeTerms && m_kind == kExpressionTerm) {
        m_term.setSimplified(status == kStatusSimplified || status == kStatusAlternative);
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).setStatus(status, includeTerms);
}

void MExpression::replaceByChild(int index)
{
    MExpression* c = m_children.at(index);
    if (!c)
        return;
    // The child leaves the list before absorb runs, because absorb deletes the children still in
    // it. The siblings are lost that way; c itself is left as an empty shell and deleted.
    m_children.removeAt(index);
    absorb(*c);
    delete c;
}

void MExpression::collapseSingleChild()
{
    // A sum or product without children is left as it is.
    if ((m_kind == kExpressionSum || m_kind == kExpressionProduct) && childCount() == 1)
        replaceByChild(0);
}

void MExpression::flatten()
{
    // Children go first, so below this node each same-kind nest is already one level deep when it
    // is merged here.
    for (int k = 0; k < childCount(); ++k)
        child(k).flatten();
    if (m_kind != kExpressionSum && m_kind != kExpressionProduct)
        return;
    // In a + (b + c) + d the inner sum is found at index 1 and the list becomes a, b, c, d. The
    // index then moves on by 2 to d, since b and c were flattened before and cannot be sums.
    for (int k = 0; k < childCount();) {
        MExpression* c = m_children.at(k);
        if (c->m_kind != m_kind) {
            ++k;
            continue;
        }
        // The count is read before the splice. The child's list is then cleared because the
        // grandchildren belong to this node now, and the destructor of c would delete them.
        const int grown = c->childCount();
        m_children.spliceChildAt(k);
        c->m_children.clear();
        delete c;
        k += grown;
        markChanged();
    }
    collapseSingleChild();
}

void MExpression::setTerm(const MTerm& term)
{
    // The kind does not change, so this alone does not make a leaf of another node.
    m_term = term;
    markChanged();
}

int MExpression::appendChild(MExpression* child)
{
    markChanged();
    return m_children.append(child);
}

void MExpression::copyChild(MExpression& result, int index) const
{
    result = child(index);
}

void MExpression::setCachedExtent(const MTextExtent& extent)
{
    // Extent and flag are set together; markChanged takes back the flag and leaves the old extent
    // in place.
    m_extent = extent;
    m_layoutValid = 1;
}

// ---- payloads ----------------------------------------------------------

MMatrix* MExpression::getMatrix() const
{
    // The kind is tested first, in this getter and those below, because a payload from an earlier
    // kind may still be in its slot. Reading through the const node never creates a box.
    return m_kind == kExpressionMatrix ? payloadSlot(*this, &Payloads::m_matrix) : nullptr;
}

MSummation* MExpression::getSummation() const
{
    return m_kind == kExpressionSummation ? payloadSlot(*this, &Payloads::m_summation) : nullptr;
}

MEvaluation* MExpression::getEvaluation() const
{
    return m_kind == kExpressionEvaluation ? payloadSlot(*this, &Payloads::m_evaluation) : nullptr;
}

MIntegral* MExpression::getIntegral() const
{
    return m_kind == kExpressionIntegral ? payloadSlot(*this, &Payloads::m_integral) : nullptr;
}

MVectorVar* MExpression::getVectorVariable() const
{
    return m_kind == kExpressionVectorVariable ? payloadSlot(*this, &Payloads::m_vectorVariable) : nullptr;
}

MExpVector2D* MExpression::getVector2D() const
{
    return m_kind == kExpressionVector2D ? payloadSlot(*this, &Payloads::m_vector2D) : nullptr;
}

MExpVector3D* MExpression::getVector3D() const
{
    return m_kind == kExpressionVector3D ? payloadSlot(*this, &Payloads::m_vector3D) : nullptr;
}

MExpVectorBase* MExpression::getVector() const
{
    if (m_kind == kExpressionVector2D)
        return payloadSlot(*this, &Payloads::m_vector2D);
    if (m_kind == kExpressionVector3D)
        return payloadSlot(*this, &Payloads::m_vector3D);
    return nullptr;
}

void MExpression::setMatrix(MMatrix* matrix)
{
    replacePayload(payloadSlots().m_matrix, matrix);
    setKind(kExpressionMatrix);
    // Needed besides setKind, which does nothing when the node was a matrix already and only the
    // object was exchanged. The other setters follow the same pattern.
    markChanged();
}

void MExpression::setSummation(MSummation* summation)
{
    replacePayload(payloadSlots().m_summation, summation);
    setKind(kExpressionSummation);
    markChanged();
}

void MExpression::setEvaluation(MEvaluation* evaluation)
{
    replacePayload(payloadSlots().m_evaluation, evaluation);
    setKind(kExpressionEvaluation);
    markChanged();
}

void MExpression::setIntegral(MIntegral* integral)
{
    replacePayload(payloadSlots().m_integral, integral);
    setKind(kExpressionIntegral);
    markChanged();
}

void MExpression::setVectorVariable(MVectorVar* vector)
{
    replacePayload(payloadSlots().m_vectorVariable, vector);
    setKind(kExpressionVectorVariable);
    markChanged();
}

void MExpression::setVector2D(MExpVector2D* vector)
{
    replacePayload(payloadSlots().m_vector2D, vector);
    setKind(kExpressionVector2D);
    markChanged();
}

void MExpression::setVector3D(MExpVector3D* vector)
{
    replacePayload(payloadSlots().m_vector3D, vector);
    setKind(kExpressionVector3D);
    markChanged();
}

MTextExtent MExpression::layoutPayload(QPainter* painter, MIntPoint& origin, const QFont& font, int flags)
{
    MTextExtent extent;
    // The visitor takes two nodes, so this one is passed twice and the second slot is ignored.
    visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) {
        if (payload)
            extent = payload->layout(painter, origin, font, flags);
    });
    return extent;
}

// ---- builders of sums, products, quotients and powers -------------------

MExpression* MExpression::buildSum(const MExpression& other) const
{
    return new MExpression(kExpressionSum, *this, other);
}

MExpression MExpression::buildNegation() const
{
    // The factor -1 stays a child of its own: negating 3x gives the product of -1 and 3x, not the
    // term -3x. The pointer constructor saves a second deep copy.
    return MExpression(kExpressionProduct, new MExpression(-1), new MExpression(*this));
}

MExpression* MExpression::buildProduct(const MExpression& other) const
{
    return new MExpression(kExpressionProduct, *this, other);
}

MExpression* MExpression::buildQuotient(const MExpression& other) const
{
    return new MExpression(kExpressionQuotient, *this, other);
}

MExpression* MExpression::buildPower(const MExpression& other) const
{
    return new MExpression(kExpressionPower, *this, other);
}

// The node moves down into the new sum or quotient instead of being copied
// there; other is copied first, as it may be this node or a descendant.
void MExpression::addInPlace(const MExpression& other)
{
    auto* right = new MExpression(other);
    MExpression sum(kExpressionSum, new MExpression(std::move(*this)), right);
    // The new top node gets its options from the local sum, that is the defaults, while the old
    // node keeps its own options one level down.
    absorb(sum);
}

void MExpression::divideInPlace(const MExpression& other)
{
    auto* right = new MExpression(other);
    MExpression quotient(kExpressionQuotient, new MExpression(std::move(*this)), right);
    absorb(quotient);
}

void MExpression::multiplyInPlace(const MExpression& other)
{
    // Copied first: other may be this node or one of its descendants.
    auto* factor = new MExpression(other);
    // A product simply gains one more child, so (a b) times c has three factors. Another kind
    // first moves down to become the first factor. A factor that is itself a product is added as
    // one nested child.
    if (m_kind != kExpressionProduct) {
        auto* old = new MExpression;
        old->moveFrom(*this);
        // The moved node's payload pointers went along; this node is a fresh product.
        m_kind = kExpressionProduct;
        // A leaf's term content went along with the move, so the slot gets a defined value again.
        // The options of this node are kept.
        m_term = MTerm(0);
        m_children.append(old);
    }
    m_children.append(factor);
    markChanged();
}

void swapExpressions(MExpression& a, MExpression& b)
{
    // Neither tree may contain the other, or a node would end up among its own descendants.
    MExpression held(std::move(a));
    a = std::move(b);
    b = std::move(held);
}
