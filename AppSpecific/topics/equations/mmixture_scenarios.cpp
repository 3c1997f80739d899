// The six scenarios of the mixture topic: each draws its numbers with its
// ranges, chooses its words, writes the story from its templates and sets
// the answer and the labels that the answer text prints. A pure question
// (allowed by the options, three times in ten) mixes one ingredient with a
// pure second one whose rate is fixed: water at 0 %, a metal, a juice, a
// soil component or peanuts at 100 %.

#include "mmixturegenerator.h"

#include "topicsupport/topicvalues.h"
#include "topicsupport/mattemptbudget.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

#include <cstring>

// The second string of a row has one letter per placeholder, in order: g for a number, s for a
// text; %% prints a percent sign and takes no letter. Rows are picked by fixed index: 0 to 2 ask
// for the mixture's rate, 3 to 6 for an amount, 7 and 8 for the first rate, 9 and 10 for both
// amounts. Moving a row or a placeholder means changing the argument list in makeSolutionProblem
// too.
const MStorySentence MMixtureGenerator::kSolutionSentences[] = {
    { "%g %s of a %g%% %s solution was mixed with %g %s of pure water.", "gsgsgs" },
    { "%g %s of a %g%% %s solution was mixed with %g %s of a %g%% %s solution.", "gsgsgsgs" },
    { "%s %s solution was made by mixing %g %s of a %g%% %s solution and %g %s of a %g%% %s solution.", "ssgsgsgsgs" },
    { "How many %s of a %g%% %s solution must be mixed with %g %s of pure water to make a %g%% solution?", "sgsgsg" },
    { "%s wants to make a %g%% %s solution.  %s has already poured %g %s of pure water into a beaker.  How many %s of a %g%% %s solution must %s add to this to create the desired mixture?",
      "sgssgssgss" },
    { "How many %s of a %g%% %s solution must be mixed with %g %s of a %g%% %s solution to make a %g%% solution?",
      "sgsgsgsg" },
    { "%s wants to make a %g%% %s solution.  %s has already poured %g %s of a %g%% %s solution into a beaker.  How many %s of a %g%% %s solution must %s add to this to create the desired mixture?",
      "sgssgsgssgss" },
    { "%g %s of %s %s solution was mixed with %g %s of pure water to make a %g%% %s solution.  Find the percent concentration of the first solution.",
      "gsssgsgs" },
    { "%g %s of %s %s solution was mixed with %g %s of a %g%% %s solution to make a %g%% %s solution.  Find the percent concentration of the first solution.",
      "gsssgsgsgs" },
    { "%s wants to make %g %s of a %g%% %s solution by mixing together a %g%% %s solution and pure water.  How much of each solution must %s use?",
      "sgsgsgss" },
    { "%s wants to make %g %s of a %g%% %s solution by mixing together a %g%% %s solution and a %g%% %s solution.  How much of each solution must %s use?",
      "sgsgsgsgss" },
};
// Rows 0 to 2 of the solution sentences only tell the story, so one of these is added to ask the
// question. The text is appended as it stands, without fillSentence, so it must hold no
// placeholder and no %%; the two leading spaces part it from the story.
const MStorySentence MMixtureGenerator::kSolutionClosings[] = {
    { "  What is the concentration of the mixture?", "" },
    { "  Find the concentration of the new mixture.", "" },
};

// The rows stand in pairs, one pair for each problem kind: row 2 * kind is the wording with a pure
// metal, row 2 * kind + 1 the wording with two alloys. Kind 2, for example, uses rows 4 and 5.
const MStorySentence MMixtureGenerator::kAlloySentences[] = {
    { "A metal alloy weighing %g %s and containing %g%% %s is melted and mixed with %g %s of pure %s.  What percent of the resulting alloy is %s?",
      "gsgsgsss" },
    { "A metal alloy weighing %g %s and containing %g%% %s is melted and mixed with %g %s of a different alloy which contains %g%% %s.  What percent of the resulting alloy is %s?",
      "gsgsgsgss" },
    { "How many %s of a metal containing %g%% %s must be combined with %g %s of pure %s to form an alloy containing %g%% %s?",
      "sgsgssgs" },
    { "How many %s of a metal containing %g%% %s must be combined with %g %s of a metal containing %g%% %s to form an alloy containing %g%% %s?",
      "sgsgsgsgs" },
    { "%s created a metal containing %g%% %s by combining %g %s of pure %s with %g %s of another metal.  What percent of the other metal was %s?",
      "sgsgssgss" },
    { "%s created a metal containing %g%% %s by combining two other metals.  One of these other metals weighed %g %s and contained %g%% %s.  If the other weighed %g %s, then what percent of it was %s?",
      "sgsgsgsgss" },
    { "A metallurgist needs to make %g %s of an alloy containing %g%% %s.  %s is going to melt and combine one metal that is %g%% %s with pure %s.  How much of each should %s use?",
      "gsgssgsss" },
    { "A metallurgist needs to make %g %s of an alloy containing %g%% %s.  %s is going to melt and combine one metal that is %g%% %s with another metal that is %g%% %s.  How much of each should %s use?",
      "gsgssgsgss" },
};

