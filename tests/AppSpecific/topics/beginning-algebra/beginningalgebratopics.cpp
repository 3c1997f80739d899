/*
 * Supplies the topic kit with what it needs to test seven beginning-algebra topics: for each an
 * answer checker, values outside the controls with the state they must load as, and a list of
 * option cases. The checkers work the answer out again from the question's expressions or words
 * and return an empty string when it holds, otherwise the reason. The arithmetic topics share
 * checkBodyEvaluatesToAnswer, which fills in given values through bodyWithValues and calculates
 * with recomputeValue. Case names carry meaning too, since expectAnswersShareTheirForm and
 * exactCases select by their beginning.
 */
#include "beginningalgebratopics.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "topics/beginning-algebra/mverbalexpressiongenerator.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "topics/algebra1topics.h"
#include "topics/beginning-algebra/morderofopgenerator.h"
#include "topics/beginning-algebra/mnumbersetsgenerator.h"
#include "topics/beginning-algebra/maddrationalgenerator.h"
#include "topics/beginning-algebra/mmultiplyrationalgenerator.h"
#include "topics/beginning-algebra/mdividerationalgenerator.h"
#include "topics/beginning-algebra/mdistributivepropgenerator.h"
#include "topicsupport/choiceforms.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kCaseQuestions = 250;
// AsciiMath markup.
constexpr int kPrintedMarkup = 1;

// Returns the markup of the first badly printed expression in the list, or an empty string. Texts,
// equations and other objects are passed over.
QString printedProblem(const MMathList& list)
{
    // A 1 that starts a factor (not a digit of a number), "+-" and a zero with a sign.
    static const QRegularExpression unit(QStringLiteral("(^|[^0-9./])1([a-z(]|\\)\\()"));
    // "1x" and "(1)(" are caught by the pattern above, but "21x" and "0.1x" are not, as a digit or
    // point stands before the 1. Here "3+-2", "-0" and "-0x" are caught, while "-0.5" passes.
    static const QRegularExpression wrong(QStringLiteral("\\+-|-0($|[^.0-9])"));
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->type() != kMathObjectExpression)
            continue;
        // getObject() gives no type of its own, so this cast relies on the type test just above.
        const auto& e = *static_cast<const MExpression*>(list.at(i)->getObject());
        const QString text = QString::fromUtf8(e.getMarkup(kPrintedMarkup).constData());
        if (text.contains(unit) || text.contains(wrong))
            return text;
    }
    return QString();
}

} // namespace

MKitChecks beginningAlgebraKitChecks(const QList<MTopicOptions>& furtherThreaded)
{
    MKitChecks checks;
    checks.furtherCaseQuestions = kCaseQuestions;
    checks.furtherThreaded = furtherThreaded;
    return checks;
}

// Fails a case when too many of its questions have an answer that stands out among the choices.
// Only cases whose name starts with "format" are judged; presets and specially named cases are
// skipped.
void expectAnswersShareTheirForm(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int mostAlone)
{
    for (const MTopicOptions& options : cases) {
        if (!options.name.startsWith(QLatin1String("format")))
            continue;
        // Counted afresh for each case, so the limit applies to a single case and not to their
        // sum.
        int alone = 0;
        forEachTopicQuestion(topic, options, 3, 40, [&](const MExpQuestion& q) { alone += answerGivesItselfAway(q); },
                             true);
        EXPECT_LE(alone, mostAlone) << options.name.toStdString();
    }
}

// Leaves out the cases of number format 2, for checks that need exact rationals. The choice goes
// by name alone: a new case of that format must start its name the same way or it will slip
// through, while the presets stay in.
QList<MTopicOptions> exactCases(const QList<MTopicOptions>& cases)
{
    QList<MTopicOptions> exact;
    for (const MTopicOptions& options : cases) {
        if (!options.name.startsWith(QLatin1String("format 2")))
            exact << options;
    }
    return exact;
}

// Looks at the body first and then at the choices, wrong ones included, and stops at the first
// problem. An empty result means that nothing was found.
QString printedFormProblem(const MExpQuestion& question)
{
    QString text = printedProblem(question.bodyList());
    for (int c = 0; text.isEmpty() && c < question.getNumChoices(); ++c)
        text = printedProblem(question.choiceAt(c));
    return text.isEmpty() ? QString() : QStringLiteral("prints ") + text;
}

