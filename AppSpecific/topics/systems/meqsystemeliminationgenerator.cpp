// chooseCoefficients draws a system whose elimination takes the chosen step:
//  1. special (14 % when special cases are on) is decided once.
//  2. a1, b1, a2, b2 non-zero in [-R, R] (the restart point), then shaped:
//     0 adding: a1 = -a2 (and b1 = -b2 when special);
//     1 subtracting: a1 = a2; b1 = b2 when special, else b1 != -b2;
//     2 multiply one: a1 = k a2 with |k| >= 2, |b1| != |b2| (b1 = k b2 when
//       special);
//     3 multiply both: special: both lines multiples g and h of one line,
//       neither of g, h dividing the other; else in each column no
//       coefficient +-1 and neither dividing the other.
//  3. A one-solution system whose lines are parallel starts again.
//  4. x and y exchange roles (50 %), then the equations places (50 %).
//  5. The solution x0, y0 in [-R, R]; c1, c2 from it. A special system is
//     one line twice, or with 50 % c1 moves by a non-zero amount (parallel).
//  6. A constant beyond 3 R starts again.
// A stored complexity outside 0..3 leaves the drawn coefficients as they
// are; it makes no special systems, since nothing would make its lines
// proportional.

#include "meqsystemeliminationgenerator.h"

#include "meqsystemchoices.h"
#include "meqsystemeliminationoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "topicsupport/topicquestions.h"

#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MEqSystemEliminationGenerator, CObject, 1)

namespace {

constexpr int kSpecialChance = 14;
constexpr int kNoSolutionChance = 50;
constexpr int kExchangeVariablesChance = 50;
constexpr int kExchangeEquationsChance = 50;
constexpr int kNegativeFactorChance = 50;
// Constants stay within this many times R.
constexpr int kConstantLimitFactor = 3;
constexpr int kLowestFactor = 2;

const MSystemTexts kTexts = { MEqSystemEliminationGenerator::kSignatureCode, "Solve each system by elimination.",
                              "Use elimination to find the x-coordinate of the solution to each system.",
                              "Solve by elimination: ", "Find x by elimination: " };

// |a| and |b| not 1, and neither divides the other.
bool neitherDivides(int a, int b)
{
    const int g = gcd(a, b);
    return std::abs(a) != 1 && std::abs(b) != 1 && g != std::abs(a) && g != std::abs(b);
}

} // namespace

// --- construction ------------------------------------------------------------------

MEqSystemEliminationGenerator::MEqSystemEliminationGenerator()
    : MEqSystemEliminationGeneratorBase(kTexts.directions, "Solving Systems of Equations by Elimination",
                                        &writeOptionTexts)
{
}

MEqSystemEliminationGenerator::~MEqSystemEliminationGenerator() = default;

