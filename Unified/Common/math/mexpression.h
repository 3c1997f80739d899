#pragma once

// MExpression: the node of the expression tree from which every question and
// answer is built. A node is a sum, product, quotient, power, function
// application, calculus construct, payload holder (matrix, summation,
// evaluation, integral, vectors) or a leaf term, with five display options
// and a simplification status that lets the simplifier skip finished work.
//
// Ownership: a node owns its children, its term and every payload pointer.
// A payload of another kind than the node's may stay behind after the node
// changes kind; it is ignored and deleted with the node.
//
// Files: mexpression.cpp (construction, copying, options, status, builders of
// sums, products, quotients and powers), mexpression_builders.cpp (function,
// calculus, difference and absolute-value builders), mexpression_archive.cpp
// (the in-place record), mexpression_hash.cpp (hash and number sizes),
// mexpression_parse.cpp (the text constructor), mexpression_sourcetext.cpp and
// mexpression_displaytext.cpp (the two text forms), mexpression_markup*.cpp,
// mexpression_tex.cpp and mexpression_asciimath.cpp (markup),
// mexpression_layout*.cpp (layout and painting), the simplifier in
// mexpression_simplify.cpp, mexpression_sum.cpp, mexpression_product.cpp,
// mexpression_power.cpp and mexpression_factorsum.cpp (each names the files
// of its own group).

#include "math/mexpressionchildlist.h"
#include "math/mexpressionform.h"
#include "math/mprintable.h"
#include "math/msimplifymode.h"
#include "math/mterm.h"

#include "foundation/mtextextent.h"

#include <QFont>

#include <cstddef>
#include <string>

class CArchive;
class CPtrList;
class MEvaluation;
class MExpVector2D;
class MExpVector3D;
class MExpVectorBase;
class MIntegerPolynomial;
class MIntegral;
class MMatrix;
class MNumber;
class MSolutionSet;
class MSummation;
class MVariable;
class MVariableList;
class MVectorVar;
class QColor;
class QPainter;
class QPen;
struct MIntPoint;
struct MSimpleInterval;
struct MSimplifyOptions;

enum MExpressionKind {
    kExpressionInvalid = -99,
    // Unrecognised bracketed text.
    kExpressionEmpty = 8,
    kExpressionSum = 10,
    kExpressionProduct = 11,
    kExpressionQuotient = 12,
    kExpressionPower = 13,
    kExpressionTerm = 14,
    kExpressionAbsoluteValue = 15,
    kExpressionRoot = 16,
    kExpressionLog = 17,
    kExpressionMatrix = 18,
    kExpressionSummation = 19,
    kExpressionSin = 20,
    kExpressionCos = 21,
    kExpressionTan = 22,
    kExpressionSec = 23,
    kExpressionCsc = 24,
    kExpressionCot = 25,
    kExpressionArcSin = 26,
    kExpressionArcCos = 27,
    kExpressionArcTan = 28,
    kExpressionLimit = 29,
    kExpressionComposition = 30,
    kExpressionEvaluation = 31,
    kExpressionLagrange = 32,
    kExpressionLeibniz = 33,
    kExpressionArcSec = 34,
    kExpressionArcCsc = 35,
    kExpressionArcCot = 36,
    kExpressionIntegral = 37,
    kExpressionGreatestInteger = 38,
    kExpressionFactorial = 39,
    kExpressionPermutations = 40,
    kExpressionCombinations = 41,
    kExpressionVectorVariable = 42,
    kExpressionVector2D = 43,
    kExpressionVector3D = 44,
    kExpressionNorm = 45
};

enum MExpressionOption {
    kQuotientStacked = 101,
    kQuotientDivisionSign = 102,
    kQuotientStackedTerms = 103,
    kProductDot = 201,
    kProductTimes = 202,
    kProductJuxtaposition = 203,
    kNegativeParens = 301,
    kNoNegativeParens = 302,
    kImaginaryParens = 401,
    kNoImaginaryParens = 402,
    kAngleDegrees = 90,
    kAngleRadians = 91
};

enum MExpressionStatus { kStatusChanged = 850, kStatusSimplified = 851, kStatusAlternative = 852 };

// The trigonometric function codes shared by the exact trigonometry and the
// trigonometric nodes. Their order differs from the node kinds on purpose:
// csc is code 3 and sec code 4, while the secant node is kind 23 and the
// cosecant node kind 24.
enum TrigFunctionCode { kTrigSin = 0, kTrigCos = 1, kTrigTan = 2, kTrigCsc = 3, kTrigSec = 4, kTrigCot = 5 };

// The function code of a trigonometric node kind (20 to 25), or -1.
int trigFunctionCodeOfKind(int kind);
// The node kind (20 to 25) of a function code, or kExpressionInvalid.
int trigKindOfFunctionCode(int code);

// Whether the kind's content lives in a payload object (18, 19, 31, 37, 42-44).
bool isPayloadKind(int kind);
// Whether the kind is an inverse trigonometric function (26-28, 34-36).
bool isInverseTrigKind(int kind);

class MExpression : public MPrintable
{
public:
    static constexpr int kOptionCount = 5;

