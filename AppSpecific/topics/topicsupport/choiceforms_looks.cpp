// The looks are read from the expression trees as they print: a term shows
// its coefficient unless that is 1 or -1 beside a letter; an exponent and a
// root's index are not numbers of the choice; a minus sign is a look of
// expressions with letters only (the sign of a lone number, or of a side
// that is one, is its value).

#include "choiceforms.h"

#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"
#include "math/mterm.h"
#include "math/mvariablelist.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace choiceforms {

namespace {

bool isExponentOrRootIndex(const MExpression& parent, int child)
{
    return (parent.kind() == kExpressionPower && child == 1) || (parent.kind() == kExpressionRoot && child == 0);
}

bool isUnitCoefficient(const MNumber& c)
{
    return c.isInteger(1) || c.isInteger(-1) || c.isImaginaryUnit() || c.isMinusImaginaryUnit();
}

bool showsLetters(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return !e.term().variables().isEmpty();
    for (int k = 0; k < e.childCount(); ++k) {
        if (!isExponentOrRootIndex(e, k) && showsLetters(e.child(k)))
            return true;
    }
    return false;
}

bool isUnitFactor(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().variables().isEmpty() && isUnitCoefficient(e.term().coefficient());
}

// A number shows unless it is the 1 or -1 before a letter, as a term's
// coefficient or a factor of a product with letters (-n^2).
bool showsANumber(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().variables().isEmpty() || !isUnitCoefficient(e.term().coefficient());
    const bool product = e.kind() == kExpressionProduct && showsLetters(e);
    for (int k = 0; k < e.childCount(); ++k) {
        if (isExponentOrRootIndex(e, k) || (product && isUnitFactor(e.child(k))))
            continue;
        if (showsANumber(e.child(k)))
            return true;
    }
    return false;
}

// A minus sign as it prints: a negative coefficient anywhere but in an
// exponent or a root's index (w - 19, -3(x + 1), -1/(4x)).
bool showsMinus(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().coefficient().isNegative();
    for (int k = 0; k < e.childCount(); ++k) {
        if (!isExponentOrRootIndex(e, k) && showsMinus(e.child(k)))
            return true;
    }
    return false;
}

// The terms of a side as a student counts them: a sum's summands, and of a
// side that is a fraction with letters its numerator's and denominator's (a
// fraction of two numbers is one number, however it is held).
int termsShowingNumbers(const MExpression& e, bool atTop)
{
    const bool letterFraction = atTop && e.kind() == kExpressionQuotient && e.childCount() == 2 && showsLetters(e);
    if (e.kind() == kExpressionSum || letterFraction) {
        int count = 0;
        for (int k = 0; k < e.childCount(); ++k)
            count += termsShowingNumbers(e.child(k), false);
        return count;
    }
    return showsANumber(e) ? 1 : 0;
}

// The signs of one side as they print: a sum's first term's sign leads it
// and its later terms' signs stand between terms; a quotient's numerator and
// denominator, and a product's bracketed factors and bases, are sides of their own; a
// negative term or quotient alone leads with its minus.
void readSigns(const MExpression& e, MPrintedLooks& looks)
{
    switch (e.kind()) {
    case kExpressionSum:
        for (int k = 0; k < e.childCount(); ++k) {
            const bool negative = e.child(k).isNegative();
            if (k == 0)
                looks.leadingMinus = looks.leadingMinus || negative;
            else
                (negative ? looks.minusBetweenTerms : looks.plusBetweenTerms) = true;
            if (e.child(k).kind() != kExpressionTerm) {
                MPrintedLooks inner;
                readSigns(e.child(k), inner);
                looks.minusBetweenTerms = looks.minusBetweenTerms || inner.minusBetweenTerms;
                looks.plusBetweenTerms = looks.plusBetweenTerms || inner.plusBetweenTerms;
            }
        }
        break;
    case kExpressionQuotient:
    case kExpressionProduct:
        if (e.isNegative() && e.kind() == kExpressionQuotient)
            looks.leadingMinus = true;
        for (int k = 0; k < e.childCount(); ++k) {
            if (e.child(k).kind() == kExpressionSum || e.child(k).kind() == kExpressionPower
                || e.kind() == kExpressionQuotient)
                readSigns(e.child(k), looks);
            else if (k == 0 && e.child(k).isNegative())
                looks.leadingMinus = true;
        }
        break;
    case kExpressionTerm:
        looks.leadingMinus = looks.leadingMinus || e.term().coefficient().isNegative();
        break;
    case kExpressionPower:
        // A bracketed base, (x - 3)^2, prints its signs as a factor does.
        if (e.child(0).kind() == kExpressionSum)
            readSigns(e.child(0), looks);
        break;
    default:
        break;
    }
}

void readLooks(const MExpression& e, MPrintedLooks& looks)
{
    if (e.kind() == kExpressionEmpty || e.kind() == kExpressionInvalid)
        return;
    looks.read = true;
    looks.letters = looks.letters || showsLetters(e);
    looks.number = looks.number || showsANumber(e);
    looks.bars = looks.bars || e.containsKind(kExpressionAbsoluteValue);
    // The sign of a side that is a lone number is its value (x <= -5, y = -2).
    looks.minus = looks.minus || (showsLetters(e) && showsMinus(e));
    looks.numberedTerms += termsShowingNumbers(e, true);
    readSigns(e, looks);
}

void readRelationLooks(const MBinaryRelation& r, MPrintedLooks& looks)
{
    readLooks(r.left(), looks);
    readLooks(r.right(), looks);
}

void readObjectLooks(const MMathObject& object, MPrintedLooks& looks)
{
    const void* held = object.getObject();
    switch (object.type()) {
    case kMathObjectExpression:
        readLooks(*static_cast<const MExpression*>(held), looks);
        break;
    case kMathObjectEquation:
        readRelationLooks(*static_cast<const MEquation*>(held), looks);
        break;
    case kMathObjectInequality:
        readRelationLooks(*static_cast<const MInequality*>(held), looks);
        break;
    case kMathObjectCompoundInequality: {
        const auto* c = static_cast<const MCompoundInequality*>(held);
        readRelationLooks(c->first(), looks);
        readRelationLooks(c->second(), looks);
        break;
    }
    case kMathObjectSolutionSet: {
        const auto* set = static_cast<const MSolutionSet*>(held);
        MExpression value;
        for (int k = 0; k < set->count(); ++k) {
            if (set->solutionAt(k, value))
                readLooks(value, looks);
        }
        break;
    }
    case kMathObjectOrderedPair: {
        const auto* pair = static_cast<const MOrderedPair*>(held);
        readLooks(pair->first(), looks);
        readLooks(pair->second(), looks);
        break;
    }
    default:
        break;
    }
}

} // namespace