namespace {

// An operand: a numeral, a letter or "a number"; an exponent may also be an ordinal.
const QString kOperand = QStringLiteral("(-?\\d+|[a-z]|a number)");
// Unlike an operand, an exponent takes no minus sign. "5" and "5th" both fit, and operandValue
// drops the ending.
const QString kExponent = QStringLiteral("(\\d+(?:nd|rd|th)?|[a-z]|a number)");

// Difference, quotient and power depend on the order of their operands, which is why a pattern
// records when the words name them the other way round.
enum Op { kSum, kProduct, kDifference, kQuotient, kPower };

// One way of saying an operation in words. A row with a fixed operand captures one operand from
// the text, the others capture two.
struct Pattern
{
    QString text;
    Op op;
    // The operand captured first is the second of the operation (codes 1 and 9).
    bool reversed;
    // The fixed second operand (twice, half of, squared, cubed), else 0.
    int fixed;
    // The fixed operand comes first (twice).
    bool fixedFirst;
};

// The phrases that can be read, built once on first use. A row's place in the list is the code
// that readVerbalPhrase reports, from 0 for "increased by" to 17 for "to the", so inserting or
// moving a row changes the codes after it. A single arg() fills both %1 places with the operand
// pattern; the two rows with %2 pass both patterns in one call.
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

// Turns a captured operand into a number: "3rd" gives 3, while a letter or "a number" gives the
// shared test value. The flag is set but never cleared, so the caller starts it at false and can
// pass it for both operands. Text that is not a numeral counts as a variable, so it must have
// matched an operand pattern first.
double operandValue(const QString& text, bool& variable)
{
    static const QRegularExpression number(QStringLiteral("^(-?\\d+)(?:nd|rd|th)?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (m.hasMatch())
        return m.captured(1).toDouble();
    variable = true;
    return kVerbalTestValue;
}

// An object that is no text gives an empty string, which matches no phrase and so is reported as
// unreadable by the caller.
QString textOf(const MMathObject& object)
{
    return object.type() == kMathObjectText ? static_cast<const CString*>(object.getObject())->toQString() : QString();
}

// Puts the same test value in for the letter that operandValue uses for words. This is what lets
// algebra and a phrase be compared as plain numbers. An infinite or undefined result counts as no
// value.
double valueAt(const MExpression& e, bool& ok)
{
    const char letter = e.getSingleVariable();
    double v = 0;
    ok = e.evaluate(&v, letter, kVerbalTestValue) != 0 && std::isfinite(v);
    return v;
}

// The tolerance grows with the numbers but not below that for 1: values near 0.5 may differ by
// 1e-9, values near a million by 0.001.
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
    // Relation codes shared with readVerbalPhrase: 1 is equality, 2 to 5 are less, greater, less
    // or equal and greater or equal, and 6 is no relation at all.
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
        // The order here makes the codes: kRelationLessOrEqual stands at index 2 and becomes 4, as
        // the words "less than or equal to" do. Reordering the array would make right answers look
        // wrong.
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
    // In words a relation ends in a plain whole number, so the right side must be an exact integer
    // to be comparable. A lone expression has no right side and leaves the number untouched.
    if (right) {
        double n = 0;
        if (!right->isExactInteger() || !right->evaluate(&n))
            return false;
        out.number = int(n);
    }
    // Set last, so that an early return does not mark a half-filled reading as read.
    out.read = true;
    return true;
}

// Two readings agree when relation, number and value at the test point agree. The phrase code is
// left out on purpose of the comparison: "x plus 5" and "5 more than x" mean the same. A reading
// that failed equals nothing, not even another failed one.
bool sameMeaning(const MReadPhrase& a, const MReadPhrase& b)
{
    return a.read && b.read && a.relation == b.relation && a.number == b.number && close(a.value, b.value);
}

// Checks a verbal expression question in either direction. The body is read as algebra or as words
// according to the instruction and the choices the other way; then the answer must mean what the
// body means. An empty string says that it does.
QString checkVerbalAnswer(const MExpQuestion& question)
{
    const CString instruction = question.getInstructionText();
    const int correct = question.getCorrectIndex();
    const MMathList& body = question.bodyList();
    if (body.count() != 1)
        return QStringLiteral("the body is not one object");
    // Gives null for a choice that is not exactly one object, so the loops below can report it by
    // number. The pointer leads into the question and is valid only while that exists.
    auto choice = [&](int i) -> const MMathObject* {
        const MMathList& list = question.choiceAt(i);
        return list.count() == 1 ? list.at(0) : nullptr;
    };
    QList<MReadPhrase> meanings;
    MReadPhrase asked;
    // Instructions are compared letter for letter, with the colon and the space at the end. A
    // change of wording in the generator has to be repeated here, or its questions are reported as
    // having an unknown instruction.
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
        // "the sum of 3 and 4" can be evaluated; "x plus 2 is 7" cannot, since it has both a
        // letter and relation 1.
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
    // Each choice added one reading in order, so a choice's index is also the index of its
    // meaning.
    if (!sameMeaning(meanings.at(correct), asked))
        return QStringLiteral("the answer means %1 (relation %2, %3), the question %4 (relation %5, %6)")
            .arg(meanings.at(correct).value)
            .arg(meanings.at(correct).relation)
            .arg(meanings.at(correct).number)
            .arg(asked.value)
            .arg(asked.relation)
            .arg(asked.number);
    // Only multiple choice questions need their wrong choices to differ from the answer in
    // meaning.
    if (question.getQuestionType() == kQuestionMultipleChoice) {
        for (int i = 0; i < meanings.size(); ++i) {
            if (i != correct && sameMeaning(meanings.at(i), asked))
                return QStringLiteral("the wrong choice %1 means what the question asks").arg(i);
        }
    }
    return QString();
}

} // namespace

// Splits off a closing relation, then reads the rest by the first pattern that fits. "5 less than
// x is greater than 12" gives relation 3 and number 12 and leaves "5 less than x"; that is code 9,
// whose operands are swapped, so the value is the test value minus 5. If no pattern fits, the
// result is returned without being marked as read.
MReadPhrase readVerbalPhrase(const QString& text)
{
    MReadPhrase out;
    QString phrase = text;
    // The words after "is" are optional, so "is 7" alone counts as equality. Because the number
    // must end the text, "is less than or equal to 7" cannot stop at "less than".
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
        // A fixed operand replaces the second capture, which such patterns do not have: "half of
        // 10" becomes 10 / 2 and "4 cubed" becomes 4 to the power 3.
        double second = p.fixed ? p.fixed : operandValue(m.captured(2), variable);
        // "the 3rd power of 2" captures 3 and then 2; the swap makes it 2 to the power 3, which is
        // 8 and not 9.
        if (p.reversed)
            std::swap(first, second);
        // Puts "twice 7" in the order 2 times 7. A product has the same value either way.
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
            // A zero divisor needs no test here: the infinite or undefined result is turned into
            // an unread phrase by the isfinite check below.
            out.value = first / second;
            break;
        case kPower:
            out.value = std::pow(first, second);
            break;
        }
        out.code = code;
        out.hasVariable = variable;
        out.read = std::isfinite(out.value);
        return out;
    }
    return out;
}

