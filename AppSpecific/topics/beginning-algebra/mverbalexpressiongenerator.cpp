// A question is made in four steps: a phrase code from the admitted
// vocabulary; a relation (none, an equation or an inequality); two operands
// drawn by the code's operation group so that every value comes out whole
// (quotients of 2 to 12, "half of" an even number, differences that stay
// positive, powers by ordinal of at most 100 in number form); then the phrase
// text, its expression and the relation's math object.
//
// The wrong answers work on copies of the operands: the phrase with the
// operands exchanged (only for the operations where that changes something;
// a sum or product slips by a number counted twice, a square or cube by the
// other power), or a phrase of another operation group on the same
// operands, sometimes with another relation of the question's kind (a
// sentence's, or none); for the evaluate kind also a random number. Each
// wrong choice is one that an answer of the topic could look like: in
// words, variables written as the answers' phrases write them, and no two
// wrong choices of one meaning. A wrong answer that means the same as the
// answer (2 + 2 for "twice 2") is refused, and so is a non-integer one for
// an evaluate question, whose answers are whole numbers.

#include "mverbalexpressiongenerator.h"

#include "mverbalexpressionoptions.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicquestions.h"
#include "foundation/carchive.h"

#include "questions/mexpquestion.h"
#include "generators/mgeneratorshell.h"
#include "math/expressionvalues.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MVerbalExpressionGenerator, CObject, 1)

const char* const MVerbalExpressionGenerator::kDirections = "Write each as an algebraic expression.";
const char* const MVerbalExpressionGenerator::kDescription = "Writing Verbal Expressions";
const char* const MVerbalExpressionGenerator::kLetterPool = "abcdkmnpqrtuvwxyznnnnnxxxxnnn";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kTrailingSpace = 750;
// Percent chances that an operand becomes a variable: bare expressions, sentences.
constexpr int kExpressionVariableChance = 40;
constexpr int kSentenceVariableChance = 100;
// Percent chances of a letter when either way of writing variables is
// allowed, of the variable form of the phrases by ordinal and of a wrong
// answer with a relation of its own. The words "is" (else "is equal to")
// and a variable exponent (else a variable base) come half the time.
constexpr int kLetterChance = 60;
constexpr int kOrdinalVariableFormChance = 60;
constexpr int kOtherRelationChance = 20;
// The relation number's range, and the random wrong numbers of the evaluate kind.
constexpr int kRelationNumberLow = 5;
constexpr int kRelationNumberHigh = 50;
constexpr int kWrongNumberLow = 5;
constexpr int kWrongNumberHigh = 100;
// Powers by ordinal in number form stay at or below this.
constexpr int kLargestPower = 100;
// Bounds of the redraw loops: a power small enough, a wrong answer's fresh
// starts, one wrong choice, and the drawing of a code outside a group.
constexpr int kMaxPowerDraws = 200;
constexpr int kMaxWrongRestarts = 200;
constexpr int kMaxChoiceDraws = 200;
constexpr int kMaxGroupDraws = 1000;

// Draws spent looking for a first wrong choice of the answer's form before
// the wrong answers are taken as they come.
constexpr int kSameFormDraws = 100;
// The phrase "half of %A" and its divisor.
constexpr int kHalfCode = 13;
// "twice x".
constexpr int kTwiceCode = 6;
// "x squared" and "x cubed".
constexpr int kSquaredCode = 14;
constexpr int kCubedCode = 15;
// "n more than ...", whose operand read first is never the words "a
// number", and "... less than x", whose variable is always a letter.
constexpr int kMoreThanCode = 1;
constexpr int kLessThanCode = 9;
// "the nth power of x" and "x to the nth".
constexpr int kNthPowerCode = 16;
constexpr int kToTheNthCode = 17;
constexpr int kHalfDivisor = 2;

const char kUndefinedPhrase[] = "UNDEFINED PHRASE (ERROR 59)";
const char kWordsForVariable[] = "a number";

enum Operation { kOpSum, kOpProduct, kOpDifference, kOpQuotient, kOpPower };

// One phrase: its text with %A and %B for the operand texts, the operation,
// and the fixed second operand of the expression (0: the operand b).
struct Phrase
{
    const char* text;
    Operation operation;
    int fixedSecond;
    // The first of the doubled operand 2 times a.
    bool fixedFirst;
};

