// The kit's table of reasons: the wrong choices that test a definition and
// the answers that no second choice can share, each named for the topic and
// look (and side) whose cues it allows. The mends awaited follow in
// choicecuereasons_awaiting.cpp.

#include "choicecuereasons.h"

#include <QStringList>

#include <cstring>
#include <iterator>

namespace {

// Data without a correlation have no line to fit: the answer is the one
// text, and a second choice saying it would be the same choice.
const char kNoCorrelation[] = "\"No correlation\" is the whole answer where the data have none, with no line to "
                              "fit; a second choice could only say the same, so where it is the answer it stands "
                              "among fitted lines";

// The y-intercept is the model's value at x = 0, and its meaning says so
// ("issued in the year 0"), where a data set's other meanings name no number.
const char kInterceptAtZero[] = "the y-intercept's meaning names x = 0 by definition (\"in the year 0\"), where the "
                                "data set's other meanings name no number";

// Grouped by chapter, in the catalogue's order.
const MChoiceCueReason kReasons[] = {
    // Beginning Algebra
    { "MVerbalExpressionGenerator", "",
      "digits",
      "a letter squared or cubed writes its 2 or 3 as an exponent, and the wrong readings of the phrase that test "
      "the power (2x for x squared, x + 3 for x cubed) write it as a number",
      false, MCueSide::kAnswer },
    // Linear Equations and Inequalities
    { "MSlopeGenerator", "",
      "digits",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same",
      false, MCueSide::kAnswer },
    { "MSlopeGenerator", "",
      "the count of numbers",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same",
      false, MCueSide::kAnswer },
    { "MSlopeGenerator", "",
      "words",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same",
      false, MCueSide::kAnswer },
    { "MLinearEquationsGenerator", "",
      "each letter",
      "the vertical line through the point (x = 3 beside the horizontal answer y = 2) is the wrong choice that "
      "tests a slope of 0 against an undefined one; a slope-intercept answer is never vertical",
      false, MCueSide::kWrong },
    // Polynomials
    { "MNamingPolyGenerator", "",
      "words",
      "a degree with a term count it cannot have (a constant binomial, a linear trinomial) is a wrong name that "
      "tests the definitions of degree and of a term",
      false, MCueSide::kWrong },
    // Factoring
    { "MFactorGenerator", "",
      "digits",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "letters",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "each letter",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "parentheses",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "exponents",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "the count of numbers",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "words",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "digits",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "letters",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "each letter",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "parentheses",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "exponents",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "the count of numbers",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "words",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations",
      false, MCueSide::kAnswer },
    // Quadratic Functions
    { "MSolveQuadWithRootsGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MCompleteSquareGenerator", "",
      "a leading sign",
      "a negative c, the square (b/2)^2 with its sign kept, is a wrong choice that tests the definition: the c that "
      "completes a square is never negative",
      false, MCueSide::kWrong },
    // Radical Expressions
    { "MRadicalEquationGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MRadicalEquationGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    { "MRadicalEquationGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values",
      false, MCueSide::kAnswer },
    // Statistics
    { "MApplyingStatModelsGenerator", "Easy",
      "digits",
      kInterceptAtZero,
      false, MCueSide::kAnswer },
    { "MApplyingStatModelsGenerator", "Easy",
      "the count of numbers",
      kInterceptAtZero,
      false, MCueSide::kAnswer },
    { "MApplyingStatModelsGenerator",
      "Defaults|Easy|Medium|Hard|slope only|all five questions|find x from the table|slope, values and x, no data",
      "words",
      "the explanations are the data set's sentences, the slope's and the y-intercept's meanings beside the set's "
      "own wrong meanings: which sentence is right is what the question asks, and each one's words are its meaning",
      false, MCueSide::kEither },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "digits",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "letters",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "each letter",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a leading sign",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a minus between terms",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a plus between terms",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "exponents",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a decimal point",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "the count of numbers",
      kNoCorrelation,
      false, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "words",
      kNoCorrelation,
      false, MCueSide::kAnswer },
};

bool holdsFor(const MChoiceCueReason& entry, const QString& options)
{
    if (!entry.options[0])
        return true;
    return QString::fromUtf8(entry.options).split(QLatin1Char('|')).contains(options);
}

} // namespace

QList<const MChoiceCueReason*> choiceCueReasons(const char* className, const QString& options, const QString& look)
{
    QList<const MChoiceCueReason*> found;
    if (!className)
        return found;
    for (int i = 0; i < choiceCueReasonCount(); ++i) {
        const MChoiceCueReason& entry = choiceCueReasonAt(i);
        if (std::strcmp(entry.className, className) == 0 && look == QLatin1String(entry.look)
            && holdsFor(entry, options))
            found << &entry;
    }
    return found;
}

int choiceCueReasonCount()
{
    int awaited = 0;
    awaitedMends(awaited);
    return int(std::size(kReasons)) + awaited;
}

const MChoiceCueReason& choiceCueReasonAt(int index)
{
    const int reasons = int(std::size(kReasons));
    if (index < reasons)
        return kReasons[index];
    int awaited = 0;
    return awaitedMends(awaited)[index - reasons];
}
