#include "rationaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "generators/dataexchange.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rational {

namespace {

const int kProductLargest[kProductSizeCount] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
const int kSumLargest[kSumSizeCount] = { 3, 4, 5, 6, 8, 10, 12, 14, 20, 50, 100 };

// Points away from the small integers and simple fractions where the
// topics' denominators vanish.
constexpr double kSamples[] = { 1.3719, -2.2871, 3.6133, -0.5417, 7.1029, 0.2293 };
constexpr int kLeastSharedSamples = 2;
constexpr double kRelativeTolerance = 1e-11;
constexpr int kSignatureTerms = 3;
// Each letter its own value, so that two-letter expressions compare too.
constexpr double kLetterStep = 0.1377;

bool close(double a, double b)
{
    return std::fabs(a - b) <= kRelativeTolerance * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

const MExpression* expressionOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectExpression ? static_cast<const MExpression*>(o->getObject()) : nullptr;
}

const MSolutionSet* solutionSetOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectSolutionSet ? static_cast<const MSolutionSet*>(o->getObject()) : nullptr;
}

QList<double> setValues(const MSolutionSet& set)
{
    QList<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression v;
        double d = 0;
        if (set.solutionAt(i, v) && v.evaluate(&d))
            values << d;
        else
            values << NAN;
    }
    std::sort(values.begin(), values.end());
    return values;
}

bool sameSet(const MSolutionSet& a, const MSolutionSet& b)
{
    if (a.kind() != b.kind())
        return false;
    const QList<double> x = setValues(a);
    const QList<double> y = setValues(b);
    if (x.size() != y.size())
        return false;
    for (int i = 0; i < x.size(); ++i) {
        if (!close(x.at(i), y.at(i)))
            return false;
    }
    return true;
}

int coefficientOf(const MExpression& e, int degree)
{
    if (degree < 0)
        return 0;
    MExpression c;
    e.getCoefficientOfDegree(c, degree, false, false);
    double value = 0;
    return c.evaluate(&value) && std::isfinite(value) && std::fabs(value) < 2e9 ? int(value) : 0;
}

} // namespace

int productLargestNumber(qint32 index)
{
    return index >= 0 && index < kProductSizeCount ? kProductLargest[index] : kSizeFallback;
}

int sumLargestNumber(qint32 index)
{
    return index >= 0 && index < kSumSizeCount ? kSumLargest[index] : kSizeFallback;
}

int degreeOf(const MExpression& e)
{
    return e.getDegree(false, false);
}

bool hasLetter(const MExpression& e)
{
    return e.countVariables(false, false) > 0;
}

void coefficientSignature(const MExpression& first, const MExpression& second, int out[6])
{
    const MExpression* sides[2] = { &first, &second };
    for (int s = 0; s < 2; ++s) {
        MExpression e(*sides[s]);
        e.simplify(kSimplifyStandard);
        const int d = e.getDegree(false, false);
        for (int k = 0; k < kSignatureTerms; ++k)
            out[s * kSignatureTerms + k] = coefficientOf(e, d - k);
    }
}

MExpression noExpression()
{
    MExpression invalid;
    invalid.clear();
    return invalid;
}

bool sameValue(const MExpression& a, const MExpression& b)
{
    const std::string lettersOfA = topicvalue::lettersHeld(a);
    const std::string lettersOfB = topicvalue::lettersHeld(b);
    int shared = 0;
    for (double x : kSamples) {
        double u = 0;
        double v = 0;
        const bool hasU = topicvalue::valueWithLetters(a, lettersOfA, x, kLetterStep, u);
        const bool hasV = topicvalue::valueWithLetters(b, lettersOfB, x, kLetterStep, v);
        if (hasU != hasV)
            continue;
        if (!hasU)
            continue;
        if (!close(u, v))
            return false;
        ++shared;
    }
    return shared >= kLeastSharedSamples;
}

bool hasSampledValue(const MExpression& e)
{
    const std::string letters = topicvalue::lettersHeld(e);
    int defined = 0;
    for (double x : kSamples) {
        double v = 0;
        if (topicvalue::valueWithLetters(e, letters, x, kLetterStep, v))
            ++defined;
    }
    return defined >= kLeastSharedSamples;
}

bool sameChoice(const MMathList& a, const MMathList& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const MMathObject* x = a.at(i);
        const MMathObject* y = b.at(i);
        if (x->type() != y->type())
            return false;
        if (const MExpression* e = expressionOf(x)) {
            if (!sameValue(*e, *expressionOf(y)))
                return false;
        } else if (const MSolutionSet* s = solutionSetOf(x)) {
            if (!sameSet(*s, *solutionSetOf(y)))
                return false;
        } else if (!x->isEqual(*y)) {
            return false;
        }
    }
    return true;
}