// Paired like the alloy rows. The wordings with a named juice leave out the second rate, since a
// pure juice counts as 100 %; the Brand B wordings print it, except where the order of the
// sentence places it differently.
const MStorySentence MMixtureGenerator::kPunchSentences[] = {
    { "For %s birthday party %s mixed together %g %s of Brand A fruit punch and %g %s of %s.  If Brand A contains %g%% fruit juice, then what percent of the final mixture is fruit juice?",
      "ssgsgssg" },
    { "For %s birthday party %s mixed together %g %s of Brand A fruit punch and %g %s of Brand B.  Brand A contains %g%% fruit juice and Brand B contains %g%% fruit juice.  What percent of the mixture is fruit juice?",
      "ssgsgsgg" },
    { "How much of Brand A fruit punch (%g%% fruit juice) must be mixed with %g %s of %s to create a mixture containing %g%% fruit juice?",
      "ggssg" },
    { "How much of Brand A fruit punch (%g%% fruit juice) must be mixed with %g %s of Brand B fruit punch (%g%% fruit juice) to create a mixture containing %g%% fruit juice?",
      "ggsgg" },
    { "%s mixed together %g %s of Brand A fruit drink and %g %s of %s.  Find the percent of fruit juice in Brand A if the mixture contained %g%% fruit juice.",
      "sgsgssg" },
    { "%s mixed together %g %s of Brand A fruit drink and %g %s of Brand B fruit drink which contains %g%% fruit juice.  Find the percent of fruit juice in Brand A if the mixture contained %g%% fruit juice.",
      "sgsgsgg" },
    { "%s asked you to make %g %s of fruit punch that contains %g%% fruit juice by mixing together some Sweet Tropical Fruit Punch and some %s.  How much of each ingredient do you need if the Sweet Tropical Fruit Punch contains %g%% juice?",
      "sgsgsg" },
    { "%s asked you to make %g %s of fruit punch that contains %g%% fruit juice by mixing together some amount of Brand A fruit punch and some amount of Brand B fruit punch.  Brand A contains %g%% fruit juice and Brand B contains %g%% fruit juice.  How much of each do you need?",
      "sgsggg" },
};

// Paired like the alloy rows, but the order in which the ingredients are told changes from row to
// row. Row 0 names the second ingredient first, row 1 the first one, so the arguments cannot be
// copied from one row to its neighbour.
const MStorySentence MMixtureGenerator::kSoilSentences[] = {
    { "%g %s of %s was mixed into %g %s of soil containing %g%% %s.  What is the %s content of the mixture?",
      "gssgsgss" },
    { "%g %s of soil containing %g%% %s was mixed into %g %s of soil containing %g%% %s.  What is the %s content of the mixture?",
      "gsgsgsgss" },
    { "How much %s do you need to add to %g %s of soil with %g%% %s in order to make a soil with %g%% %s?", "sgsgsgs" },
    { "How much soil with %g%% %s do you need to add to %g %s of soil with %g%% %s in order to make a soil with %g%% %s?",
      "gsgsgsgs" },
    { "%s and %s brother mixed together some soil and some %s to make %g %s of soil with a %g%% %s content.  They used %g %s of %s and %g %s of a soil they purchased.  What was the %s content of the soil they purchased?",
      "sssgsgsgssgss" },
    { "%s and %s brother mixed together two types of soil to make %g %s of soil with a %g%% %s content.  They used %g %s of a soil with %g%% %s content and %g %s of another type of soil.  What was the %s content of the second type of soil?",
      "ssgsgsgsgsgss" },
    { "To build the garden of your dreams you need %g %s of soil containing %g%% %s.  You have two types of soil you can combine to achieve this: soil with %g%% %s and pure %s.  How much of each soil should you use?",
      "gsgsgss" },
    { "To build the garden of your dreams you need %g %s of soil containing %g%% %s.  You have two types of soil you can combine to achieve this: soil with %g%% %s and soil with %g%% %s.  How much of each soil should you use?",
      "gsgsgsgs" },
};

// These rows are not paired. Kind 0 uses rows 0 to 2, kind 1 rows 3 to 5, kind 2 rows 6 and 7,
// kind 3 rows 8 to 11; within a kind the pure wordings come first.
const MStorySentence MMixtureGenerator::kNutSentences[] = {
    { "%s mixed %g %s of peanuts with %g %s of mixed nuts containing %g%% peanuts.", "sgsgsg" },
    { "%g %s of mixed nuts containing %g%% peanuts were mixed with %g %s of peanuts.", "gsggs" },
    { "%g %s of mixed nuts containing %g%% peanuts were mixed with %g %s of another kind of mixed nuts that contain %g%% peanuts.",
      "gsggsg" },
    { "How many %s of peanuts must %s add to %g %s of mixed nuts containing %g%% peanuts to make a mixture with %g%% peanuts?",
      "ssgsgg" },
    { "How many %s of mixed nuts that contain %g%% peanuts must %s add to %g %s of peanuts to make a mixture with %g%% peanuts?",
      "sgsgsg" },
    { "How many %s of mixed nuts that contain %g%% peanuts must %s add to %g %s of mixed nuts that contain %g%% peanuts to make a mixture with %g%% peanuts?",
      "sgsgsgg" },
    { "%s made a nut mixture that contains %g%% peanuts by mixing %g %s of mixed nuts with %g %s of peanuts.  The mixed nuts contained what percent peanuts?",
      "sggsgs" },
    { "%s made a nut mixture that contains %g%% peanuts by mixing together %g %s of mixed nuts that contain %g%% peanuts and %g %s of a different brand of mixed nuts.  The second brand of mixed nuts contained what percent peanuts?",
      "sggsggs" },
    { "Brand X sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make their product they add peanuts to Brand A's mixed nuts which contain %g%% peanuts.  How much of each do they combine?",
      "gsgg" },
    { "%s sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make %s product %s adds peanuts to Brand A's mixed nuts which contain %g%% peanuts.  How much of each does %s combine?",
      "sgsgssgs" },
    { "Brand X sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make their product they combine Brand A mixed nuts which contain %g%% peanuts and Brand B mixed nuts which contain %g%% peanuts.  How much of each do they need to use?",
      "gsggg" },
    { "Farmer %s%s Produce Stand sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make %s product %s combines Brand A mixed nuts which contain %g%% peanuts and Brand B mixed nuts which contain %g%% peanuts.  How much of each does %s need to use?",
      "ssgsgssggs" },
};
// Added as plain text to the kind 0 stories, so the same rules hold as for the solution closings.
const MStorySentence MMixtureGenerator::kNutClosings[] = {
    { "  What percent of the new mixture is peanuts?", "" },
    { "  Peanuts are what percent of the new mixture?", "" },
};

