/*
 * Judges a verbal expression question by reading its phrase and its algebra separately and
 * comparing what they mean. readVerbalPhrase takes any relation words off a phrase and matches the
 * rest against a table of patterns, while readAlgebra evaluates the expression objects; both fill
 * an MReadPhrase with the variable put at kVerbalTestValue. checkAnswer learns from the
 * instruction text which side is words, reads the body and the choices, and compares them through
 * sameMeaning. verbalTopic hands that rule and the out-of-range checks to the topic kit, and
 * verbalCases adds option sets to the presets.
 */
#include "verbaltopic.h"

#include "topics/beginning-algebra/mverbalexpressiongenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// An operand: a numeral, a letter or "a number"; an exponent may also be an ordinal.
const QString kOperand = QStringLiteral("(-?\\d+|[a-z]|a number)");
const QString kExponent = QStringLiteral("(\\d+(?:nd|rd|th)?|[a-z]|a number)");

enum Op { kSum, kProduct, kDifference, kQuotient, kPower };

// One phrase form and how its captures become an operation on two ordered operands. The order
// changes the value for a difference, a quotient and a power, which is what the swap flags are
// for. With a non-zero fixed operand the text has one capture group, so a second capture must not
// be read.
struct Pattern
{
    // Anchored at both ends, so a phrase has to match as a whole and a longer phrase is not taken
    // for a shorter one inside it.
    QString text;
    Op op;
    // The operand captured first is the second of the operation (codes 1 and 9).
    bool reversed;
    // The fixed second operand (twice, half of, squared, cubed), else 0.
    int fixed;
    // The fixed operand comes first (twice).
    bool fixedFirst;
};

// The position in this list is the code that readVerbalPhrase reports, so a pattern inserted in
// the middle renumbers those after it. A single arg call replaces every %1, which is how "%1 plus
// %1" gets two capture groups from one operand text.
const QList<Pattern>& patterns()
{
    static const QList<Pattern> list = {
        { QStringLiteral("^%1 increased by %1$").arg(kOperand), kSum, false, 0, false },
        { QStringLiteral("^%1 more than %1$").arg(kOperand), kSum, true, 0, false },
        { QStringLiteral("^%1 plus %1$").arg(kOperand), kSum, false, 0, false },
        { QStringLiteral("^the sum of %1 and %1$").arg(kOperand), kSum, false, 0, false },
        { QStringLiteral("^the product of %1 and %1$").arg(kOperand), kProduct, false, 0, false },
        { QStringLiteral("^%1 times %1$").arg(kOperand), kProduct, false, 0, false },
        { QStringLiteral("^twice %1$").arg(kOperand), kProduct, false, 2, true },
        { QStringLiteral("^%1 decreased by %1$").arg(kOperand), kDifference, false, 0, false },
        { QStringLiteral("^the difference of %1 and %1$").arg(kOperand), kDifference, false, 0, false },
        { QStringLiteral("^%1 less than %1$").arg(kOperand), kDifference, true, 0, false },
        { QStringLiteral("^%1 minus %1$").arg(kOperand), kDifference, false, 0, false },
        { QStringLiteral("^the quotient of %1 and %1$").arg(kOperand), kQuotient, false, 0, false },
        { QStringLiteral("^%1 divided by %1$").arg(kOperand), kQuotient, false, 0, false },
        { QStringLiteral("^half of %1$").arg(kOperand), kQuotient, false, 2, false },
        { QStringLiteral("^%1 squared$").arg(kOperand), kPower, false, 2, false },
        { QStringLiteral("^%1 cubed$").arg(kOperand), kPower, false, 3, false },
        // The exponent is captured first.
        { QStringLiteral("^the %1 power of %2$").arg(kExponent, kOperand), kPower, true, 0, false },
        { QStringLiteral("^%1 to the %2$").arg(kOperand, kExponent), kPower, false, 0, false },
    };
    return list;
}

