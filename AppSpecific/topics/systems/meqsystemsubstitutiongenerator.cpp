// chooseCoefficients draws the left sides and the solution:
//  1. y-form (9 %) is drawn once per call.
//  2. a1, b1, a2, b2 non-zero in [-R, R], none equal to 1 (the restart point).
//  3. With "equations like y = 5" and y-form: the first line is y = c1.
//  4. By complexity: 0 b1 = b2 = 1; 1 b1 = 1; 2 a1 = 1 or b1 = 1 (half
//     each); 3 nothing. Parallel left sides start again.
//  5. The solution x0, y0 in [-R, R].
// makeSystemContent keeps the constants within 3 R (a new draw otherwise),
// then with special cases on (never for complexity 0 or a first line y = c)
// makes 14 % of the systems special: the second left side h times the first
// (h one of -3, -2, -1, 2, 3), with half of them parallel lines (constants
// in [-R, R]) and half one line twice. Complexity 0 and 1 show the first
// equation solved for y, complexity 0 the second too; the shown equations
// change places with 50 %, the stored lines keep their order.
//
// Under complexity 3 h is never the -1 that would turn a coefficient -1 of
// the first line into a +1 of the second: that complexity promises none.

#include "meqsystemsubstitutiongenerator.h"

#include "meqsystemchoices.h"
#include "meqsystemsubstitutionoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"
#include "topicsupport/topicquestions.h"

#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MEqSystemSubstitutionGenerator, CObject, 1)

namespace {

constexpr int kYFormChance = 9;
constexpr int kSpecialChance = 14;
constexpr int kNoSolutionChance = 50;
constexpr int kXCoefficientOneChance = 50;
constexpr int kExchangeShownChance = 50;
constexpr int kConstantLimitFactor = 3;
// The multiple h of the special cases lies in [-3, 3], not 0 or 1.
constexpr int kLargestMultiple = 3;
constexpr char kLetterY = 'y';

const MSystemTexts kTexts = { MEqSystemSubstitutionGenerator::kSignatureCode, "Solve each system by substitution.",
                              "Use substitution to find the x-coordinate of the solution to each system.",
                              "Solve by substitution: ", "Find x by substitution: " };

} // namespace

// --- construction ------------------------------------------------------------------

MEqSystemSubstitutionGenerator::MEqSystemSubstitutionGenerator()
    : MEqSystemSubstitutionGeneratorBase(kTexts.directions, "Solving Systems of Equations by Substitution",
                                         &writeOptionTexts)
{
}

MEqSystemSubstitutionGenerator::~MEqSystemSubstitutionGenerator() = default;