    // Construction. Every constructor sets the default options, clears the
    // layout flag and starts with no children and no payloads.
    MExpression();
    explicit MExpression(int n);
    explicit MExpression(double x);
    explicit MExpression(const MNumber& coefficient);
    explicit MExpression(const MTerm& term);
    // Takes ownership of the two children (either may be null: not appended).
    MExpression(int kind, MExpression* first, MExpression* second);
    // The same over copies of the operands.
    MExpression(int kind, const MExpression& first, const MExpression& second);
    explicit MExpression(const MEvaluation& evaluation);
    MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending);
    // The term letter^exponent whose variable carries the expression as subscript.
    MExpression(char letter, const MExpression& subscript, int exponent);
    explicit MExpression(const char* text);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;
    ~MExpression() override;

    // Node storage (mexpression_allocation.cpp): simplifying makes and frees
    // nodes by the million, so each thread keeps a bounded cache of freed
    // node blocks instead of returning every one to the general heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // The node itself.
    void copyTo(MExpression* target) const;
    void moveFrom(MExpression& source);
    void absorb(MExpression& other);
    bool clear();
    void deletePayloads();
    bool setKind(int kind);
    void markChanged();
    bool setOption(int code, bool thisNodeOnly);
    bool setOptionRecursive(int code) { return setOption(code, false); }
    void setStatus(int status, bool includeTerms);
    void replaceByChild(int index);
    void collapseSingleChild();
    // Merges nested sums and products into their parents and replaces a
    // one-child sum or product by its child, bottom-up.
    void flatten();

    // Fields.
    int getKind() const { return m_kind; }
    int kind() const { return m_kind; }
    bool isValid() const { return m_kind != kExpressionInvalid; }
    int getStatus() const { return m_status; }
    int status() const { return m_status; }
    const MTerm& term() const { return m_term; }
    MTerm& term() { return m_term; }
    void setTerm(const MTerm& term);
    int childCount() const { return m_children.count(); }
    int getChildCount() const { return m_children.count(); }
    // The child at a valid index.
    const MExpression& child(int index) const { return *m_children.at(index); }
    MExpression& child(int index) { return *m_children.at(index); }
    // The child or null for an index out of range.
    MExpression* getChild(int index) const { return m_children.at(index); }
    MExpressionChildList& children() { return m_children; }
    const MExpressionChildList& children() const { return m_children; }
    // Takes ownership of the child; returns its index.
    int appendChild(MExpression* child);
    void copyChild(MExpression& result, int index) const;

    int quotientStyle() const { return m_quotientStyle; }
    int productSign() const { return m_productSign; }
    int negativeNumberParens() const { return m_negativeNumberParens; }
    int imaginaryParens() const { return m_imaginaryParens; }
    int angleUnit() const { return m_angleUnit; }
    // The five codes in their stored order.
    void getOptions(int out[kOptionCount]) const;
    void setOptions(const int codes[kOptionCount]);
    bool layoutValid() const { return m_layoutValid != 0; }
    const MTextExtent& cachedExtent() const { return m_extent; }
    void setCachedExtent(const MTextExtent& extent);

    // Payloads: the one that belongs to the node's kind, or null.
    MMatrix* getMatrix() const;
    MSummation* getSummation() const;
    MEvaluation* getEvaluation() const;
    MIntegral* getIntegral() const;
    MVectorVar* getVectorVariable() const;
    MExpVector2D* getVector2D() const;
    MExpVector3D* getVector3D() const;
    // The 2-D vector of kind 43 or the 3-D vector of kind 44.
    MExpVectorBase* getVector() const;
    bool isVectorKind() const { return m_kind == kExpressionVector2D || m_kind == kExpressionVector3D; }
    // Take ownership of a payload and make the node of its kind (status 850);
    // an earlier payload of that kind is deleted.
    void setMatrix(MMatrix* matrix);
    void setSummation(MSummation* summation);
    void setEvaluation(MEvaluation* evaluation);
    void setIntegral(MIntegral* integral);
    void setVectorVariable(MVectorVar* vector);
    void setVector2D(MExpVector2D* vector);
    void setVector3D(MExpVector3D* vector);
    // The layout of the payload of the node's kind; the empty extent otherwise.
    MTextExtent layoutPayload(QPainter* painter, MIntPoint& origin, const QFont& font, int flags);

    // Builders: new nodes over deep copies, status 850, owned by the caller.
    MExpression* buildSum(const MExpression& other) const;
    // -1 times a copy, by value.
    MExpression buildNegation() const;
    MExpression* buildProduct(const MExpression& other) const;
    MExpression* buildQuotient(const MExpression& other) const;
    MExpression* buildPower(const MExpression& other) const;
    void addInPlace(const MExpression& other);
    void divideInPlace(const MExpression& other);
    void multiplyInPlace(const MExpression& other);
    // result = this - other, as the sum of this and (-1 times other).
    MExpression& buildDifference(MExpression& result, const MExpression& other) const;
    MExpression& subtractInPlace(const MExpression& other);
    static MExpression& buildAbsoluteValue(MExpression& result, const MExpression& argument);
    // A node of the kind with a copy of the argument as its only child.
    static MExpression& buildUnary(MExpression& result, int kind, const MExpression& argument);

    // Hash and number sizes (mexpression_hash.cpp).
    int computeHash() const;
    int getMaxDigits() const override;
    int getMaxDecimalPlaces() const override;
    QList<MPrintable*> getPayloadPrintables() const;
    // The own hash of the payload of the node's kind; 0 for other kinds.
    int payloadHash() const;

    // The in-place archive record (mexpression_archive.cpp).
    CArchive& writeToArchive(CArchive& ar) const;
    CArchive& readFromArchive(CArchive& ar);

    // The printable operations.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    // Markup (mexpression_markup.cpp with the TeX and AsciiMath spellings in
    // mexpression_tex.cpp and mexpression_asciimath.cpp). Mode 0 TeX, 1
    // AsciiMath; no enclosing delimiters. The options say how the node is
    // set (mexpressionform.h): inside a fraction the constant parentheses of
    // option 301 are off; the fraction-function form asks an AsciiMath
    // quotient for "frac(a)(b)".
    CString writeMarkup(int mode, const MMarkupOptions& options = MMarkupOptions()) const;
    CString writeSumMarkup(int mode) const;
    CString writeProductMarkup(int mode, bool omitSign) const;
    CString writeQuotientMarkup(int mode, bool omitSign, bool fractionFunctionForm) const;
    CString writePowerMarkup(int mode) const;
    CString writeAbsoluteValueMarkup(int mode) const;
    CString writeRootMarkup(int mode) const;
    CString writeLogMarkup(int mode) const;
    // exponent may be null; kind 0 means the node's own.
    CString writeTrigMarkup(int mode, const MExpression* exponent, int kind) const;
    CString writeLimitMarkup(int mode) const;
    CString writeCompositionMarkup(int mode) const;
    CString writeLagrangeMarkup(int mode) const;
    CString writeLeibnizMarkup(int mode) const;
    CString writeGreatestIntegerMarkup(int mode) const;
    CString writeFactorialMarkup(int mode) const;
    CString writePermutationsMarkup(int mode) const { return writeCombinatoricsMarkup(mode, 'P'); }
    CString writeCombinationsMarkup(int mode) const { return writeCombinatoricsMarkup(mode, 'C'); }
    CString writeCombinatoricsMarkup(int mode, char letter) const;

    // Text forms. The source text (mexpression_sourcetext.cpp) is the form
    // the text constructor reads back; a top-level call first rewrites every
    // term with a fraction or mixed coefficient into a quotient, in place.
    // The bracket flag encloses the text as "[ text ]".
    CString toSourceText(bool bracket = false);
    CString& toSourceText(CString& result, bool bracket, bool nested);
    // The nested source text, appended to result; the tree is not changed.
    void writeSourceText(CString& result) const;
    // The display text (mexpression_displaytext.cpp): for people, not read
    // back; the tree is never changed.
    CString toText() const;
    CString& toText(CString& result) const;
    void writeText(CString& result) const;
    // The source (true) or display text of the payload of the node's kind.
    CString payloadText(bool source) const;

    // ==== The simplifier =================================================
    // Every option record argument may be null (the defaults, unlimited
    // depth). The record is shared: modes and rules may change fields of the
    // caller's record. Modes are the codes of msimplifymode.h; a mode
    // argument of a rule routine is kResimplifyAlternative or
    // kResimplifyStandard unless the routine says otherwise.

    // ---- driver, per-node rules, equivalence, structural passes ----------
    // (mexpression_simplify.cpp and the files it names.)
    // The result is kSimplifyOutOfWork when the call ran out of its work
    // budget and left the tree as it was (see msimplifywork.h).
    int simplify(int mode, MSimplifyOptions* options = nullptr);
    int simplifyWithOptions(int mode, MSimplifyOptions* options);
    // Whether a term of the tree holds a number that left the number range
    // (the undefined number); payloads are not searched.
    bool holdsNumberOutOfRange() const;
    void normalize();
    int normalizeDenominator();
    int classifyProduct() const;
    MExpression& extractLeadingFactor(MExpression& result);
    // The standard (status 851) and alternative (status 852) form of this node.
    void simplifyNode(MSimplifyOptions* options);
    void simplifyNodeAlternative(MSimplifyOptions* options);
    bool isEquivalentTo(const MExpression& other) const;
    bool isNotEquivalentTo(const MExpression& other) const { return !isEquivalentTo(other); }
    bool containsEquivalent(const MExpression& part) const;
    CString listVariableLetters(bool skipE) const;
    void normalizeStructure();
    void combineProducts();
    void removeZeros();
    void tidyProductsAndQuotients(int flag);
    int reduceTermQuotient();
    int mergeQuotientPair();
    int mergeQuotientFactors(int mode, MSimplifyOptions* options);
    void mergeQuotientFactorsDeep();