namespace {

// The largest denominator a constant answer is read back with.
constexpr qint64 kLargestConstantDenominator = 10000;
constexpr double kIntegerTolerance = 1e-9;

// A constant answer's slip: for a fraction p/q its reciprocal (q/p, the
// fraction turned over) or, with p = ±1, its sign; for an integer its sign,
// and 1 for 0. The first constant of the list is changed, the rest kept.
// False when the answer holds a letter or no constant.
bool constantSlip(const MMathList& answer, MMathList& slip)
{
    for (int i = 0; i < answer.count(); ++i) {
        const MExpression* e = expressionOf(answer.at(i));
        if (!e)
            continue;
        double v = 0;
        if (!e->listVariableLetters(false).isEmpty() || !e->evaluate(&v) || !std::isfinite(v))
            return false;
        qint64 q = 1;
        while (q <= kLargestConstantDenominator && std::fabs(v * q - std::round(v * q)) > kIntegerTolerance)
            ++q;
        const double top = std::round(v * q);
        if (q > kLargestConstantDenominator || std::fabs(top) > 1e9)
            return false;
        const int p = int(top);
        MExpression wrong;
        if (q == 1)
            wrong = MExpression(p == 0 ? 1 : -p);
        else if (std::abs(p) > 1)
            wrong = MExpression(kExpressionQuotient, MExpression(p < 0 ? -int(q) : int(q)), MExpression(std::abs(p)));
        else
            wrong = MExpression(kExpressionQuotient, MExpression(-p), MExpression(int(q)));
        wrong.simplify(kSimplifyAlternative);
        wrong.setOption(kStackedFraction, false);
        for (int k = 0; k < answer.count(); ++k)
            slip.append(k == i ? MMathObject(wrong) : *answer.at(k));
        return true;
    }
    return false;
}

// The printed form as choiceforms reads it, with a fraction of numbers
// told from a fraction with letters: 13/75 does not stand beside 19/(11k³).
QString listForm(const MMathList& list)
{
    QStringList forms;
    for (int i = 0; i < list.count(); ++i) {
        QString form = choiceforms::printedForm(*list.at(i));
        const MExpression* e = expressionOf(list.at(i));
        if (e && form.contains(QLatin1String("fraction")) && e->listVariableLetters(false).isEmpty())
            form += QLatin1String(" constant");
        forms << form;
    }
    return forms.join(QLatin1String(" | "));
}

// What a choice's text shows beyond the shared watch's looks (choiceforms):
// its written looks (a power, a factor's brackets, a leading minus, its
// count of numbers) and how many terms each part has.
QList<QString> textLooks(const MMathList& list, MLoneTermReading loneTerms)
{
    QString text;
    // Terms, part by part as a page reads them (an expression, then its
    // excluded values): an expression's signs between terms outside every
    // bracket (a quotient is one term, whatever its parts hold), a set's
    // count of values.
    QStringList terms;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        const QString part = object->toText().toQString();
        text += part + QLatin1Char(';');
        if (object->type() == kMathObjectSolutionSet) {
            terms << QStringLiteral("set %1").arg(static_cast<const MSolutionSet*>(object->getObject())->count());
            continue;
        }
        const bool fromSecond = loneTerms == MLoneTermReading::kFromSecondCharacter && list.count() == 1;
        const int signs = choiceforms::writtenSignsBetweenTerms(fromSecond ? part.mid(1) : part);
        terms << QString::number(signs);
    }
    const choiceforms::MWrittenLooks written = choiceforms::writtenLooks(text);
    const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    return { yesNo(written.power), yesNo(written.factorBrackets), yesNo(written.leadingMinus),
             QString::number(written.numbers), terms.join(QLatin1Char('|')) };
}

// As choiceforms' watch, for the looks of textLooks: at the last place
// shown a candidate that would leave the answer alone in one of them is
// passed over, for a while.
class TextLookWatch
{
public:
    TextLookWatch(const MMathList& answer, int lastShown, MLoneTermReading loneTerms)
        : m_lastShown(lastShown)
        , m_loneTerms(loneTerms)
    {
        m_choices << textLooks(answer, m_loneTerms);
    }

