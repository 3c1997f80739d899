// The numbers are read from the expression's nodes: a term's coefficient
// carries its kind (a fraction, a mixed number, a decimal with the places
// it prints), and roots and quotients are nodes of their own. The forms
// name what each topic family compares, in one order each, so that equal
// looks give equal texts.

#include "choiceforms.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"

#include <QPair>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace choiceforms {

namespace {

// Keeps the list ascending and free of repeats, which mostPlaces and the later texts rely on:
// adding 2 to {1, 3} gives {1, 2, 3}, and adding 3 again changes nothing.
void addPlaces(QList<int>& places, int count)
{
    const auto at = std::lower_bound(places.begin(), places.end(), count);
    if (at == places.end() || *at != count)
        places.insert(at, count);
}

// Adds the forms of the numbers that e prints (places, fractions, mixed
// numbers, roots, quotients) to numbers.
void addPrintedNumbers(const MExpression& e, MPrintedNumbers& numbers)
{
    switch (e.kind()) {
    case kExpressionTerm: {
        const MNumber& n = e.term().coefficient();
        if (n.kind() == kNumberDecimal)
            addPlaces(numbers.places, n.getDecimalPlaces());
        else if (n.kind() == kNumberFraction)
            numbers.fraction = true;
        else if (n.kind() == kNumberMixed)
            numbers.mixed = true;
        // Only the coefficient of a term is read, so the walk ends here.
        return;
    }
    case kExpressionRoot:
        numbers.root = true;
        break;
    case kExpressionQuotient: {
        int top = 0;
        int bottom = 0;
        // Two integers, as in 3/4, count as a fraction; x/4 or 0.5/4 counts as a quotient. The
        // walk still goes on into both parts, so the place of 0.5 is recorded as well.
        const bool numeric = e.childCount() == 2 && e.child(0).getInteger(top) && e.child(1).getInteger(bottom);
        (numeric ? numbers.fraction : numbers.quotient) = true;
        break;
    }
    default:
        break;
    }
    for (int k = 0; k < e.childCount(); ++k)
        addPrintedNumbers(e.child(k), numbers);
}

int mostPlaces(const MPrintedNumbers& numbers)
{
    // The list is ascending, so its last entry is the largest. No decimals and decimals without
    // places both give 0, and formText then names no decimal.
    return numbers.places.isEmpty() ? 0 : numbers.places.last();
}

QString formText(const MPrintedNumbers& numbers)
{
    QStringList parts;
    if (numbers.root)
        parts << QStringLiteral("root");
    if (numbers.hasBar())
        parts << QStringLiteral("fraction");
    if (mostPlaces(numbers) > 0)
        parts << QStringLiteral("decimal %1").arg(mostPlaces(numbers));
    return parts.join(QLatin1Char(' '));
}

QString decimalText(int places)
{
    return QStringLiteral("decimal %1").arg(places);
}

// The numbers of a set's values; false when one cannot be read.
bool valueNumbers(const MSolutionSet& set, QList<MPrintedNumbers>& values)
{
    // Stops at the first unreadable value, leaving those before it in the list; the callers give
    // up on the whole set then.
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        if (!set.solutionAt(i, value))
            return false;
        values << printedNumbers(value);
    }
    return true;
}

} // namespace

void MPrintedNumbers::add(const MPrintedNumbers& other)
{
    root = root || other.root;
    fraction = fraction || other.fraction;
    mixed = mixed || other.mixed;
    quotient = quotient || other.quotient;
    for (int count : other.places)
        addPlaces(places, count);
}

MPrintedNumbers printedNumbers(const MExpression& e)
{
    MPrintedNumbers numbers;
    addPrintedNumbers(e, numbers);
    return numbers;
}

QString printedNumberForm(const MExpression& e)
{
    return formText(printedNumbers(e));
}

