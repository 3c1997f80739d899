// The eight scenarios of the systems word problems. Each writes the text of
// its problem into m_strProblem (every sentence carries its own two
// trailing blanks), the two sought values with their money flags, units and
// labels, and, where it has them, the quantities of the system and the
// first signature values. "p: A, else q: B, else C" below is one chance of
// p percent for A and, only when it fails, a chance of q percent for B.

#include "meqsystemwordsgenerator.h"

#include "meqsystemwordsoptions.h"

#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"
#include "util/wordvocabulary.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kApproxFactor = 4;
constexpr int kNearIntegerFactor = 400;
// Floor for the step of the round trip's times: a step of 0.01 is raised to 0.1, while a step of 1
// stays 1.
constexpr double kLeastRoundTripStep = 0.1;

// An item of a scenario's vocabulary in its two forms.
struct Item
{
    const char* plural;
    const char* singular;
};

// One of three by the chances "p: first, else q: second, else third".
template <typename T>
const T& oneOfThree(int p, int q, const T& first, const T& second, const T& third)
{
    // The second chance is drawn only when the first fails, so a third followed by a half gives
    // each choice about one time in three. The result is a reference to one of the arguments.
    // Callers pass temporaries, so it must be copied within the same statement; a reference kept
    // longer would dangle.
    if (randomChance(p))
        return first;
    return randomChance(q) ? second : third;
}

const char* oneOfTwo(int p, const char* first, const char* second)
{
    return randomChance(p) ? first : second;
}

// n is 1, rounding noise aside.
bool isApproxOne(double n)
{
    // Counts are doubles, so an exact comparison with 1 could miss a count that carries rounding
    // noise and give it the plural wording.
    return isApproxEqual(n, 1.0, kApproxFactor);
}

// "1 cherry pie", "3 cherry pies".
CString quantity(double n, const Item& item)
{
    // The singular branch writes a literal 1. Other counts go through %g, which drops trailing
    // zeros, so 3 gives "3 cherry pies" and 2.5 gives "2.5 cherry pies".
    CString text;
    if (isApproxOne(n))
        text.format("1 %s", item.singular);
    else
        text.format("%g %s", n, item.plural);
    return text;
}

CString withColon(const char* word)
{
    return CString(word) + ":";
}

// The attribute lets the compiler check the arguments against a literal format. It cannot check a
// format picked at run time by oneOfTwo or oneOfThree, so the alternatives in such a call must
// keep the same placeholders in the same order. Strings go in through c(), because a class object
// does not fit a %s.
CString formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString formatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.formatV(format, args);
    va_end(args);
    return text;
}

const char* c(const CString& s)
{
    // The pointer is good only while s lives and stays unchanged. Wrapping a temporary inside a
    // call to formatted works, since the temporary lasts until the whole statement ends; storing
    // the pointer of a temporary would leave it dangling.
    return s.constData();
}

} // namespace

// --- 1: sum and difference ------------------------------------------------------------------

bool MEqSystemWordsProblem::makeSumDifferenceProblem(int* /*signature*/)
{
    // Draws two different values, orders them, and states their sum and difference in one of
    // several wordings. For 3 and 8 the text gives 11 and 5, and the system is x + y = 11 with -x
    // + y = 5. The signature array is left untouched.
    const bool oneValue = options.p_bXOnly != 0;
    bool drawn = false;
    for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
        m_dValue1 = randomValue(0);
        m_dValue2 = randomValue(0);
        // Equal values would make the difference zero and leave no smaller number to ask for. When
        // the cap is reached the last pair stays, the text is still built, and the result is
        // false.
        drawn = !isApproxEqual(m_dValue1, m_dValue2, kApproxFactor);
    }
    // The smaller number has to be the first value, because that is the one the single-answer
    // question asks for. The order also keeps the printed difference from being negative.
    if (m_dValue2 < m_dValue1)
        std::swap(m_dValue1, m_dValue2);
    const char* ending = oneValue ? oneOfTwo(chance::kHalf, "What is the smaller number?", "Find the smaller number.")
                                  : oneOfTwo(chance::kHalf, "What are the numbers?", "Find the numbers.");
    const double sum = m_dValue1 + m_dValue2;
    const double difference = m_dValue2 - m_dValue1;
    // A third, then half of what remains, so the two opening wordings and the "Find the value"
    // form are about equally likely. That last form holds its own question and therefore takes no
    // ending.
    if (randomChance(chance::kThird)) {
        m_strProblem = formatted("The sum of two numbers is %g.  Their difference is %g.  %s", sum, difference, ending);
    } else if (randomChance(chance::kHalf)) {
        m_strProblem = formatted("The difference of two numbers is %g.  Their sum is %g.  %s", difference, sum, ending);
    } else if (oneValue) {
        m_strProblem = formatted("Find the value of the smaller number if the sum of two numbers is %g and the "
                                 "difference is %g.",
                                 sum, difference);
    } else {
        m_strProblem = formatted("Find the value of two numbers if their sum is %g and their difference is %g.", sum,
                                 difference);
    }
    // The second equation is written as -x + y because x is the smaller number; with x - y its
    // right side would need the opposite sign.
    m_dA1 = m_dB1 = 1;
    m_dC1 = sum;
    m_dA2 = -1;
    m_dB2 = 1;
    m_dC2 = difference;
    return drawn;
}