    bool admits(int position, const MMathList& candidate)
    {
        if (position != m_lastShown || m_passedOver >= choiceforms::kSameFormDraws)
            return true;
        QList<QList<QString>> made = m_choices;
        made << textLooks(candidate, m_loneTerms);
        for (int look = 0; look < made.first().size(); ++look) {
            QHash<QString, int> counts;
            for (const QList<QString>& v : made)
                ++counts[v.at(look)];
            int largest = 0;
            for (int n : counts)
                largest = std::max(largest, n);
            if (counts.value(made.first().at(look)) == 1 && 2 * largest >= made.size()) {
                ++m_passedOver;
                return false;
            }
        }
        return true;
    }

    void placed(const MMathList& choice) { m_choices << textLooks(choice, m_loneTerms); }

private:
    QList<QList<QString>> m_choices;
    int m_lastShown;
    MLoneTermReading m_loneTerms;
    int m_passedOver = 0;
};

} // namespace

bool offerWrongLists(MExpQuestion& question, const MMathList& answer, const std::function<bool(MMathList&)>& next,
                     const MWrongListAdmits& admits, const MMathList& spare, MLoneTermReading loneTerms)
{
    QList<MMathList> offered{ answer };
    // A constant answer (1/3 among rational expressions, 0 among sums) is
    // offered first beside its slip, so that it is not the only constant.
    MMathList slip;
    bool slipWaits = constantSlip(answer, slip);
    // The first wrong choice is looked for in the answer's printed form (a
    // product that cancels to a polynomial, a whole solution); those passed
    // over wait for the later places, so every rule still has its turn.
    const QString answerForm = listForm(answer);
    QList<MMathList> postponed;
    int formDraws = 0;
    // The last place shown passes over, for a while, a candidate that would leave
    // the answer alone in a look (choiceforms.h).
    // Their slips turn signs, so the signs are looks of their own.
    const int lastShown = choiceforms::lastShownPosition(question);
    choiceforms::MAnswerLookWatch looks(answer, lastShown, choiceforms::kSameFormDraws, true);
    TextLookWatch textWatch(answer, lastShown, loneTerms);
    bool spareWaits = spare.count() > 0;
    bool passedOverAtLast = false;
    int position = 1;
    for (int draw = 0; position < kChoicesMade; ++draw) {
        if (draw >= kRandomRedrawCap)
            return false;
        MMathList candidate;
        if (slipWaits) {
            candidate = slip;
            slipWaits = false;
        } else if (spareWaits && passedOverAtLast) {
            candidate = spare;
            spareWaits = false;
        } else if (position > 1 && !postponed.isEmpty()) {
            candidate = postponed.takeFirst();
        } else if (!next(candidate)) {
            continue;
        }
        if (candidate.count() == 0 || candidate.hasError())
            continue;
        bool repeats = false;
        for (const MMathList& earlier : offered)
            repeats = repeats || sameChoice(candidate, earlier);
        if (repeats)
            continue;
        if (position == 1 && formDraws < choiceforms::kSameFormDraws
            && listForm(candidate) != answerForm) {
            ++formDraws;
            postponed << candidate;
            continue;
        }
        if (admits && !admits(candidate, offered.mid(1)))
            continue;
        if (!looks.admits(position, candidate) || !textWatch.admits(position, candidate)) {
            passedOverAtLast = position == lastShown;
            continue;
        }
        if (!question.setChoice(position, candidate, false))
            continue;
        looks.placed(candidate);
        textWatch.placed(candidate);
        offered << candidate;
        ++position;
    }
    return true;
}

bool leadsNegative(const MExpression& polynomial)
{
    const bool sum = polynomial.getKind() == kExpressionSum && polynomial.childCount() > 0;
    return (sum ? polynomial.child(0) : polynomial).isNegative();
}

void serializeSevenOptions(CArchive& ar, qint32 version, qint32* const (&fields)[7])
{
    serializeOptionInts(ar, version, fields);
}

void exchangeSevenOptions(MExchangeContext& context, const MSevenOptionControls& controls, int* quantity,
                          qint32* const (&fields)[7])
{
    exchangeLineEditInt(context, controls.quantity, quantity);
    exchangeRadioGroup(context, controls.freeResponse, fields[0]);
    exchangeSlider(context, controls.slider, fields[1]);
    exchangeRadioGroup(context, controls.firstChoice, fields[2]);
    for (int i = 0; i < 3; ++i)
        exchangeCheckInt(context, controls.checks[i], fields[3 + i]);
    exchangeRadioGroup(context, controls.firstComplexity, fields[6]);
}

} // namespace rational