QString printedLookName(int look)
{
    switch (look) {
    case kLookNumber:
        return QStringLiteral("a number other than an exponent");
    case kLookBars:
        return QStringLiteral("absolute-value bars");
    case kLookMinus:
        return QStringLiteral("a minus sign");
    case kLookNumberedTerms:
        return QStringLiteral("the count of terms that carry a number");
    case kLookLeadingMinus:
        return QStringLiteral("a leading minus sign");
    case kLookMinusBetweenTerms:
        return QStringLiteral("a minus sign between terms");
    case kLookPlusBetweenTerms:
        return QStringLiteral("a plus sign between terms");
    default:
        return QString();
    }
}

QList<QString> printedLookNames()
{
    QList<QString> names;
    for (int look = 0; look < kLookCount; ++look)
        names << printedLookName(look);
    return names;
}

QList<QString> printedLookValues(const MPrintedLooks& looks)
{
    if (!looks.read)
        return { QString(), QString(), QString(), QString() };
    const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    return { yesNo(looks.number), yesNo(looks.bars), looks.letters ? yesNo(looks.minus) : QString(),
             QString::number(looks.numberedTerms) };
}

MPrintedLooks printedLooks(const MMathList& choice)
{
    MPrintedLooks looks;
    for (int i = 0; i < choice.count(); ++i) {
        if (const MMathObject* object = choice.at(i))
            readObjectLooks(*object, looks);
    }
    return looks;
}