const Phrase kPhrases[MVerbalExpressionGenerator::kPhraseCount] = {
    { "%A increased by %B", kOpSum, 0, false },
    { "%B more than %A", kOpSum, 0, false },
    { "%A plus %B", kOpSum, 0, false },
    { "the sum of %A and %B", kOpSum, 0, false },
    { "the product of %A and %B", kOpProduct, 0, false },
    { "%A times %B", kOpProduct, 0, false },
    { "twice %A", kOpProduct, 2, true },
    { "%A decreased by %B", kOpDifference, 0, false },
    { "the difference of %A and %B", kOpDifference, 0, false },
    { "%B less than %A", kOpDifference, 0, false },
    { "%A minus %B", kOpDifference, 0, false },
    { "the quotient of %A and %B", kOpQuotient, 0, false },
    { "%A divided by %B", kOpQuotient, 0, false },
    { "half of %A", kOpQuotient, 2, false },
    { "%A squared", kOpPower, 2, false },
    { "%A cubed", kOpPower, 3, false },
    { "the %B power of %A", kOpPower, 0, false },
    { "%A to the %B", kOpPower, 0, false },
};

// The relations: the inequality code of kinds 2 to 5 (kinds 1 and 6 have none).
const int kInequalityCodes[] = { 0, 0, kRelationLess, kRelationGreater, kRelationLessOrEqual,
                                 kRelationGreaterOrEqual, 0 };
const char* const kInequalityWords[] = { "is less than", "is greater than", "is less than or equal to",
                                         "is greater than or equal to" };

// The code groups: addition 0-3, multiplication 4-6, subtraction 7-10, division 11-13, powers 14-17.
bool isAdditionOrMultiplication(int code)
{
    return code >= 0 && code <= 6;
}

bool isSubtraction(int code)
{
    return code >= 7 && code <= 10;
}

bool isDivision(int code)
{
    return code >= 11 && code <= 13;
}

bool isPowerCode(int code)
{
    return code >= 14 && code <= 17;
}

int groupOf(int code)
{
    if (code <= 3)
        return 0;
    if (code <= 6)
        return 1;
    if (code <= 10)
        return 2;
    if (code <= 13)
        return 3;
    return 4;
}

CString numeral(int n)
{
    CString text;
    text.format("%i", n);
    return text;
}

struct Operand
{
    CString text;
    MExpression expression;
    int value = 0;

    void setNumber(int n)
    {
        value = n;
        text = numeral(n);
        expression = MExpression(n);
    }
};

// A wrong phrase writes a variable as the answers' phrases do: "n more
// than 7", never "a number more than 7". In "... less than ..." and in the
// powers by ordinal the answers always write a letter of their own: there
// "a number" (or the n it stands for) would be a wrong phrase alone in its
// words, and false says so.
bool writeVariableAsAnswersDo(int code, Operand& inFirstPlace, Operand& inSecondPlace)
{
    const bool letterOnly = code == kLessThanCode || code == kNthPowerCode || code == kToTheNthCode;
    for (Operand* operand : { &inFirstPlace, &inSecondPlace }) {
        const bool readFirst = operand == &inSecondPlace;
        if (operand->text == kWordsForVariable && letterOnly)
            return false;
        if (operand->text == kWordsForVariable && code == kMoreThanCode && readFirst)
            operand->text = "n";
    }
    return true;
}

// A power by ordinal of two numbers beyond what the answers' powers by
// ordinal reach (the 13th power of 4 from "4 less than 13").
bool beyondTheAnswersPowers(int code, const Operand& base, const Operand& exponent)
{
    return (code == kNthPowerCode || code == kToTheNthCode) && base.value != 0 && exponent.value != 0
        && std::pow(double(base.value), exponent.value) > kLargestPower;
}

// Equal values, within 1e-9 of the larger in size (at least 1).
bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Equivalent expressions; for two without variables also equal values.
bool sameExpression(const MExpression& a, const MExpression& b)
{
    if (a.isEquivalentTo(b))
        return true;
    double x = 0;
    double y = 0;
    return !a.hasVariables(false) && !b.hasVariables(false) && finiteValueOf(a, x) && finiteValueOf(b, y) && nearlyEqual(x, y);
}

// Whether two answers of the topic say the same: equivalent expressions, or
// the same relation of equivalent sides.
bool sameMeaning(const MMathObject& a, const MMathObject& b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case kMathObjectExpression:
        return sameExpression(*static_cast<const MExpression*>(a.getObject()),
                              *static_cast<const MExpression*>(b.getObject()));
    case kMathObjectEquation: {
        const auto& p = *static_cast<const MEquation*>(a.getObject());
        const auto& q = *static_cast<const MEquation*>(b.getObject());
        return sameExpression(p.left(), q.left()) && sameExpression(p.right(), q.right());
    }
    case kMathObjectInequality: {
        const auto& p = *static_cast<const MInequality*>(a.getObject());
        const auto& q = *static_cast<const MInequality*>(b.getObject());
        return p.relation() == q.relation() && sameExpression(p.left(), q.left())
            && sameExpression(p.right(), q.right());
    }
    default:
        return false;
    }
}

