#pragma once

// The topic "Graphing" of quadratic functions (kind 55) and, built with the
// kind 65, quadratic inequalities: y = ax² + bx + c (or f(x) = ...) in
// standard, vertex or transformational form p(y + q) = (x + m)², or the
// inequality y R ... in those forms, answered by the parabola (with its
// shading for an inequality) on a square plane whose window holds the
// vertex and two units either side of it. The wrong choices are planes of
// the mirror image, the curve with a leading 1, or new functions.
//
// The options live twice (mgraphquadraticfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads; the kind is the set's own.

#include "mgraphquadraticfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include <QList>
#include <QPair>

class MAttemptBudget;
class MGeometryGraph;
class MGraphQuadraticOptions;

using MGraphQuadraticGeneratorBase = MTopicGenerator<MGraphQuadraticFields, MGraphQuadraticOptions,
                                                     &MGraphQuadraticFields::p_bMultipleChoice>;

class MGraphQuadraticGenerator : public MGraphQuadraticGeneratorBase
{
    M_DECLARE_SERIAL(MGraphQuadraticGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 118;
    static constexpr qint32 kKindFunction = 55;
    static constexpr qint32 kKindInequality = 65;
    // The relation code of an equation.
    static constexpr int kRelationEquals = 90;
    static constexpr int kTrailingSpace = 2272;

    // One function: the displayed right side t, its coefficients, its
    // relation and the signature values.
    struct Function
    {
        MExpression t;
        MExpression a;
        MExpression b;
        MExpression c;
        int relation = kRelationEquals;
        int signature[3] = { 0, 0, 0 };
    };

    explicit MGraphQuadraticGenerator(qint32 kind = kKindFunction);
    ~MGraphQuadraticGenerator() override;

    using MGraphQuadraticGeneratorBase::makeQuestion;

    // The window around the vertex of ax² + bx + c, two units either side,
    // holding the origin, squared up and shifted by a random slack.
    static void setGraphRange(MGeometryGraph& plane, const MExpression& a, const MExpression& b, const MExpression& c);

    qint32 p_nKind = kKindFunction;

protected:
    MQuestion* makeQuestion(const MGraphQuadraticFields& options) const override;
    void serializeOptions(CArchive& ar) override;
    // The dialog's title and controls follow the set's kind.
    void prepareDialog(MGraphQuadraticOptions& dialog) override;
};

// "Graphing quadratic inequalities": the same generator of kind 65.
class MGraphQuadraticInequalityGenerator : public MGraphQuadraticGenerator
{
    M_DECLARE_SERIAL(MGraphQuadraticInequalityGenerator)

public:
    MGraphQuadraticInequalityGenerator();
};