// Prices are %s and not %g because they arrive as text already formatted as money. Kind 0 uses
// rows 0 and 1, kind 1 row 2, kind 2 rows 3 and 4, kind 3 row 5. There are no pure wordings here.
const MStorySentence MMixtureGenerator::kCostSentences[] = {
    { "%g %s of %s which %s %s/%s %s combined with %g %s of %s which %s %s/%s.  Find the cost per %s of the mixture.",
      "gssssssgssssss" },
    { "%g %s of %s was made by combining %g %s of %s which %s %s/%s with %g %s of %s which %s %s/%s.  Find the cost per %s of the mixture.",
      "gssgsssssgssssss" },
    { "How many %s of %s which %s %s/%s must be added to %g %s of %s which %s %s/%s to make %s which %s %s/%s?",
      "sssssgsssssssss" },
    { "What is the price per %s of %s if %g %s were mixed with %g %s of %s which %s %s/%s to make %g %s of %s which %s %s/%s?",
      "ssgsgsssssgsssss" },
    { "%g %s of %s were mixed with %g %s of %s which %s %s/%s to make %s which %s %s/%s.  What is the price per %s of %s?",
      "gssgsssssssssss" },
    { "%s which %s %s/%s %s made by combining %s which %s %s/%s with %s which %s %s/%s.  Find the number of %s of %s and %s required to make %g %s of %s.",
      "ssssssssssssssssgss" },
};

// The labels of the two amounts of a kind-3 answer, scenario by scenario.
const MStorySentence MMixtureGenerator::kLabels[] = {
    { "%s of %g%% solution", "sg" },
    { "%s of pure water", "s" },
    { "%s of %g%% %s", "sgs" },
    { "%s of pure %s", "ss" },
    { "%s fruit punch", "s" },
    { "%s %s", "ss" },
    { "%s of Brand A", "s" },
    { "%s of Brand B", "s" },
    { "%s with %g%% %s", "sgs" },
    { "%s of %s", "ss" },
    { "%s of peanuts", "s" },
};

// A row gives the two ingredients, the mixture, three plural flags in that same order, then the
// range of the amounts and the range of the prices per unit. A mixture with %s%s takes the
// person's name and its possessive ending. The bronze row is found by its position, so a row
// inserted above it must be matched by a new kBronzeRow.
const MMixtureGenerator::Goods MMixtureGenerator::kGoods[] = {
    { "brand X coffee", "brand Y coffee", "%s%s special coffee blend", false, false, false, 0.5, 14, 3, 25 },
    { "arabica coffee beans", "robusta coffee beans", "%s%s Premium Coffee Blend", true, true, false, 0.5, 14, 4, 14 },
    { "Indonesian cinnamon", "Thai cinnamon", "Brand M Cinnamon", false, false, false, 0.5, 14, 9, 20 },
    { "brand X sugar", "brand Y sugar", "generic sugar", false, false, false, 0.4, 20, 0.64, 5 },
    { "bleached flour", "unbleached flour", "baking flour", false, false, false, 0.5, 16, 1.2, 8 },
    { "walnuts", "peanuts", "mixed nuts", true, true, true, 0.5, 8, 2, 12 },
    { "sliced peaches", "sliced bananas", "fruit salad", true, true, false, 0.5, 12, 2, 10 },
    { "arugula", "spinach", "premium salad mix", false, false, false, 0.5, 12, 2, 6 },
    { "copper", "tin", "bronze", false, false, false, 0.5, 12, 2, 10 },
    { "cane molasses", "beet molasses", "%s%s Premium Molasses", false, false, false, 0.5, 12, 0.8, 4 },
    { "soybean oil", "canola oil", "vegetable oil", false, false, false, 0.5, 15, 0.8, 4 },
    { "peanuts", "spices", "%s%s Red Hot Peanuts", true, true, true, 0.5, 12, 0.8, 4 },
};

// sizeof needs the full array type, so the counts have to follow the table definitions. They are
// compile-time constants and keep up with added rows by themselves.
#define M_COUNT(table) int(sizeof(table) / sizeof(table[0]))
const int MMixtureGenerator::kSolutionSentenceCount = M_COUNT(kSolutionSentences);
const int MMixtureGenerator::kAlloySentenceCount = M_COUNT(kAlloySentences);
const int MMixtureGenerator::kPunchSentenceCount = M_COUNT(kPunchSentences);
const int MMixtureGenerator::kSoilSentenceCount = M_COUNT(kSoilSentences);
const int MMixtureGenerator::kNutSentenceCount = M_COUNT(kNutSentences);
const int MMixtureGenerator::kCostSentenceCount = M_COUNT(kCostSentences);
const int MMixtureGenerator::kLabelCount = M_COUNT(kLabels);
// Counted from the solution closings alone; the nut closings must keep the same number of rows for
// this count to hold for both. The scenarios choose between rows 0 and 1 by a coin toss, so a
// third closing would not be picked without changing those lines.
const int MMixtureGenerator::kClosingCount = M_COUNT(kSolutionClosings);
const int MMixtureGenerator::kGoodsCount = M_COUNT(kGoods);
#undef M_COUNT