MPrintedLooks printedLooks(const MMathObject& choice)
{
    MPrintedLooks looks;
    readObjectLooks(choice, looks);
    return looks;
}

int loneLookOfAnswer(const QList<MPrintedLooks>& choices, int answer, int firstLook, bool signs)
{
    if (answer < 0 || answer >= choices.size())
        return -1;
    QList<QList<QString>> values;
    for (const MPrintedLooks& looks : choices) {
        values << printedLookValues(looks);
        if (signs) {
            const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
            values.last() << (looks.read ? yesNo(looks.leadingMinus) : QString())
                          << (looks.read ? yesNo(looks.minusBetweenTerms) : QString())
                          << (looks.read ? yesNo(looks.plusBetweenTerms) : QString());
        }
    }
    for (int look = std::max(0, firstLook); look < values.first().size(); ++look) {
        const QString own = values.at(answer).at(look);
        if (own.isEmpty())
            continue;
        // A choice without the look (no letters for a minus sign, a text)
        // shares it with none.
        QHash<QString, int> counts;
        for (const QList<QString>& v : values) {
            if (!v.at(look).isEmpty())
                ++counts[v.at(look)];
        }
        int largest = 0;
        for (int n : counts)
            largest = std::max(largest, n);
        if (counts.value(own) == 1 && 2 * largest >= choices.size())
            return look;
    }
    return -1;
}

MWrittenLooks writtenLooks(const QString& text)
{
    static const QRegularExpression power(QStringLiteral("([A-Za-z])\\1|\\^"));
    static const QRegularExpression factor(QStringLiteral("[\\w)]\\s*\\(|\\)\\s*[\\w(]"));
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    // A lone number's sign shows as plainly as an expression's.
    static const QRegularExpression leading(QStringLiteral("(?:^|[(\\[/;=]\\s*)-"));
    MWrittenLooks looks;
    looks.power = text.contains(power);
    looks.factorBrackets = text.contains(factor);
    looks.leadingMinus = text.contains(leading);
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext(); it.next())
        ++looks.numbers;
    return looks;
}

int writtenSignsBetweenTerms(const QString& expression)
{
    int signs = 0;
    int depth = 0;
    for (int k = 0; k + 1 < expression.size(); ++k) {
        const QChar c = expression.at(k);
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (k > 0 && depth == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'))
            && expression.at(k - 1) == QLatin1Char(' ') && expression.at(k + 1) == QLatin1Char(' '))
            ++signs;
    }
    return signs;
}

QString printedTextForm(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:,\\d{3})*(?:\\.(\\d+))?"));
    static const QRegularExpression plural(QStringLiteral("(?<=[a-z])s\\b"));
    if (!text.contains(number))
        return QStringLiteral("text");
    const auto singular = [](QString words) { return words.replace(plural, QString()); };
    QString form;
    int from = 0;
    QRegularExpressionMatchIterator it = number.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        form += singular(text.mid(from, m.capturedStart() - from).trimmed());
        form += m.captured(1).isEmpty() ? QStringLiteral("#") : QStringLiteral("#.%1").arg(m.captured(1).size());
        from = m.capturedEnd();
    }
    return form + singular(text.mid(from).trimmed());
}