// --- 2: travel with current (easy) -------------------------------------------------------------

bool MEqSystemWordsProblem::makeCurrentProblem(int* /*signature*/)
{
    // Draws a speed and a current and prints only their sum and difference, as the speeds with and
    // against the flow. A boat at 12 in a current of 5 is reported as going 17 downstream and 7
    // upstream. The unit is drawn once, so the text and both answers agree on it.
    const bool oneValue = options.p_bXOnly != 0;
    const char* unit = oneOfTwo(chance::kHalf, "mph", "km/h");
    m_strUnit1 = m_strUnit2 = unit;
    const bool boat = randomChance(chance::kHalf);
    bool drawn = false;
    for (int draw = 0; !drawn && draw < kRandomRedrawCap; ++draw) {
        if (boat) {
            // The boat's ceiling is the size limit but at most 40, and its range overlaps that of
            // the current, so some draws fail the test below and are repeated.
            m_dValue1 = randomValue(std::min(sizeLimit(), 40));
            m_dValue2 = randomInRange(4, 20);
        } else {
            // These two ranges do not overlap, the wind reaching at most 40 and the plane starting
            // at 80, so a plane passes the test below on its first draw.
            m_dValue1 = randomInRange(80, 400);
            m_dValue2 = randomInRange(8, 40);
        }
        // The current must be slower than the vehicle, or the speed against it would be zero or
        // negative and the story would make no sense.
        drawn = m_dValue2 < m_dValue1;
    }
    const double with = m_dValue1 + m_dValue2;
    const double against = m_dValue1 - m_dValue2;
    if (boat) {
        m_strLabel1 = "Boat:";
        m_strLabel2 = "Current:";
        // Used as a format below, so each wording must take speed, unit, speed, unit, with the
        // faster speed first.
        const char* text = oneOfThree<const char*>(
            chance::kThird, chance::kHalf,
            "Traveling downstream a certain boat went %g %s.  Traveling upstream it only went %g %s.  ",
            "Going down the river a boat went %g %s.  Going up the river it only went %g %s.  ",
            "Traveling with the current a certain boat went %g %s.  Against the same current it only went %g %s.  ");
        m_strProblem = formatted(text, with, unit, against, unit);
        // Appended as plain text and not through formatted, so no placeholder may be put into
        // these questions.
        m_strProblem += oneValue
            ? oneOfThree<const char*>(chance::kThird, chance::kHalf, "Find the speed of the boat in still water.",
                                      "How fast would the boat go if there were no current?",
                                      "Find the speed of the boat if there were no current.")
            : oneOfThree<const char*>(
                chance::kThird, chance::kHalf,
                "Find the speed of the boat in still water and the speed of the current.",
                "What is the speed of the current?  How fast would the boat go if there were no current?",
                "Find the current and the speed of the boat if there were no current.");
    } else {
        m_strLabel1 = "Plane:";
        m_strLabel2 = "Wind:";
        if (randomChance(chance::kHalf)) {
            m_strProblem = formatted("Flying with the wind a plane went %g %s.  Flying into the same wind the plane "
                                     "only went %g %s.  ",
                                     with, unit, against, unit);
        } else {
            const CString city = randomCity();
            m_strProblem = formatted("Flying to %s with a tailwind a plane averaged %g %s.  On the return trip the "
                                     "plane only averaged %g %s while flying back into the same wind.  ",
                                     c(city), with, unit, against, unit);
        }
        m_strProblem += oneValue
            ? oneOfTwo(chance::kHalf, "How fast would the plane fly if there were no wind?",
                       "Find the speed of the plane if there were no wind.")
            : oneOfThree<const char*>(
                chance::kThird, chance::kHalf, "Find the speed of the plane in still air and the speed of the wind.",
                "What is the speed of the wind?  How fast would the plane go if there were no wind?",
                "Find the speed of the wind and the speed of the plane in still air.");
    }
    // The system is x + y = with and x - y = against. Adding the two gives twice the vehicle's
    // speed: 17 + 7 = 24 leads back to 12.
    m_dA1 = m_dB1 = 1;
    m_dC1 = with;
    m_dA2 = 1;
    m_dB2 = -1;
    m_dC2 = against;
    return drawn;
}

