#pragma once

// The topic "Graphing linear equations": a line given by its x- and
// y-intercepts or by an equation in standard, slope-intercept or any form,
// to be graphed. The answer and the wrong choices are small planes from -6
// to 6 with a line in blue; with "Provide a graph" the question carries a
// blank plane and the line in red as its answer overlay. A wrong line has
// A and B exchanged, C or A negated (by chance), or one time in twenty is
// a new random line; one that is the answer's line is refused.
//
// The options live twice (mgraphlinefields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads. A
// stored complexity outside the dialog's counts as standard form.

#include "mgraphlinefields.h"

#include "topicsupport/mtopicgenerator.h"

class MGeometryGraph;
class MGraphLineOptions;
class MLinearEquation;
class MMathList;

using MGraphLineGeneratorBase = MTopicGenerator<MGraphLineFields, MGraphLineOptions, &MGraphLineFields::m_nQuestionType>;

class MGraphLineGenerator : public MGraphLineGeneratorBase
{
    M_DECLARE_SERIAL(MGraphLineGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 139;
    // The room left below a question without a plane to draw on.
    static constexpr int kDrawingSpace = 2272;

    MGraphLineGenerator();
    ~MGraphLineGenerator() override;

    using MGraphLineGeneratorBase::makeQuestion;

    // A choice plane (1872 page units, -6 to 6) with the line in blue.
    static MGeometryGraph choiceGraph(const MLinearEquation& line);

protected:
    MQuestion* makeQuestion(const MGraphLineFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    static MLinearEquation makeLine(MMathList& body, int complexity, int signature[4]);
};