MTopicKitTopic verbalTopic()
{
    using G = MVerbalExpressionGenerator;
    // As written, vocabulary flags of 5 admit their phrases and a question
    // kind and a variable form that no control offers read as the defaults;
    // a set loads each value at the nearer end of its control (a flag set).
    return kitTopic<G>(
        "MVerbalExpressionGenerator", checkVerbalAnswer,
        [](G& g) {
            g.m_bMultipleChoice = 5;
            g.m_bSum = g.m_bPlus = g.m_bLessThan = g.m_bNthPowerOf = 5;
            g.m_nComplexity = 42;
            g.m_bCanBeEquation = 5;
            g.m_nVariableForm = -3;
        },
        [](const G& g) {
            // Of the values written above, 42 must come back as 2, the highest question kind, and
            // -3 as variable form 0. Both the stored fields and the accessors are checked.
            return g.m_bMultipleChoice == 1 && g.m_bSum == 1 && g.m_bNthPowerOf == 1 && g.m_nComplexity == 2
                && g.m_bCanBeEquation == 1 && g.m_nVariableForm == 0 && g.complexity() == 2 && g.variableForm() == 0;
        });
}

// Adds to the presets one case for each question kind and three for the relations, each with the
// full vocabulary so that no phrase is left out by the options.
QList<MTopicOptions> verbalCases()
{
    using G = MVerbalExpressionGenerator;
    // Switches on 18 flags, one for each row of patterns(). A phrase added there needs its flag
    // here to be covered by these cases.
    auto everyPhrase = [](G& g) {
        g.m_bSum = g.m_bMoreThan = g.m_bIncreasedBy = g.m_bPlus = g.m_bQuotient = g.m_bDividedBy = g.m_bHalf = 1;
        g.m_bDifference = g.m_bLessThan = g.m_bDecreasedBy = g.m_bMinus = g.m_bProduct = g.m_bTimes = 1;
        g.m_bTwice = g.m_bSquared = g.m_bCubed = g.m_bNthPowerOf = g.m_bToTheNth = 1;
    };
    QList<MTopicOptions> cases = topicPresets();
    // Each question kind, each with another way of writing variables.
    for (int kind = 0; kind < 3; ++kind) {
        // Pairs kind 0 with form 1, 1 with 2 and 2 with 0, so three cases cover each kind and each
        // form once instead of the nine that two loops would take.
        const int form = (kind + 1) % 3;
        // Kept in a variable because constData() points into it and must stay valid through the
        // call below.
        const QByteArray name = QStringLiteral("kind %1, variables %2, every phrase").arg(kind).arg(form).toLatin1();
        cases << topicCase<G>(name.constData(), [=](G& g) {
            everyPhrase(g);
            g.m_nComplexity = kind;
            g.m_nVariableForm = form;
        });
    }
    // The helper lambda is captured by copy, as the cases are run after this function has
    // returned.
    cases << topicCase<G>("equations only, in words", [=](G& g) {
        everyPhrase(g);
        g.m_nComplexity = 1;
        g.m_bCanBeEquation = 1;
        g.m_bCanBeExpression = 0;
    }) << topicCase<G>("inequalities only, as algebra", [=](G& g) {
        everyPhrase(g);
        g.m_bCanBeInequality = 1;
        g.m_bCanBeExpression = 0;
        g.m_nVariableForm = 2;
    }) << topicCase<G>("every relation, as algebra", [=](G& g) {
        everyPhrase(g);
        g.m_bCanBeEquation = g.m_bCanBeInequality = g.m_bCanBeExpression = 1;
    });
    return cases;
}