// --- 3: school fundraiser ------------------------------------------------------------------------

bool MEqSystemWordsProblem::makeFundraiserProblem(int* signature)
{
    // Picks a category and two items from it, draws a price for each, and lets makeCoefficients
    // supply the numbers sold. Each seller's sentence then states one equation: the counts of both
    // items and the money they brought in.
    const bool oneValue = options.p_bXOnly != 0;
    static const char* const kCategories[] = { "pies", "fruit", "wrapping paper", "cookie dough", "cheesecakes",
                                               "flower bulbs" };
    // The number selects both the case below and, less one, the entry of kCategories. A further
    // category needs a new array entry, a higher bound here and its own case; otherwise default
    // would give it flower bulbs.
    const int category = randomInt(1, 6);
    Item item1{};
    Item item2{};
    switch (category) {
    case 1:
        item1 = oneOfThree<Item>(chance::kThird, chance::kHalf,
                                 { "cherry pies", "cherry pie" }, { "blueberry pies", "blueberry pie" },
                                 { "apple pies", "apple pie" });
        item2 = oneOfThree<Item>(chance::kThird, chance::kHalf, { "blackberry pies", "blackberry pie" },
                                 { "lemon meringue pies", "lemon meringue pie" }, { "pumpkin pies", "pumpkin pie" });
        break;
    case 2: {
        // One fruit in small and large boxes.
        static const Item kSmall[] = { { "small boxes of grapefruit", "small box of grapefruit" },
                                       { "small boxes of oranges", "small box of oranges" },
                                       { "small boxes of tangerines", "small box of tangerines" } };
        static const Item kLarge[] = { { "large boxes of grapefruit", "large box of grapefruit" },
                                       { "large boxes of oranges", "large box of oranges" },
                                       { "large boxes of tangerines", "large box of tangerines" } };
        // One index serves both arrays, so the two items are the same fruit in different boxes: 1
        // gives small and large boxes of oranges. The arrays must keep the same order.
        const int fruit = randomChance(chance::kThird) ? 0 : randomChance(chance::kHalf) ? 1 : 2;
        item1 = kSmall[fruit];
        item2 = kLarge[fruit];
        break;
    }
    case 3:
        item1 = { "rolls of plain wrapping paper", "roll of plain wrapping paper" };
        item2 = randomChance(chance::kHalf)
            ? Item{ "rolls of holiday wrapping paper", "roll of holiday wrapping paper" }
            : Item{ "rolls of shiny wrapping paper", "roll of shiny wrapping paper" };
        break;
    case 4:
        item1 = oneOfThree<Item>(
            chance::kThird, chance::kHalf,
            { "packages of chocolate chip cookie dough", "package of chocolate chip cookie dough" },
            { "packages of sugar cookie dough", "package of sugar cookie dough" },
            { "packages of white chocolate chip cookie dough", "package of white chocolate chip cookie dough" });
        item2 = oneOfThree<Item>(
            chance::kThird, chance::kHalf,
            { "packages of double chocolate cookie dough", "package of double chocolate cookie dough" },
            { "packages of gingerbread cookie dough", "package of gingerbread cookie dough" },
            { "packages of oatmeal cookie dough", "package of oatmeal cookie dough" });
        break;
    case 5:
        item1 = oneOfThree<Item>(chance::kThird, chance::kHalf,
                                 { "New York style cheesecakes", "New York style cheesecake" },
                                 { "French silk cheesecakes", "French silk cheesecake" },
                                 { "pecan cheesecakes", "pecan cheesecake" });
        item2 = oneOfThree<Item>(chance::kThird, chance::kHalf, { "strawberry cheesecakes", "strawberry cheesecake" },
                                 { "chocolate marble cheesecakes", "chocolate marble cheesecake" },
                                 { "apple cheesecakes", "apple cheesecake" });
        break;
    default:
        item1 = randomChance(chance::kHalf) ? Item{ "packages of tulip bulbs", "package of tulip bulbs" }
                                            : Item{ "bags of windflower bulbs", "bag of windflower bulbs" };
        item2 = randomChance(chance::kHalf) ? Item{ "bags of daffodil bulbs", "bag of daffodil bulbs" }
                                            : Item{ "packages of crocus bulbs", "package of crocus bulbs" };
        break;
    }
    m_dValue1 = randomInRange(4, 20);
    m_dValue2 = randomInRange(4, 20);
    // Puts the lower price on the first item, which matters for the fruit, where a small box
    // should not cost more than a large one. Equal prices are not redrawn.
    if (m_dValue2 < m_dValue1)
        std::swap(m_dValue1, m_dValue2);
    m_bMoney1 = m_bMoney2 = 1;
    m_strLabel1 = withColon(item1.singular);
    m_strLabel2 = withColon(item2.singular);
    const int n = sizeLimit();
    // The sentences below print m_dA1 to m_dC2, which nothing else in this method sets, so the
    // call belongs after the prices and before the text. A false result does not stop the text
    // from being built; it is handed to the caller at the end.
    const bool solvable = makeCoefficients(1, n, 1, n, 1);

    // The names are read here and not drawn, so they must be in place before the scenario runs.
    m_strProblem = formatted("%s and %s are selling %s for a school fundraiser.  ", c(m_strName1), c(m_strName2),
                             kCategories[category - 1]);
    m_strProblem += formatted("Customers can buy %s and %s.  ", item1.plural, item2.plural);
    m_strProblem += formatted("%s sold %s and %s for a total of %s.  ", c(m_strName1), c(quantity(m_dA1, item1)),
                              c(quantity(m_dB1, item2)), c(formatMoney(m_dC1)));
    m_strProblem += formatted("%s sold %s and %s for a total of %s.  ", c(m_strName2), c(quantity(m_dA2, item1)),
                              c(quantity(m_dB2, item2)), c(formatMoney(m_dC2)));
    // A single answer asks for the first item, in line with m_dValue1. The items appear in their
    // singular forms because the question is about the price of one.
    if (oneValue)
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the cost of one %s.", "How much does one %s cost?"),
                                  item1.singular);
    else
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the cost each of one %s and one %s.",
                                           "What is the cost each of one %s and one %s?"),
                                  item1.singular, item2.singular);
    coefficientSignature(signature);
    return solvable;
}