// What a student sees of an expression's shape at a glance: whether it
// holds a quotient of two numbers or another quotient.
void addVerbalExpressionForms(const MExpression& e, QStringList& forms)
{
    if (e.kind() == kExpressionQuotient) {
        int top = 0;
        int bottom = 0;
        const bool numbers = e.childCount() == 2 && e.child(0).getInteger(top) && e.child(1).getInteger(bottom);
        forms << QString::fromLatin1(numbers ? "frac" : "quot");
    }
    // A power, and a sum by the sign between its terms: beside x^2 a wrong
    // power, beside 11 + x a wrong sum with a plus.
    if (e.kind() == kExpressionPower)
        forms << QStringLiteral("pow");
    if (e.kind() == kExpressionSum && e.childCount() == 2)
        forms << QString::fromLatin1(e.child(1).isNegative() ? "minus" : "plus");
    for (int k = 0; k < e.childCount(); ++k)
        addVerbalExpressionForms(e.child(k), forms);
}

// The phrase code that a question written in words signs with: none, since
// its body is the algebra and the algebra is the question.
constexpr qint32 kPrintedAlgebraCode = -1;

// The algebra a question asks to write in words, as a student reads it: its
// letter set aside and the factors of a product in one order. "7 less
// than n" and "n minus 7" print n - 7, "the product of 11 and n" and "n
// times 11" print the product of 11 and n, and each is one question.
qint32 printedAlgebraCode(const MExpression& e)
{
    return signaturetext::textCode(signaturetext::withLettersInOrder(signaturetext::withFactorsInOrder(e)));
}

// The expression of a choice in algebra (a relation's left side), or null.
const MExpression* choiceExpression(const MMathObject& choice)
{
    switch (choice.type()) {
    case kMathObjectExpression:
        return static_cast<const MExpression*>(choice.getObject());
    case kMathObjectEquation:
        return &static_cast<const MEquation*>(choice.getObject())->left();
    case kMathObjectInequality:
        return &static_cast<const MInequality*>(choice.getObject())->left();
    default:
        return nullptr;
    }
}

// Whether a choice in algebra shows a letter, in an exponent too (2^x).
bool showsLetter(const MMathObject& choice)
{
    const MExpression* e = choiceExpression(choice);
    return e && e->hasVariables(false);
}

// The numbers a phrase in words prints: "twice a number" none, "the sum
// of 7 and a number" one.
int numeralsInText(const QString& text)
{
    static const QRegularExpression numeral(QStringLiteral("\\d+"));
    int count = 0;
    for (auto it = numeral.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// The words of a phrase as a student reads them at a glance, its numbers
// set aside ("the quotient of # and n").
QString phraseWords(const MMathObject& choice)
{
    if (choice.type() != kMathObjectText)
        return QString();
    static const QRegularExpression numeral(QStringLiteral("\\d+"));
    QStringList words = static_cast<const CString*>(choice.getObject())
                            ->toQString()
                            .remove(numeral)
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.sort();
    words.removeDuplicates();
    return words.join(QLatin1Char(' '));
}

// Whether the answer's phrase (the first of the words) is the one of its
// words while at least half of the shown phrases share other words: two
// wrong phrases of one reading ("the quotient of n and 5", "the quotient
// of 5 and n") beside "the product of n and 5".
bool answerWordsAlone(const QList<QString>& words, int shown)
{
    if (words.size() < shown)
        return false;
    QHash<QString, int> counts;
    for (int i = 0; i < shown; ++i)
        ++counts[words.at(i)];
    if (counts.value(words.at(0)) > 1)
        return false;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (2 * it.value() >= shown)
            return true;
    }
    return false;
}

// A form without its count of numbers.
QString coarseForm(const QString& form)
{
    return form.left(form.lastIndexOf(QLatin1Char('#')));
}

// The printed form of a choice: its kind (expression, equation,
// inequality, text), the quotients, powers and signs of sums of its
// expression, and how many numbers it prints (x^3 none beside 3x, "twice
// a number" none beside "the sum of 2 and a number").
QString verbalChoiceForm(const MMathObject& choice)
{
    QStringList forms;
    int numbers = 0;
    if (const MExpression* e = choiceExpression(choice)) {
        addVerbalExpressionForms(*e, forms);
        numbers = choiceforms::printedNumberCount(*e);
    } else if (choice.type() == kMathObjectText) {
        numbers = numeralsInText(static_cast<const CString*>(choice.getObject())->toQString());
    }
    forms.sort();
    forms.removeDuplicates();
    return QString::number(choice.type()) + QLatin1Char(':') + forms.join(QLatin1Char('+')) + QLatin1Char('#')
        + QString::number(numbers);
}

} // namespace