// Turns "7" into 7 and the ordinal "3rd" into 3; a letter or "a number" becomes the test value.
// The flag is set but not cleared here, so one flag can be passed for both operands and tells
// whether either was a variable.
double operandValue(const QString& text, bool& variable)
{
    static const QRegularExpression number(QStringLiteral("^(-?\\d+)(?:nd|rd|th)?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (m.hasMatch())
        return m.captured(1).toDouble();
    variable = true;
    return kVerbalTestValue;
}

// An object that is not text gives a null string, which matches no pattern, so the caller sees an
// unread phrase instead of casting the wrong type.
QString textOf(const MMathObject& object)
{
    return object.type() == kMathObjectText ? static_cast<const CString*>(object.getObject())->toQString() : QString();
}

// A result that is infinite or not a number, as a division by zero gives, counts as a failure,
// because such values could not be compared.
double valueAt(const MExpression& e, bool& ok)
{
    const char letter = e.getSingleVariable();
    double v = 0;
    ok = e.evaluate(&v, letter, kVerbalTestValue) != 0 && std::isfinite(v);
    return v;
}

// The tolerance is relative for large values and 1e-9 flat for values below 1, so rounding in
// quotients and powers does not make equal meanings differ.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The reading of an algebra answer: the expression's value, the relation and number.
bool readAlgebra(const MMathObject& object, MReadPhrase& out)
{
    bool ok = false;
    const MExpression* left = nullptr;
    const MExpression* right = nullptr;
    // Relation 6 and number 0 are also what a phrase without relation words gets, so plain
    // expressions agree on both fields.
    out.relation = 6;
    if (object.type() == kMathObjectExpression) {
        left = static_cast<const MExpression*>(object.getObject());
    } else if (object.type() == kMathObjectEquation) {
        const auto* equation = static_cast<const MEquation*>(object.getObject());
        left = &equation->left();
        right = &equation->right();
        out.relation = 1;
    } else if (object.type() == kMathObjectInequality) {
        const auto* inequality = static_cast<const MInequality*>(object.getObject());
        left = &inequality->left();
        right = &inequality->right();
        // The array order carries the meaning: index i becomes relation 2 + i, the numbering
        // readVerbalPhrase uses for <, >, <= and >=.
        const int codes[] = { kRelationLess, kRelationGreater, kRelationLessOrEqual, kRelationGreaterOrEqual };
        for (int i = 0; i < 4; ++i) {
            if (inequality->relation() == codes[i])
                out.relation = 2 + i;
        }
    } else {
        return false;
    }
    out.value = valueAt(*left, ok);
    if (!ok)
        return false;
    if (right) {
        double n = 0;
        // Phrases end their relation in digits, so the right side must be an exact integer for the
        // two numbers to be compared as int.
        if (!right->isExactInteger() || !right->evaluate(&n))
            return false;
        out.number = int(n);
    }
    out.read = true;
    return true;
}

// Neither the pattern code nor hasVariable is compared, so "x plus 5" and "5 more than x" mean the
// same. Values are compared at 1.37, where x + 2, 2x and x squared give 3.37, 2.74 and 1.8769; at
// 2 all three would be 4.
bool sameMeaning(const MReadPhrase& a, const MReadPhrase& b)
{
    return a.read && b.read && a.relation == b.relation && a.number == b.number && close(a.value, b.value);
}

// Returns an empty string when the question passes, else the reason. Each choice that cannot be
// read ends the check at once, so the list of meanings holds one entry per choice, in order, and
// can be indexed by the correct choice.
QString checkAnswer(const MExpQuestion& question)
{
    const CString instruction = question.getInstructionText();
    const int correct = question.getCorrectIndex();
    const MMathList& body = question.bodyList();
    if (body.count() != 1)
        return QStringLiteral("the body is not one object");
    // A choice made of several objects, or of none, comes back as null, and both branches below
    // report it as unreadable.
    auto choice = [&](int i) -> const MMathObject* {
        const MMathList& list = question.choiceAt(i);
        return list.count() == 1 ? list.at(0) : nullptr;
    };
    QList<MReadPhrase> meanings;
    MReadPhrase asked;
    // The instruction is compared exactly, trailing space included. In this branch the body is
    // algebra and the choices are phrases; in the other it is the reverse.
    if (instruction == "Write as a verbal expression: ") {
        if (!readAlgebra(*body.at(0), asked))
            return QStringLiteral("the body is no algebra that reads");
        for (int i = 0; i < question.getNumChoices(); ++i) {
            const MMathObject* c = choice(i);
            meanings << (c ? readVerbalPhrase(textOf(*c)) : MReadPhrase());
            if (!meanings.last().read)
                return QStringLiteral("the choice %1 is no phrase that reads").arg(i);
        }
    } else {
        asked = readVerbalPhrase(textOf(*body.at(0)));
        if (!asked.read)
            return QStringLiteral("the body is no phrase that reads");
        const bool evaluate = instruction == "Evaluate: ";
        if (!evaluate && instruction != "Write as a algebraic expression: ")
            return QStringLiteral("the instruction is %1").arg(instruction.toQString());
        if (evaluate && (asked.hasVariable || asked.relation != 6))
            return QStringLiteral("a phrase to evaluate holds a variable or a relation");
        for (int i = 0; i < question.getNumChoices(); ++i) {
            const MMathObject* c = choice(i);
            MReadPhrase m;
            if (!c || !readAlgebra(*c, m))
                return QStringLiteral("the choice %1 is no algebra that reads").arg(i);
            if (evaluate && !static_cast<const MExpression*>(c->getObject())->isExactInteger())
                return QStringLiteral("the choice %1 is no integer").arg(i);
            meanings << m;
        }
    }
    if (!sameMeaning(meanings.at(correct), asked))
        return QStringLiteral("the answer means %1 (relation %2, %3), the question %4 (relation %5, %6)")
            .arg(meanings.at(correct).value)
            .arg(meanings.at(correct).relation)
            .arg(meanings.at(correct).number)
            .arg(asked.value)
            .arg(asked.relation)
            .arg(asked.number);
    // Other question types skip this comparison, although their choices had to be readable above.
    if (question.getQuestionType() == kQuestionMultipleChoice) {
        for (int i = 0; i < meanings.size(); ++i) {
            if (i != correct && sameMeaning(meanings.at(i), asked))
                return QStringLiteral("the wrong choice %1 means what the question asks").arg(i);
        }
    }
    return QString();
}

} // namespace

// For "5 less than x is greater than 12" the relation is 3, the number 12 and the remaining phrase
// "5 less than x". Its pattern captures 5 and x, the swap makes them 1.37 and 5, and the value is
// -3.63. A phrase that no pattern matches is returned with read false.
MReadPhrase readVerbalPhrase(const QString& text)
{
    MReadPhrase out;
    QString phrase = text;
    // The relation needs the word "is" before it and digits at the end, so the "less than" of "5
    // less than x" stays part of the phrase as a subtraction.
    static const QRegularExpression relation(
        QStringLiteral("^(.*) is( equal to| less than or equal to| greater than or equal to| less than| greater than)? (\\d+)$"));
    const QRegularExpressionMatch r = relation.match(text);
    if (r.hasMatch()) {
        phrase = r.captured(1);
        const QString words = r.captured(2);
        out.relation = words.isEmpty() || words == QLatin1String(" equal to") ? 1
            : words == QLatin1String(" less than")                          ? 2
            : words == QLatin1String(" greater than")                       ? 3
            : words == QLatin1String(" less than or equal to")              ? 4
                                                                            : 5;
        out.number = r.captured(3).toInt();
    }
    for (int code = 0; code < patterns().size(); ++code) {
        const Pattern& p = patterns().at(code);
        const QRegularExpressionMatch m = QRegularExpression(p.text).match(phrase);
        if (!m.hasMatch())
            continue;
        bool variable = false;
        double first = operandValue(m.captured(1), variable);
        // "Half of x" has x first and the fixed 2 second, giving 1.37 / 2 = 0.685. "Twice x"
        // starts the same way and is then swapped to 2 times x.
        double second = p.fixed ? p.fixed : operandValue(m.captured(2), variable);
        if (p.reversed)
            std::swap(first, second);
        if (p.fixedFirst)
            std::swap(first, second);
        switch (p.op) {
        case kSum:
            out.value = first + second;
            break;
        case kProduct:
            out.value = first * second;
            break;
        case kDifference:
            out.value = first - second;
            break;
        case kQuotient:
            out.value = first / second;
            break;
        case kPower:
            out.value = std::pow(first, second);
            break;
        }
        out.code = code;
        out.hasVariable = variable;
        // A quotient by zero matches its pattern but is still reported as unread.
        out.read = std::isfinite(out.value);
        return out;
    }
    return out;
}

MTopicKitTopic verbalTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MVerbalExpressionGenerator";
    topic.checkAnswer = checkAnswer;
    // Vocabulary flags of 5 admit their phrases; a question kind and a
    // variable form that no control offers read as the defaults.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MVerbalExpressionGenerator&>(set);
        g.m_bMultipleChoice = 5;
        g.m_bSum = g.m_bPlus = g.m_bLessThan = g.m_bNthPowerOf = 5;
        g.m_nComplexity = 42;
        g.m_bCanBeEquation = 5;
        g.m_nVariableForm = -3;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MVerbalExpressionGenerator&>(set);
        // The stored fields must come back unchanged, 42 and -3 included, while the accessors
        // complexity() and variableForm() must read those two as 0.
        const bool same = g.m_bMultipleChoice == 5 && g.m_bSum == 5 && g.m_bNthPowerOf == 5 && g.m_nComplexity == 42
            && g.m_bCanBeEquation == 5 && g.m_nVariableForm == -3 && g.complexity() == 0 && g.variableForm() == 0;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// The name is copied into a QString and the setter is captured by value, so the caller may drop
// both once this returns. The cast relies on the case being applied to a verbal expression set.
MTopicOptions verbalCase(const char* name, const std::function<void(MVerbalExpressionGenerator&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MVerbalExpressionGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> verbalCases()
{
    using G = MVerbalExpressionGenerator;
    // Sets 18 flags, as many as there are patterns; a new phrase needs an entry in both places to
    // be covered.
    auto everyPhrase = [](G& g) {
        g.m_bSum = g.m_bMoreThan = g.m_bIncreasedBy = g.m_bPlus = g.m_bQuotient = g.m_bDividedBy = g.m_bHalf = 1;
        g.m_bDifference = g.m_bLessThan = g.m_bDecreasedBy = g.m_bMinus = g.m_bProduct = g.m_bTimes = 1;
        g.m_bTwice = g.m_bSquared = g.m_bCubed = g.m_bNthPowerOf = g.m_bToTheNth = 1;
    };
    QList<MTopicOptions> cases = topicPresets();
    // Each question kind, each with another way of writing variables.
    for (int kind = 0; kind < 3; ++kind) {
        // Shifts the form by one so that kinds 0, 1 and 2 go with forms 1, 2 and 0: three cases
        // cover each kind and each form once.
        const int form = (kind + 1) % 3;
        const QByteArray name = QStringLiteral("kind %1, variables %2, every phrase").arg(kind).arg(form).toLatin1();
        cases << verbalCase(name.constData(), [=](G& g) {
            everyPhrase(g);
            g.m_nComplexity = kind;
            g.m_nVariableForm = form;
        });
    }
    cases << verbalCase("equations only, in words", [=](G& g) {
        everyPhrase(g);
        g.m_nComplexity = 1;
        g.m_bCanBeEquation = 1;
        g.m_bCanBeExpression = 0;
    }) << verbalCase("inequalities only, as algebra", [=](G& g) {
        everyPhrase(g);
        g.m_bCanBeInequality = 1;
        g.m_bCanBeExpression = 0;
        g.m_nVariableForm = 2;
    }) << verbalCase("every relation, as algebra", [=](G& g) {
        everyPhrase(g);
        g.m_bCanBeEquation = g.m_bCanBeInequality = g.m_bCanBeExpression = 1;
    });
    return cases;
}