namespace {

// Chances are in percent: 70 against a pure question leaves 30 for one.
constexpr int kNotPureChance = 70;
// Used for an even choice among three: 33 % for the first, then a coin toss shares the other 67 %,
// giving 33.5 % to each of the other two.
constexpr int kThirdChance = 33;
// Goods row 9: copper is at least this share of the bronze.
constexpr double kLeastCopperShare = 0.6;
// Counted from 1, like the row number drawn in pickGoods, so it stands for kGoods[8].
constexpr int kBronzeRow = 9;

using topicvalue::approx;

// "'" after a name that ends in "s", "'s" after any other.
const char* suffixOf(const CString& name)
{
    // The length is tested before the last character is read, so an empty name is allowed and gets
    // "'s". Only a small "s" counts as the ending.
    const int n = name.getLength();
    return n > 0 && name.getAt(n - 1) == 's' ? "'" : "'s";
}

} // namespace

// Decides whether the second ingredient is pure. The scenarios that offer this call it before
// drawNumbers, because the result fixes the second rate there.
bool MMixtureGenerator::Story::drawPure()
{
    // The draw is made before the option is looked at, so switching pure questions off does not
    // skip a random draw here; it only turns the result to false.
    const bool notPure = randomChance(kNotPureChance);
    return !notPure && m_current.m_bAllowPure;
}

// Shows the plan that the other scenarios follow with small changes: draw the numbers, choose the
// words, then let m_nProblemKind select the sentence and the answer. Kind 0 asks for the mixture's
// rate, 1 for one amount, 2 for the first ingredient's rate, and the default branch for both
// amounts. A false result means that the numbers could not be drawn; no question or answer has
// been set by then.
bool MMixtureGenerator::Story::makeSolutionProblem()
{
    m_strUnit = randomVolumeUnit();
    const bool pure = drawPure();
    // The arguments are the smallest and largest amount, the smallest and largest rate, and a
    // fixed second rate, with -1 for none. Pure water fixes it at 0.
    if (!drawNumbers(0.5, 12, 0.01, 0.9, pure ? 0 : -1))
        return false;
    static const char* const kSubstances[] = { "acid", "saline", "sugar", "alcohol" };
    static const char* const kArticles[] = { "an", "a", "a", "an" };
    // One index serves both tables, so that "acid" gets "an" and "saline" gets "a". A new
    // substance needs an entry in each table and a higher upper bound here, which is inclusive.
    const int which = randomInt(0, 3);
    const char* substance = kSubstances[which];
    const char* article = kArticles[which];
    const double a1 = m_dAmount1, a2 = m_dAmount2, total = m_dTotalAmount;
    // Rates are kept as fractions while the sentences print percents: 0.25 is shown as 25. The
    // answers below take the fraction and not these copies.
    const double r1 = m_dRate1 * 100, r2 = m_dRate2 * 100, mix = m_dMixRate * 100;
    // A reference, not a copy: once the default branch puts a label into m_strUnit, u reads that
    // label too. The question must therefore be filled in before the labels are made.
    const CString& u = m_strUnit;
    const MStorySentence* t = kSolutionSentences;
    switch (m_nProblemKind) {
    case 0:
        // Without pure water, a coin toss chooses between telling what was mixed (row 1) and
        // starting with the solution that was made (row 2). Row 2 opens with the article, which is
        // why it is capitalized.
        if (pure)
            m_strQuestion = fillSentence(t[0], { a1, u, r1, substance, a2, u });
        else if (randomInt(1, 2) == 1)
            m_strQuestion = fillSentence(t[1], { a1, u, r1, substance, a2, u, r2, substance });
        else
            m_strQuestion = fillSentence(t[2], { capitalizeFirst(article), substance, a1, u, r1, substance, a2, u, r2, substance });
        m_strQuestion += kSolutionClosings[randomChance(chance::kHalf) ? 0 : 1].text;
        m_dAnswer1 = m_dMixRate;
        break;
    case 1: {
        // Tossed for pure and mixed questions alike: true gives the short "How many" question,
        // false the story about a person, which needs the name and the pronoun both capitalized
        // and plain.
        const bool first = randomChance(chance::kHalf);
        if (pure && first)
            m_strQuestion = fillSentence(t[3], { u, r1, substance, a2, u, mix });
        else if (pure)
            m_strQuestion = fillSentence(t[4], { m_strName, mix, substance, capitalizeFirst(m_strHeShe), a2, u, u, r1, substance, m_strHeShe });
        else if (first)
            m_strQuestion = fillSentence(t[5], { u, r1, substance, a2, u, r2, substance, mix });
        else
            m_strQuestion = fillSentence(t[6], { m_strName, mix, substance, capitalizeFirst(m_strHeShe), a2, u, r2, substance, u, r1, substance, m_strHeShe });
        // The second amount is given in all four wordings and the first one is asked for.
        m_dAnswer1 = a1;
        break;
    }
    // The first rate is the unknown, so the sentence prints the article where the other kinds
    // print r1: "3 L of an acid solution".
    case 2:
        if (pure)
            m_strQuestion = fillSentence(t[7], { a1, u, article, substance, a2, u, mix, substance });
        else
            m_strQuestion = fillSentence(t[8], { a1, u, article, substance, a2, u, r2, substance, mix, substance });
        m_dAnswer1 = m_dRate1;
        break;
    // Takes kind 3 and any other value outside 0 to 2.
    default: {
        if (pure)
            m_strQuestion = fillSentence(t[9], { m_strName, total, u, mix, substance, r1, substance, m_strHeShe });
        else
            m_strQuestion = fillSentence(t[10], { m_strName, total, u, mix, substance, r1, substance, r2, substance, m_strHeShe });
        // Copies the bare unit before m_strUnit is replaced, since both labels are built from it.
        const CString u0 = m_strUnit;
        // In this kind m_strUnit carries the whole label of the first amount. With the unit L and
        // r1 = 30 it becomes "L of 30% solution".
        m_strUnit = fillSentence(kLabels[0], { u0, r1 });
        // The label goes by the rate itself and not by the pure flag: a second rate of 0 reads "of
        // pure water", any other prints its percent.
        m_strLabel2 = approx(m_dRate2, 0) ? fillSentence(kLabels[1], { u0 }) : fillSentence(kLabels[0], { u0, r2 });
        m_dAnswer1 = a1;
        m_dAnswer2 = a2;
        break;
    }
    }
    return true;
}