// --- 4: landscaping -----------------------------------------------------------------------------

bool MEqSystemWordsProblem::makeLandscapingProblem(int* signature)
{
    // Works like the fundraiser, with two shoppers at one store in place of two sellers. The same
    // store matters: both totals rest on the same two prices, without which the equations would
    // not share their unknowns.
    const bool oneValue = options.p_bXOnly != 0;
    // The category is the word for the opening sentence and the item is what gets counted. They
    // differ where a plant is sold by measure or container: "ivy" in the opening, but "3 pots of
    // ivy" in the shopping list.
    struct Plant
    {
        const char* category;
        Item item;
    };
    Plant first{};
    // A quarter for sod, then the remaining three quarters split in three, so the four plants come
    // up about equally often. Sod is counted by area, and its unit reads alike for one and for
    // many, which is why both of its forms are the same text.
    if (randomChance(chance::kQuarter))
        first = { "grass sod", { "ft\u00b2 of grass sod", "ft\u00b2 of grass sod" } };
    else
        first = oneOfThree<Plant>(chance::kThird, chance::kHalf, { "rose bushes", { "rose bushes", "rose bush" } },
                                  { "hostas", { "hostas", "hosta" } }, { "daylilies", { "daylilies", "daylily" } });
    Plant second{};
    if (randomChance(chance::kQuarter))
        second = { "ornamental grass", { "bunches of ornamental grass", "bunch of ornamental grass" } };
    else
        second = oneOfThree<Plant>(chance::kThird, chance::kHalf, { "shrubs", { "shrubs", "shrub" } },
                                   { "geraniums", { "geraniums", "geranium" } },
                                   { "ivy", { "pots of ivy", "pot of ivy" } });
    // The two prices are drawn independently and not sorted, so either plant may be the dearer one
    // and the prices may also be equal.
    m_dValue1 = randomInRange(2.4, 12);
    m_dValue2 = randomInRange(2.4, 12);
    m_bMoney1 = m_bMoney2 = 1;
    m_strLabel1 = withColon(first.item.singular);
    m_strLabel2 = withColon(second.item.singular);
    const int n = sizeLimit();
    const bool solvable = makeCoefficients(1, n, 1, n, 1);

    m_strProblem = formatted("%s and %s each improved their yards by planting %s and %s.  They bought their supplies "
                             "from the same store.  ",
                             c(m_strName1), c(m_strName2), first.category, second.category);
    m_strProblem += formatted("%s spent %s on %s and %s.  ", c(m_strName1), c(formatMoney(m_dC1)),
                              c(quantity(m_dA1, first.item)), c(quantity(m_dB1, second.item)));
    m_strProblem += formatted("%s spent %s on %s and %s.  ", c(m_strName2), c(formatMoney(m_dC2)),
                              c(quantity(m_dA2, first.item)), c(quantity(m_dB2, second.item)));
    if (oneValue)
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the cost of one %s.", "What is the cost of one %s?"),
                                  first.item.singular);
    else
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the cost of one %s and the cost of one %s.",
                                           "What is the cost of one %s and the cost of one %s?"),
                                  first.item.singular, second.item.singular);
    coefficientSignature(signature);
    return solvable;
}

