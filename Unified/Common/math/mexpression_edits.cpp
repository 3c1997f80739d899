// Tree edits: the small in-place rewrites that the simplifier, the derivative
// rules and the generators make on an expression tree: term-wide edits,
// reordering and merging the factors of a product, combining matrix and
// vector operands, merging like terms, splitting powers and quotients, and a
// few factoring helpers. Every edit marks what it changes (status 850, layout
// flag cleared) and simplifies nothing beyond what it states. Children that
// are removed and not handed elsewhere are deleted.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "math/mintegerpolynomial.h"
#include "math/msimplifyoptions.h"
#include "math/msimplifywork.h"
#include "util/fonts.h"
#include "util/mrandom.h"

#include "foundation/cptrlist.h"

#include <QPen>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The mode that combined matrix and vector entries are simplified with.
int entryMode(int mode)
{
    // Any mode other than kResimplifyAlternative gives the standard simplification, so the
    // kResimplifyStandard that combineLikeTermsInSum passes ends up here as kSimplifyStandard.
    return mode == kResimplifyAlternative ? kSimplifyAlternative : kSimplifyStandard;
}

// The wrong-derivative codes of the term rule.
bool isWrongDerivativeCode(int code)
{
    return code >= 301 && code <= 399;
}

// Takes the node by value, so the caller can pass a const sum or product and gets back a
// simplified copy.
MExpression simplifiedNode(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// a += b, entry by entry.
void addMatrixInto(MMatrix& a, const MMatrix& b, int mode)
{
    // Matrix indices start at 1. The loop runs over a's size and reads b at the same positions, so
    // the caller has to check canAddMatrices first.
    for (int r = 1; r <= a.rows(); ++r) {
        for (int c = 1; c <= a.columns(); ++c) {
            const MExpression sum(kExpressionSum, *a.entry(r, c), *b.entry(r, c));
            a.setEntry(r, c, simplifiedNode(sum, mode));
        }
    }
}

// The matrix product a b, with a's determinant flag.
MMatrix* simplifiedMatrixProduct(const MMatrix& a, const MMatrix& b, int mode)
{
    // A 2 by 3 matrix times a 3 by 2 matrix gives a 2 by 2 result, and each of its entries is a
    // sum of three products, one for each column of a.
    auto* result = new MMatrix(a.rows(), b.columns());
    result->setDeterminant(a.isDeterminant());
    for (int r = 1; r <= a.rows(); ++r) {
        for (int c = 1; c <= b.columns(); ++c) {
            MExpression sum(kExpressionSum, nullptr, nullptr);
            for (int k = 1; k <= a.columns(); ++k)
                sum.appendChild(new MExpression(kExpressionProduct, *a.entry(r, k), *b.entry(k, c)));
            // When a has a single column the sum holds one product, and a sum node around it would
            // serve no purpose.
            sum.collapseSingleChild();
            result->setEntry(r, c, simplifiedNode(sum, mode));
        }
    }
    return result;
}

// Each entry times the factor, from the side where the factor stands.
void scaleMatrix(MMatrix& m, const MExpression& factor, bool factorFirst, int mode)
{
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            const MExpression& e = *m.entry(r, c);
            // The side is kept because an entry or the factor may be an expression whose order
            // matters to the caller; the simplification that follows sees the factors in their
            // written order.
            const MExpression product = factorFirst ? MExpression(kExpressionProduct, factor, e)
                                                    : MExpression(kExpressionProduct, e, factor);
            m.setEntry(r, c, simplifiedNode(product, mode));
        }
    }
}

bool isVectorNode(const MExpression& e)
{
    return e.isVectorKind() && e.getVector() != nullptr;
}

MTerm negatedTerm(const MTerm& t)
{
    MTerm n(t);
    n.multiplyBy(kTermMinusOne);
    n.simplify(kSimplifySmallest);
    return n;
}