// Works like the solution scenario, with a second ingredient that is 100 % metal when pure. Here
// the unit and the metal are drawn after the numbers, so a failed draw leaves m_strUnit untouched.
bool MMixtureGenerator::Story::makeAlloyProblem()
{
    const bool pure = drawPure();
    if (!drawNumbers(0.5, 12, 0.01, 0.9, pure ? 1 : -1))
        return false;
    m_strUnit = randomMassUnit();
    // One metal serves the whole story: both rates and the mixture's rate are shares of this same
    // metal.
    const CString metal = randomMetal();
    const double a1 = m_dAmount1, a2 = m_dAmount2, total = m_dTotalAmount;
    const double r1 = m_dRate1 * 100, r2 = m_dRate2 * 100, mix = m_dMixRate * 100;
    const CString& u = m_strUnit;
    const MStorySentence* t = kAlloySentences;
    switch (m_nProblemKind) {
    case 0:
        m_strQuestion = pure ? fillSentence(t[0], { a1, u, r1, metal, a2, u, metal, metal })
                             : fillSentence(t[1], { a1, u, r1, metal, a2, u, r2, metal, metal });
        m_dAnswer1 = m_dMixRate;
        break;
    // The unit comes first because the question opens with "How many"; r1 is given and a1 is left
    // out, being the answer.
    case 1:
        m_strQuestion = pure ? fillSentence(t[2], { u, r1, metal, a2, u, metal, mix, metal })
                             : fillSentence(t[3], { u, r1, metal, a2, u, r2, metal, mix, metal });
        m_dAnswer1 = a1;
        break;
    // The second ingredient is told first here, so a2 comes before a1 in both lists. The closing
    // question is about the other metal, whose rate is r1.
    case 2:
        m_strQuestion = pure ? fillSentence(t[4], { m_strName, mix, metal, a2, u, metal, a1, u, metal })
                             : fillSentence(t[5], { m_strName, mix, metal, a2, u, r2, metal, a1, u, metal });
        m_dAnswer1 = m_dRate1;
        break;
    default: {
        // The pronoun is needed twice, capitalized at the start of the second sentence and plain
        // in the last one.
        const CString he = capitalizeFirst(m_strHeShe);
        m_strQuestion = pure ? fillSentence(t[6], { total, u, mix, metal, he, r1, metal, metal, m_strHeShe })
                             : fillSentence(t[7], { total, u, mix, metal, he, r1, metal, r2, metal, m_strHeShe });
        const CString u0 = m_strUnit;
        // Unlike the solution labels, these name the substance as well: "kg of 40% copper" against
        // "kg of pure copper", the latter when the second rate is 1.
        m_strUnit = fillSentence(kLabels[2], { u0, r1, metal });
        m_strLabel2 = approx(m_dRate2, 1) ? fillSentence(kLabels[3], { u0, metal })
                                          : fillSentence(kLabels[2], { u0, r2, metal });
        m_dAnswer1 = a1;
        m_dAnswer2 = a2;
        break;
    }
    }
    return true;
}