// --- 5: selling tickets -------------------------------------------------------------------------

bool MEqSystemWordsProblem::makeTicketsProblem(int* signature)
{
    // Each day of ticket sales gives one equation in the two ticket prices. The event and both
    // ticket kinds are drawn first, then the prices, and makeCoefficients must run before any
    // sentence prints the counts and totals.
    const bool oneValue = options.p_bXOnly != 0;
    static const char* const kEvents[] = { "a spring musical", "the annual talent show", "a choral performance",
                                           "a play", "the annual dance competition", "a fall musical" };
    // The article is stored with the name because it depends on the word that follows: "an adult
    // ticket" but "a senior citizen ticket".
    struct Ticket
    {
        Item item;
        const char* withArticle;
    };
    const char* event = kEvents[randomInt(1, 6) - 1];
    // The first ticket is adult or senior and the second student or child. The two lists share no
    // entry, so the same kind cannot turn up twice in one problem.
    const Ticket first = randomChance(chance::kHalf)
        ? Ticket{ { "adult tickets", "adult ticket" }, "an adult ticket" }
        : Ticket{ { "senior citizen tickets", "senior citizen ticket" }, "a senior citizen ticket" };
    const Ticket second = randomChance(chance::kHalf)
        ? Ticket{ { "student tickets", "student ticket" }, "a student ticket" }
        : Ticket{ { "child tickets", "child ticket" }, "a child ticket" };
    m_dValue1 = randomInRange(3, 15);
    m_dValue2 = randomInRange(3, 15);
    m_bMoney1 = m_bMoney2 = 1;
    m_strLabel1 = withColon(first.item.singular);
    m_strLabel2 = withColon(second.item.singular);
    const int n = sizeLimit();
    const bool solvable = makeCoefficients(1, n, 1, n, 1);

    if (randomChance(chance::kHalf))
        m_strProblem = formatted("%s school is selling tickets to %s.  ", c(possessive(m_strName1)), event);
    else
        m_strProblem = formatted("The school that %s goes to is selling tickets to %s.  ", c(m_strName1), event);
    m_strProblem += formatted("On the first day of ticket sales the school sold %s and %s for a total of %s.  ",
                              c(quantity(m_dA1, first.item)), c(quantity(m_dB1, second.item)),
                              c(formatMoney(m_dC1)));
    // This sentence names the total before the tickets, so its arguments run total, first count,
    // second count, unlike the sentence for the first day.
    m_strProblem += formatted("The school took in %s on the second day by selling %s and %s.  ",
                              c(formatMoney(m_dC2)), c(quantity(m_dA2, first.item)),
                              c(quantity(m_dB2, second.item)));
    // Two wordings use the form with its article; the last supplies its own "one" and so takes the
    // bare singular. Mixing them up would print "one an adult ticket".
    if (oneValue)
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the price of %s.", "What is the price of %s?"),
                                  first.withArticle);
    else if (randomChance(chance::kHalf))
        m_strProblem += formatted("Find the price of %s and the price of %s.", first.withArticle, second.withArticle);
    else
        m_strProblem += formatted("What is the price each of one %s and one %s?", first.item.singular,
                                  second.item.singular);
    coefficientSignature(signature);
    return solvable;
}