private:
    // Steps of the driver and the per-node dispatch.
    // The passes of one mode, without the work budget and the range check.
    int simplifyInMode(int mode, MSimplifyOptions* options);
    void simplifyToSmallestForm(MSimplifyOptions* record);
    void simplifyToCombinedPowers(MSimplifyOptions* record);
    void simplifyToExponentForm(int mode, MSimplifyOptions* record);
    void applyStandardRule(MSimplifyOptions* options);
    void applyAlternativeRule(MSimplifyOptions* options);

public:
    // ---- end of driver section --------------------------------------------

    // ---- sums, ordering, fractions, substitution, polynomials -------------
    // (mexpression_sum.cpp and the files it names.)
    void simplifySum(MSimplifyOptions* options);
    int flattenSameKind();
    int applyZeroRules();
    void combineLikeMultiples();
    int addFractionsInSum(int mode, MSimplifyOptions* options);
    // Folds factors equal to a power's base into its exponent, bottom-up in products.
    void collectLikeBases(int mode, MSimplifyOptions* options);
    void combineLikeFactors(int mode, MSimplifyOptions* options);
    bool sortTermsByExponent(char variableCode, int order);
    bool sortByPowers(int order);
    bool splitFractionCoefficients();
    void combineDecimalQuotient();
    bool getNumerator(MExpression& target) const;
    bool getDenominator(MExpression& target) const;
    void splitNumeratorDenominator(MExpression& numerator, MExpression& denominator) const;
    bool expandIntegerPower(int selector, MSimplifyOptions* options);
    // False when the expansion would leave the number range: the power then
    // stays a power (and is not multiplied out as copies either).
    bool expandMultinomialPower(MSimplifyOptions* options);
    static bool factorIntegerQuadratic(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                                       MNumber* s);
    static bool searchCubicFactors(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                                   MNumber* r, MNumber* s, MNumber* t);
    bool replaceSubexpression(const MExpression& from, const MExpression& to);
    bool isPolynomial() const;
    int getDegree(bool piIsConstant, bool eIsConstant) const;
    int countTerms() const;
    bool sortByDegree();
    MExpression& getCoefficientOfDegree(MExpression& result, int degree, bool piIsConstant,
                                        bool eIsConstant) const;
    int divideOutQuotient(MSimplifyOptions* options);

    // Order codes of the sorts: 500 ascending, 501 descending exponents.
    // The sum is sorted descending, or ascending when only that order leads
    // with a positive term.
    bool sortWithPositiveLead();
    bool shuffleTerms();
    // The product rewrites of the product normal form.
    bool combineConstantFactors();
    bool absorbConstantIntoFraction();
    bool multiplyNumericFractions();
    bool crossCancelFractions();
    // Makes the node the product (or, with denominator factors, the quotient
    // whose kind the caller has set) of the listed factors, which it takes over.
    void setFromFactorLists(MExpressionChildList& numerator, MExpressionChildList& denominator);
    static void swapChildLists(MExpressionChildList& a, MExpressionChildList& b);

    // Fractions. Selector 800 re-simplifies in the alternative form, 801 in
    // the standard form (mergeNestedQuotient: any other value not at all).
    int extractFractionCoefficients(bool withProducts);
    void replaceByNumerator();
    void mergeNestedQuotient(int selector, MSimplifyOptions* options);
    bool distributeDenominator(int mode);
    bool distributeTermDenominator(MSimplifyOptions* options);
    void makeDenominatorPositive(MSimplifyOptions* options);
    bool toMixedNumber(MExpression& target) const;
    void makeMixedNumbers(int percent);

    // Substitution, searches and comparison up to coefficients.
    // out is this with from replaced by to; true when its simplified copy is complete.
    bool substituteAndCheck(const MExpression& from, const MExpression& to, MExpression& out) const;
    void removeAbsoluteValues();
    int negateAndSimplify(int mode, MSimplifyOptions* options);
    // Pre-order; with needsVariables a node of the kind without variables
    // (e and pi not counted) ends the search of its branch.
    bool findKind(int kind, MExpression& target, bool needsVariables) const;
    bool hasKind(int kind, bool needsVariables) const;
    bool findKindOrPowerOf(int kind, MExpression& target) const;
    bool hasTrigFunction() const;
    bool usesOnlySquareRoots() const;
    bool hasConstantDenominatorsAndExponents() const;
    void reduceToCoefficients();
    static bool equalUpToCoefficients(MExpression a, MExpression b);

    // Polynomial queries and term operations.
    bool isMonomial() const;
    bool isBinomial() const;
    bool isTrinomial() const;
    void expandIntegerPowers(MSimplifyOptions* options);
    int countFactors() const;
    // factors must hold countFactors() elements.
    void getFactors(MExpression* factors);
    bool divideByTermExactly(const MTerm& divisor, MExpression& result) const;
    // withoutPart is the negated sum of the terms without the letter.
    bool splitByVariable(char letter, MExpression& withPart, MExpression& withoutPart) const;
    // The node becomes the integer n (status 850), keeping its display options.
    void setToInteger(int n);
    // ---- end of sums section -----------------------------------------------

    // ---- products, quotients, power combination, common factors ------------
    // (mexpression_product.cpp and the files it names.)
    void simplifyProduct(MSimplifyOptions* options);
    void simplifyProductAlternative(MSimplifyOptions* options);
    void simplifyQuotient(MSimplifyOptions* options);
    void simplifyQuotientAlternative(MSimplifyOptions* options);
    int combineProductPowers(MSimplifyOptions* options);
    int cancelQuotientFactors(int mode, MSimplifyOptions* options);
    void moveNegativeExponents(int mode, int variant, MSimplifyOptions* options);
    int simplifyToPowerForm();
    // A quotient whose numerator is a sum becomes the sum of the single quotients.
    void splitSumNumerator(int mode);
    static void cancelCommonFactor(MExpression& a, MExpression& b);
    // Takes the first sum factor out of a product and multiplies the rest
    // into each of its terms; with the flag the rest is simplified first.
    void distributeOverFirstSum(int mode, MSimplifyOptions* options, bool simplifyRest);
    // Pairs of -1 factors cancel and a single one moves to the front (or
    // into a sum of a two-factor product); 1 when the product changed.
    int tidyMinusOneFactors(MSimplifyOptions* options);
    // Equal, opposite and same-base factors of numerator and denominator
    // cancel; overwritten factors are left as the term 1.
    void cancelFractionFactors(MSimplifyOptions* options);
    void cancelPowersInQuotient(int mode, MSimplifyOptions* options);
    // Cancels powers of the numerator's bases held in the denominator.
    static bool cancelPowersAcrossQuotient(MExpression& numerator, MExpression& denominator);
    // A new power base^k taken out of x (x keeps the rest), or null.
    static MExpression* extractPowerOf(MExpression& x, const MExpression& base, const MExpression& limit);
    void regroupProduct(int mode, MSimplifyOptions* options);
    // c equal factors |u| become |u|^c (imaginary u), u^(c-1)|u| (odd c) or
    // u^c; true when any merged.
    bool mergeAbsoluteValueFactors(int mode, MSimplifyOptions* options);
    // Later power factors with a base equivalent to an earlier one merge into
    // it by adding exponents; the number of merges.
    int mergePowersWithEqualBases(MSimplifyOptions* options);
    // Removes the last factor 1 of a product, or a quotient's denominator 1.
    bool removeUnitFactor();
    // (a/b)/c becomes a/(b c) and a/(b/c) becomes (a c)/b, re-simplified.
    void flattenNestedQuotient(int mode, MSimplifyOptions* options);
    // A denominator whose leading coefficient is not above 0 is negated
    // together with the numerator.
    void moveDenominatorSign(MSimplifyOptions* options);
    // The node from the two factor lists (the lists hand over their entries
    // and are emptied): no denominator factor leaves the numerator alone.
    void rebuildQuotient(MExpressionChildList& numeratorFactors, MExpressionChildList& denominatorFactors);
    // A quotient of a sum by a term becomes the sum of the simplified single
    // quotients; 1 when it did.
    int splitQuotientOverTerm(MSimplifyOptions* options);
    bool moveQuotientFactorsLast();
    // One plain fraction next to one quotient over a term: reduced crosswise
    // and merged into that quotient.
    // The factor list of the alternative form: new expressions appended to
    // out and owned by the caller.
    void listFactors(MExpressionChildList& out) const;
    // ---- end of products section --------------------------------------------

    // ---- powers, roots, absolute values, logarithms, trigonometry, limits --
    // (mexpression_power.cpp and the files it names.)
    void simplifyPower(MSimplifyOptions* options);
    void simplifyPowerAlternative(MSimplifyOptions* options);
    void simplifyRoot(MSimplifyOptions* options);
    void simplifyRootAlternative(MSimplifyOptions* options);
    void simplifyAbsoluteValue(MSimplifyOptions* options);
    void simplifyAbsoluteValueAlternative(MSimplifyOptions* options);
    void simplifyLogarithm(MSimplifyOptions* options);
    void simplifyLogarithmAlternative(MSimplifyOptions* options);
    void simplifyTrig(MSimplifyOptions* options);
    void simplifyInverseTrig(MSimplifyOptions* options);
    bool evaluateExactTrig();
    bool evaluateExactInverseTrig();
    void simplifyLimit(MSimplifyOptions* options);
    void simplifyEvaluation(MSimplifyOptions* options);
    void simplifyEvaluationAlternative(MSimplifyOptions* options);
    void simplifyGreatestInteger(MSimplifyOptions* options);
    void simplifyGreatestIntegerAlternative(MSimplifyOptions* options);
    void simplifyFactorial(MSimplifyOptions* options);
    void simplifyFactorialAlternative(MSimplifyOptions* options);
    void simplifyPermutations(MSimplifyOptions* options);
    void simplifyPermutationsAlternative(MSimplifyOptions* options);
    void simplifyCombinations(MSimplifyOptions* options);
    void simplifyCombinationsAlternative(MSimplifyOptions* options);
    void simplifyNorm(MSimplifyOptions* options);
    void simplifyNormAlternative(MSimplifyOptions* options);
    // Roots to fractional powers (only roots with variables or imaginary
    // parts when asked) and back.
    void rootsToPowers(int mode, MSimplifyOptions* options, bool onlyWithVariables);
    void powersToRoots();
    void rationalizeDenominator(int code, MSimplifyOptions* options);
    bool hasNoSpecialConstantsOrRadicals(int flag) const;

    // Power rewrites (mexpression_power.cpp). Each looks at this node only and
    // does nothing when it is not a power of the shape named. A selector or
    // mode of 800 re-simplifies what was rebuilt in the alternative form, any
    // other value in the standard form.
    // 0^0, and 0 to a negative power, become invalid; x^0 is 1, 0^x is 0,
    // 1^x is 1, x^1 is x.
    bool simplifyTrivialPower();
    // (b^m)^n becomes b^(m n).
    void mergeNestedPowers(MSimplifyOptions* options);
    // A power of two constant terms with a decimal, or an integer to a
    // non-negative integer power, becomes its value; a logarithm of two
    // constant terms with a decimal likewise.
    bool evaluateConstantPower();
    // Only the decimal case of evaluateConstantPower.
    bool evaluateDecimalPowerOrLog();
    // |u|^n with n a positive even integer becomes u^n.
    bool dropEvenAbsolutePower();
    // b^(log(b, x)) becomes x.
    bool cancelPowerOfLog();
    // x^(p/q) becomes root(q, x^p) unless rationalExponentsAsRoots is 0 (then
    // 1 and nothing done); 1 when rewritten, 0 for other shapes.
    int fractionalPowerToRoot(int selector, MSimplifyOptions* options);
    // (root(n, x))^m with a common factor g of m and n becomes
    // (root(n/g, x))^(m/g).
    void reducePowerOfRoot(int selector, MSimplifyOptions* options);
    // (p/q)^n becomes p^n / q^n (a negative n swaps p and q first).
    void distributePowerOverQuotient(int mode, MSimplifyOptions* options);
    // With distributePowerOverProduct set: (a b)^n becomes a^n b^n.
    void distributePowerOverProduct(int selector, MSimplifyOptions* options);
    // With distributePowerOverTerm set: a term's power is spread over its
    // coefficient and variables.
    void expandTermPower(int selector, MSimplifyOptions* options);
    // x^(-n) becomes 1/x^n, (p/q)^(-n) becomes (q/p)^n; 1 when applied.
    int invertNegativeExponent(int mode, MSimplifyOptions* options);
    // One-node and tree-wide conversions between roots and fractional powers.
    void rootToFractionalPower();
    void rootsToFractionalPowers();
    void rootToPower(int mode, MSimplifyOptions* options);
    void powerToRoot();

    // Roots, radicals and absolute values (mexpression_root.cpp).
    // root(m, root(n, x)) becomes root(m n, x).
    void mergeNestedRoots(MSimplifyOptions* options);
    // Index 0 invalid, index 1 the radicand, radicand 0 or 1 itself.
    bool simplifyTrivialRoot(MSimplifyOptions* options);
    // root(k, n/d) becomes root(k, n) / root(k, d).
    bool splitRootOfQuotient(int selector, MSimplifyOptions* options);
    // The part of one radicand factor that leaves an n-th root and the part
    // that stays.
    void splitForRoot(int n, MExpression& outside, MExpression& inside, MSimplifyOptions* options) const;
    // Takes perfect n-th powers out of a root; 1 when something came out.
    int extractRootFactors(int code, MSimplifyOptions* options);
    // Multiplies roots of equal index into one root and roots of equal
    // radicand into one power; 0 when the node is not a product.
    int combineRootFactors(int code, MSimplifyOptions* options);
    // The factor that clears imaginary units and roots from this expression
    // taken as a denominator.
    bool findRationalizingFactor(MExpression& result, MSimplifyOptions* options) const;
    // ||u|| becomes |u|.
    void collapseNestedAbsoluteValue();

    // Logarithms, trigonometry, limits and the special kinds
    // (mexpression_logtrig.cpp).
    // A base near 1 or not above 0, or an argument not above 0, makes the node
    // invalid (false); log(b, 1) becomes 0 (true).
    bool simplifyTrivialLog();
    void simplifyLogarithmValue();
    // The exact logarithm of this expression to the base.
    bool logarithmOf(const MExpression& base, MExpression& result) const;
    // Absolute values of the function resolved by their sign next to the
    // point; true when one was replaced.
    bool resolveLimitAbsoluteValues();
    void evaluateLimitBySubstitution(int mode, MSimplifyOptions* options);
    bool evaluateGreatestInteger();
    bool evaluateFactorial();
    bool evaluatePermutations();
    bool evaluateCombinations();
    bool normToMagnitude();
    // ---- end of powers section ----------------------------------------------

    // ---- factoring of sums -------------------------------------------------
    // (mexpression_factorsum.cpp and the files it names.)
    void simplifySumAlternative(MSimplifyOptions* options);
    int factorSum(MSimplifyOptions* options);
    // 1 when the sum could be written as an integer polynomial, split or not.
    int factorOverIntegers(int limit, MSimplifyOptions* options);
    void factorOutCommonFactor(MSimplifyOptions* options);
    bool factorDifferenceOfSquares(MSimplifyOptions* options);
    bool factorQuadraticTrinomial(MSimplifyOptions* options);
    bool factorCubic(MSimplifyOptions* options);
    void factorByRationalRoots(int degree, MSimplifyOptions* options);
    bool factorByGrouping();
    static bool tryFactorPair(const MExpression& groupA, const MExpression& groupB, MExpression& result);
    // Whether the node is 0 with r put for its only variable (count must be 1).
    bool isRootAt(const MNumber& r, char letter, int variableCount) const;
    // ---- end of factoring section -------------------------------------------

    // Layout and painting in page units (mexpression_layout.cpp,
    // mexpression_layout_functions.cpp, mexpression_layout_structures.cpp).
    // Drawing advances origin.x by the width; measuring leaves it. The
    // options say how the node is set (mexpressionform.h). The extent is
    // cached on the node (layoutValid).
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, const MLayoutOptions& options);
    MTextExtent layoutSum(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutProduct(QPainter* painter, MIntPoint& pen, const QFont& font, bool omitSign,
                              bool measureOnly);
    MTextExtent layoutQuotient(QPainter* painter, MIntPoint& pen, const QFont& font, bool parenthesise,
                               bool omitSign, bool measureOnly);
    MTextExtent layoutPower(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    // kind 0 means the node's own; exponent may be null.
    MTextExtent layoutTrig(QPainter* painter, MIntPoint& pen, const QFont& font, MExpression* exponent,
                           int kind, bool measureOnly);
    MTextExtent layoutRoot(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutLog(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutLeibniz(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutPermutations(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutCombinations(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutAbsoluteValue(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutGreatestInteger(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutFactorial(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutLimit(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutComposition(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    MTextExtent layoutLagrange(QPainter* painter, MIntPoint& pen, const QFont& font, bool measureOnly);
    // Lays the node out as a raised script after a base of extent base, which
    // it grows.
    void layoutAsSuperscript(QPainter* painter, MIntPoint& pen, const QFont& font, MTextExtent& base,
                             bool parenthesise, bool measureOnly);
    bool isSingleLine() const;
    bool hasBigOperator() const;

    // ---- tree queries and edits ---------------------------------------
    // (Declarations of the tree queries and edits go in this section. The
    // bodies of cancelDoubleNegatives and substituteVariable are in
    // mexpression_sum.cpp's group; the other queries, and
    // isSingleLine and hasBigOperator above, are in mexpression_queries.cpp.)
    bool cancelDoubleNegatives();
    bool substituteVariable(char letter, const MExpression& value, int flag);
    bool containsKind(int kind) const;
    bool isComplete() const;
    // The integer of a leaf: a term without variables with a real integer
    // coefficient.
    bool getInteger(int& out) const;
    int countVariables(bool ignoreE, bool ignorePi) const;

    // Whether some child, or every child, answers true.
    template <typename F>
    bool anyChild(F&& f) const
    {
        for (int k = 0; k < childCount(); ++k) {
            if (f(child(k)))
                return true;
        }
        return false;
    }
    template <typename F>
    bool allChildren(F&& f) const
    {
        return !anyChild([&f](const MExpression& c) { return !f(c); });
    }

    // Kind tests (mexpression_queries.cpp). A kind argument of 0 means the
    // node's own kind.
    bool isFunctionKind() const;
    bool isTrigKind(int kind = 0) const;
    // 0 sine ... 5 cotangent (inverse kinds alike; cosecant 3, secant 4), -1 otherwise.
    int trigIndex(int kind = 0) const;
    int inverseTrigKind(int kind = 0) const;
    bool isTrigPower() const;
    bool isFactorKind(bool flagA, bool flagB) const;
    int getFirstNonTermKind() const;
    int getFirstNonTermChildKind() const;
    bool isStackedQuotient() const;
    bool isLeftLimit() const;
    bool isRightLimit() const;
    bool isTwoSidedLimit() const;
    static bool limitsHaveSameSide(const MExpression& a, const MExpression& b);

    // Number tests on terms and simple shapes.
    bool equalsInteger(int n) const;
    bool isConstantTerm(bool ignoreE, bool ignorePi) const;
    bool getIntegerExact(int& out) const;
    bool getCoefficientInteger(int& out) const;
    bool isRealConstantTerm() const;
    bool isNumericFraction() const;
    bool isSignedNumericFraction() const;
    bool isPlainFraction() const;
    bool isNegative() const;
    bool hasNegativeLeadingCoefficient() const;
    bool leadsWithUnitVariableTerm() const;
    bool endsWithConstantFactor() const;
    bool isLinearMonomial(bool allowI, bool flag) const;
    // Whether a power or factorial operand is wrapped in parentheses.
    bool needsParentheses() const;
    bool isAscendingIntegerPolynomial() const;
    bool isDescendingIntegerPolynomial() const;

    // Variable queries.
    // Every variable of the tree's terms, each entered once (exponent 1 per use).
    void collectVariables(MVariableList& list) const;
    bool hasFlaggedNumber() const;
    bool hasVariables(bool includeImaginary) const;
    MTerm variablePart(bool flagA, bool flagB) const;
    void getVariableLetters(int& count, char* letters, bool flagA, bool flagB) const;
    bool hasVariable(char letter) const;
    // The only variable's letter (e and pi not counted), 0 for none or several.
    char getSingleVariable() const;
    bool hasVariableOf(const MExpression& other) const;
    bool containsVariableCode(int code) const;
    int countTermsWithVariable(int code) const;
    // The first candidate no term uses; 2 when every one is used.
    char pickUnusedLetter(const char* candidates) const;
    bool hasVariableExponent() const;
    bool isConstantAngle() const;

    // Structure queries.
    bool hasNodeOfKind(int kind) const;
    bool hasChildOfKind(int kind) const;
    bool hasFunctionNode() const;
    bool hasProductOfSum() const;
    int measureSize() const;
    bool isStructurallyEqual(const MExpression& other) const;
    bool childrenEquivalentInOrder(const MExpression& other) const;
    bool childrenEquivalentUnordered(const MExpression& other) const;
    // Appends the topmost function nodes; their own descendants are not searched.
    void collectFunctionNodes(QList<const MExpression*>& list) const;
    static bool functionNodesDiffer(const MExpression& a, const MExpression& b);

    // Whole-tree edits (mexpression_edits.cpp). Every edit marks the nodes it
    // changes with status 850 and clears their layout flag.
    void normalizeTerms();
    void removeVariables(bool keepE, bool keepPi);
    void setUnitCoefficients();
    void negateTermsAtRandom(int percent);
    // A code of 301 to 399 asks the term rule for one of its wrong derivatives.
    void differentiateTerm(char letter, int errorCode);
    void invalidateLayout();
    bool negateLeadingTerm();

    // Product and sum rewrites; false (or nothing) for a node of another kind.
    bool moveFirstTermToFront();
    bool moveRootsSumsLogsToEnd();
    bool moveVectorsToEnd();
    bool moveQuotientsToFront();
    bool multiplyTermFactors();
    // Hands the factors of both children to the lists (which then own them)
    // and empties the node's child list.
    bool splitQuotientFactors(MExpressionChildList& numeratorFactors, MExpressionChildList& denominatorFactors);
    bool splitPower(MExpression& exponentOut);
    // Mode 800 simplifies the combined entries in the alternative form, any
    // other mode in the standard form.
    bool addMatricesInSum(int mode);
    bool multiplyMatricesInProduct(int mode);
    bool addVectorsInSum(int mode);
    bool scaleVectorInProduct(int mode);
    bool combineLikeTermsInSum();
    // False, with the node cleared to the invalid kind, when a child becomes invalid.
    bool simplifyChildren(MSimplifyOptions* options);
    bool simplifyChildrenAlternative(MSimplifyOptions* options);
    // Both, in the standard (600) or alternative (601) form.
    bool simplifyChildrenIn(int mode, MSimplifyOptions* options);

    // Factoring. a x^3 + b x^2 + c x + d as (p x + q)(r x^2 + s x + t), when
    // exactly one rational linear factor splits off.
    static bool factorCubicInteger(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d,
                                   MNumber& p, MNumber& q, MNumber& r, MNumber& s, MNumber& t);
    // In a list of MIntegerPolynomial factors, negates the factors whose
    // constant (or leading) coefficient is negative when there is an even
    // number of them, so that the product is unchanged.
    static void normalizeFactorSigns(CPtrList& factors, bool byConstant);

    // Drawing settings of the special nodes.
    static QFont scriptFont(const QFont& font);
    static QFont halfSymbolFont(const QFont& font);
    static QPen linePen(const QColor& colour, const QFont& font);
    // ---- end of tree queries and edits --------------------------------

    // ---- derivatives ---------------------------------------------------
    // (mexpression_derivative.cpp: the dispatcher and the rules of the
    // kinds; mexpression_derivativetrig.cpp: the trigonometric rules;
    // mexpression_derivativeparts.cpp: the rewrites and the Leibniz nodes.
    // The free builders are in mexpressionderivative.h.)
    // Replaces the node by its derivative with respect to the letter; 0
    // stands for the tree's only variable (e and pi not counted). Error code
    // 0 gives the true derivative; the other codes select the wrong
    // derivatives that serve as distractors (101-199 quotient rule, 201-299
    // product rule, 301-399 chain factor, sign, power and function rules,
    // 601-699 the code handed to the inner parts). The rules build their
    // results unsimplified. 1 when a rule ran; 0 when the node was refused
    // (unchanged: no single variable, the letter i or e) or the result is or
    // holds an invalid part (a kind without a rule, a constant quotient over 0).
    int differentiate(char letter, int errorCode);
    int takeDerivative(char letter, int errorCode, int unused);
    // The rules of one kind each; nothing for a node of another kind.
    void differentiateSum(char letter, int errorCode);
    void differentiateProduct(char letter, int errorCode);
    void differentiateQuotient(char letter, int errorCode);
    void differentiatePower(char letter, int errorCode);
    void differentiateRoot(char letter, int errorCode);
    void differentiateLog(char letter, int errorCode);
    void differentiateTrig(char letter, int errorCode);
    // A Leibniz node (order, function, variable) whose variable is the
    // letter gets its order raised by 1; true when it did.
    bool differentiateLeibniz(char letter);
    // A Leibniz node of a Leibniz node with an equivalent variable becomes
    // one node whose order is the sum of both.
    bool mergeNestedLeibniz();
    // The per-kind step of the standard simplification for Leibniz nodes:
    // a small integer order with respect to a plain variable is carried out.
    void simplifyLeibnizDerivative(MSimplifyOptions* options);
    // c / x^n with a numerator free of the letter becomes c x^(-n), so that
    // the power rule applies; false, unchanged, for other shapes.
    bool quotientToNegativePower(char variableCode);
    bool rewriteQuotientAsProduct(char letter) { return quotientToNegativePower(letter); }
    // Whether a term of the tree contains the letter (payloads not visited).
    bool dependsOn(char letter) const { return containsVariableCode(static_cast<unsigned char>(letter)); }
    // ---- end of derivatives --------------------------------------------

    // ---- numeric evaluation -------------------------------------------
    // (Declarations of the numeric evaluation go in this section.)
    // Bodies in mexpression_evaluate.cpp. Evaluating operations return 1 on
    // success and 0 on failure; a failure leaves *out unspecified. Only terms
    // read the binding of one variable code (0: none) to a value.
    int evaluate(double* out, int variableCode = 0, double value = 0) const;
    // A size measure (the largest coefficient or exponent of the tree), not a value.
    int getConstantValue(double* out) const;
    bool exceedsValue(double limit) const;
    // Replaces the node by its value rounded to a multiple of 1/n; 0 (and the
    // node unchanged) when it does not evaluate.
    int roundToFraction(int n);
    bool isExactInteger() const;
    // May turn a decimal constant into the exact fraction it stands for.
    bool isRationalNumber();
    // A proof that the value is never negative.
    bool isNonNegative() const;
    bool isIntegerValued() const;
    bool hasNegativeExponent() const;
    static bool allowsPowerExtraction(const MExpression& a, const MExpression& b);
    // Replaces each absolute value by its argument, negated where the argument
    // is negative at the binding; true when something changed.
    bool resolveAbsoluteValuesAt(int variableCode, double value);
    // ---- end of numeric evaluation ------------------------------------

    // ==== Equation solving ================================================
    // (mexpression_solving.cpp, mexpression_solving_functions.cpp.) Each
    // solver reads the expression as the left side of expression = 0 and
    // adds what it finds to the set; the equation solver of MEquation picks
    // the one that fits a factor's shape. Real solution sets are the rule:
    // a quadratic with a negative discriminant, or an even root of a
    // negative number, adds nothing unless complexSolutions is set.
    // 0 when not linear; else the root is added and the result is 2 when the
    // coefficient of the variable is a negative constant, 1 otherwise.
    int solveLinear(MSolutionSet& set) const;
    bool solveQuadratic(MSolutionSet& set, bool complexSolutions = false) const;
    // a x^n + b: the real n-th roots of -b/a.
    bool solveBinomial(MSolutionSet& set, bool complexSolutions = false) const;
    bool solveWithAbsoluteValue(MSolutionSet& set) const;
    // With this expression = right on entry, undoes sums, products and
    // quotients around target; on success right holds target's value.
    bool isolate(const MExpression& target, MExpression& right) const;
    // The result of the final equation solve (1 or 0), or 0.
    int solveRadicalEquation(MSolutionSet& set) const;
    int solvePowerEquation(MSolutionSet& set) const;
    // Simplifies the expression itself first.
    int solveLogEquation(MSolutionSet& set);
    // k log(b, a) becomes log(b, a^k); in a sum, logarithms of equal bases
    // merge into one. True when anything changed.
    bool combineLogarithms();
    // Rewrites products of equal factors as powers first. Periodic solutions
    // carry an unused integer parameter letter.
    bool solveTrigonometric(MSolutionSet& set, int inDegrees);
    // this = 0 solved with the excluded values removed; interval may be null.
    bool solveForZero(MSolutionSet& set, const MSimpleInterval* interval) const;
    // The same solve under the substitution services' name: 1 when every
    // factor was solved, else 0.
    int solveEqualsZero(MSolutionSet& set, const MSimpleInterval* interval) const;

    // Excluded values, holes, asymptotes and one-variable evaluation
    // (mexpression_excluded.cpp). interval may be null.
    // The values where a denominator is 0 (or a power is 0 to the 0).
    MSolutionSet& findExcludedValues(MSolutionSet& result, const MSimpleInterval* interval) const;
    bool findHolesAndAsymptotes(MSolutionSet& holes, MSolutionSet& asymptotes,
                                const MSimpleInterval* interval) const;
    // 1 found, -1 no horizontal asymptote, 0 not a quotient of polynomials.
    int findHorizontalAsymptote(MExpression& result) const;
    // The integer 0 for two or more variables.
    MExpression& substituteSingleVariable(MExpression& result, const MExpression& value) const;
    // Letter 0 stands for the only variable; false for two or more.
    bool evaluateAt(const double* x, double* result, char letter) const;
    // The only variable, the default for none, 0 for several.
    char getVariableOrDefault(char defaultLetter) const;
    // The term (coefficient 1, exponent 1) of the first real variable.
    MExpression& getVariableExpression(MExpression& result, const MVariable& defaultVariable) const;
    // How the expression behaves at the ends of the short interval between
    // a and b, for a graph drawn piece by piece: a point where it has no
    // value with a jump next to it gives that end the code 2 and the other
    // 0; a greatest-integer step gives 1 to the side it is taken from.
    bool classifyNearPoint(double a, double b, char letter, int* leftCode, int* rightCode) const;
    bool classifyFloorJump(double lo, double hi, char letter, int* leftCode, int* rightCode) const;
    // ==== end of equation solving =========================================

private:
    // The reading steps of the text constructor (mexpression_parse.cpp).
    static void preprocessText(std::string& text);
    static void prepareSubexpression(std::string& text);
    bool parseText(std::string text);
    bool parseArgumentList(const std::string& text, size_t open, int minimum, int maximum);
    bool setFunctionNode(int kind, const std::string& text, size_t open, int minimum, int maximum);
    // 1 read, 0 refused, -1 not a function form of the table.
    int parseFunctionForm(const std::string& text, size_t open);
    static MExpression* parseLimitPhrase(const std::string& text);
    void splitFractionCoefficientTerms();

    // Calls f with the payload slots of the kind in a and in b (the same node
    // for a single slot); nothing for a kind without payload.
    template <typename A, typename B, typename F>
    static void visitPayloadSlots(int kind, A& a, B& b, F&& f);

    void initDefaults(int kind, int status);
    // The kind, options, status and layout flag of other, with no payloads.
    void initFieldsFrom(const MExpression& other);
    void copyPayloadFrom(const MExpression& source);
    void takePayloadsFrom(MExpression& source);
    void deleteChildren();
    void readBody(CArchive& ar, int kind, int childRecords);

    // The payloads of the few kinds that hold one. Most nodes hold none, so
    // they come in a box of their own that such nodes do without: a node is
    // a large part of every question's memory.
    struct Payloads
    {
        MMatrix* m_matrix = nullptr;
        MSummation* m_summation = nullptr;
        MEvaluation* m_evaluation = nullptr;
        MIntegral* m_integral = nullptr;
        MVectorVar* m_vectorVariable = nullptr;
        MExpVector2D* m_vector2D = nullptr;
        MExpVector3D* m_vector3D = nullptr;
    };
    // The box, made when a slot is asked for to be written.
    Payloads& payloadSlots();
    // The slot of a payload member, as a reference to write it, or (of a
    // node read only) its value.
    template <typename T>
    static T*& payloadSlot(MExpression& node, T* Payloads::*member)
    {
        return node.payloadSlots().*member;
    }
    template <typename T>
    static T* payloadSlot(const MExpression& node, T* Payloads::*member)
    {
        return node.m_payloads ? node.m_payloads->*member : nullptr;
    }

    int m_kind;
    MTerm m_term;
    Payloads* m_payloads;
    MExpressionChildList m_children;
    int m_quotientStyle;
    int m_productSign;
    int m_negativeNumberParens;
    int m_imaginaryParens;
    int m_angleUnit;
    int m_status;
    int m_layoutValid;
    MTextExtent m_extent;
};

template <typename A, typename B, typename F>
void MExpression::visitPayloadSlots(int kind, A& a, B& b, F&& f)
{
    switch (kind) {
    case kExpressionMatrix:
        f(payloadSlot(a, &Payloads::m_matrix), payloadSlot(b, &Payloads::m_matrix));
        break;
    case kExpressionSummation:
        f(payloadSlot(a, &Payloads::m_summation), payloadSlot(b, &Payloads::m_summation));
        break;
    case kExpressionEvaluation:
        f(payloadSlot(a, &Payloads::m_evaluation), payloadSlot(b, &Payloads::m_evaluation));
        break;
    case kExpressionIntegral:
        f(payloadSlot(a, &Payloads::m_integral), payloadSlot(b, &Payloads::m_integral));
        break;
    case kExpressionVectorVariable:
        f(payloadSlot(a, &Payloads::m_vectorVariable), payloadSlot(b, &Payloads::m_vectorVariable));
        break;
    case kExpressionVector2D:
        f(payloadSlot(a, &Payloads::m_vector2D), payloadSlot(b, &Payloads::m_vector2D));
        break;
    case kExpressionVector3D:
        f(payloadSlot(a, &Payloads::m_vector3D), payloadSlot(b, &Payloads::m_vector3D));
        break;
    default:
        break;
    }
}

inline CArchive& writeToArchive(CArchive& ar, const MExpression& expression)
{
    return expression.writeToArchive(ar);
}

inline CArchive& readFromArchive(CArchive& ar, MExpression& expression)
{
    return expression.readFromArchive(ar);
}

// Builders of function and calculus nodes: each makes result a new node over
// deep copies of its arguments and returns it.
MExpression& buildRoot(MExpression& result, const MExpression& index, const MExpression& radicand);
MExpression& buildSquareRoot(MExpression& result, const MExpression& x);
MExpression& buildLog(MExpression& result, const MExpression& base, const MExpression& argument);
MExpression& buildFunctionNode(MExpression& result, int kind, const MExpression& argument);
MExpression& buildSin(MExpression& result, const MExpression& argument);
MExpression& buildCos(MExpression& result, const MExpression& argument);
MExpression& buildTan(MExpression& result, const MExpression& argument);
MExpression& buildSec(MExpression& result, const MExpression& argument);
MExpression& buildCsc(MExpression& result, const MExpression& argument);
MExpression& buildCot(MExpression& result, const MExpression& argument);
// side -1 from the left, 1 from the right, anything else two-sided.
MExpression& buildLimit(MExpression& result, const MExpression& variable, const MExpression& target,
                        const MExpression& function, int side);
MExpression& buildComposition(MExpression& result, const MExpression& f, const MExpression& g);
MExpression& buildEvaluation(MExpression& result, const MExpression& expression, const MExpression& value);
MExpression& buildLeibnizDerivative(MExpression& result, const MExpression& function,
                                    const MExpression& variable, int order);
MExpression& buildLeibnizDerivativeOf(MExpression& result, const MExpression& function,
                                      const MExpression& variable, const MExpression& order);
// The argument is left out when it is equivalent to 0.
MExpression& buildLagrangeDerivative(MExpression& result, const MExpression& function,
                                     const MExpression& argument, const MExpression& order);
MExpression& buildLagrangeDerivativeOfOrder(MExpression& result, const MExpression& function,
                                            const MExpression& argument, int order);

// The shared constant expressions, built once and never changed.
extern const MExpression kExpressionZero;
extern const MExpression kExpressionOne;
extern const MExpression kExpressionTwo;
extern const MExpression kExpressionThree;
extern const MExpression kExpressionFour;
extern const MExpression kExpressionTen;
extern const MExpression kExpressionMinusOne;
extern const MExpression kExpressionI;
extern const MExpression kExpressionE;

// Exchanges the two trees by moves.
void swapExpressions(MExpression& a, MExpression& b);

// The simplifier's free functions.
// The common factor of a and b as a new expression owned by the caller (the
// term 1 when there is none).
MExpression* computeCommonFactor(const MExpression& a, const MExpression& b);
bool polynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder);
bool areLikeTerms(const MExpression& a, const MExpression& b);