// Here the pure second ingredient is a named juice rather than a share of something, so the juice
// is chosen together with the numbers. Otherwise the two drinks are called Brand A and Brand B.
bool MMixtureGenerator::Story::makePunchProblem()
{
    const bool pure = drawPure();
    // Stays empty unless the question is pure. The sentences that print it are the pure ones, and
    // the label that prints it is used for a second rate of 1.
    CString juice;
    if (pure) {
        // Amounts run from 2 to 10 and drawn rates from 5 % to 60 %; the final 1 makes the juice
        // count as 100 % fruit juice.
        if (!drawNumbers(2, 10, 0.05, 0.6, 1))
            return false;
        juice = randomChance(chance::kHalf) ? "apple juice" : "grape juice";
    } else if (!drawNumbers(2, 10, 0.05, 0.6, -1)) {
        return false;
    }
    m_strUnit = randomChance(chance::kHalf) ? "gal." : "L";
    const double a1 = m_dAmount1, a2 = m_dAmount2, total = m_dTotalAmount;
    const double r1 = m_dRate1 * 100, r2 = m_dRate2 * 100, mix = m_dMixRate * 100;
    const CString& u = m_strUnit;
    const MStorySentence* t = kPunchSentences;
    switch (m_nProblemKind) {
    case 0:
        // The possessive comes before the name, because the sentence opens with the birthday
        // party.
        m_strQuestion = pure ? fillSentence(t[0], { m_strHisHer, m_strName, a1, u, a2, u, juice, r1 })
                             : fillSentence(t[1], { m_strHisHer, m_strName, a1, u, a2, u, r1, r2 });
        m_dAnswer1 = m_dMixRate;
        break;
    case 1:
        // These questions ask "How much" and so do not name a unit for the unknown amount; the
        // only unit printed belongs to a2.
        m_strQuestion = pure ? fillSentence(t[2], { r1, a2, u, juice, mix }) : fillSentence(t[3], { r1, a2, u, r2, mix });
        m_dAnswer1 = a1;
        break;
    case 2:
        m_strQuestion = pure ? fillSentence(t[4], { m_strName, a1, u, a2, u, juice, mix })
                             : fillSentence(t[5], { m_strName, a1, u, a2, u, r2, mix });
        m_dAnswer1 = m_dRate1;
        break;
    default: {
        // The argument order differs between the two: the pure wording names the juice before r1,
        // the other gives r1 and r2 at the end.
        m_strQuestion = pure ? fillSentence(t[6], { m_strName, total, u, mix, juice, r1 })
                             : fillSentence(t[7], { m_strName, total, u, mix, r1, r2 });
        const CString u0 = m_strUnit;
        // With pure juice the labels name the drinks, such as "L fruit punch" and "L apple juice";
        // otherwise they read "L of Brand A" and "L of Brand B". The rates are not repeated, as
        // the question has already tied them to the brands.
        if (approx(m_dRate2, 1)) {
            m_strUnit = fillSentence(kLabels[4], { u0 });
            m_strLabel2 = fillSentence(kLabels[5], { u0, juice });
        } else {
            m_strUnit = fillSentence(kLabels[6], { u0 });
            m_strLabel2 = fillSentence(kLabels[7], { u0 });
        }
        m_dAnswer1 = a1;
        m_dAnswer2 = a2;
        break;
    }
    }
    return true;
}

// Follows the same plan for soil and one component of it. It differs from the other scenarios in
// kind 1, where the second amount is the unknown.
bool MMixtureGenerator::Story::makeSoilProblem()
{
    const bool pure = drawPure();
    if (!drawNumbers(0.5, 10, 0.1, 0.6, pure ? 1 : -1))
        return false;
    // The escaped bytes are the UTF-8 form of the raised 3, as in ft³. The text has to stay UTF-8
    // all the way to the output.
    if (randomChance(kThirdChance))
        m_strUnit = "ft\xc2\xb3";
    else
        m_strUnit = randomChance(chance::kHalf) ? "m\xc2\xb3" : "yd\xc2\xb3";
    // The same three-way choice as for the unit: clay at 33 %, silt and sand at 33.5 % each.
    const char* component = randomChance(kThirdChance) ? "clay" : randomChance(chance::kHalf) ? "silt" : "sand";
    const double a1 = m_dAmount1, a2 = m_dAmount2, total = m_dTotalAmount;
    const double r1 = m_dRate1 * 100, r2 = m_dRate2 * 100, mix = m_dMixRate * 100;
    const CString& u = m_strUnit;
    const MStorySentence* t = kSoilSentences;
    switch (m_nProblemKind) {
    case 0:
        // When pure, the component is stirred into the soil, so a2 leads and has no rate; with two
        // soils the first one leads.
        m_strQuestion = pure ? fillSentence(t[0], { a2, u, component, a1, u, r1, component, component })
                             : fillSentence(t[1], { a1, u, r1, component, a2, u, r2, component, component });
        m_dAnswer1 = m_dMixRate;
        break;
    case 1:
        // The amount asked for is the second one.
        m_strQuestion = pure ? fillSentence(t[2], { component, a1, u, r1, component, mix, component })
                             : fillSentence(t[3], { r2, component, a1, u, r1, component, mix, component });
        // Must match the sentence above, which gives a1 and asks for the rest. For example, 4 ft³
        // of soil with 20% clay needs 4 ft³ of pure clay to reach 60%: (0.8 + 4) / 8 = 0.6, and
        // the 4 asked for is a2.
        m_dAnswer1 = a2;
        break;
    case 2:
        // Both wordings give the total and a2 before a1, and end with the soil whose content is
        // unknown. The pure one takes the component once more near the start, for "some soil and
        // some clay".
        m_strQuestion = pure ? fillSentence(t[4], { m_strName, m_strHisHer, component, total, u, mix, component, a2, u,
                                                    component, a1, u, component })
                             : fillSentence(t[5], { m_strName, m_strHisHer, total, u, mix, component, a2, u, r2,
                                                    component, a1, u, component });
        m_dAnswer1 = m_dRate1;
        break;
    default: {
        m_strQuestion = pure ? fillSentence(t[6], { total, u, mix, component, r1, component, component })
                             : fillSentence(t[7], { total, u, mix, component, r1, component, r2, component });
        const CString u0 = m_strUnit;
        // The first label reads like "ft³ with 20% clay". The second has the same form, or "ft³ of
        // clay" when its rate is 1.
        m_strUnit = fillSentence(kLabels[8], { u0, r1, component });
        m_strLabel2 = approx(m_dRate2, 1) ? fillSentence(kLabels[9], { u0, component })
                                          : fillSentence(kLabels[8], { u0, r2, component });
        m_dAnswer1 = a1;
        m_dAnswer2 = a2;
        break;
    }
    }
    return true;
}