// Moves the children that pass the test to the end of the product, in order.
void moveMatchingToEnd(MExpressionChildList& children, bool (*test)(const MExpression&))
{
    // The pointers are sorted into two lists before the child list is cleared. Clearing drops the
    // pointers without deleting the nodes, so the same nodes can be appended again.
    std::vector<MExpression*> kept;
    std::vector<MExpression*> moved;
    for (int k = 0; k < children.count(); ++k)
        (test(*children.at(k)) ? moved : kept).push_back(children.at(k));
    children.clear();
    for (MExpression* c : kept)
        children.append(c);
    for (MExpression* c : moved)
        children.append(c);
}

bool isRootNode(const MExpression& e)
{
    return e.kind() == kExpressionRoot;
}

bool isSumNode(const MExpression& e)
{
    return e.kind() == kExpressionSum;
}

bool isLogNode(const MExpression& e)
{
    return e.kind() == kExpressionLog;
}

bool isVectorFactor(const MExpression& e)
{
    return e.kind() == kExpressionVectorVariable || e.kind() == kExpressionVector2D
        || e.kind() == kExpressionVector3D;
}

// Hands a quotient operand to a list: a product gives its factors and is
// deleted, anything else goes as it is.
void handOver(MExpression* operand, MExpressionChildList& list)
{
    if (!operand)
        return;
    if (operand->kind() != kExpressionProduct) {
        list.append(operand);
        return;
    }
    list.appendAll(operand->children());
    // The factors now belong to the target list. The operand has to let go of them before it is
    // deleted, or its destructor would take them along.
    operand->children().clear();
    delete operand;
}

} // namespace

// ---- whole-tree edits ---------------------------------------------------------

void MExpression::normalizeTerms()
{
    if (m_kind == kExpressionInvalid)
        return;
    if (m_kind == kExpressionTerm) {
        m_term.simplify(kSimplifyTidyTerms);
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).normalizeTerms();
}

// Reduces each term to its coefficient, with e and pi kept on request: with keepE alone, the term
// 3 x e^2 becomes 3 e^2. The exponents are read first because the whole term is then replaced.
void MExpression::removeVariables(bool keepE, bool keepPi)
{
    markChanged();
    if (m_kind == kExpressionTerm) {
        const int e = m_term.getExponentOf('e');
        const int pi = m_term.getExponentOf(char(kNamedPi));
        MTerm bare{ m_term.coefficient() };
        if (keepE && e != 0)
            bare.variables().append(MVariable('e', e));
        if (keepPi && pi != 0)
            bare.variables().append(MVariable(kNamedPi, pi));
        bare.setSimplified(false);
        m_term = bare;
        return;
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).removeVariables(keepE, keepPi);
}

// Descends only through products and quotients, where a coefficient is a factor of the whole: 3x /
// (2y) becomes x / y. A sum inside a product stays as it is, since changing its coefficients would
// alter the ratio between its terms.
void MExpression::setUnitCoefficients()
{
    if (m_kind == kExpressionTerm) {
        m_term.setUnitCoefficient();
        m_term.invalidateLayout();
        markChanged();
        return;
    }
    if (m_kind != kExpressionProduct && m_kind != kExpressionQuotient)
        return;
    markChanged();
    for (int k = 0; k < childCount(); ++k)
        child(k).setUnitCoefficients();
}

// Every term reached gets its own random draw, so the signs change independently of each other.
// Nodes on the way are marked as changed even when no draw succeeds.
void MExpression::negateTermsAtRandom(int percent)
{
    markChanged();
    if (m_kind == kExpressionTerm) {
        if (randomChance(percent))
            m_term = negatedTerm(m_term);
        return;
    }
    if (MMatrix* matrix = getMatrix()) {
        for (int r = 1; r <= matrix->rows(); ++r) {
            for (int c = 1; c <= matrix->columns(); ++c) {
                if (MExpression* e = matrix->entry(r, c))
                    e->negateTermsAtRandom(percent);
            }
        }
        return;
    }
    // An exponent, an index and a radicand keep their signs.
    if (m_kind == kExpressionRoot)
        return;
    // Child 0 of a power is its base, the only part visited here. The qMin keeps the loop from
    // running on a power without children.
    const int last = m_kind == kExpressionPower ? qMin(1, childCount()) : childCount();
    for (int k = 0; k < last; ++k)
        child(k).negateTermsAtRandom(percent);
}