int MEqSystemEliminationGenerator::rangeFromSize() const
{
    return systemRangeFromSize(workingOptions().p_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

bool MEqSystemEliminationGenerator::chooseCoefficients(const MEqSystemEliminationFields& o, Coefficients& s)
{
    const int r = systemRangeFromSize(o.p_nNumberSize);
    const int complexity = o.p_nComplexity;
    const bool special = complexity >= kEliminateByAdding && complexity <= kEliminateMultiplyingBoth
        && o.p_bIncludeSpecialCases && randomChance(kSpecialChance);
    auto number = [r]() { return randomInt(-r, r, true); };
    auto factor = [r]() {
        const int f = randomInt(kLowestFactor, r);
        return randomChance(kNegativeFactorChance) ? -f : f;
    };

    for (int restart = 0; restart < kRandomRedrawCap; ++restart) {
        s.a1 = number();
        s.b1 = number();
        s.a2 = number();
        s.b2 = number();
        bool drawn = true;
        switch (complexity) {
        case kEliminateByAdding:
            s.a1 = -s.a2;
            if (special)
                s.b1 = -s.b2;
            break;
        case kEliminateBySubtracting:
            s.a1 = s.a2;
            if (special) {
                s.b1 = s.b2;
            } else {
                for (int draw = 0; s.b1 == -s.b2 && draw < kRandomRedrawCap; ++draw)
                    s.b1 = number();
                drawn = s.b1 != -s.b2;
            }
            break;
        case kEliminateMultiplyingOne: {
            const int q = r / std::abs(s.a2);
            int k = 1;
            for (int draw = 0; std::abs(k) == 1 && draw < kRandomRedrawCap; ++draw)
                k = randomInt(-(q + 1), q + 1, true);
            for (int draw = 0; std::abs(s.b1) == std::abs(s.b2) && draw < kRandomRedrawCap; ++draw)
                s.b1 = number();
            drawn = std::abs(k) != 1 && std::abs(s.b1) != std::abs(s.b2);
            s.a1 = k * s.a2;
            if (special)
                s.b1 = k * s.b2;
            break;
        }
        case kEliminateMultiplyingBoth:
            if (special) {
                int g = 0;
                int h = 0;
                drawn = false;
                for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
                    g = factor();
                    h = factor();
                    drawn = std::abs(g) != gcd(g, h) && std::abs(h) != gcd(g, h);
                }
                s.a2 = h * s.a1;
                s.b2 = h * s.b1;
                s.a1 *= g;
                s.b1 *= g;
            } else {
                drawn = neitherDivides(s.a1, s.a2);
                for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
                    s.a1 = number();
                    s.a2 = number();
                    drawn = neitherDivides(s.a1, s.a2);
                }
                bool column = neitherDivides(s.b1, s.b2);
                for (int draw = 0; drawn && !column && draw < kRandomRedrawCap; ++draw) {
                    s.b1 = number();
                    s.b2 = number();
                    column = neitherDivides(s.b1, s.b2);
                }
                drawn = drawn && column;
            }
            break;
        default:
            break;
        }
        // A range too small for the shape ends here.
        if (!drawn)
            return false;
        if (!special && qint64(s.a1) * s.b2 == qint64(s.a2) * s.b1)
            continue;
        if (randomChance(kExchangeVariablesChance)) {
            std::swap(s.a1, s.b1);
            std::swap(s.a2, s.b2);
        }
        if (randomChance(kExchangeEquationsChance)) {
            std::swap(s.a1, s.a2);
            std::swap(s.b1, s.b2);
        }
        s.x0 = randomInt(-r, r);
        s.y0 = randomInt(-r, r);
        s.c1 = s.a1 * s.x0 + s.b1 * s.y0;
        s.c2 = s.a2 * s.x0 + s.b2 * s.y0;
        s.kind = kSystemOneSolution;
        if (special) {
            s.kind = kSystemInfinite;
            if (randomChance(kNoSolutionChance)) {
                s.c1 += number();
                s.kind = kSystemNoSolution;
            }
        }
        const int limit = kConstantLimitFactor * r;
        if (std::abs(s.c1) > limit || std::abs(s.c2) > limit)
            continue;
        return true;
    }
    return false;
}

MSystemContent MEqSystemEliminationGenerator::makeSystemContent(const MEqSystemEliminationFields& o)
{
    MSystemContent system;
    Coefficients s;
    system.sound = chooseCoefficients(o, s);
    const int complexity = o.p_nComplexity;
    system.specialCases = complexity >= kEliminateByAdding && complexity <= kEliminateMultiplyingBoth
        && o.p_bIncludeSpecialCases != 0;
    system.line1 = MLinearEquation(s.a1, s.b1, s.c1, 0);
    system.line2 = MLinearEquation(s.a2, s.b2, s.c2, 0);
    if (o.p_bArrangeTerms) {
        system.shown1 = system.line1.toScrambledEquation();
        system.shown2 = system.line2.toScrambledEquation();
    } else {
        system.shown1 = system.line1.toStandardEquation();
        system.shown2 = system.line2.toStandardEquation();
    }
    // Both lines play the same part in elimination: the same two lines in
    // the other order are the same system for a student.
    system.linesInEitherOrder = true;
    system.kind = s.kind;
    system.x0 = s.x0;
    system.y0 = s.y0;
    return system;
}

MQuestion* MEqSystemEliminationGenerator::makeQuestion(const MEqSystemEliminationFields& o) const
{
    return makeSystemQuestion(makeSystemContent(o), kTexts, o.p_bMultipleChoice != 0, o.p_bXOnly != 0,
                              systemRangeFromSize(o.p_nNumberSize), answersRevealed != 0);
}

// --- options ------------------------------------------------------------------------------

void MEqSystemEliminationGenerator::writeOptionTexts(const MEqSystemEliminationFields& o, MSetTexts& texts)
{
    texts.directions = systemDirections(kTexts, o.p_bXOnly != 0);
}

// --- archive --------------------------------------------------------------------------------

void MEqSystemEliminationGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nComplexity, p_nNumberSize, p_bXOnly,
                                              p_bIncludeSpecialCases, p_bArrangeTerms });
}
