#pragma once

// MEvaluation: the payload of an evaluation node (kind 31): an expression
// evaluated at one value, written f(a) (bar kind 1), or between a lower and
// an upper value, written with the evaluation bar (bar kind 2). A kind-2
// evaluation of single values, or of equations variable = value, expands
// into the difference F(b) - F(a), which simplification and numeric
// evaluation use.
//
// The values are math lists that as a rule hold one expression or one
// equation such as x = 3. The evaluation "has its parts" when the expression
// and the first list are set and the bar kind is 1 or 2.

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

class MEvaluation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MEvaluation)
public:
    enum BarKind { kAtValue = 1, kBetweenValues = 2 };

    // Construction.
    MEvaluation();
    // At the value (the readers pass bar kind 1).
    MEvaluation(const MExpression& expression, const MExpression& value, int barKind);
    // From the lower to the upper value: bar kind 2.
    MEvaluation(const MExpression& expression, const MExpression& lower, const MExpression& upper);
    // The phrase form, for example "[eval [x^2] from [0] to [3]]".
    explicit MEvaluation(const char* text);
    MEvaluation(const MEvaluation& other);
    MEvaluation& operator=(const MEvaluation& other) { return assign(other); }
    ~MEvaluation() override;

    void deleteParts();
    MEvaluation& assign(const MEvaluation& other);

    // Queries.
    bool hasParts() const;
    int barKind() const { return m_barKind; }
    const MExpression* expression() const { return m_expression; }
    const MMathList* atOrFrom() const { return m_atOrFrom; }
    const MMathList* to() const { return m_to; }
    bool isComplete() const;
    bool containsKind(int kind) const;
    void invalidateLayout();
    bool getMaxConstantValue(double& out) const;
    int computeHash() const;
    bool isEqual(const MEvaluation& other) const;
    bool isSingleLine() const;
    bool isBoundSingleLine() const;

    // Expansion into F(b) - F(a).
    static bool splitEquationBound(const MMathList* list, MExpression& variable, MExpression& value);
    bool canExpand() const;
    bool expand(MExpression& out) const;
    bool evaluate(double& out, int variableCode, double value) const;

    // Text forms: the display text and the source text the reader reads back.
    CString toText() const;
    CString toSourceText() const;

    // Layout and painting in page units; measuring leaves the position.
    void setBoundFonts(const QFont& font);
    MTextExtent layoutEvaluation(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                                 bool measureOnly);
    // The node's entry: flags 1 measure only, 0 paint.
    MTextExtent layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags);

    // Printable slots.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    // Version 1, a presence flag, then bar kind, expression, value list and
    // the flagged upper list.
    void Serialize(CArchive& ar) override;

private:
    // The expression is enclosed unless it is a term, power or derivative.
    bool expressionNeedsParentheses() const;

    int m_barKind = kAtValue;
    MExpression* m_expression = nullptr;
    MMathList* m_atOrFrom = nullptr;
    MMathList* m_to = nullptr;
};