// Works out the body, with any given values filled in, and compares the result with the marked
// answer. The wrong choices are not looked at here. A body or answer that cannot be calculated is
// reported as a problem too, not passed over.
QString checkBodyEvaluatesToAnswer(const MExpQuestion& question)
{
    MExpression body;
    QString why;
    if (!bodyWithValues(question, body, why))
        return why;
    double expected = 0;
    if (!recomputeValue(body, expected))
        return QStringLiteral("the body has no value");
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    if (answer.count() != 1 || answer.at(0)->type() != kMathObjectExpression)
        return QStringLiteral("the answer is not one expression");
    double stated = 0;
    if (!recomputeValue(*static_cast<const MExpression*>(answer.at(0)->getObject()), stated))
        return QStringLiteral("the answer has no value");
    // A decimal answer is the value itself, at most three places.
    if (!close(stated, expected))
        return QStringLiteral("the body is %1, the answer %2").arg(expected).arg(stated);
    return QString();
}

// Calculates an expression by walking its tree. Only single terms are handed to evaluate(); sums,
// products, quotients, powers and absolute values are worked out here, which keeps the check
// independent of the library's own arithmetic. A sum of 2 and the product of 3 and -4 gives 2 +
// (-12) = -10. On false the value may hold a partial result and must not be used.
bool recomputeValue(const MExpression& e, double& value)
{
    auto child = [&](int i, double& v) { return recomputeValue(e.child(i), v); };
    switch (e.getKind()) {
    case kExpressionTerm:
        // Letters should have been replaced by bodyWithValues already; one that is left has no
        // value.
        if (e.hasVariables(false))
            return false;
        return e.evaluate(&value) != 0;
    case kExpressionSum:
    case kExpressionProduct: {
        const bool sum = e.getKind() == kExpressionSum;
        // Each operation starts from the number that changes nothing, 0 for a sum and 1 for a
        // product.
        value = sum ? 0 : 1;
        for (int i = 0; i < e.childCount(); ++i) {
            double v = 0;
            if (!child(i, v))
                return false;
            value = sum ? value + v : value * v;
        }
        return true;
    }
    case kExpressionQuotient:
    case kExpressionPower: {
        double a = 0;
        double b = 0;
        if (e.childCount() != 2 || !child(0, a) || !child(1, b))
            return false;
        if (e.getKind() == kExpressionQuotient) {
            // Refused before dividing, so the caller reports a body without a value.
            if (b == 0)
                return false;
            value = a / b;
        } else {
            // A negative base with a fractional exponent gives no real number; the isfinite test
            // below turns that into a failure.
            value = std::pow(a, b);
        }
        return std::isfinite(value);
    }
    case kExpressionAbsoluteValue: {
        double a = 0;
        if (e.childCount() != 1 || !child(0, a))
            return false;
        value = std::fabs(a);
        return true;
    }
    // Other kinds, roots among them, are refused instead of guessed at, so a topic that uses them
    // needs a case of its own here.
    default:
        return false;
    }
}

