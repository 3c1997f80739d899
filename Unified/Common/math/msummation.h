#pragma once

// MSummation: the sigma notation behind a summation node (kind 19), the sum
// of a summand for an index running from a start value to an upper bound. It
// holds the index equation (its left side names the index, its right side is
// the start value), the upper bound and the summand; the three are present
// together or not at all. Text form: "[sum from [x = 1] to [100] of [xx]]".
//
// Files: msummation.cpp (construction, queries, text, markup, archive),
// msummation_layout.cpp (layout and painting).

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

class CArchive;
class MEquation;
class MExpression;
class QFont;
class QPainter;
struct MIntPoint;

class MSummation : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MSummation)
public:

    // Construction.
    MSummation();
    // The text form; a text that is not one gives a summation without parts.
    explicit MSummation(const char* text);
    MSummation(const MEquation& index, const MExpression& upperBound, const MExpression& summand);
    // index = start .. upper bound.
    MSummation(const MExpression& index, const MExpression& start, const MExpression& upperBound,
               const MExpression& summand);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;
    // Deep copies of the other's parts; none when it has none.
    MSummation& assign(const MSummation& other);

    // Queries.
    bool hasParts() const { return m_index && m_upperBound && m_summand; }
    const MEquation* index() const { return m_index; }
    const MExpression* upperBound() const { return m_upperBound; }
    const MExpression* summand() const { return m_summand; }
    // Has its parts, an index equation without error and complete expressions.
    bool isComplete() const;
    bool containsKind(int kind) const;
    void invalidateLayout();
    bool getMaxConstantValue(double& out) const;
    // (h(index) x 150 + h(upper bound)) x 200 + h(summand), 0 without parts.
    int computeHash() const;
    // Index equations equal, upper bounds and summands equivalent. Two
    // summations without parts are equal to each other and to nothing else.
    bool isEqual(const MSummation& other) const;

    // Text forms: "sum from [i = 1] to [ n ] of [ s ]" with the parts' source
    // texts, so that the source text "[" text "]" reads back.
    CString toText() const;
    CString toSourceText() const;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    // Layout and painting in page units (msummation_layout.cpp). Drawing moves
    // origin.x right by the width; measuring leaves it.
    MTextExtent layoutSummation(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);
    // The node's payload layout: flags 0 paints, any other value measures.
    MTextExtent layout(QPainter* painter, MIntPoint& origin, const QFont& font, int flags);
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;

    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    void readText(const char* text);
    void deleteParts();

    MEquation* m_index;
    MExpression* m_upperBound;
    MExpression* m_summand;
};