// --- 6: vans and buses --------------------------------------------------------------------------

bool MEqSystemWordsProblem::makeVansAndBusesProblem(int* signature)
{
    // Two schools fill vans and buses with a known number of students, and the unknowns are the
    // two capacities. The totals are head counts, so they are printed as plain numbers and the
    // money flags are not set.
    const bool oneValue = options.p_bXOnly != 0;
    static const char* const kDestinations[] = { "the county fair",        "the state fair",
                                                 "the local amusement park", "the indoor climbing gym",
                                                 "the water park",         "New York City",
                                                 "Yellowstone National Park" };
    // The upper bound must match the number of destinations, since the draw less one is used as
    // the index.
    const char* destination = kDestinations[randomInt(1, 7) - 1];
    // Capacities are whole, and so are their wrong answers.
    m_dStep = 1;
    // The ranges do not overlap, so a bus holds more than a van and the two answers cannot be
    // equal.
    m_dValue1 = randomInt(6, 18);
    m_dValue2 = randomInt(20, 60);
    m_strLabel1 = "Van:";
    m_strLabel2 = "Bus:";
    const int n = sizeLimit();
    const bool solvable = makeCoefficients(1, n, 1, n, 1);

    auto vans = [](double count) { return isApproxOne(count) ? CString("1 van") : formatted("%g vans", count); };
    auto buses = [](double count) { return isApproxOne(count) ? CString("1 bus") : formatted("%g buses", count); };
    // In the second wording the destination opens the sentence, so its first letter is raised:
    // "the state fair" becomes "The state fair".
    if (randomChance(chance::kHalf))
        m_strProblem = formatted("The senior classes at High School A and High School B planned separate trips to "
                                 "%s.  ",
                                 destination);
    else
        m_strProblem = formatted("%s is a popular field trip destination.  This year the senior class at High School "
                                 "A and the senior class at High School B both planned trips there.  ",
                                 c(capitalizeFirst(CString(destination))));
    m_strProblem += formatted("The senior class at High School A rented and filled %s and %s with %g students.  ",
                              c(vans(m_dA1)), c(buses(m_dB1)), m_dC1);
    m_strProblem += formatted("High School B rented and filled %s and %s with %g students.  ", c(vans(m_dA2)),
                              c(buses(m_dB2)), m_dC2);
    // This sentence is part of the mathematics: only when the vehicles of both schools carry equal
    // loads do the two equations share the same x and y.
    m_strProblem += oneOfTwo(chance::kHalf, "Each van and each bus carried the same number of students.  ",
                             "Every van had the same number of students in it as did the buses.  ");
    if (oneValue)
        m_strProblem += oneOfTwo(chance::kHalf,
                                 "How many students rode in each van?", "Find the number of students in each van.");
    else
        m_strProblem += oneOfTwo(chance::kHalf, "Find the number of students in each van and in each bus.",
                                 "How many students can a van carry?  How many students can a bus carry?");
    coefficientSignature(signature);
    return solvable;
}