// --- construction ------------------------------------------------------------------

MVerbalExpressionGenerator::MVerbalExpressionGenerator()
    : MVerbalExpressionGeneratorBase(kDirections, kDescription, &writeOptionTexts, MTextsFollow::kQuestionsMade)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MVerbalExpressionGenerator::~MVerbalExpressionGenerator() = default;

// --- queries --------------------------------------------------------------------------

int MVerbalExpressionGenerator::complexity() const
{
    return complexityOf(workingOptions());
}

int MVerbalExpressionGenerator::variableForm() const
{
    return variableFormOf(workingOptions());
}

QList<int> MVerbalExpressionGenerator::getEnabledPhrases() const
{
    return enabledPhrasesOf(workingOptions());
}

int MVerbalExpressionGenerator::complexityOf(const MVerbalExpressionFields& o)
{
    const int value = o.m_nComplexity;
    return value >= kToAlgebra && value <= kEvaluate ? value : kToAlgebra;
}

int MVerbalExpressionGenerator::variableFormOf(const MVerbalExpressionFields& o)
{
    const int value = o.m_nVariableForm;
    return value >= 0 && value <= 2 ? value : 0;
}

QList<int> MVerbalExpressionGenerator::enabledPhrasesOf(const MVerbalExpressionFields& o)
{
    // In code order.
    const qint32 flags[kPhraseCount] = { o.m_bIncreasedBy, o.m_bMoreThan, o.m_bPlus,       o.m_bSum,
                                         o.m_bProduct,     o.m_bTimes,    o.m_bTwice,      o.m_bDecreasedBy,
                                         o.m_bDifference,  o.m_bLessThan, o.m_bMinus,      o.m_bQuotient,
                                         o.m_bDividedBy,   o.m_bHalf,     o.m_bSquared,    o.m_bCubed,
                                         o.m_bNthPowerOf,  o.m_bToTheNth };
    QList<int> codes;
    for (int code = 0; code < kPhraseCount; ++code) {
        if (flags[code])
            codes << code;
    }
    return codes;
}

// --- the vocabulary -------------------------------------------------------------------

void MVerbalExpressionGenerator::makePhrase(CString& text, MExpression& expression, int code, CString A, CString B,
                                            MExpression a, MExpression b)
{
    if (code < 0 || code >= kPhraseCount) {
        text = kUndefinedPhrase;
        expression = a;
        return;
    }
    const Phrase& phrase = kPhrases[code];
    CString built;
    for (const char* p = phrase.text; *p; ++p) {
        if (p[0] == '%' && (p[1] == 'A' || p[1] == 'B')) {
            built += p[1] == 'A' ? A : B;
            ++p;
        } else {
            built += *p;
        }
    }
    text = built;

    const MExpression second = phrase.fixedSecond ? MExpression(phrase.fixedSecond) : b;
    MExpression result;
    switch (phrase.operation) {
    case kOpSum: {
        MExpression* sum = a.buildSum(second);
        result.moveFrom(*sum);
        delete sum;
        break;
    }
    case kOpProduct: {
        MExpression* product = phrase.fixedFirst ? second.buildProduct(a) : a.buildProduct(second);
        result.moveFrom(*product);
        delete product;
        break;
    }
    case kOpDifference:
        a.buildDifference(result, second);
        break;
    case kOpQuotient: {
        MExpression* quotient = a.buildQuotient(second);
        result.moveFrom(*quotient);
        delete quotient;
        break;
    }
    case kOpPower: {
        MExpression* power = a.buildPower(second);
        result.moveFrom(*power);
        delete power;
        break;
    }
    }
    expression.moveFrom(result);
}

CString MVerbalExpressionGenerator::ordinal(int n)
{
    if (n == 2)
        return CString("2nd");
    if (n == 3)
        return CString("3rd");
    CString text;
    text.format("%ith", n);
    return text;
}

int MVerbalExpressionGenerator::otherGroupPhrase(int code)
{
    if (code >= 0 && code <= 3)
        return randomInt(4, 17);
    if (code >= 14)
        return randomInt(0, 13);
    const int group = groupOf(code);
    int other = randomInt(0, 17);
    // Bounded, though two draws in three already leave the group.
    for (int draw = 0; groupOf(other) == group && draw < kMaxGroupDraws; ++draw)
        other = randomInt(0, 17);
    return groupOf(other) == group ? (code + 7) % kPhraseCount : other;
}

