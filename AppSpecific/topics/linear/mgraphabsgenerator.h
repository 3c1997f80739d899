#pragma once

// The topic "Graphing absolute value equations": y = |x + h| + k or
// y = -|x + h| + k, the graph of y = |x| or y = -|x| shifted along one or
// both axes (vertex (-h, k), no stretch). The answer is the graph on a
// plane from -6 to 6; the wrong choices are graphs of the same family with
// the shifts negated or exchanged and now and then the other sign in front
// of the bars, never the answer's own curve. With "Provide a graph" the
// question carries a blank plane and the red curve as its overlay.
//
// The options live twice (mgraphabsfields.h): in the set, which stores
// them (the version packed with the question type in the first int), and
// in its options dialog, whose copy the question maker reads. A stored
// number format outside the dialog's counts as integers.

#include "mgraphabsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MGeometryGraph;
class MGraphAbsOptions;

using MGraphAbsGeneratorBase = MTopicGenerator<MGraphAbsFields, MGraphAbsOptions, &MGraphAbsFields::m_nQuestionType>;

class MGraphAbsGenerator : public MGraphAbsGeneratorBase
{
    M_DECLARE_SERIAL(MGraphAbsGenerator)

public:
    // The first stored int is version × 1000 + the question type.
    static constexpr qint32 kStoredVersion = 2;
    static constexpr qint32 kSignatureCode = 136;
    static constexpr int kDrawingSpace = 2272;

    MGraphAbsGenerator();
    ~MGraphAbsGenerator() override;

    using MGraphAbsGeneratorBase::makeQuestion;

    // s |x + h| + k (s = 1 or -1), unsimplified.
    static MExpression absFunction(bool negative, const MExpression& h, const MExpression& k);

protected:
    MQuestion* makeQuestion(const MGraphAbsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static MExpression randomShift(int format, int& valueTimes1000);
};