// --- 7: travel with current (harder), a round trip ----------------------------------------------

bool MEqSystemWordsProblem::makeRoundTripProblem(int* signature)
{
    // Draws both speeds and the time out, and derives the time back from the equal distances. With
    // speeds 25 and 5 and 2 hours out, the distance is 30 * 2 = 60 miles and the return takes 60 /
    // 20 = 3 hours. The draw is kept only if the return time can be printed exactly and the two
    // times suit the chosen complexity.
    const bool oneValue = options.p_bXOnly != 0;
    m_dStep = std::max(m_dStep, kLeastRoundTripStep);
    const double step = m_dStep;
    const bool boat = randomChance(chance::kHalf);
    const int n = sizeLimit();
    // Completes "miles ... and back", so it has to read as a direction: "downstream" for a boat,
    // "to" and a city for a plane.
    CString direction = "downstream";
    if (!boat)
        direction = CString("to ") + randomCity();
    double t1 = 0;
    double t2 = 0;
    bool accepted = false;
    for (int draw = 0; !accepted && draw < kRandomRedrawCap; ++draw) {
        if (boat) {
            m_dValue1 = randomInRange(11, 30);
            m_dValue2 = randomInRange(2, 10);
            t1 = randomValue(n);
        } else {
            m_dValue1 = randomInRange(60, 180);
            m_dValue2 = randomInRange(10, 30);
            t1 = randomValue(std::min(n, 20));
        }
        // Comes from (x + y) * t1 = (x - y) * t2. In both pairs of ranges the vehicle's least
        // speed is above the largest current or wind, 11 against 10 and 60 against 30, so the
        // divisor stays positive.
        t2 = t1 * (m_dValue1 + m_dValue2) / (m_dValue1 - m_dValue2);
        // A return time that is not a multiple of the step would have to be rounded in the text,
        // and the printed numbers would no longer lead to the drawn speeds.
        if (!isApproxEqual(t2, roundToMultiple(t2, step), kApproxFactor))
            continue;
        // Tests whether one time is the other multiplied by a whole number of steps. For 2 and 3
        // hours with step 0.1, 2 / 0.3 is about 6.67 and fails, while 3 / 0.2 = 15 passes: the
        // first equation times 1.5 matches the second. With step 1 neither passes, since 3 / 2 is
        // not whole.
        const bool r1 = isNearInteger(t1 / (t2 * step), kNearIntegerFactor);
        const bool r2 = isNearInteger(t2 / (t1 * step), kNearIntegerFactor);
        // Multiplying one equation needs at least one such factor; multiplying both needs that
        // there is none. For another complexity neither condition applies and the draw goes on.
        if ((m_nComplexityUsed == kWordsMultiplyOne && !r1 && !r2)
            || (m_nComplexityUsed == kWordsMultiplyBoth && (r1 || r2)))
            continue;
        // For a plane both legs must last at most 30 hours; a boat trip has no such limit. If no
        // draw is accepted, the last one still supplies the text and the method returns false.
        accepted = boat || (t1 <= 30 && t2 <= 30);
    }
    // The printed time is the multiple of the step it was found to be.
    t2 = roundToMultiple(t2, step);
    // Computed from the way out; the way back gives the same distance, because its time was
    // derived from it.
    const double distance = (m_dValue1 + m_dValue2) * t1;
    const char* vehicle = boat ? "boat" : "plane";
    const char* medium = boat ? "water" : "air";
    const char* agent = boat ? "current" : "wind";
    // The distance is printed in miles, so the speeds can only be in miles per hour; there is no
    // draw of the unit as in the easier travel problem.
    m_strUnit1 = m_strUnit2 = "mph";
    m_strLabel1 = withColon(vehicle);
    m_strLabel2 = withColon(agent);

    m_strProblem = formatted("A %s traveled %g miles %s and back.  ", vehicle, distance, c(direction));
    if (!boat)
        m_strProblem += isApproxOne(t1)
            ? CString("The trip there was in the same direction as the wind.  It only took 1 hour.  ")
            : formatted("The trip there was with the wind.  It took %g hours.  The trip back was into the wind.  ", t1);
    else
        m_strProblem += isApproxOne(t1) ? CString("The trip downstream took 1 hour.  ")
                                        : formatted("The trip downstream took %g hours.  ", t1);
    m_strProblem += isApproxOne(t2) ? CString("The trip back took 1 hour.  ")
                                    : formatted("The trip back took %g hours.  ", t2);
    if (oneValue)
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "Find the speed of the %s in still %s.",
                                           "What is the speed of the %s in still %s?"),
                                  vehicle, medium);
    else
        m_strProblem += formatted(oneOfTwo(chance::kHalf,
                                           "Find the speed of the %s in still %s and the speed of the %s.",
                                           "What is the speed of the %s in still %s?  What is the speed of the %s?"),
                                  vehicle, medium, agent);
    // Each leg is speed times time equals distance. The example of 2 and 3 hours over 60 miles
    // gives 2x + 2y = 60 and 3x - 3y = 60, which shrink to x + y = 30 and x - y = 20.
    m_dA1 = m_dB1 = t1;
    m_dC1 = distance;
    m_dA2 = t2;
    m_dB2 = -t2;
    m_dC2 = distance;
    // The distance is taken in thousandths so that fractions still count in the whole-number
    // signature: 60.5 miles gives 60500. Only the first entry is written here.
    signature[0] = roundToInt(distance * 1000);
    return accepted;
}