int MEqSystemSubstitutionGenerator::rangeFromSize() const
{
    return systemRangeFromSize(workingOptions().p_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MEqSystemSubstitutionGenerator::chooseCoefficients(const MEqSystemSubstitutionFields& options,
                                                        Coefficients& s)
{
    const MEqSystemSubstitutionFields* o = &options;
    const int r = systemRangeFromSize(o->p_nNumberSize);
    const bool yForm = randomChance(kYFormChance);
    auto number = [r](bool& drawn) {
        int n = 1;
        for (int draw = 0; n == 1 && draw < kRandomRedrawCap; ++draw)
            n = randomInt(-r, r, true);
        drawn = drawn && n != 1;
        return n;
    };
    for (int restart = 0; restart < kRandomRedrawCap; ++restart) {
        bool drawn = true;
        s.a1 = number(drawn);
        s.b1 = number(drawn);
        s.a2 = number(drawn);
        s.b2 = number(drawn);
        if (!drawn)
            return false;
        if (o->p_bHorizontalLines && yForm) {
            s.a1 = 0;
            s.b1 = 1;
        }
        switch (o->p_nComplexity) {
        case kBothSolvedForY:
            s.b1 = 1;
            s.b2 = 1;
            break;
        case kOneSolvedForY:
            s.b1 = 1;
            break;
        case kNoneSolvedWithCoefficientOne:
            if (randomChance(kXCoefficientOneChance))
                s.a1 = 1;
            else
                s.b1 = 1;
            break;
        default:
            break;
        }
        if (qint64(s.a1) * s.b2 == qint64(s.b1) * s.a2)
            continue;
        s.x0 = randomInt(-r, r);
        s.y0 = randomInt(-r, r);
        return true;
    }
    return false;
}

MSystemContent MEqSystemSubstitutionGenerator::makeSystemContent(const MEqSystemSubstitutionFields& options)
{
    const MEqSystemSubstitutionFields* o = &options;
    const int r = systemRangeFromSize(o->p_nNumberSize);
    const int limit = kConstantLimitFactor * r;
    MSystemContent system;
    Coefficients s;
    bool within = false;
    for (int draw = 0; system.sound && !within && draw < kRandomRedrawCap; ++draw) {
        system.sound = chooseCoefficients(options, s);
        s.c1 = s.a1 * s.x0 + s.b1 * s.y0;
        s.c2 = s.a2 * s.x0 + s.b2 * s.y0;
        within = std::abs(s.c1) <= limit && std::abs(s.c2) <= limit;
    }
    system.sound = system.sound && within;

    s.kind = kSystemOneSolution;
    system.specialCases = o->p_bIncludeSpecialCases && o->p_nComplexity != kBothSolvedForY;
    const bool horizontalFirst = s.a1 == 0 && s.b1 == 1;
    if (o->p_bIncludeSpecialCases && o->p_nComplexity != kBothSolvedForY && !horizontalFirst
        && randomChance(kSpecialChance)) {
        int h = 1;
        for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
            h = randomInt(-kLargestMultiple, kLargestMultiple, true);
            const bool makesPlusOne
                = o->p_nComplexity == kNoneSolvedNoCoefficientOne && (h * s.a1 == 1 || h * s.b1 == 1);
            if (h != 1 && !makesPlusOne)
                break;
        }
        s.a2 = h * s.a1;
        s.b2 = h * s.b1;
        if (randomChance(kNoSolutionChance)) {
            const int m = randomInt(-r, r);
            s.c1 = m;
            s.c2 = h * m;
            for (int draw = 0; s.c2 == h * m && draw < kRandomRedrawCap; ++draw)
                s.c2 = randomInt(-r, r);
            system.sound = system.sound && s.c2 != h * m;
            s.kind = kSystemNoSolution;
        } else {
            s.c1 = s.a1 * s.x0 + s.b1 * s.y0;
            s.c2 = h * s.c1;
            s.kind = kSystemInfinite;
        }
    }

    system.line1 = MLinearEquation(s.a1, s.b1, s.c1, 0);
    system.line2 = MLinearEquation(s.a2, s.b2, s.c2, 0);
    system.shown1 = system.line1.toStandardEquation();
    system.shown2 = system.line2.toStandardEquation();
    MEquation solved;
    if (o->p_nComplexity == kBothSolvedForY || o->p_nComplexity == kOneSolvedForY) {
        system.sound = system.sound && system.shown1.solveForVariable(kLetterY, solved, kSimplifyWithDivision);
        system.shown1 = solved;
    }
    if (o->p_nComplexity == kBothSolvedForY) {
        system.sound = system.sound && system.shown2.solveForVariable(kLetterY, solved, kSimplifyWithDivision);
        system.shown2 = solved;
    }
    if (randomChance(kExchangeShownChance))
        std::swap(system.shown1, system.shown2);
    // Where both lines are shown in one form (both solved for y, or both in
    // standard form) the same two lines in the other order are the same
    // system; under complexity 1 only the first is solved, so its order shows.
    system.linesInEitherOrder = o->p_nComplexity != kOneSolvedForY;
    system.kind = s.kind;
    system.x0 = s.x0;
    system.y0 = s.y0;
    return system;
}

MQuestion* MEqSystemSubstitutionGenerator::makeQuestion(const MEqSystemSubstitutionFields& o) const
{
    return makeSystemQuestion(makeSystemContent(o), kTexts, o.p_bMultipleChoice != 0, o.p_bXOnly != 0,
                              systemRangeFromSize(o.p_nNumberSize), answersRevealed != 0);
}

// --- options ------------------------------------------------------------------------------

void MEqSystemSubstitutionGenerator::writeOptionTexts(const MEqSystemSubstitutionFields& o, MSetTexts& texts)
{
    texts.directions = systemDirections(kTexts, o.p_bXOnly != 0);
}

// --- archive --------------------------------------------------------------------------------

void MEqSystemSubstitutionGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nComplexity, p_nNumberSize, p_bXOnly,
                                              p_bIncludeSpecialCases, p_bHorizontalLines });
}
