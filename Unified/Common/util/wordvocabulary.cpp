/*
 * Supplies the wording of generated questions: random people, places and units, and numbers,
 * amounts and ranks written out in English. The constant tables are indexed either by a random
 * draw or by the number itself, so the order of the latter kind carries meaning. A number travels
 * from numberPhrase to numberToWords, which splits it at the decimal point, has each side spelled
 * by wholeNumberWords and names the fraction through placeValueName. Input that cannot be worded
 * comes back as an empty string or an error text, so callers that need a fallback must test for
 * it.
 */
#include "wordvocabulary.h"

#include "mrandom.h"
#include "numerichelpers.h"

#include <cmath>
#include <cstdlib>

namespace {

// The length is deduced from the array's type at compile time, so passing a pointer by mistake
// does not compile.
template <typename T, int N>
constexpr int countOf(const T (&)[N])
{
    return N;
}

const char* const kVolumeUnits[] = { "L", "gal.", "ml", "fl. oz.", "qt." };
const char* const kMassUnits[] = { "kg", "oz.", "lb.", "mg" };
const char* const kMetals[] = { "gold", "silver", "platinum", "copper", "nickel", "iron" };

const char* const kCities[] = {
    "New York City", "Baltimore",  "Cleveland",    "Des Moines",    "Ft. Worth",
    "Phoenix",       "Los Angeles", "San Francisco", "Seattle",     "Cheyenne",
    "Toronto",       "Mexico City", "Miami",        "Paris",         "Havana",
    "San Salvador",  "Casablanca", "Lagos",        "Abuja",         "Dar es Salaam",
    "Kinshasa",      "Riyadh",     "Helsinki",     "Warsaw",        "Berlin",
    "Bangkok",       "Jakarta",    "Perth",        "Singapore",     "Madrid",
    "Rome",          "London",     "Ankara",       "Kampala",       "Cairo",
    "Tahiti",        "Tokyo",      "Shanghai",     "Seoul",         "Lisbon",
    "Athens",        "Munich",     "Moscow",       "Chicago",       "Las Vegas",
    "Albuquerque",   "Austin",     "Houston",      "Jacksonville",  "Carson City",
};
static_assert(countOf(kCities) == 50, "fifty cities");

// One table row ties a name to its pronouns, so that a single draw settles both.
struct Person
{
    const char* name;
    bool female;
};

// Given names of varied origin: 41 take "he", 45 take "she".
const Person kPeople[] = {
    { "James", false },    { "Carlos", false },   { "Kwame", false },     { "Arjun", false },
    { "Hiroshi", false },  { "Minh", false },     { "Daniel", false },    { "Diego", false },
    { "Chinedu", false },  { "Ravi", false },     { "Wei", false },       { "Thanh", false },
    { "Michael", false },  { "Mateo", false },    { "Tunde", false },     { "Sanjay", false },
    { "Kenji", false },    { "Jamal", false },    { "William", false },   { "Luis", false },
    { "Kofi", false },     { "Vikram", false },   { "Jun", false },       { "Somchai", false },
    { "David", false },    { "Javier", false },   { "Emeka", false },     { "Rahul", false },
    { "Takeshi", false },  { "Andre", false },    { "Thomas", false },    { "Miguel", false },
    { "Obinna", false },   { "Anil", false },     { "Hyun", false },      { "Rizal", false },
    { "Robert", false },   { "Alejandro", false }, { "Sipho", false },    { "Deepak", false },
    { "Marcus", false },
    { "Mary", true },      { "Sofia", true },     { "Amara", true },      { "Priya", true },
    { "Yuki", true },      { "Linh", true },      { "Emily", true },      { "Lucia", true },
    { "Ngozi", true },     { "Anjali", true },    { "Mei", true },        { "Mai", true },
    { "Sarah", true },     { "Valentina", true }, { "Zainab", true },     { "Kavya", true },
    { "Sakura", true },    { "Aisha", true },     { "Jessica", true },    { "Camila", true },
    { "Abena", true },     { "Divya", true },     { "Ji-woo", true },     { "Siti", true },
    { "Rachel", true },    { "Isabella", true },  { "Chioma", true },     { "Meera", true },
    { "Haruka", true },    { "Fatima", true },    { "Olivia", true },     { "Gabriela", true },
    { "Adaeze", true },    { "Lakshmi", true },   { "Min-ji", true },     { "Putri", true },
    { "Hannah", true },    { "Elena", true },     { "Nia", true },        { "Sunita", true },
    { "Xiu", true },       { "Grace", true },     { "Ana", true },        { "Thandiwe", true },
    { "Keiko", true },
};
static_assert(countOf(kPeople) == 86, "eighty-six people");

// The index is the power of ten: entry 0 is "one", entry 3 "thousand". Negative powers use the
// same entries by magnitude, so an entry inserted in the middle would shift both.
const char* const kPlaceValues[] = {
    "one",         "ten",         "hundred",         "thousand",        "ten thousand",
    "hundred thousand", "million", "ten million",    "hundred million", "billion",
    "ten billion", "hundred billion", "trillion",    "ten trillion",    "hundred trillion",
};

// Indexed by the degree itself, from 0 to 12.
const char* const kDegreeNames[] = {
    "constant",      "linear",         "quadratic",     "cubic",        "fourth degree",
    "fifth degree",  "sixth degree",   "seventh degree", "eighth degree", "ninth degree",
    "tenth degree",  "eleventh degree", "twelfth degree",
};

// Indexed by the number of terms less one, as there is no entry for zero terms.
const char* const kTermCountNames[] = {
    "monomial",
    "binomial",
    "trinomial",
    "polynomial with four terms",
    "polynomial with five terms",
    "polynomial with six terms",
    "polynomial with seven terms",
    "polynomial with eight terms",
    "polynomial with nine terms",
};

const char* const kOnes[] = { "zero", "one", "two", "three", "four",
                              "five", "six", "seven", "eight", "nine" };
// Indexed by the units digit of a number from 10 to 19.
const char* const kTeens[] = { "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen" };
// Indexed by the tens digit; 0 and 1 are never read.
const char* const kTens[] = { "",      "",      "twenty",  "thirty", "forty",
                              "fifty", "sixty", "seventy", "eighty", "ninety" };
// The scale of group k (k = 2 ... 6); the seventh group and beyond have none.
const char* const kScales[] = { "thousand", "million", "billion", "trillion", "zillion" };

// The table's length comes from its type, so an added entry joins the draw without further
// changes. Any change of length or order also changes what a given random sequence picks.
template <int N>
CString pick(const char* const (&table)[N])
{
    return CString(table[threadRand() % N]);
}

// The words of a string of decimal digits (nothing else in it).
CString wholeNumberWords(const CString& text)
{
    // Leading zeros are dropped first, which lets the recursive calls pass groups such as "005"
    // unchanged. An empty text and one of only zeros both end up as "zero".
    int start = 0;
    while (start < text.getLength() && text.getAt(start) == '0')
        ++start;
    const CString digits = text.mid(start);
    const int n = digits.getLength();
    if (n == 0)
        return CString("zero");
    if (n == 1)
        return CString(kOnes[digits.getAt(0) - '0']);
    if (n == 2) {
        const int tens = digits.getAt(0) - '0';
        const int units = digits.getAt(1) - '0';
        // Ten to nineteen have words of their own and must be caught before the hyphenated form,
        // which would find an empty entry for the tens.
        if (tens == 1)
            return CString(kTeens[units]);
        if (units == 0)
            return CString(kTens[tens]);
        return CString(kTens[tens]) + "-" + kOnes[units];
    }
    if (n == 3) {
        CString words = CString(kOnes[digits.getAt(0) - '0']) + " hundred";
        const CString rest = digits.mid(1);
        // Without this test 300 would read "three hundred zero". For 305 the rest is "05", whose
        // zero the recursion strips: "three hundred five".
        if (rest != "00")
            words += " " + wholeNumberWords(rest);
        return words;
    }

    CString padded = digits;
    // Zeros in front make the length a multiple of three, so that each group can be cut as three
    // digits: 12345 becomes 012345, read as 012 and 345.
    while (padded.getLength() % 3 != 0)
        padded.insert(0, '0');
    const int groups = padded.getLength() / 3;
    CString lower;
    // Groups are taken from the lowest upwards, each put in front of the words gathered so far.
    // For 1002003 lower is "three", then "two thousand, three", then "one million, two thousand,
    // three".
    for (int k = 1; k <= groups; ++k) {
        const CString group = padded.mid(padded.getLength() - 3 * k, 3);
        // A group of zeros adds neither words nor its scale: 1000005 reads "one million, five".
        if (group == "000")
            continue;
        // A group has three digits, so this call is answered by one of the short cases above and
        // never reaches this loop again.
        CString words = wholeNumberWords(group);
        if (k > 1) {
            words += " ";
            // Group 2 reads entry 0 and group 6 the last entry. From group 7 on, which means 19
            // digits or more, the bound keeps the index inside the table.
            words += k - 2 < countOf(kScales) ? kScales[k - 2] : "TOO BIG";
            if (!lower.isEmpty())
                words += ", " + lower;
        }
        lower = words;
    }
    return lower;
}

} // namespace