// Prepares the body for calculation. It is either a lone expression or an expression, a text and
// then equations that give the letters their values: 3x + y with x = 2 and y = 5 becomes 3 times 2
// plus 5, or 11. The reason is filled in only when the result is false.
bool bodyWithValues(const MExpQuestion& question, MExpression& out, QString& why)
{
    const MMathList& body = question.bodyList();
    if (body.count() < 1 || body.at(0)->type() != kMathObjectExpression) {
        why = QStringLiteral("the body does not start with an expression");
        return false;
    }
    // A copy, so that the substitutions below leave the question itself unchanged.
    out = *static_cast<const MExpression*>(body.at(0)->getObject());
    if (body.count() == 1)
        return true;
    // E; use x = 2, y = 5, and z = 3
    if (body.at(1)->type() != kMathObjectText) {
        why = QStringLiteral("no \"; use\" after the expression");
        return false;
    }
    // Items 0 and 1 are the expression and the text after it. Commas and words between the
    // equations are skipped by the type test.
    for (int i = 2; i < body.count(); ++i) {
        const MMathObject* element = body.at(i);
        if (element->type() != kMathObjectEquation)
            continue;
        const auto& equation = *static_cast<const MEquation*>(element->getObject());
        const char letter = equation.left().getSingleVariable();
        // The right side must be free of letters, since substituting one that is not would bring a
        // new letter into the body.
        if (!letter || equation.right().hasVariables(false)) {
            why = QStringLiteral("a value given is not letter = number");
            return false;
        }
        out.substituteVariable(letter, equation.right(), 0);
    }
    // recomputeValue would refuse such a body anyway, but only with the vaguer message that it has
    // no value.
    if (out.hasVariables(false)) {
        why = QStringLiteral("a letter of the body has no value given");
        return false;
    }
    return true;
}

MTopicKitTopic orderOfOpTopic()
{
    using G = MOrderOfOpGenerator;
    // As written, a size outside the slider means the range up to 10 and a
    // format, a complexity and an operation count that no control offers
    // read as the defaults; a set loads each value at the nearer end of its
    // control (a flag set).
    return kitTopic<G>(
        "MOrderOfOpGenerator", checkBodyEvaluatesToAnswer,
        [](G& g) {
            g.m_bMultipleChoice = 5;
            g.m_nNumberFormat = 7;
            g.m_nMultiplicationStyle = 9;
            g.m_nDivisionStyle = -2;
            g.m_bAvoidNegatives = 5;
            g.m_nComplexity = 42;
            g.m_nNumOperationsIndex = -4;
            g.m_nNumberSize = 99;
        },
        [](const G& g) {
            int lo = 0;
            int hi = 0;
            g.getNumberRange(lo, hi);
            // Size 99 must load as 5, whose range is 1 to 30; format 7 becomes 2, complexity 42
            // becomes 1 and operation index -4 becomes 0.
            return g.m_nNumberFormat == 2 && g.m_nComplexity == 1 && g.m_nNumOperationsIndex == 0
                && g.m_nNumberSize == 5 && g.numberFormat() == 2 && g.complexity() == 1 && lo == 1 && hi == 30;
        });
}

// Crosses three formats, two complexities and avoiding negatives or not, 12 cases in all, then
// adds one absolute value case per format and two for the ends of the size slider.
QList<MTopicOptions> orderOfOpCases()
{
    using G = MOrderOfOpGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            for (int avoid = 0; avoid < 2; ++avoid) {
                const QByteArray name = QStringLiteral("format %1, complexity %2, avoid negatives %3, 7 operations")
                                            .arg(format)
                                            .arg(complexity)
                                            .arg(avoid)
                                            .toLatin1();
                cases << topicCase<G>(name.constData(), [=](G& g) {
                    g.m_nNumberFormat = format;
                    g.m_nComplexity = complexity;
                    g.m_bAvoidNegatives = avoid;
                    // Absolute values are used exactly when negatives are allowed, so the 12 cases
                    // cover both flags without doubling.
                    g.m_bUseAbsoluteValue = !avoid;
                    // The index is two less than the number of operations named: 5 stands for 7
                    // operations, and 1 in the case below for 3.
                    g.m_nNumOperationsIndex = 5;
                    g.m_nNumberSize = 3;
                });
            }
        }
        const QByteArray name = QStringLiteral("format %1, absolute values, 3 operations").arg(format).toLatin1();
        cases << topicCase<G>(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAvoidNegatives = 0;
            g.m_bUseAbsoluteValue = 1;
            g.m_nNumOperationsIndex = 1;
            g.m_nDivisionStyle = 0;
        });
    }
    cases << topicCase<G>("smallest numbers, 2 operations", [](G& g) { g.m_nNumberSize = 0; })
          << topicCase<G>("largest numbers, substitution", [](G& g) {
                 g.m_nNumberSize = 5;
                 g.m_nComplexity = 1;
                 g.m_bAvoidNegatives = 0;
             });
    return cases;
}

namespace {

// The tolerance absorbs the rounding of evaluated fractions and roots.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// Searches the tree for an irrational part, since a double alone cannot show whether a number is
// rational. A root settles the matter at once by its radicand; a sum, product or quotient is
// irrational here as soon as one of its parts is.
bool holdsIrrational(const MExpression& e)
{
    // A root whose radicand's value is not a perfect square, pi or e.
    if (e.getKind() == kExpressionRoot) {
        double radicand = 0;
        // The radicand is the last child of a root. With 16 inside, the square root is 4 and the
        // number stays rational; with 12 it is about 3.46 and counts as irrational.
        const MExpression& inside = e.child(e.childCount() - 1);
        if (!inside.evaluate(&radicand))
            return false;
        const double root = std::sqrt(radicand);
        return !isWhole(root);
    }
    if (e.getKind() == kExpressionTerm) {
        const CString text = e.toText();
        // The letter e must be the whole term, whereas pi may stand with other characters, spelled
        // out in either case or as the Greek letter.
        return text == "e" || text.toQString().contains(QLatin1String("pi"), Qt::CaseInsensitive)
            || text.toQString().contains(QChar(0x03c0));
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsIrrational(e.child(i)))
            return true;
    }
    return false;
}