void MExpression::differentiateTerm(char letter, int errorCode)
{
    if (m_kind != kExpressionTerm)
        return;
    // A code outside 301 to 399 is passed on as 0, so unrelated error codes do not reach the term
    // rule. Nodes other than terms are left to the caller.
    m_term.differentiate(letter, isWrongDerivativeCode(errorCode) ? errorCode : 0);
    markChanged();
}

void MExpression::invalidateLayout()
{
    m_layoutValid = 0;
    if (m_kind == kExpressionTerm)
        m_term.invalidateLayout();
    if (MEvaluation* evaluation = getEvaluation())
        evaluation->invalidateLayout();
    else if (MIntegral* integral = getIntegral())
        integral->invalidateLayout();
    else if (isPayloadKind(m_kind)) {
        // A payload can also list parts that are not expressions; the cast picks out those that
        // are. The ordinary children are handled by the loop below, whatever the kind.
        for (MPrintable* part : getPayloadPrintables()) {
            if (auto* e = dynamic_cast<MExpression*>(part))
                e->invalidateLayout();
        }
    }
    for (int k = 0; k < childCount(); ++k)
        child(k).invalidateLayout();
}

// Follows the first child down to a term and negates that term alone: 3x + 2 becomes -3x + 2. For
// a sum this is therefore not the negative of the whole value. The nodes on the path are marked on
// the way back, and only if a term was found.
bool MExpression::negateLeadingTerm()
{
    if (m_kind == kExpressionTerm) {
        MNumber c = m_term.coefficient();
        c.negate();
        m_term.setCoefficient(c);
        markChanged();
        return true;
    }
    if (childCount() == 0)
        return false;
    const bool negated = child(0).negateLeadingTerm();
    if (negated)
        markChanged();
    return negated;
}

// ---- product and sum rewrites ------------------------------------------------------

bool MExpression::moveFirstTermToFront()
{
    if (m_kind != kExpressionProduct || childCount() < 2)
        return false;
    for (int k = 0; k < childCount(); ++k) {
        if (child(k).m_kind != kExpressionTerm)
            continue;
        // A term that already leads needs no move, and false tells the caller that nothing
        // changed. Later terms are not looked at, since only the first one is of interest.
        if (k == 0)
            return false;
        m_children.moveToFront(k);
        markChanged();
        return true;
    }
    return false;
}

// True means that the node is a product, not that the order changed: the list is rebuilt and the
// node marked even when the factors were already in order.
bool MExpression::moveRootsSumsLogsToEnd()
{
    if (m_kind != kExpressionProduct)
        return false;
    // The other factors keep their order; roots, then sums, then logarithms follow.
    std::vector<MExpression*> others, roots, sums, logs;
    for (int k = 0; k < childCount(); ++k) {
        MExpression* c = m_children.at(k);
        if (isRootNode(*c))
            roots.push_back(c);
        else if (isSumNode(*c))
            sums.push_back(c);
        else if (isLogNode(*c))
            logs.push_back(c);
        else
            others.push_back(c);
    }
    m_children.clear();
    for (const auto* group : { &others, &roots, &sums, &logs }) {
        for (MExpression* c : *group)
            m_children.append(c);
    }
    markChanged();
    return true;
}

bool MExpression::moveVectorsToEnd()
{
    if (m_kind != kExpressionProduct)
        return false;
    // Vector factors keep their order among themselves, which matters for products that do not
    // commute. As with the roots and sums, the result is true for any product.
    moveMatchingToEnd(m_children, isVectorFactor);
    markChanged();
    return true;
}