bool writesMixedNumber(const MExpression& e)
{
    // A term decides by its coefficient alone; any other node is searched through its children
    // until one mixed number is found.
    if (e.kind() == kExpressionTerm)
        return e.term().coefficient().kind() == kNumberMixed;
    for (int k = 0; k < e.childCount(); ++k) {
        if (writesMixedNumber(e.child(k)))
            return true;
    }
    return false;
}

QString printedForm(const MMathObject& object)
{
    if (object.type() == kMathObjectExpression)
        return printedNumberForm(*static_cast<const MExpression*>(object.getObject()));
    if (object.type() == kMathObjectSolutionSet) {
        // A set reads as its count and what any of its values shows.
        const auto* set = static_cast<const MSolutionSet*>(object.getObject());
        QList<MPrintedNumbers> values;
        // Sets that cannot be read all give the same text, whatever their count, so they compare
        // as equal in form.
        if (!valueNumbers(*set, values))
            return QStringLiteral("?");
        MPrintedNumbers numbers;
        for (const MPrintedNumbers& value : values)
            numbers.add(value);
        // The values are merged before the text is made: a set of 0.5 and a fraction gives "2
        // values fraction decimal 1", which does not tell which value has which form.
        return QStringLiteral("%1 values %2").arg(set->count()).arg(formText(numbers));
    }
    return QStringLiteral("kind %1").arg(object.type());
}