// Compares the stated sets with those worked out by classifyNumber as text, so order, commas and
// spaces must be identical.
QString checkNumberSetsAnswer(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectExpression)
        return QStringLiteral("the body is not one number");
    const QString expected = classifyNumber(*static_cast<const MExpression*>(body.at(0)->getObject()));
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    if (answer.count() != 1 || answer.at(0)->type() != kMathObjectText)
        return QStringLiteral("the answer is not a text");
    const QString stated = static_cast<const CString*>(answer.at(0)->getObject())->toQString();
    if (stated != expected)
        return QStringLiteral("stated %1, the number is in %2").arg(stated, expected);
    return QString();
}

} // namespace

// Lists the number sets that hold the value, smallest first. 12/4 evaluates to 3 and gives "N, W,
// Z, Q, R", 0 gives "W, Z, Q, R", -5 gives "Z, Q, R" and 3/4 gives "Q, R". An expression without a
// finite value gives an empty string.
QString classifyNumber(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v) || !std::isfinite(v))
        return QString();
    // Comes before the test for wholeness, because it goes by the form of the number and not by
    // its rounded value.
    if (holdsIrrational(e))
        return QStringLiteral("I, R");
    if (!isWhole(v))
        return QStringLiteral("Q, R");
    // The value is whole to within 1e-9 by now, so limits halfway between the integers separate
    // positive, zero and negative despite rounding.
    if (v > 0.5)
        return QStringLiteral("N, W, Z, Q, R");
    if (v > -0.5)
        return QStringLiteral("W, Z, Q, R");
    return QStringLiteral("Z, Q, R");
}

MTopicKitTopic numberSetsTopic()
{
    using G = MNumberSetsGenerator;
    // Flags of 5 mean set, and load as set.
    return kitTopic<G>(
        "MNumberSetsGenerator", checkNumberSetsAnswer,
        [](G& g) {
            g.m_bMultipleChoice = g.m_bUnsimplified = g.m_bUseRoots = g.m_bUsePi = g.m_bUseE = 5;
        },
        [](const G& g) {
            return g.m_bMultipleChoice == 1 && g.m_bUnsimplified == 1 && g.m_bUseRoots == 1 && g.m_bUsePi == 1
                && g.m_bUseE == 1;
        });
}

QList<MTopicOptions> numberSetsCases()
{
    using G = MNumberSetsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("pi only, unsimplified", [](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUsePi = 1;
        g.m_bUnsimplified = 1;
    }) << topicCase<G>("no irrational numbers, unsimplified", [](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUnsimplified = 1;
    }) << topicCase<G>("e and roots", [](G& g) { g.m_bUseE = 1; });
    return cases;
}

MTopicKitTopic addRationalTopic()
{
    using G = MAddRationalGenerator;
    // As written, a size outside the slider means 13 and a format, an
    // operation and a complexity that no control offers read as integers and
    // the defaults; a set loads each value at the nearer end of its control
    // (a flag set).
    return kitTopic<G>(
        "MAddRationalGenerator", checkBodyEvaluatesToAnswer,
        [](G& g) {
            g.m_nNumberSize = 99;
            g.m_nNumberFormat = 7;
            g.m_nOperations = -1;
            g.m_nComplexity = 42;
            g.m_bNegInParen = g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        },
        [](const G& g) {
            // Size 99 must load as 8, which allows numbers up to 1000; format 7 and complexity 42
            // become 2, and operation -1 becomes 0.
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nOperations == 0
                && g.m_nComplexity == 2 && g.m_bCanUseZero == 1 && g.largestNumber() == 1000;
        });
}

// Adds 13 cases to the presets: three formats with three operation settings each, an all-positive
// case per format, and one with conflicting flags.
QList<MTopicOptions> addRationalCases()
{
    using G = MAddRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int operations = 0; operations < 3; ++operations) {
            const QByteArray name = QStringLiteral("format %1, operations %2, four numbers with zero")
                                        .arg(format)
                                        .arg(operations)
                                        .toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nOperations = operations;
                g.m_nComplexity = 2;
                g.m_bCanUseZero = 1;
                g.m_nNumberSize = 3;
            });
        }
        const QByteArray name = QStringLiteral("format %1, all positive, three numbers").arg(format).toLatin1();
        cases << topicCase<G>(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_bAvoidAllPositive = 0;
            g.m_nComplexity = 1;
        });
    }
    // The flags ask for opposite things. The answers must still be right when both are set.
    cases << topicCase<G>("all positive and avoiding all positive, additions only", [](G& g) {
        g.m_bAllPositive = 1;
        g.m_bAvoidAllPositive = 1;
        g.m_nOperations = 0;
    });
    return cases;
}