bool MExpression::moveQuotientsToFront()
{
    if (m_kind != kExpressionProduct)
        return false;
    bool misplaced = false;
    bool seenOther = false;
    for (int k = 0; k < childCount(); ++k) {
        // A quotient is misplaced once some other factor has been seen before it. For x, a/b, y
        // this holds at the second factor, and the list becomes a/b, x, y.
        if (child(k).m_kind == kExpressionQuotient)
            misplaced = misplaced || seenOther;
        else
            seenOther = true;
    }
    if (misplaced) {
        std::vector<MExpression*> quotients, others;
        for (int k = 0; k < childCount(); ++k)
            (child(k).m_kind == kExpressionQuotient ? quotients : others).push_back(m_children.at(k));
        m_children.clear();
        for (MExpression* c : quotients)
            m_children.append(c);
        for (MExpression* c : others)
            m_children.append(c);
        markChanged();
    }
    // Also true when the quotients already stood in front; in that case the node is not marked as
    // changed.
    return true;
}

bool MExpression::multiplyTermFactors()
{
    if (m_kind != kExpressionProduct)
        return false;
    int first = -1;
    for (int k = 0; k < childCount() && first < 0; ++k) {
        if (child(k).m_kind == kExpressionTerm)
            first = k;
    }
    // Without a term, or with the first term in last place, there is nothing behind it to merge.
    if (first < 0 || first >= childCount() - 1)
        return false;
    bool changed = false;
    MExpression& target = child(first);
    // Runs backwards so that a deletion does not shift the factors still to be visited. All
    // deletions lie behind the first term, so target stays in place. For 2x, sin y, 3z the first
    // term takes in 3z and sin y remains; a product of terms alone ends as a product node with one
    // child.
    for (int k = childCount() - 1; k > first; --k) {
        if (child(k).m_kind != kExpressionTerm)
            continue;
        target.m_term.multiplyBy(child(k).m_term);
        m_children.deleteAt(k);
        changed = true;
    }
    if (changed) {
        target.markChanged();
        markChanged();
    }
    return changed;
}

// Empties a node with two children into the two lists: (x y) / z gives x and y to the first and z
// to the second. The kind is not tested, so the caller must know that it has a quotient.
// Afterwards the factors belong to the lists and the node has no children.
bool MExpression::splitQuotientFactors(MExpressionChildList& numeratorFactors,
                                       MExpressionChildList& denominatorFactors)
{
    if (childCount() != 2)
        return false;
    handOver(m_children.at(0), numeratorFactors);
    handOver(m_children.at(1), denominatorFactors);
    m_children.clear();
    markChanged();
    return true;
}

// Turns the node into its own base and hands the exponent out: (x + 1)^3 becomes x + 1, with 3 in
// exponentOut. A term is split by its own rule, since its exponents are stored in the term and not
// as children.
bool MExpression::splitPower(MExpression& exponentOut)
{
    if (m_kind == kExpressionPower && childCount() == 2) {
        MExpression* base = m_children.at(0);
        MExpression* exponent = m_children.at(1);
        // Both children are detached before the node takes over the base's contents, so that
        // replacing those contents cannot touch them. What is left of the two nodes is then
        // deleted separately.
        m_children.clear();
        exponentOut = std::move(*exponent);
        delete exponent;
        absorb(*base);
        delete base;
        markChanged();
        return true;
    }
    if (m_kind == kExpressionTerm && m_term.splitOffExponent(exponentOut)) {
        markChanged();
        return true;
    }
    return false;
}

bool MExpression::addMatricesInSum(int mode)
{
    if (m_kind != kExpressionSum)
        return false;
    bool changed = false;
    for (int k = 0; k < childCount(); ++k) {
        MMatrix* target = child(k).getMatrix();
        if (!target)
            continue;
        // After a deletion the next child moves to index j, so j advances only when nothing was
        // merged. All later matrices that fit are added to the first; one that does not fit stays
        // and becomes a target in its own turn. The sum may end with a single child.
        for (int j = k + 1; j < childCount();) {
            const MMatrix* other = child(j).getMatrix();
            if (other && canAddMatrices(*target, *other)) {
                addMatrixInto(*target, *other, entryMode(mode));
                m_children.deleteAt(j);
                child(k).markChanged();
                changed = true;
            } else {
                ++j;
            }
        }
    }
    if (changed)
        markChanged();
    return changed;
}