void MVerbalExpressionGenerator::makeVariableOperand(const MVerbalExpressionFields& o, CString& text, MExpression& expression, int& value,
                                                     bool forceLetter)
{
    const int form = variableFormOf(o);
    if (!forceLetter && (form == 1 || (form == 2 && !randomChance(kLetterChance)))) {
        text = kWordsForVariable;
        expression = MExpression("n");
    } else {
        const char letter[2] = { randomLetter(kLetterPool), 0 };
        text = letter;
        expression = MExpression(letter);
    }
    value = 0;
}

void MVerbalExpressionGenerator::maybeMakeVariable(const MVerbalExpressionFields& o, CString& A, CString& B, MExpression& a,
                                                   MExpression& b, int& valueA, int& valueB, int chance,
                                                   bool forceLetter)
{
    if (complexityOf(o) == kEvaluate)
        return;
    if (randomChance(chance))
        makeVariableOperand(o, A, a, valueA, forceLetter);
    else if (randomChance(chance))
        makeVariableOperand(o, B, b, valueB, forceLetter);
}

int MVerbalExpressionGenerator::chooseRelation(const MVerbalExpressionFields& o, CString& words, int& chance)
{
    words = CString();
    chance = kExpressionVariableChance;
    if (complexityOf(o) == kEvaluate || (!o.m_bCanBeEquation && !o.m_bCanBeInequality && !o.m_bCanBeExpression))
        return kRelationNone;
    // Each admitted group (equation, inequality, expression) has the same
    // chance. The bound is never reached in practice; past it the first
    // admitted group is taken.
    for (int draw = 0;; ++draw) {
        int k = randomInt(0, 2);
        if (draw >= kMaxGroupDraws)
            k = o.m_bCanBeEquation ? 0 : o.m_bCanBeInequality ? 1 : 2;
        if (k == 0 && o.m_bCanBeEquation) {
            words = randomChance(chance::kHalf) ? "is" : "is equal to";
            chance = kSentenceVariableChance;
            return kRelationEquals;
        }
        if (k == 1 && o.m_bCanBeInequality) {
            chance = kSentenceVariableChance;
            const int j = randomInt(0, 3);
            words = kInequalityWords[j];
            return kRelationLess + j;
        }
        if (k == 2 && o.m_bCanBeExpression)
            return kRelationNone;
    }
}

void MVerbalExpressionGenerator::attachRelation(CString& phrase, const CString& words, const MExpression& e,
                                                MMathObject& out, int kind, int& number)
{
    if (number == -1)
        number = randomInt(kRelationNumberLow, kRelationNumberHigh);
    if (kind >= kRelationEquals && kind <= kRelationGreaterOrEqual) {
        CString tail;
        tail.format(" %s %i", words.constData(), number);
        phrase += tail;
        if (kind == kRelationEquals)
            out.assign(MMathObject(MEquation(e, MExpression(number))));
        else
            out.assign(MMathObject(MInequality(e, kInequalityCodes[kind], MExpression(number))));
    } else if (kind == kRelationNone) {
        out.assign(MMathObject(e));
        number = 0;
    }
}

// --- making questions -------------------------------------------------------------------