MTopicKitTopic multiplyRationalTopic()
{
    using G = MMultiplyRationalGenerator;
    // As written, a size outside the slider means 13 and a format and a
    // complexity that no control offers read as integers and the default; a
    // set loads each value at the nearer end of its control (a flag set).
    return kitTopic<G>(
        "MMultiplyRationalGenerator", checkBodyEvaluatesToAnswer,
        [](G& g) {
            g.m_nNumberSize = 99;
            g.m_nNumberFormat = 7;
            g.m_nMultiplicationStyle = 9;
            g.m_nComplexity = 42;
            g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        },
        [](const G& g) {
            // The top size is 8 as for addition, but here it allows numbers only up to 100.
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nMultiplicationStyle == 2
                && g.m_nComplexity == 2 && g.m_bCanUseZero == 1 && g.largestNumber() == 100;
        });
}

QList<MTopicOptions> multiplyRationalCases()
{
    using G = MMultiplyRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        const QByteArray name = QStringLiteral("format %1, four factors with zero").arg(format).toLatin1();
        cases << topicCase<G>(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_nComplexity = 2;
            g.m_bCanUseZero = 1;
            // The style follows the format, so the loop covers three styles without a further
            // loop.
            g.m_nMultiplicationStyle = format;
        });
        const QByteArray positive = QStringLiteral("format %1, all positive, three factors").arg(format).toLatin1();
        cases << topicCase<G>(positive.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_bAvoidAllPositive = 1;
            g.m_nComplexity = 1;
        });
    }
    return cases;
}

MTopicKitTopic divideRationalTopic()
{
    using G = MDivideRationalGenerator;
    // As written, a size outside the slider means 13, a format outside the
    // group decimals and a style no control offers a fraction line; a set
    // loads each value at the nearer end of its control (a flag set).
    return kitTopic<G>(
        "MDivideRationalGenerator", checkBodyEvaluatesToAnswer,
        [](G& g) {
            g.m_nNumberSize = 99;
            g.m_nNumberFormat = 7;
            g.m_nDivisionStyle = -3;
            g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        },
        [](const G& g) {
            // The style of -3 must come back as 0, the lower end, while size and format come back
            // at their upper ends.
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nDivisionStyle == 0
                && g.m_bCanUseZero == 1 && g.largestNumber() == 100;
        });
}

// Adds ten cases to the presets: each format with both division styles and zero allowed, each
// format with positive numbers only, and one where the positive flags conflict.
QList<MTopicOptions> divideRationalCases()
{
    using G = MDivideRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int style = 0; style < 2; ++style) {
            const QByteArray name =
                QStringLiteral("format %1, style %2, zero allowed, avoid positive").arg(format).arg(style).toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nDivisionStyle = style;
                g.m_bCanUseZero = 1;
                g.m_bAvoidAllPositive = 1;
                // Style 0 runs at size 4 and style 1 at size 5, which varies the size without
                // adding cases.
                g.m_nNumberSize = 4 + style;
            });
        }
        const QByteArray name = QStringLiteral("format %1, all positive, small size").arg(format).toLatin1();
        cases << topicCase<G>(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_nNumberSize = format == 0 ? 2 : 1;
        });
    }
    cases << topicCase<G>("all positive and avoiding both positive, zero allowed", [](G& g) {
        g.m_bAllPositive = 1;
        g.m_bAvoidAllPositive = 1;
        g.m_bCanUseZero = 1;
    });
    return cases;
}

namespace {

// Values put in for the variable: a whole, a negative and a fractional one.
const double kSamplePoints[] = { 2, -3, 0.7 };

// Returns null unless the list is exactly one expression. The pointer leads into the list and is
// not to be deleted.
const MExpression* expressionIn(const MMathList& list)
{
    if (list.count() != 1 || list.at(0)->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<const MExpression*>(list.at(0)->getObject());
}

// The values of the expression at the sample points.
bool sampled(const MExpression& e, char letter, double values[3])
{
    // One point without a finite value is enough to fail, so a comparison always has all three
    // numbers.
    for (int i = 0; i < 3; ++i) {
        if (!e.evaluate(&values[i], letter, kSamplePoints[i]) || !std::isfinite(values[i]))
            return false;
    }
    return true;
}

// Judges two expressions equal by their values at the three points. That suffices for
// distributing: polynomials of degree two or less that agree at three points are the same. 2(x +
// 3) and 2x + 6 both give 10, 0 and 7.4, whereas 2x + 3 already differs at the first point with 7.
bool sameValues(const double a[3], const double b[3])
{
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-7 * std::max(1.0, std::fabs(a[i])))
            return false;
    }
    return true;
}