QString printedFormOfEachValue(const MMathObject& object)
{
    if (object.type() != kMathObjectSolutionSet)
        return printedForm(object);
    const auto* set = static_cast<const MSolutionSet*>(object.getObject());
    QList<MPrintedNumbers> values;
    if (!valueNumbers(*set, values))
        return QStringLiteral("?");
    QStringList texts;
    for (const MPrintedNumbers& value : values) {
        const QString text = formText(value);
        // A value of whole numbers has an empty form and appears only in the count: 2 and 0.5 give
        // "2 values: decimal 1".
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    // Sorted, so that the order of the values in the set does not change the text.
    std::sort(texts.begin(), texts.end());
    return QStringLiteral("%1 values: %2").arg(set->count()).arg(texts.join(QStringLiteral(", ")));
}

QString printedForm(const MMathList& list)
{
    QStringList forms;
    for (int i = 0; i < list.count(); ++i)
        forms << printedForm(*list.at(i));
    return forms.join(QLatin1String(" | "));
}

QString printedNumberLook(const MMathObject& choice)
{
    MPrintedNumbers numbers;
    if (choice.type() == kMathObjectExpression) {
        numbers = printedNumbers(*static_cast<const MExpression*>(choice.getObject()));
    } else if (choice.type() == kMathObjectEquation) {
        const auto* equation = static_cast<const MEquation*>(choice.getObject());
        numbers = printedNumbers(equation->left());
        numbers.add(printedNumbers(equation->right()));
    } else {
        return QStringLiteral("kind %1").arg(choice.type());
    }
    QStringList forms;
    if (numbers.hasBar())
        forms << QStringLiteral("fraction");
    for (int count : numbers.places) {
        // A decimal that prints no places looks like a whole number and is left out here, while
        // printedNumberKinds keeps it as "decimal 0".
        if (count > 0)
            forms << decimalText(count);
    }
    // The order is that of text, so "decimal 10" comes before "decimal 2"; it only has to be the
    // same for equal looks.
    forms.sort();
    return forms.join(QLatin1Char(' '));
}

QString printedNumberKinds(const MExpression& e)
{
    const MPrintedNumbers numbers = printedNumbers(e);
    QStringList forms;
    for (int count : numbers.places)
        forms << decimalText(count);
    if (numbers.fraction)
        forms << QStringLiteral("fraction");
    if (numbers.mixed)
        forms << QStringLiteral("mixed");
    if (numbers.quotient)
        forms << QStringLiteral("quotient");
    if (numbers.root)
        forms << QStringLiteral("root");
    forms.sort();
    return forms.join(QLatin1Char(' '));
}

MCandidateMaker preferAnswerForm(const MCandidateMaker& next, int answerKey, const QString& answerForm,
                                 const MChoiceForm& form)
{
    using Drawn = QPair<MMathObject, int>;
    // Shared between copies of the returned function, so that what is put aside at position 1 is
    // still found at the later ones.
    auto postponed = std::make_shared<QList<Drawn>>();
    return [next, answerKey, answerForm, form, postponed](int position, int& key) -> MMathObject {
        // Candidates put aside come back in the order drawn, each with its own key, and next is
        // not called until they run out.
        if (position > 1 && !postponed->isEmpty()) {
            const Drawn drawn = postponed->takeFirst();
            key = drawn.second;
            return drawn.first;
        }
        if (position != 1)
            return next(position, key);
        MMathObject candidate;
        for (int draw = 0; draw < kSameFormDraws; ++draw) {
            candidate = next(position, key);
            // A repeat of the answer uses up a draw but is not put aside, since it could not serve
            // as a wrong choice later.
            if (key == answerKey)
                continue;
            if (form(candidate) == answerForm)
                return candidate;
            postponed->append(qMakePair(candidate, key));
        }
        // No draw had the form, so the earliest one put aside is given and the rest wait. If draws
        // 1 to 100 all missed it, draw 1 goes to position 1 and draw 2 to the next request for a
        // later position.
        if (!postponed->isEmpty()) {
            const Drawn drawn = postponed->takeFirst();
            key = drawn.second;
            return drawn.first;
        }
        // Reached only when every draw repeated the answer; key then still equals answerKey, which
        // lets the caller tell.
        return candidate;
    };
}

MExpression randomNumberInFormOf(const MExpression& answer, int low, int top, int kind, bool zeroAllowed)
{
    const int places = answer.getMaxDecimalPlaces();
    // A decimal answer without places prints as a whole number (1.94 x 8.5 -
    // 0.49 is 16): whole numbers beside it.
    if (answer.isExactInteger() || (kind == kRandomDecimal && places <= 0))
        return randomNumber(low, top, kRandomInteger, !zeroAllowed);
    // A decimal answer of a topic that draws another kind ends up here too, and its candidates
    // follow the topic's kind rather than the answer's places.
    if (places <= 0 || kind != kRandomDecimal)
        return randomNumber(low, top, kind, !zeroAllowed);
    // A last digit 0 would drop a place: drawn again.
    MExpression drawn;
    for (int draw = 0; draw < kSameFormDraws; ++draw) {
        drawn = randomNumber(low, top, kRandomDecimal, true, 0, MNumberForm::places(places));
        if (drawn.getMaxDecimalPlaces() == places)
            break;
    }
    // If no draw had the wanted places, the last one is returned as it is, so the match is not
    // guaranteed.
    return drawn;
}

namespace {

// The wrong choices a question makes: positions 1 to 4.
constexpr int kLastWrongPosition = 4;

} // namespace

int lastShownPosition(const MExpQuestion& question)
{
    // Position 0 is the answer, so four choices shown give 3. One shown would give 0 and is raised
    // to 1; six would give 5 and is lowered to 4.
    return std::clamp(question.getNumChoicesShown() - 1, 1, kLastWrongPosition);
}

MAnswerFormWatch::MAnswerFormWatch(const QString& answerForm, int lastShown)
    : m_answerForm(answerForm), m_lastShown(lastShown)
{
}

bool MAnswerFormWatch::admits(int position, const QString& form)
{
    // Each refusal counts towards the limit, so after 100 refusals the next candidate passes
    // whatever its form. Admitting one changes no state: the caller has to report what was really
    // placed through placed().
    if (m_formShown || position != m_lastShown || form == m_answerForm || m_passedOver >= kSameFormDraws)
        return true;
    ++m_passedOver;
    return false;
}

void MAnswerFormWatch::placed(const QString& form)
{
    // Once set, this stays set for the life of the watch, and admits() then lets everything
    // through. A matching choice that goes unreported would leave the last shown place still
    // refusing other forms.
    m_formShown = m_formShown || form == m_answerForm;
}

} // namespace choiceforms