void randomPerson(CString& name, CString& subject, CString& possessiveWord)
{
    // Name and pronouns come from the same row, so they agree.
    const Person& p = kPeople[threadRand() % countOf(kPeople)];
    name = p.name;
    subject = p.female ? "she" : "he";
    possessiveWord = p.female ? "her" : "his";
}

CString possessive(CString name)
{
    // A name ending in s takes only the apostrophe: James' but Maria's.
    if (name.endsWith("s"))
        return name + "'";
    return name + "'s";
}

CString randomCity()
{
    return pick(kCities);
}

CString randomVolumeUnit()
{
    return pick(kVolumeUnits);
}

CString randomMassUnit()
{
    return pick(kMassUnits);
}

CString randomMetal()
{
    return pick(kMetals);
}

CString placeValueName(int exponent, bool plural)
{
    const int count = countOf(kPlaceValues);
    CString word;
    // The fifteen entries cover exponents -14 to 14; anything beyond gives the error text, without
    // a plural s.
    if (exponent >= 0 && exponent < count) {
        word = kPlaceValues[exponent];
    } else if (exponent < 0 && exponent > -count) {
        word = kPlaceValues[-exponent];
        // A fraction's place is one hyphenated word: -4 turns "ten thousand" into
        // "ten-thousandth", and the plural adds its s after that.
        word.replace(' ', '-');
        word += "th";
    } else {
        return CString("Error 644p");
    }
    if (plural)
        word += "s";
    return word;
}