bool MExpression::multiplyMatricesInProduct(int mode)
{
    if (m_kind != kExpressionProduct)
        return false;
    bool changed = false;
    // Only neighbours are multiplied, because matrix products do not commute. After a merge k
    // stays, so the result meets the next factor: A B C becomes (A B) C if the sizes allow. If a
    // pair does not fit, the search moves on to the next one.
    for (int k = 0; k + 1 < childCount();) {
        const MMatrix* left = child(k).getMatrix();
        const MMatrix* right = child(k + 1).getMatrix();
        if (left && right && canMultiplyMatrices(*left, *right)) {
            // The product is computed completely before setMatrix is called, so left and right are
            // still intact while they are read. Neither pointer is used after this call.
            child(k).setMatrix(simplifiedMatrixProduct(*left, *right, entryMode(mode)));
            m_children.deleteAt(k + 1);
            changed = true;
        } else {
            ++k;
        }
    }
    // A term is multiplied in only when it and one matrix are all that is left. With two terms,
    // child(1 - termIndex) has no matrix and nothing happens.
    if (childCount() == 2) {
        const int termIndex = child(0).m_kind == kExpressionTerm ? 0 : (child(1).m_kind == kExpressionTerm ? 1 : -1);
        MMatrix* matrix = termIndex >= 0 ? child(1 - termIndex).getMatrix() : nullptr;
        if (matrix && matrix->hasEntries()) {
            // The factor is read straight from the child list, so the term is deleted only after
            // the scaling. The matrix node is marked before that too, because removing a term at
            // index 0 shifts the matrix from 1 to 0.
            scaleMatrix(*matrix, child(termIndex), termIndex == 0, entryMode(mode));
            child(1 - termIndex).markChanged();
            m_children.deleteAt(termIndex);
            changed = true;
        }
    }
    if (changed)
        markChanged();
    return changed;
}

bool MExpression::addVectorsInSum(int mode)
{
    if (m_kind != kExpressionSum)
        return false;
    bool changed = false;
    for (int k = 0; k < childCount(); ++k) {
        if (!isVectorNode(child(k)))
            continue;
        MExpVectorBase& target = *child(k).getVector();
        for (int j = k + 1; j < childCount();) {
            const MExpVectorBase* other = isVectorNode(child(j)) ? child(j).getVector() : nullptr;
            // Vectors of different dimension are not added, so 2D and 3D vectors in one sum are
            // collected separately.
            if (!other || other->dimension() != target.dimension()) {
                ++j;
                continue;
            }
            // Vector components count from 0, unlike matrix entries, which count from 1.
            for (int c = 0; c < target.dimension(); ++c) {
                const MExpression sum(kExpressionSum, *target.component(c), *other->component(c));
                target.setComponent(c, simplifiedNode(sum, entryMode(mode)));
            }
            m_children.deleteAt(j);
            child(k).markChanged();
            changed = true;
        }
    }
    if (changed)
        markChanged();
    return changed;
}

bool MExpression::scaleVectorInProduct(int mode)
{
    if (m_kind != kExpressionProduct || childCount() != 2)
        return false;
    const int termIndex = child(0).m_kind == kExpressionTerm ? 0 : (child(1).m_kind == kExpressionTerm ? 1 : -1);
    if (termIndex < 0 || !isVectorNode(child(1 - termIndex)))
        return false;
    // A copy of the term serves as the factor for all components, so the original can be deleted
    // once the vector is scaled.
    const MExpression factor(child(termIndex));
    MExpVectorBase& vector = *child(1 - termIndex).getVector();
    for (int c = 0; c < vector.dimension(); ++c) {
        const MExpression product(kExpressionProduct, factor, *vector.component(c));
        vector.setComponent(c, simplifiedNode(product, entryMode(mode)));
    }
    // Marked before the deletion: if the term is at index 0, the vector moves from 1 to 0 and 1 -
    // termIndex would no longer name it. The product keeps the vector as its single child.
    child(1 - termIndex).markChanged();
    m_children.deleteAt(termIndex);
    markChanged();
    return true;
}

