#pragma once

// MIntegral: the payload of an integral node (kind 37): the notation of an
// indefinite or definite integral, with an integrand, the variable of
// integration and optional lower and upper bounds. It is notation only:
// nothing is integrated. The node hands every kind-specific request to it.
//
// Each part is owned and may be null. The integral "has its integrand" when
// integrand and variable are both set; the bounds are independent of each
// other and are math lists that as a rule hold one expression.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

class CArchive;
class MExpression;
class MMathList;
class QFont;
class QPainter;
struct MIntPoint;

class MIntegral : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MIntegral)
public:
    // Construction.
    MIntegral();
    // Copies of integrand and variable; each bound a list of a copy.
    MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
              const MExpression& upper);
    // The variable is chosen from the integrand.
    MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper);
    explicit MIntegral(const MExpression& integrand);
    // The phrase form, for example "[integral of [x^2] from [0] to [1]]".
    explicit MIntegral(const char* text);
    MIntegral(const MIntegral& other);
    MIntegral& operator=(const MIntegral& other) { return assign(other); }
    ~MIntegral() override;

    void deleteParts();
    MIntegral& assign(const MIntegral& other);
    // Takes ownership of both; the bounds stay.
    void setIntegrand(MExpression* integrand, MExpression* variable);
    // The variable becomes a term of the integrand's first variable (x without one).
    void chooseVariable();

    // Queries.
    bool hasIntegrand() const { return m_integrand && m_variable; }
    const MExpression* integrand() const { return m_integrand; }
    const MExpression* variable() const { return m_variable; }
    const MMathList* lowerBound() const { return m_lowerBound; }
    const MMathList* upperBound() const { return m_upperBound; }
    bool isComplete() const;
    bool containsKind(int kind) const;
    void invalidateLayout();
    bool getMaxConstantValue(double& out) const;
    int computeHash() const;
    bool isStructurallyEqual(const MIntegral& other) const;
    bool isEquivalentTo(const MIntegral& other) const;
    bool cancelDoubleNegatives();

    // Text forms: the display text and the source text the reader reads back.
    CString toText() const;
    CString toSourceText() const;

    // Layout and painting in page units; measuring leaves the position.
    MTextExtent layoutIntegral(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                               bool measureOnly);
    // The node's entry: flags 1 measure only, 0 paint.
    MTextExtent layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags);
    static QFont signFont(const QFont& font);

    // Printable slots.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    // Version 1; each part preceded by a presence flag.
    void Serialize(CArchive& ar) override;

private:
    // The integrand's only variable is the variable of integration.
    bool variableIsImplied() const;
    bool isPlainVariable() const;
    // The differential "d x": the simplified product, or null when the
    // variable is no plain variable.
    MExpression* differentialProduct() const;

    MExpression* m_integrand = nullptr;
    MExpression* m_variable = nullptr;
    MMathList* m_lowerBound = nullptr;
    MMathList* m_upperBound = nullptr;
};