bool MVerbalExpressionGenerator::makeWrongAnswer(const MVerbalExpressionFields& o, int code, int valueA, int valueB, CString A,
                                                 CString B, MExpression a, MExpression b, CString words, int kind,
                                                 int number, MMathObject& out, MMathObject& meaning)
{
    const int questionKind = complexityOf(o);
    CString text;
    MExpression e;
    for (int start = 0; start < kMaxWrongRestarts; ++start) {
        if (number == 0)
            number = randomInt(kRelationNumberLow, kRelationNumberHigh);

        if (questionKind == kEvaluate) {
            const int j = randomInt(0, 3);
            if (j == 3) {
                out.assign(MMathObject(MExpression(randomInt(kWrongNumberLow, kWrongNumberHigh))));
            } else {
                makePhrase(text, e, j == 0 && !isSubtraction(code) ? code : randomInt(0, 15), B, A, b, a);
                e.simplify(kSimplifyStandard);
                out.assign(MMathObject(e));
            }
            meaning.assign(out);
            return true;
        }

        const int r = randomInt(0, 2);
        // Exchanging the operands of a sum or product changes nothing, and
        // "twice" has one operand.
        if (r == 0 && code == kTwiceCode)
            continue;
        Operand first{ A, a, valueA };
        Operand second{ B, b, valueB };
        int phraseCode = code;
        bool exchanged = true;
        if (r == 0 && isAdditionOrMultiplication(code)) {
            // Their slip is a number counted twice (14 + x for "the sum of
            // 7 and x", 22b for "b times 11"): a sum beside the sum, a
            // product beside the product.
            Operand& number = second.value != 0 ? second : first;
            if (number.value == 0)
                continue;
            number.setNumber(2 * number.value);
            exchanged = false;
        } else if (r == 0 && (code == kSquaredCode || code == kCubedCode) && randomChance(chance::kHalf)) {
            // The power slipped: x^3 for "x squared", a power beside the power.
            phraseCode = code == kSquaredCode ? kCubedCode : kSquaredCode;
            exchanged = false;
        } else if (r == 0) {
            if (isPowerCode(code)) {
                if (valueA != 0)
                    first.text = ordinal(valueA);
                if (valueB != 0)
                    second.text = numeral(valueB);
                // A letter squared or cubed, exchanged, is 2 to the x: read
                // as "2 squared" it would lose its letter, and with it the
                // power beside the answer x^2.
                if (valueA == 0 && code < kNthPowerCode) {
                    phraseCode = kToTheNthCode;
                    if (first.text == kWordsForVariable) {
                        first.text = "n";
                        first.expression = MExpression("n");
                    }
                }
            }
        } else {
            phraseCode = otherGroupPhrase(code);
            exchanged = r == 2;
            // The operand that becomes an exponent is written as an ordinal
            // (or as the letter n for "a number"), the other as a numeral.
            Operand& exponent = exchanged ? first : second;
            Operand& base = exchanged ? second : first;
            if (phraseCode < 14) {
                if (first.value != 0)
                    first.text = numeral(first.value);
                if (second.value != 0)
                    second.text = numeral(second.value);
            } else {
                // "7 to the n" for "a number": see writeVariableAsAnswersDo.
                if (questionKind == kToWords && phraseCode >= kNthPowerCode && exponent.text == kWordsForVariable)
                    continue;
                if (exponent.value != 0) {
                    exponent.text = ordinal(exponent.value);
                } else if (exponent.text == kWordsForVariable) {
                    exponent.text = "n";
                    exponent.expression = MExpression("n");
                }
                if (base.value != 0)
                    base.text = numeral(base.value);
            }
        }
        Operand& inFirstPlace = exchanged ? second : first;
        Operand& inSecondPlace = exchanged ? first : second;
        if (!writeVariableAsAnswersDo(phraseCode, inFirstPlace, inSecondPlace) && questionKind == kToWords)
            continue;
        if (questionKind == kToWords && beyondTheAnswersPowers(phraseCode, inFirstPlace, inSecondPlace))
            continue;
        makePhrase(text, e, phraseCode, inFirstPlace.text, inSecondPlace.text, inFirstPlace.expression,
                   inSecondPlace.expression);

        // Another relation stays a sentence's or none: an equation beside
        // the answer to a phrase without "is", or a bare expression beside
        // a sentence's, is struck out at sight.
        MMathObject object;
        if (randomChance(kOtherRelationChance) && questionKind == kToAlgebra)
            attachRelation(text, words, e, object,
                           kind == kRelationNone ? kRelationNone : randomInt(kRelationEquals, kRelationGreaterOrEqual),
                           number);
        else
            attachRelation(text, words, e, object, kind, number);
        meaning.assign(object);
        if (questionKind == kToWords)
            out.assign(MMathObject(text));
        else
            out.assign(object);
        return true;
    }
    return false;
}