namespace {

// The printed form the watch compares: an expression's kinds of numbers
// each apart (printedNumberKinds: 10.7x + 28.6225 shows tenths beside
// ten-thousandths), an equation's or inequality's by its sides' (x = 1/(u +
// 2) beside x = u + 2), a text by its words and its numbers' places,
// anything else as printedForm reads it.
QString watchedForm(const MMathList& choice)
{
    QStringList forms;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        if (!object)
            continue;
        const auto relation = [](const MBinaryRelation& r) {
            return printedNumberKinds(r.left()) + QLatin1Char(',') + printedNumberKinds(r.right());
        };
        if (object->type() == kMathObjectExpression)
            forms << printedNumberKinds(*static_cast<const MExpression*>(object->getObject()));
        else if (object->type() == kMathObjectEquation)
            forms << QStringLiteral("eq ") + relation(*static_cast<const MEquation*>(object->getObject()));
        else if (object->type() == kMathObjectInequality)
            forms << QStringLiteral("ineq ") + relation(*static_cast<const MInequality*>(object->getObject()));
        else if (object->type() == kMathObjectText || object->type() == kMathObjectFancyText)
            forms << printedTextForm(object->toText().toQString());
        else
            forms << printedForm(*object);
    }
    return forms.join(QLatin1Char('|'));
}

// Whether the first form is alone while at least half of the forms are one other.
bool firstFormAlone(const QList<QString>& forms)
{
    QHash<QString, int> counts;
    for (const QString& form : forms)
        ++counts[form];
    int largest = 0;
    for (int n : counts)
        largest = std::max(largest, n);
    return counts.value(forms.first()) == 1 && 2 * largest >= forms.size();
}

} // namespace

bool leadsWithMinus(const MExpression& e)
{
    return printedLooks(MMathObject(e)).leadingMinus;
}

int printedNumberCount(const MExpression& e)
{
    if (e.kind() == kExpressionTerm)
        return e.term().variables().isEmpty() || !isUnitCoefficient(e.term().coefficient()) ? 1 : 0;
    int count = 0;
    for (int k = 0; k < e.childCount(); ++k) {
        if (isExponentOrRootIndex(e, k) || (e.kind() == kExpressionProduct && isUnitFactor(e.child(k))))
            continue;
        count += printedNumberCount(e.child(k));
    }
    return count;
}

bool printsExponent(const MExpression& e)
{
    if (e.kind() == kExpressionPower)
        return true;
    if (e.kind() == kExpressionTerm) {
        const MVariableList& letters = e.term().variables();
        for (int v = 0; v < letters.count(); ++v) {
            if (letters.at(v).exponent() != 1)
                return true;
        }
        return false;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (!isExponentOrRootIndex(e, k) && printsExponent(e.child(k)))
            return true;
    }
    return false;
}

int printedSumFactors(const MExpression& e)
{
    switch (e.kind()) {
    case kExpressionSum:
        return 1;
    case kExpressionPower:
        return 2 * printedSumFactors(e.child(0));
    case kExpressionProduct: {
        int sums = 0;
        for (int k = 0; k < e.childCount(); ++k)
            sums += printedSumFactors(e.child(k));
        return sums;
    }
    default:
        return 0;
    }
}

MAnswerLookWatch::MAnswerLookWatch(const MMathList& answer, int lastShown, int draws, bool signs)
    : m_lastShown(lastShown), m_draws(draws), m_signs(signs)
{
    m_choices << printedLooks(answer);
    m_forms << watchedForm(answer);
}

bool MAnswerLookWatch::admits(int position, const MMathList& candidate)
{
    if (position != m_lastShown || m_passedOver >= m_draws)
        return true;
    QList<MPrintedLooks> made = m_choices;
    made << printedLooks(candidate);
    QList<QString> forms = m_forms;
    forms << watchedForm(candidate);
    if (loneLookOfAnswer(made, 0, 0, m_signs) < 0 && !firstFormAlone(forms))
        return true;
    ++m_passedOver;
    return false;
}

bool MAnswerLookWatch::admits(int position, const MMathObject& candidate)
{
    return admits(position, MMathList(candidate));
}

void MAnswerLookWatch::placed(const MMathList& choice)
{
    m_choices << printedLooks(choice);
    m_forms << watchedForm(choice);
}

void MAnswerLookWatch::placed(const MMathObject& choice)
{
    placed(MMathList(choice));
}

} // namespace choiceforms