// Finds a product with a sum as a direct factor at any depth: true for 3(x + 2) and for 5 + 3(x +
// 2), false for 3x + 6.
bool hasProductOfSum(const MExpression& e)
{
    if (e.getKind() == kExpressionProduct) {
        for (int i = 0; i < e.childCount(); ++i) {
            if (e.child(i).getKind() == kExpressionSum)
                return true;
        }
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (hasProductOfSum(e.child(i)))
            return true;
    }
    return false;
}

// Checks that the answer equals the body for the sampled values and is fully multiplied out, that
// no wrong choice equals the body, and finally that body and choices are printed well. The first
// problem found is returned.
QString checkDistributed(const MExpQuestion& question)
{
    const MExpression* body = expressionIn(question.bodyList());
    if (!body)
        return QStringLiteral("the body is not one expression");
    // The choices are sampled with this same letter, so one written in a different variable is
    // reported as well.
    const char letter = body->getSingleVariable();
    if (!letter)
        return QStringLiteral("the body has not one variable");
    double expected[3] = {};
    if (!sampled(*body, letter, expected))
        return QStringLiteral("the body has no value");
    for (int c = 0; c < question.getNumChoices(); ++c) {
        const MExpression* choice = expressionIn(question.choiceAt(c));
        double values[3] = {};
        if (!choice || !sampled(*choice, letter, values))
            return QStringLiteral("choice %1 is not an expression of the body's variable").arg(c);
        const bool correct = c == question.getCorrectIndex();
        if (correct && !sameValues(values, expected))
            return QStringLiteral("the answer has other values than the body");
        // An answer that merely repeats the body has the right values, so only the form of the
        // expression can show that nothing was distributed.
        if (correct && hasProductOfSum(*choice))
            return QStringLiteral("the answer still holds a product of a sum");
        if (!correct && sameValues(values, expected))
            return QStringLiteral("the wrong choice %1 has the body's values").arg(c);
    }
    return printedFormProblem(question);
}

} // namespace

MTopicKitTopic distributivePropTopic()
{
    using G = MDistributivePropGenerator;
    // As written, a size outside the slider means 13, a complexity no control
    // offers like terms, and a format outside the group decimals; a set loads
    // each value at the nearer end of its control (a flag set).
    return kitTopic<G>(
        "MDistributivePropGenerator", checkDistributed,
        [](G& g) {
            g.m_nNumberSize = 99;
            g.m_nNumberFormat = 7;
            g.m_nComplexity = 42;
            g.m_bDistVar = g.m_bLeftOnly = g.m_bNeg = 5;
        },
        [](const G& g) {
            // Complexity 42 must load as 3, the highest of the four that the cases below run
            // through.
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nComplexity == 3 && g.m_bNeg == 1
                && g.complexity() == 3;
        });
}

// Adds 16 cases in format 0, crossing complexity with the kind of factor, and 8 in the other two
// formats, where the factor options stay fixed to limit the number of runs.
QList<MTopicOptions> distributivePropCases()
{
    using G = MDistributivePropGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int factor = 0; factor < 4; ++factor) {
            // The two bits of the counter are the two flags: 0 is neither, 1 a variable factor, 2
            // a negative one and 3 both.
            const bool variable = factor & 1;
            const bool negative = factor & 2;
            const QByteArray name = QStringLiteral("format 0, complexity %1, variable factor %2, negative %3")
                                        .arg(complexity)
                                        .arg(variable)
                                        .arg(negative)
                                        .toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                g.m_nComplexity = complexity;
                g.m_bDistVar = variable;
                g.m_bNeg = negative;
                // On for complexities 1 and 3 and off for 0 and 2, so both settings occur without
                // a further loop.
                g.m_bLeftOnly = complexity % 2;
            });
        }
    }
    for (int format = 1; format < 3; ++format) {
        for (int complexity = 0; complexity < 4; ++complexity) {
            const QByteArray name = QStringLiteral("format %1, complexity %2, variable factor, either side")
                                        .arg(format)
                                        .arg(complexity)
                                        .toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nComplexity = complexity;
                g.m_bDistVar = 1;
                g.m_bLeftOnly = 0;
                // Gives sizes 0, 2, 4 and 6, all within the slider, whose upper end is 8.
                g.m_nNumberSize = 2 * complexity;
            });
        }
    }
    return cases;
}