namespace {

// Sums of fewer terms compare every pair: grouping them would cost more.
constexpr int kGroupedTermCount = 16;

// The class of like terms that a term belongs to, as a key: the imaginary
// flag and the letters with their exponents of its simplified form, in
// letter order. Two terms with keys are like terms exactly when their keys
// are equal. False, without a key, for variables that compare otherwise
// (not normalised, with subscripts, a letter twice).
bool likeTermKey(const MTerm& term, std::string& key)
{
    MTerm copy;
    const MTerm* simplified = &term;
    // A term that is simplified already is read in place, which saves a copy; otherwise the key is
    // made from a simplified copy and the term itself is not changed.
    if (!term.isSimplified()) {
        copy = term;
        copy.simplify(kSimplifySmallest);
        simplified = &copy;
    }
    const MVariableList& variables = simplified->variables();
    if (!variables.isNormalized() || variables.hasSubscripts())
        return false;
    std::vector<std::pair<int, int>> entries;
    entries.reserve(variables.count());
    for (int k = 0; k < variables.count(); ++k)
        entries.emplace_back(variables.at(k).code(), variables.at(k).exponent());
    // Sorting makes the key independent of the stored order, so x^2 y and y x^2 fall into the same
    // group. It also puts a repeated letter side by side, where the loop below finds it.
    std::sort(entries.begin(), entries.end());
    key.assign(1, simplified->coefficient().isImaginary() ? 'i' : 'r');
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k > 0 && entries[k].first == entries[k - 1].first)
            return false;
        // Each letter adds a block of the same size, so no separator is needed and two different
        // lists cannot run together into one key. The bytes may include zeros, which std::string
        // compares correctly.
        key.append(reinterpret_cast<const char*>(&entries[k]), sizeof(entries[k]));
    }
    return true;
}

// Each term, in order, takes in every later term that is like it. The terms
// are grouped by their like-term keys first, so that a term is compared only
// with the terms of its group: an expanded power has hundreds of terms, and
// comparing every pair made collecting them grow with the square of their
// number. A term whose class changes as it takes a term in (its sum is 0)
// is compared with all later terms again, as are all terms when one of them
// has no key. Short sums compare every pair.
bool mergeLikeTerms(MExpressionChildList& children)
{
    // The count stays valid through the whole merge because absorbed terms leave a null slot.
    // Indices stored in the groups therefore keep pointing to the same children.
    const int n = children.count();
    bool keyed = n >= kGroupedTermCount;
    // Most sums are short and compare every pair: they need no keys at all.
    std::vector<std::string> keys(keyed ? n : 0);
    std::unordered_map<std::string, std::vector<int>> groups;
    std::vector<int> place(keyed ? n : 0, -1);
    // The first term without a key ends the grouping for the whole sum, and the pairwise
    // comparison takes over. Keys made up to then are no longer used.
    for (int k = 0; k < n && keyed; ++k) {
        const MExpression* c = children.at(k);
        if (!c || c->kind() != kExpressionTerm)
            continue;
        keyed = likeTermKey(c->term(), keys[k]);
        if (keyed) {
            std::vector<int>& group = groups[keys[k]];
            // The position within the group lets the merge start directly after the term itself,
            // so that it does not meet earlier members again.
            place[k] = int(group.size());
            group.push_back(k);
        }
    }
    bool absorbed = false;
    // Takes other (at index j) into target when they are like terms.
    const auto takeIn = [&children, &absorbed](MExpression* target, int j) {
        MExpression* other = children.at(j);
        // The like-term test is repeated even within a group, since the pairwise path uses this
        // function as well and the target changes as it takes terms in.
        if (!other || other->kind() != kExpressionTerm || !target->term().isLikeTerm(other->term()))
            return false;
        if (!MTerm::addLikeTerm(target->term(), other->term()))
            return false;
        target->markChanged();
        // The slot is set to null before the node is deleted, so later steps skip it instead of
        // reading a deleted term. The caller compacts the list at the end.
        children.setNullAt(j);
        delete other;
        absorbed = true;
        return true;
    };
    for (int k = 0; k < n; ++k) {
        MExpression* target = children.at(k);
        if (!target || target->kind() != kExpressionTerm)
            continue;
        int from = k + 1;
        if (keyed) {
            const std::vector<int>& group = groups[keys[k]];
            // With from at n the pairwise loop below does not run. It is brought back only when
            // the target's class changes.
            from = n;
            std::string now;
            for (size_t p = size_t(place[k]) + 1; p < group.size(); ++p) {
                const int j = group[size_t(p)];
                if (takeIn(target, j) && (!likeTermKey(target->term(), now) || now != keys[k])) {
                    // When 2x takes in -2x the target is no longer in the class of x, so its group
                    // says nothing more about it. The pairwise scan would stand at j + 1 at this
                    // point, so going on from there gives the same result as comparing every pair.
                    from = j + 1;
                    break;
                }
            }
        }
        for (int j = from; j < n; ++j)
            takeIn(target, j);
    }
    return absorbed;
}

} // namespace

