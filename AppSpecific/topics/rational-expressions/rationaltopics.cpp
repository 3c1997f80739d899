#include "rationaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "generators/dataexchange.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <QList>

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

bool valueAt(const MExpression& e, double x, double& value)
{
    // Each letter its own value, so that two-letter expressions compare too.
    MExpression at(e);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (at.hasVariable(letter))
            at.substituteVariable(letter, MExpression(x + 0.1377 * (letter - 'a')), 0);
    }
    return at.evaluate(&value) && std::isfinite(value);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= kRelativeTolerance * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

const MExpression* expressionOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectExpression ? static_cast<const MExpression*>(o->getObject()) : nullptr;
}

const MSolutionSet* setOf(const MMathObject* o)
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

void keepInRange(qint32& field, qint32 lo, qint32 hi, qint32 fallback)
{
    if (field < lo || field > hi)
        field = fallback;
}

void coefficientSignature(const MExpression& first, const MExpression& second, int out[6])
{
    const MExpression* sides[2] = { &first, &second };
    for (int s = 0; s < 2; ++s) {
        MExpression e(*sides[s]);
        e.simplify(kStandardMode);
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
    int shared = 0;
    for (double x : kSamples) {
        double u = 0;
        double v = 0;
        const bool hasU = valueAt(a, x, u);
        const bool hasV = valueAt(b, x, v);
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
        } else if (const MSolutionSet* s = setOf(x)) {
            if (!sameSet(*s, *setOf(y)))
                return false;
        } else if (!x->isEqual(*y)) {
            return false;
        }
    }
    return true;
}

bool offerWrongLists(MExpQuestion& question, const MMathList& answer, const std::function<bool(MMathList&)>& next)
{
    QList<MMathList> offered{ answer };
    // The first wrong choice is looked for in the answer's printed form (a
    // product that cancels to a polynomial, a whole solution); those passed
    // over wait for the later places, so every rule still has its turn.
    const QString answerForm = choiceforms::printedForm(answer);
    QList<MMathList> postponed;
    int formDraws = 0;
    int position = 1;
    for (int draw = 0; position < kChoicesMade; ++draw) {
        if (draw >= kRandomRedrawCap)
            return false;
        MMathList candidate;
        if (position > 1 && !postponed.isEmpty())
            candidate = postponed.takeFirst();
        else if (!next(candidate))
            continue;
        if (candidate.count() == 0 || candidate.hasError())
            continue;
        bool repeats = false;
        for (const MMathList& earlier : offered)
            repeats = repeats || sameChoice(candidate, earlier);
        if (repeats)
            continue;
        if (position == 1 && formDraws < choiceforms::kSameFormDraws
            && choiceforms::printedForm(candidate) != answerForm) {
            ++formDraws;
            postponed << candidate;
            continue;
        }
        if (!question.setChoice(position, candidate, false))
            continue;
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