// --- 8: digit reversal --------------------------------------------------------------------------

bool MEqSystemWordsProblem::makeDigitReversalProblem(int* /*signature*/)
{
    // Builds a two-digit number and describes it by its digit sum and by how much reversing the
    // digits changes it. For 47 the sum is 11 and the reversal, 74, is an increase of 27. The tens
    // digit starts at 1 so that the number really has two digits.
    const int tens = randomInt(1, 9);
    // Starting equal to the tens digit makes the loop run at least once. Equal digits are refused
    // because reversing them changes nothing, and the text would have neither an increase nor a
    // decrease to state.
    int units = tens;
    for (int draw = 0; units == tens && draw < kRandomRedrawCap; ++draw)
        units = randomInt(0, 9);
    m_dStep = 1;
    m_dValue1 = 10 * tens + units;
    // One number is sought, so the second value is only cleared.
    m_dValue2 = 0;
    // A units digit of 0 is allowed: 40 reversed counts as 4, a decrease of 36.
    const int reversed = 10 * units + tens;
    const int change = std::abs(int(m_dValue1) - reversed);
    // The direction must appear in the text, since the size of the change does not settle the
    // answer: 47 and 74 share the digit sum 11 and the change 27.
    const bool smaller = reversed < m_dValue1;
    const int digitSum = tens + units;
    if (randomChance(chance::kHalf)) {
        m_strProblem = formatted("The sum of the digits of a certain two-digit number is %i.  ", digitSum);
        if (smaller)
            m_strProblem += formatted(oneOfTwo(chance::kHalf,
                                               "When you reverse its digits you decrease the number by %i.  ",
                                               "Reversing its digits decreases the number by %i.  "),
                                      change);
        else
            m_strProblem += formatted(oneOfTwo(chance::kHalf,
                                               "When you reverse its digits you increase the number by %i.  ",
                                               "Reversing its digits increases the number by %i.  "),
                                      change);
        m_strProblem += oneOfTwo(chance::kHalf, "What is the number?", "Find the number.");
    } else {
        // Both branches of this choice take the change as their one placeholder; the digit sum
        // follows in the question itself.
        m_strProblem = formatted(smaller ? "When you reverse the digits in a certain two-digit number you decrease "
                                           "its value by %i.  "
                                         : "When you reverse the digits in a certain two-digit number you increase "
                                           "its value by %i.  ",
                                 change);
        m_strProblem += formatted(oneOfTwo(chance::kHalf, "What is the number if the sum of its digits is %i?",
                                           "Find the number if the sum of its digits is %i."),
                                  digitSum);
    }
    // Only the digit-sum equation is recorded, with the digits as its unknowns; the second
    // equation's fields are not set here.
    m_dA1 = m_dB1 = 1;
    m_dC1 = digitSum;
    return units != tens;
}