bool MExpression::combineLikeTermsInSum()
{
    bool changed = addMatricesInSum(kResimplifyStandard);
    // The call stands before the || so that vectors are added even when matrices were changed
    // already.
    changed = addVectorsInSum(kResimplifyStandard) || changed;
    if (m_kind != kExpressionSum || childCount() < 2)
        return changed;
    // Every pair of terms is compared: the work budget pays for the pairs.
    const qint64 pairs = qint64(childCount()) * (childCount() - 1) / 2;
    // For 100 children the charge is based on 4950 pairs, whether or not the merge later uses
    // groups. If the budget refuses, the like terms stay separate, but changes to matrices and
    // vectors are still reported.
    if (!MSimplifyWork::spend(1 + pairs / kTermPairsPerWorkStep))
        return changed;
    const bool absorbed = mergeLikeTerms(m_children);
    if (absorbed) {
        // The null slots have to go before the children are used again, since child(k) expects a
        // node at each index.
        m_children.compact();
        markChanged();
    }
    return changed || absorbed;
}

bool MExpression::simplifyChildren(MSimplifyOptions* options)
{
    return simplifyChildrenIn(kSimplifyStandard, options);
}

bool MExpression::simplifyChildrenAlternative(MSimplifyOptions* options)
{
    return simplifyChildrenIn(kSimplifyAlternative, options);
}

// True means that all children came out valid, not that one changed. The first invalid child
// clears the whole node, so a failed part cannot remain inside a result that looks complete.
bool MExpression::simplifyChildrenIn(int mode, MSimplifyOptions* options)
{
    if (m_kind == kExpressionInvalid)
        return false;
    for (int k = 0; k < childCount(); ++k) {
        if (mode == kSimplifyAlternative)
            child(k).simplifyNodeAlternative(options);
        else
            child(k).simplifyNode(options);
        if (!child(k).isValid()) {
            clear();
            return false;
        }
    }
    return true;
}

// ---- factoring -----------------------------------------------------------------------