MQuestion* MVerbalExpressionGenerator::makeQuestion(const MVerbalExpressionFields& o) const
{
    const int kind = complexityOf(o);

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    question->setTrailingSpace(m_nSpaceTrailing);

    const QList<int> codes = enabledPhrasesOf(o);
    // No phrase admitted: a question that rejects itself, so that the set
    // reports its possibilities exhausted instead of filling up with blanks.
    if (codes.isEmpty())
        return finishQuestion(question, MMathList(), false, MChoiceOrder::kAsPlaced);
    const int code = codes.at(randomInt(0, codes.size() - 1));

    CString words;
    int chance = kExpressionVariableChance;
    const int relation = kind == kEvaluate ? kRelationNone : chooseRelation(o, words, chance);

    Operand A;
    Operand B;
    bool sound = true;
    if (isAdditionOrMultiplication(code)) {
        A.setNumber(randomInt(2, 12));
        B.setNumber(randomInt(5, 12));
        maybeMakeVariable(o, A.text, B.text, A.expression, B.expression, A.value, B.value, chance, false);
        // "n more than ...", never "a number more than ...".
        if (code == 1 && B.text == kWordsForVariable) {
            B.text = "n";
            B.expression = MExpression("n");
        }
        if (code == 6)
            B.setNumber(2);
    } else if (isSubtraction(code)) {
        A.setNumber(randomInt(10, 30));
        B.setNumber(randomInt(3, A.value - 1));
        // In "... less than ..." a variable is always a letter.
        maybeMakeVariable(o, A.text, B.text, A.expression, B.expression, A.value, B.value, chance, code == 9);
    } else if (isDivision(code)) {
        const int d = code == 13 ? 2 : randomInt(2, 8);
        const int m = randomInt(2, 12);
        A.setNumber(m * d);
        B.setNumber(d);
        maybeMakeVariable(o, A.text, B.text, A.expression, B.expression, A.value, B.value, chance, false);
        if (code == 13)
            B.setNumber(2);
    } else if (code == 14 || code == 15) {
        if (code == 14) {
            B.setNumber(2);
            A.setNumber(randomInt(2, 10));
        } else {
            B.setNumber(3);
            A.setNumber(randomInt(2, 5));
        }
        // The phrase prints its own 2 or 3, so only the base may be a
        // variable: a variable exponent would never show, and the wrong
        // answers would read it ("the product of 5 and a number" beside
        // "5 cubed", the one choice without a variable).
        if (kind != kEvaluate && randomChance(chance))
            makeVariableOperand(o, A.text, A.expression, A.value, false);
    } else {
        const bool variableForm
            = (randomChance(kOrdinalVariableFormChance) && kind != kEvaluate) || chance == kSentenceVariableChance;
        if (variableForm && kind != kEvaluate) {
            if (randomChance(chance::kHalf)) {
                A.setNumber(randomInt(2, 15));
                makeVariableOperand(o, B.text, B.expression, B.value, true);
            } else {
                makeVariableOperand(o, A.text, A.expression, A.value, true);
                const int e = randomInt(2, 10);
                B.text = ordinal(e);
                B.expression = MExpression(e);
                B.value = e;
            }
        } else {
            A.setNumber(randomInt(2, 10));
            int e = randomInt(2, 6);
            for (int draw = 0; std::pow(double(A.value), e) > kLargestPower; ++draw) {
                if (draw >= kMaxPowerDraws) {
                    sound = false;
                    break;
                }
                e = randomInt(2, 6);
            }
            B.text = ordinal(e);
            B.expression = MExpression(e);
            B.value = e;
        }
    }

    CString text;
    MExpression e;
    makePhrase(text, e, code, A.text, B.text, A.expression, B.expression);
    MMathObject answer;
    int number = -1;
    attachRelation(text, words, e, answer, relation, number);

    // A phrase with a fixed second operand ("6 squared") prints no B: a B
    // that became a variable must not tell two equal questions apart.
    const int fixedSecond = code >= 0 && code < kPhraseCount ? kPhrases[code].fixedSecond : 0;
    if (kind == kToWords)
        question->setSignature(kSignatureCode, kPrintedAlgebraCode, kind, printedAlgebraCode(e), number, relation, 0);
    else
        question->setSignature(kSignatureCode, code, kind, A.value, fixedSecond ? fixedSecond : B.value, relation, 0);

    MMathObject correct;
    MMathList body;
    switch (kind) {
    case kToAlgebra:
        body = MMathList(MMathObject(text));
        correct.assign(answer);
        question->setInstruction(CString("Write as a algebraic expression: "), true);
        break;
    case kToWords:
        body = MMathList(answer);
        correct.assign(MMathObject(text));
        question->setInstruction(CString("Write as a verbal expression: "), true);
        break;
    default: {
        MExpression value = e;
        value.simplify(kSimplifyStandard);
        body = MMathList(MMathObject(text));
        correct.assign(MMathObject(value));
        question->setInstruction(CString("Evaluate: "), true);
        break;
    }
    }
    question->setChoiceObject(0, correct, true);

    // The wrong choices are made whatever the question type, so that a set
    // switched to multiple choice later has them. The first is looked for
    // among wrong answers of the answer's form (a quotient beside a
    // quotient, an expression beside an expression), so that the answer is
    // not the only one of its look.
    const QString answerForm = verbalChoiceForm(correct);
    const bool answerShowsLetter = showsLetter(answer);
    int firstPosition = 1;
    // "half of n" has no wrong answer among the rules that is a quotient of
    // a letter ("half of 2" is 2 over 2): its first wrong choice reads the
    // half upside down, 2 over n.
    if (sound && kind == kToAlgebra && code == kHalfCode && A.value == 0) {
        std::unique_ptr<MExpression> upsideDown(MExpression(kHalfDivisor).buildQuotient(A.expression));
        CString unused;
        MMathObject wrong;
        int sameNumber = number;
        attachRelation(unused, words, *upsideDown, wrong, relation, sameNumber);
        if (!sameMeaning(wrong, answer) && question->setChoiceObject(1, wrong, false))
            firstPosition = 2;
    }
    // The last place shown passes over, for a while, a wrong answer that would
    // leave the answer alone in a look (choiceforms.h): the one expression
    // with a minus sign, the one without a number.
    choiceforms::MAnswerLookWatch looks(question->choiceAt(0), choiceforms::lastShownPosition(*question));
    for (int position = 1; position < firstPosition; ++position)
        looks.placed(question->choiceAt(position));
    QList<MMathObject> meanings;
    // In words, the last shown place passes over, for a while, a phrase
    // that would leave the answer's words alone among those shown.
    const int lastShown = choiceforms::lastShownPosition(*question);
    QList<QString> shownWords;
    for (int position = 0; position < firstPosition; ++position)
        shownWords << phraseWords(*question->choiceAt(position).at(0));
    int wordsPassedOver = 0;
    int meaningRepeats = 0;
    for (int position = firstPosition; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0, formDraws = 0; !placed && draw < kMaxChoiceDraws; ++draw) {
            MMathObject wrong;
            MMathObject meaning;
            if (!makeWrongAnswer(o, code, A.value, B.value, A.text, B.text, A.expression, B.expression, words,
                                 relation, number, wrong, meaning))
                break;
            if (sameMeaning(meaning, answer))
                continue;
            // Two phrases of one meaning ("the product of 5 and u", "the
            // product of u and 5") cannot both be wrong choices of one
            // answer, so both are struck out: passed over for a while (2
            // squared has few readings of other values).
            if (meaningRepeats < kSameFormDraws
                && std::any_of(meanings.begin(), meanings.end(),
                               [&](const MMathObject& earlier) { return sameMeaning(meaning, earlier); })) {
                ++meaningRepeats;
                --draw;
                continue;
            }
            // First the answer's whole form, then, if none comes, the form
            // whatever it prints of numbers (2^p beside p^2).
            if (position == 1 && formDraws < 2 * kSameFormDraws
                && (formDraws < kSameFormDraws ? verbalChoiceForm(wrong) != answerForm
                                               : coarseForm(verbalChoiceForm(wrong)) != coarseForm(answerForm))) {
                ++formDraws;
                --draw;
                continue;
            }
            // Beside an answer with its letter, a wrong expression without
            // one (half of 14 for "14 to the t": the letter's operand read
            // as its number) is struck out at sight: drawn again. So is a
            // phrase of numbers beside a sentence about a number ("11
            // cubed is 39" for "11 more than a number is 39").
            if (kind != kEvaluate && answerShowsLetter && !showsLetter(meaning))
                continue;
            if (kind == kEvaluate) {
                // The phrases' values are whole and positive (a difference
                // takes the smaller number from the larger): a fraction or
                // a negative number from the operands exchanged, 18 - 27 for
                // "27 minus 18", is struck out at sight.
                const auto& w = *static_cast<const MExpression*>(wrong.getObject());
                if (!w.isExactInteger() || w.isNegative())
                    continue;
            }
            if (!looks.admits(position, wrong)) {
                --draw;
                continue;
            }
            if (kind == kToWords && position == lastShown && wordsPassedOver < kSameFormDraws
                && answerWordsAlone(QList<QString>(shownWords) << phraseWords(wrong), lastShown + 1)) {
                ++wordsPassedOver;
                --draw;
                continue;
            }
            placed = question->setChoiceObject(position, wrong, false);
            if (placed) {
                looks.placed(wrong);
                meanings << meaning;
                shownWords << phraseWords(wrong);
            }
        }
        sound = placed;
    }

    return finishQuestion(question, body, sound);
}