CString polynomialDegreeName(int degree, bool useQuartic, bool useQuintic)
{
    // The special names are tested before the table, which would otherwise answer with "fourth
    // degree" or "fifth degree".
    if (degree == 4 && useQuartic)
        return CString("quartic");
    if (degree == 5 && useQuintic)
        return CString("quintic");
    if (degree >= 0 && degree < countOf(kDegreeNames))
        return CString(kDegreeNames[degree]);
    CString s;
    s.format("%ith degree", degree);
    return s;
}

CString termCountName(int count)
{
    if (count >= 1 && count <= countOf(kTermCountNames))
        return CString(kTermCountNames[count - 1]);
    CString s;
    s.format("polynomial with %i terms", count);
    return s;
}

CString ordinalSuffix(int n)
{
    // 11, 12 and 13 take "th" in every hundred: 111th, 112th, 1013th.
    const long long m = std::llabs(static_cast<long long>(n));
    // The last two digits decide before the last one does: 111 leaves 11 and takes "th", while 121
    // leaves 21 and goes on to "st". Widening to long long first keeps the magnitude of the
    // smallest int in range.
    if (m % 100 >= 11 && m % 100 <= 13)
        return CString("th");
    switch (m % 10) {
    case 1:
        return CString("st");
    case 2:
        return CString("nd");
    case 3:
        return CString("rd");
    default:
        return CString("th");
    }
}