bool MExpression::factorCubicInteger(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d,
                                     MNumber& p, MNumber& q, MNumber& r, MNumber& s, MNumber& t)
{
    // Only integer coefficients are factored here. A zero constant makes the
    // content a power of x, whose constant coefficient would wipe out the
    // linear factor, so it is refused.
    if (!a.isIntegerKind() || !b.isIntegerKind() || !c.isIntegerKind() || !d.isIntegerKind() || d.isZero()
        || a.isImaginary() || b.isImaginary() || c.isImaginary() || d.isImaginary())
        return false;
    MIntegerPolynomial cubic(a.rawInteger(), b.rawInteger(), c.rawInteger(), d.rawInteger());
    // A zero leading coefficient gives a lower degree and is refused here, before the two lists
    // hold anything to free.
    if (!cubic.isValid() || cubic.degree() != 3)
        return false;
    CPtrList content;
    int contentFactor = 1;
    if (cubic.extractCommonFactor(content)) {
        const auto* f = static_cast<const MIntegerPolynomial*>(content.getAt(content.getHeadPosition()));
        contentFactor = f->coefficient(0);
    }
    CPtrList linear;
    cubic.findLinearFactors(linear);
    bool found = false;
    // Exactly one linear factor is accepted, so that a quadratic remains for r, s and t. With
    // content 2, linear factor x - 1 and remaining x^2 + x + 1, p and q become 2 and -2, and r, s
    // and t are 1, 1 and 1.
    if (linear.getCount() == 1) {
        const auto* f = static_cast<const MIntegerPolynomial*>(linear.getAt(linear.getHeadPosition()));
        const qint64 pp = qint64(f->coefficient(1)) * contentFactor;
        const qint64 qq = qint64(f->coefficient(0)) * contentFactor;
        // The content is multiplied into the linear factor in 64 bits and tested before it is
        // narrowed to int. If it does not fit, the five outputs are left unchanged.
        if (pp >= INT_MIN && pp <= INT_MAX && qq >= INT_MIN && qq <= INT_MAX) {
            p = MNumber(int(pp));
            q = MNumber(int(qq));
            r = MNumber(cubic.coefficient(2));
            s = MNumber(cubic.coefficient(1));
            t = MNumber(cubic.coefficient(0));
            found = true;
        }
    }
    // The lists hold plain pointers to polynomials that are freed here. Failure to find a suitable
    // factor also passes through this loop, which is why the result is kept in found instead of
    // being returned earlier.
    for (CPtrList* list : { &content, &linear }) {
        for (POSITION pos = list->getHeadPosition(); pos;)
            delete static_cast<MIntegerPolynomial*>(list->getNext(pos));
        list->removeAll();
    }
    return found;
}

void MExpression::normalizeFactorSigns(CPtrList& factors, bool byConstant)
{
    std::vector<MIntegerPolynomial*> selected;
    for (POSITION pos = factors.getHeadPosition(); pos;) {
        auto* f = static_cast<MIntegerPolynomial*>(factors.getNext(pos));
        if (f && (byConstant ? f->isConstantNegative() : f->isLeadingNegative()))
            selected.push_back(f);
    }
    // Negating an even number of factors leaves the product unchanged: (-x + 1)(-x + 2) becomes (x
    // - 1)(x - 2). With an odd number the product would change sign, so none of them is touched.
    if (selected.size() % 2 != 0)
        return;
    for (MIntegerPolynomial* f : selected)
        f->negate();
}

// ---- drawing settings -------------------------------------------------------------------

QFont MExpression::scriptFont(const QFont& font)
{
    QFont f(font);
    // Integer arithmetic: 20 pixels give 12, and 1 pixel would give 0. The lower limit of 1 is
    // needed because Qt accepts only pixel sizes above zero.
    f.setPixelSize(qMax(1, fontPixelSize(font) * 12 / 20));
    return f;
}

QFont MExpression::halfSymbolFont(const QFont& font)
{
    QFont f = symbolFont(font, false);
    // Rounds down, so 15 pixels give 7, with the same lower limit of 1 as for scripts.
    f.setPixelSize(qMax(1, fontPixelSize(font) / 2));
    return f;
}

QPen MExpression::linePen(const QColor& colour, const QFont& font)
{
    QPen pen(colour);
    // A 48 pixel font gives a width of 2. Below 24 pixels the division gives 0, which Qt draws as
    // a line one pixel wide whatever the scaling.
    pen.setWidth(fontPixelSize(font) / 24);
    // Flat caps end the line exactly at its end points, so a bar does not stick out beyond the
    // length it was given; mitred joins keep corners sharp.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