// The rate of this scenario is the share of peanuts, and the pure ingredient is plain peanuts. It
// differs from the others in that kind 1 may exchange the two ingredients, so the amounts and
// rates are read late.
bool MMixtureGenerator::Story::makeNutProblem()
{
    const bool pure = drawPure();
    // Amounts run from 4 to 20 and drawn rates from 15 % to 75 %; a pure second ingredient has the
    // rate 1.
    if (!drawNumbers(4, 20, 0.15, 0.75, pure ? 1 : -1))
        return false;
    if (randomChance(kThirdChance))
        m_strUnit = "oz.";
    else
        m_strUnit = randomChance(chance::kHalf) ? "kg" : "lbs.";
    const CString& u = m_strUnit;
    const MStorySentence* t = kNutSentences;
    // Only the total and the mixture's rate are copied this early, because exchanging the
    // ingredients does not change them. Copies of the amounts or rates taken here would be out of
    // date after the exchange in kind 1.
    const double total = m_dTotalAmount;
    const double mix = m_dMixRate * 100;
    switch (m_nProblemKind) {
    case 0: {
        const double a1 = m_dAmount1, a2 = m_dAmount2, r1 = m_dRate1 * 100, r2 = m_dRate2 * 100;
        // The coin is tossed only for a pure question. Heads tells the peanuts first and names a
        // person; tails falls through to the next branch, which starts with the mixed nuts.
        if (pure && randomChance(chance::kHalf))
            m_strQuestion = fillSentence(t[0], { m_strName, a2, u, a1, u, r1 });
        else if (pure)
            m_strQuestion = fillSentence(t[1], { a1, u, r1, a2, u });
        else
            m_strQuestion = fillSentence(t[2], { a1, u, r1, a2, u, r2 });
        m_strQuestion += kNutClosings[randomChance(chance::kHalf) ? 0 : 1].text;
        m_dAnswer1 = m_dMixRate;
        break;
    }
    case 1:
        // Lets a pure question ask for either ingredient: heads asks how many peanuts to add,
        // tails how many mixed nuts.
        if (pure && randomChance(chance::kHalf)) {
            // The peanuts become the first ingredient.
            std::swap(m_dAmount1, m_dAmount2);
            // Amount, rate and part of an ingredient must move together, or the answer would pair
            // one ingredient's amount with the other's rate. Take 5 lbs. of nuts at 20% and 3 lbs.
            // of peanuts: after the exchange the first amount is 3 at 100 %, and the question
            // gives 5 lbs. at 20% and a mixture of (1 + 3) / 8 = 50%.
            std::swap(m_dRate1, m_dRate2);
            std::swap(m_dPart1, m_dPart2);
            m_strQuestion = fillSentence(t[3], { u, m_strName, m_dAmount2, u, m_dRate2 * 100, mix });
        } else if (pure) {
            // No exchange here: the peanuts remain the second ingredient, and their amount is
            // printed without a rate.
            m_strQuestion = fillSentence(t[4], { u, m_dRate1 * 100, m_strName, m_dAmount2, u, mix });
        } else {
            m_strQuestion = fillSentence(t[5], { u, m_dRate1 * 100, m_strName, m_dAmount2, u, m_dRate2 * 100, mix });
        }
        // Read from the field after any exchange, so it is the amount the sentence asks for in all
        // three wordings.
        m_dAnswer1 = m_dAmount1;
        break;
    case 2:
        // The mixed nuts with the unknown rate come first in the pure wording but last in the
        // other, so the two amounts change places between the lists.
        m_strQuestion = pure ? fillSentence(t[6], { m_strName, mix, m_dAmount1, u, m_dAmount2, u })
                             : fillSentence(t[7], { m_strName, mix, m_dAmount2, u, m_dRate2 * 100, m_dAmount1, u });
        m_dAnswer1 = m_dRate1;
        break;
    default: {
        const double r1 = m_dRate1 * 100, r2 = m_dRate2 * 100;
        // Chooses who sells the bags: Brand X, or a person, whose wordings also need pronouns.
        const bool brand = randomChance(chance::kHalf);
        if (pure && brand)
            m_strQuestion = fillSentence(t[8], { total, u, mix, r1 });
        else if (pure)
            m_strQuestion = fillSentence(t[9], { m_strName, total, u, mix, m_strHisHer, m_strHeShe, r1, m_strHeShe });
        else if (brand)
            m_strQuestion = fillSentence(t[10], { total, u, mix, r1, r2 });
        else
            m_strQuestion = fillSentence(t[11], { m_strName, suffixOf(m_strName), total, u, mix, m_strHisHer,
                                                  m_strHeShe, r1, r2, m_strHeShe });
        const CString u0 = m_strUnit;
        m_strUnit = fillSentence(kLabels[6], { u0 });
        // The pure flag decides here rather than the rate. That is enough because this branch does
        // not exchange the ingredients, so the peanuts are still the second one.
        m_strLabel2 = pure ? fillSentence(kLabels[10], { u0 }) : fillSentence(kLabels[7], { u0 });
        m_dAnswer1 = m_dAmount1;
        m_dAnswer2 = m_dAmount2;
        break;
    }
    }
    return true;
}

