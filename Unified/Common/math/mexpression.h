#pragma once

// TEMPORARY STAND-IN for the expression engine, which later work builds in
// full under this name. Numbers, variables and terms need a few of its
// services now: a subscript expression parsed from text ("12", "n+1"), its
// text, markup, layout, comparison and archive record, and the quotient
// through which a fraction is laid out.
//
// What this stand-in does: a tree of node kinds with a term at each leaf.
// Text is read as a sum of terms only (anything else gives the invalid kind);
// simplification simplifies the leaf terms and nothing more; equivalence is
// structural on simplified copies; markup and layout cover sums, quotients
// and terms; the archive record is the real one (marker 50, version 3, the
// five options, kind, status, child count where the kind has one, body), and
// refuses payload kinds it cannot hold. Replace the whole file when the
// engine lands.

#include "math/mprintable.h"
#include "math/mterm.h"

#include "foundation/mtextextent.h"

#include <QFont>

#include <vector>

class CArchive;
class QPainter;
struct MIntPoint;
struct MSimplifyOptions;

enum MExpressionKind {
    kExpressionInvalid = -99,
    kExpressionEmpty = 8,
    kExpressionSum = 10,
    kExpressionProduct = 11,
    kExpressionQuotient = 12,
    kExpressionPower = 13,
    kExpressionTerm = 14,
    kExpressionSummation = 19,
    kExpressionLimit = 29,
    kExpressionIntegral = 37
};

enum MExpressionStatus { kStatusChanged = 850, kStatusSimplified = 851, kStatusAlternative = 852 };

class MExpression : public MPrintable
{
public:
    MExpression();
    explicit MExpression(const char* text);
    explicit MExpression(const MTerm& term);
    // A node of the kind over copies of the two operands (quotients, powers).
    MExpression(int kind, const MExpression& a, const MExpression& b);
    MExpression(const MExpression& other) = default;
    MExpression& operator=(const MExpression& other) = default;
    ~MExpression() override = default;

    int kind() const { return m_kind; }
    int status() const { return m_status; }
    const MTerm& term() const { return m_term; }
    int childCount() const { return int(m_children.size()); }
    const MExpression& child(int index) const { return m_children[size_t(index)]; }

    bool isEquivalentTo(const MExpression& other) const;
    void simplify(int mode, const MSimplifyOptions* options, int);
    bool cancelDoubleNegatives() { return false; }
    bool substituteVariable(char letter, const MExpression& value, int flag);
    bool containsKind(int kind) const;
    bool isComplete() const;
    // The integer query of a leaf: a term without variables with a real
    // integer coefficient.
    bool getInteger(int& out) const;
    bool isSingleLine() const;
    bool hasBigOperator() const;
    int countVariables(bool ignoreE, bool ignorePi) const;
    int computeHash() const;

    CString toText() const;
    CString writeMarkup(int mode, bool parenthesise, bool omitSign, bool omitUnit) const;
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, bool parenthesise,
                       bool omitSign, bool omitUnit, bool measureOnly, int);
    int getMaxDigits() const override;
    int getMaxDecimalPlaces() const override;

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    void writeToArchive(CArchive& ar) const;
    void readFromArchive(CArchive& ar);

private:
    bool parseSum(const CString& text);

    int m_options[5];
    int m_kind;
    int m_status;
    MTerm m_term;
    std::vector<MExpression> m_children;
};