void MVerbalExpressionGenerator::writeOptionTexts(const MVerbalExpressionFields& o, MSetTexts& texts)
{
    switch (complexityOf(o)) {
    case kToAlgebra:
        texts.directions = "Write each as an algebraic expression.";
        break;
    case kToWords:
        texts.directions = "Write each as a verbal expression.";
        break;
    default:
        texts.directions = "Evaluate each expression.";
        break;
    }
}

// --- archive --------------------------------------------------------------------------------

void MVerbalExpressionGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_bSum,           &m_bMoreThan,       &m_bIncreasedBy,
                               &m_bPlus,           &m_bQuotient,      &m_bDividedBy,      &m_bHalf,
                               &m_bDifference,     &m_bLessThan,      &m_bDecreasedBy,    &m_bMinus,
                               &m_bProduct,        &m_bTimes,         &m_bTwice,          &m_bSquared,
                               &m_bCubed,          &m_bNthPowerOf,    &m_bToTheNth,       &m_nComplexity,
                               &m_bCanBeEquation,  &m_bCanBeInequality, &m_bCanBeExpression, &m_nVariableForm };
    constexpr int fieldCount = int(sizeof(fields) / sizeof(fields[0]));
    static_assert(fieldCount == 24, "the stored record holds twenty-four fields");
    serializeOptionInts(ar, kStoredVersion, fields, fieldCount);
}