CString formatMoney(double amount)
{
    CString s;
    // "%.0f" rather than "%g" for a whole amount: the two agree below a
    // million, and "%g" would write $1234567 as "$1.23457e+06".
    if (roundToFraction(amount, 1) == amount)
        s.format("%s%.0f", "$", amount);
    else
        s.format("%s%.2f", "$", amount);
    return s;
}

CString formatQuantity(double value, CString unit, bool inWords)
{
    // Words are used only from 0 to 10; larger and negative values stay in digits even when
    // inWords is set.
    const bool words = inWords && value >= 0 && value <= 10;
    // One is the only value with a singular unit. The other branches add a plain s, so the unit
    // must be passed in the singular and in a form that takes one.
    if (isApproxEqual(value, 1, 4))
        return CString(words ? "one " : "1 ") + unit;
    CString s;
    // Only whole values are spelled out, so 2.5 stays in digits: "2.5 cups", but "three cups" for
    // 3.
    if (words && isApproxEqual(value, std::trunc(value), 4))
        s.format("%s %ss", numberPhrase(value, 100).constData(), unit.constData());
    else
        s.format("%g %ss", value, unit.constData());
    return s;
}

CString numberPhrase(double value, int percent)
{
    CString digits;
    // The digits serve both as the input for the words and as the answer when the draw fails or no
    // words exist.
    digits.format("%g", value);
    if (randomChance(percent)) {
        // A value the words cannot say (a sign, an exponent) keeps its digits.
        const CString words = numberToWords(digits);
        if (!words.isEmpty())
            return words;
    }
    return digits;
}

// Builds the digits without separators and remembers where the decimal point stood. A sign, an
// exponent, a second point or any other character gives an empty string, which numberPhrase takes
// as a refusal.
CString numberToWords(CString digits)
{
    CString text;
    int point = -1;
    for (int i = 0; i < digits.getLength(); ++i) {
        const char c = digits.getAt(i);
        if (c == ',' || c == ' ')
            continue;
        if (c == '.') {
            if (point >= 0)
                return CString();
            // The position is counted in the cleaned text, not in the input: 1,234.5 becomes 12345
            // with point 4, although the point is at index 5 of the input.
            point = text.getLength();
            continue;
        }
        if (c < '0' || c > '9')
            return CString();
        text += c;
    }
    if (point < 0)
        return wholeNumberWords(text);

    // For 3.05 the cleaned text is 305 and point is 1, so the parts are "3" and "05". The words of
    // the fraction ignore its leading zero, but its length still counts it and names the place:
    // "three and five hundredths".
    const CString integerPart = text.left(point);
    const CString fraction = text.mid(point);
    const CString fractionWords = wholeNumberWords(fraction);
    CString place = placeValueName(-fraction.getLength(), true);
    // The place was asked for in the plural, so a numerator of one takes the s off again: 0.1 is
    // "one tenth". The test for the s spares the error text that a fraction of 15 or more digits
    // gets.
    if (fractionWords == "one" && place.endsWith("s"))
        place.chop(1);
    const CString tail = fractionWords + " " + place;
    // With no digit before the point, or a zero there, the fraction stands alone: .25 and 0.25
    // both read "twenty-five hundredths". Testing point first keeps getAt away from an empty
    // integer part.
    if (point > 0 && integerPart.getAt(0) != '0')
        return wholeNumberWords(integerPart) + " and " + tail;
    return tail;
}
