// The printed forms of choices' numbers: one reading of an expression's
// numbers, compared as finely as each topic family's wrong choices differ.
// A change to one family's form must not move another's: the topics draw
// their first wrong choice by it, so a moved form moves their questions.

#include "topicsupport/choiceforms.h"

#include "choicelooks.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msolutionset.h"

#include <QList>

#include <gtest/gtest.h>

#include <string>

namespace choiceforms_test {

namespace {

MExpression parsed(const char* text)
{
    MExpression e(text);
    EXPECT_TRUE(e.isValid()) << text;
    return e;
}

} // namespace

TEST(ChoiceForms, EachFamilyTellsApartWhatItsWrongChoicesDifferIn)
{
    struct Case
    {
        MExpression e;
        const char* form;
        const char* look;
        const char* kinds;
    };
    const Case cases[] = {
        { parsed("3x + 2"), "", "", "" },
        // The most places; every count of places.
        { parsed("1.4b - 0.84b^2"), "decimal 2", "decimal 1 decimal 2", "decimal 1 decimal 2" },
        { parsed("3.7b - 0.84b^2"), "decimal 2", "decimal 1 decimal 2", "decimal 1 decimal 2" },
        // Any bar is a fraction, except to the polynomial topics: a remainder
        // over a divisor and a mixed number stand apart from a fraction there.
        { parsed("x + 2 + 3/(x - 1)"), "fraction", "fraction", "quotient" },
        { parsed("3/4"), "fraction", "fraction", "fraction" },
        { MExpression(MNumber(7, 3, 1, 0)), "fraction", "fraction", "mixed" },
        { MExpression(MNumber(1, 3, 0, 0)), "fraction", "fraction", "fraction" },
        // Roots count, except in the look.
        { parsed("sqrt(2) + 1"), "root", "", "root" },
        // A root over a number is a quotient of more than integers.
        { parsed("1.5sqrt(3)/2"), "root fraction decimal 1", "decimal 1 fraction", "decimal 1 quotient root" },
    };
    for (const Case& c : cases) {
        const QString text = c.e.toText().toQString();
        EXPECT_EQ(choiceforms::printedNumberForm(c.e), QString::fromLatin1(c.form)) << qPrintable(text);
        EXPECT_EQ(choiceforms::printedForm(MMathObject(c.e)), QString::fromLatin1(c.form)) << qPrintable(text);
        EXPECT_EQ(choiceforms::printedNumberLook(MMathObject(c.e)), QString::fromLatin1(c.look)) << qPrintable(text);
        EXPECT_EQ(choiceforms::printedNumberKinds(c.e), QString::fromLatin1(c.kinds)) << qPrintable(text);
    }
}

TEST(ChoiceForms, EquationsAndSetsReadTheirParts)
{
    // An equation's look is that of both sides.
    const MEquation equation(parsed("y"), parsed("2.5(1.25)^x"));
    EXPECT_EQ(choiceforms::printedNumberLook(MMathObject(equation)), QStringLiteral("decimal 1 decimal 2"));
    EXPECT_EQ(choiceforms::printedForm(MMathObject(equation)), QStringLiteral("kind 208"));
    // A set reads as its count and what any of its values shows.
    MSolutionSet set;
    set.addSolution(parsed("3/4"));
    set.addSolution(parsed("-0.5"));
    EXPECT_EQ(choiceforms::printedForm(MMathObject(set)), QStringLiteral("2 values fraction decimal 1"));
}

TEST(ChoiceForms, ALeadingMinusIsALookApartFromTheSignsBetweenTerms)
{
    struct Case
    {
        const char* right;
        bool leading;
        bool minusBetween;
        bool plusBetween;
    };
    const Case cases[] = {
        { "-m + n + p", true, false, true },
        { "m - n + p", false, true, true },
        { "-m - n - p", true, true, false },
        { "-c/(d + r)", true, false, true },
        { "(-d - r)/c", true, true, false },
        { "c(d - r)", false, true, false },
        { "-5", true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        const choiceforms::MPrintedLooks looks
            = choiceforms::printedLooks(MMathObject(MEquation(parsed("x"), parsed(c.right))));
        EXPECT_EQ(looks.leadingMinus, c.leading);
        EXPECT_EQ(looks.minusBetweenTerms, c.minusBetween);
        EXPECT_EQ(looks.plusBetweenTerms, c.plusBetween);
    }
    // The answer alone without a subtraction stands out only where the signs are asked for.
    QList<choiceforms::MPrintedLooks> choices;
    for (const char* right : { "-m + n + p", "-m - n - p", "-m + n - p", "-m - n + p" })
        choices << choiceforms::printedLooks(MMathObject(MEquation(parsed("x"), parsed(right))));
    EXPECT_EQ(choiceforms::loneLookOfAnswer(choices, 0), -1);
    EXPECT_EQ(choiceforms::loneLookOfAnswer(choices, 0, 0, true), int(choiceforms::kLookMinusBetweenTerms));
}

TEST(ChoiceForms, AWrittenExpressionHasAsManyTermsAsThePageShows)
{
    // The text watch of the rational expressions counted the signs of a
    // lone quotient's bracketed numerator, (a + b) / 2, as between terms,
    // where the page stacks it as one term; the kit's count of terms, read
    // from the text and from the layout, is the page's.
    for (const char* text : { "(a + b)/2", "(x + 3)/(x - 2)", "(2x - 1)/(3x)", "x + 3 - 3/(x + 8)", "3(x + 1)",
                              "-5x + 2", "(x - 4)(x + 1)", "5/(x - 2)", "(x^2 - 1)/(x(x + 4)) + 2x",
                              "-(x + 3)/(4x)" }) {
        SCOPED_TRACE(text);
        const MMathObject object(parsed(text));
        const int written = choiceforms::writtenSignsBetweenTerms(object.toText().toQString()) + 1;
        for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout })
            EXPECT_EQ(std::to_string(written),
                      choiceLooks(MMathList(object), format).values.at(kLookTermCount).toStdString())
                << object.toText().toQString().toStdString();
    }
}

} // namespace choiceforms_test