// Picks a row of goods and draws amounts and prices that suit it. The names and the three plural
// flags are written before the numbers are drawn, so they are filled in even when the result is
// false; the caller's array must have room for three flags.
bool MMixtureGenerator::Story::pickGoods(CString& item1, CString& item2, CString& mixture, bool plural[3])
{
    const char* suffix = suffixOf(m_strName);
    // Counted from 1 to match kBronzeRow, hence the row - 1 in the lookup.
    const int row = randomInt(1, kGoodsCount);
    const Goods& g = kGoods[row - 1];
    item1 = g.item1;
    item2 = g.item2;
    // Only a mixture name with placeholders goes through fillSentence, as a one-off sentence with
    // two texts: the name and its ending. The other names are taken as they are.
    mixture = std::strstr(g.mixture, "%s") ? fillSentence({ g.mixture, "ss" }, { m_strName, suffix })
                                           : CString(g.mixture);
    plural[0] = g.plural1;
    plural[1] = g.plural2;
    plural[2] = g.pluralMixture;
    // Redraws the numbers for the same goods until they fit. For rows other than bronze the first
    // successful draw is accepted. For bronze, 6 of copper with 4 of tin gives 6 / 10 = 0.6 and
    // passes if tin costs at least as much, while 5 with 4 gives about 0.56 and is drawn again.
    for (;;) {
        // Prices per unit take the place of the rates, and -1 leaves both to be drawn.
        if (!drawNumbers(g.minAmount, g.maxAmount, g.minPrice, g.maxPrice, -1))
            return false;
        // Bronze: tin no cheaper than copper, and at least 60 % copper.
        if (row != kBronzeRow
            || (m_dRate2 >= m_dRate1 && m_dAmount1 / (m_dAmount1 + m_dAmount2) >= kLeastCopperShare))
            return true;
        // Each rejected bronze draw is charged to the attempt budget, which keeps this loop from
        // running on without end.
        if (!m_budget->spend())
            return false;
    }
}

// Treats price per unit as the rate: the mixture's rate is its cost per unit. There is no pure
// variant, so drawPure is not called, and both goods have a price of their own.
bool MMixtureGenerator::Story::makeCostProblem()
{
    CString item1, item2, mixture;
    bool plural[3] = {};
    if (!pickGoods(item1, item2, mixture, plural))
        return false;
    // The verbs agree with the goods: "walnuts cost" but "bleached flour costs". The third verb
    // belongs to the mixture, whose flag may differ from those of its ingredients, as with peaches
    // and bananas in a fruit salad.
    const char* verb1 = plural[0] ? "cost" : "costs";
    const char* verb2 = plural[1] ? "cost" : "costs";
    const char* verb3 = plural[2] ? "cost" : "costs";
    if (randomChance(kThirdChance))
        m_strUnit = "oz";
    else
        m_strUnit = randomChance(chance::kHalf) ? "kg" : "lb";
    const CString& u = m_strUnit;
    const double a1 = m_dAmount1, a2 = m_dAmount2, total = m_dTotalAmount;
    // Prices are turned into text once and are not multiplied by 100 as the other scenarios' rates
    // are. The answers still take the plain numbers.
    const CString p1 = formatMoney(m_dRate1), p2 = formatMoney(m_dRate2), pm = formatMoney(m_dMixRate);
    const MStorySentence* t = kCostSentences;
    switch (m_nProblemKind) {
    case 0:
        // The first wording agrees its verb with the amount and not with the goods: "1 kg of
        // walnuts ... was combined" but "2 kg ... were combined". The second wording gives the
        // total as well. The extra u at the end of both lists is the unit in "cost per".
        if (randomChance(chance::kHalf))
            m_strQuestion = fillSentence(t[0], { a1, u, item1, verb1, p1, u, approx(a1, 1) ? "was" : "were", a2, u,
                                                 item2, verb2, p2, u, u });
        else
            m_strQuestion = fillSentence(t[1], { total, u, mixture, a1, u, item1, verb1, p1, u, a2, u, item2, verb2,
                                                 p2, u, u });
        m_dAnswer1 = m_dMixRate;
        break;
    case 1:
        // The second amount and all three prices are given; the total is left out, since with a2
        // it would give the answer away.
        m_strQuestion = fillSentence(t[2], { u, item1, verb1, p1, u, a2, u, item2, verb2, p2, u, mixture, verb3, pm, u });
        m_dAnswer1 = a1;
        break;
    case 2:
        // Row 3 states the total amount, while row 4 leaves the reader to add the two amounts. The
        // price of the first goods is the unknown, so p1 is in neither list.
        if (randomChance(chance::kHalf))
            m_strQuestion = fillSentence(t[3], { u, item1, a1, u, a2, u, item2, verb2, p2, u, total, u, mixture, verb3,
                                                 pm, u });
        else
            m_strQuestion = fillSentence(t[4], { a1, u, item1, a2, u, item2, verb2, p2, u, mixture, verb3, pm, u, u,
                                                 item1 });
        m_dAnswer1 = m_dRate1;
        break;
    default: {
        // The mixture opens the sentence and is therefore capitalized. Its plural flag chooses
        // both the price verb and "are" or "is" before "made".
        m_strQuestion = fillSentence(t[5], { capitalizeFirst(mixture), verb3, pm, u, plural[2] ? "are" : "is", item1,
                                             verb1, p1, u, item2, verb2, p2, u, u, item1, item2, total, u, mixture });
        const CString u0 = m_strUnit;
        // The labels name the goods without their prices, for example "oz of walnuts" and "oz of
        // peanuts". As before, the bare unit is saved first because this line overwrites it.
        m_strUnit = fillSentence(kLabels[9], { u0, item1 });
        m_strLabel2 = fillSentence(kLabels[9], { u0, item2 });
        m_dAnswer1 = a1;
        m_dAnswer2 = a2;
        break;
    }
    }
    return true;
}
