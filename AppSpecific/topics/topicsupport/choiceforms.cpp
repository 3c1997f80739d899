// The form is read from the expression's text (the one every writer starts
// from), where a fraction is a "/" and a decimal a "." between digits, and
// from its nodes for roots, which the text spells in several ways.

#include "choiceforms.h"

#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <algorithm>

#include <memory>

namespace choiceforms {

namespace {

struct NumberForm
{
    bool root = false;
    bool fraction = false;
    int places = 0;

    void add(const NumberForm& other)
    {
        root = root || other.root;
        fraction = fraction || other.fraction;
        places = qMax(places, other.places);
    }

    QString text() const
    {
        QStringList parts;
        if (root)
            parts << QStringLiteral("root");
        if (fraction)
            parts << QStringLiteral("fraction");
        if (places > 0)
            parts << QStringLiteral("decimal %1").arg(places);
        return parts.join(QLatin1Char(' '));
    }
};

NumberForm numberForm(const MExpression& e)
{
    const QString text = e.toText().toQString();
    NumberForm form;
    form.root = e.hasNodeOfKind(kExpressionRoot);
    form.fraction = text.contains(QLatin1Char('/'));
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('.') || i + 1 >= text.size() || !text.at(i + 1).isDigit())
            continue;
        int run = 0;
        while (i + 1 + run < text.size() && text.at(i + 1 + run).isDigit())
            ++run;
        form.places = qMax(form.places, run);
    }
    return form;
}

// The forms of a set's values; false when one cannot be read.
bool valueForms(const MSolutionSet& set, QList<NumberForm>& forms)
{
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        if (!set.solutionAt(i, value))
            return false;
        forms << numberForm(value);
    }
    return true;
}

} // namespace

QString printedNumberForm(const MExpression& e)
{
    return numberForm(e).text();
}

QString printedForm(const MMathObject& object)
{
    if (object.type() == kMathObjectExpression)
        return printedNumberForm(*static_cast<const MExpression*>(object.getObject()));
    if (object.type() == kMathObjectSolutionSet) {
        // A set reads as its count and what any of its values shows.
        const auto* set = static_cast<const MSolutionSet*>(object.getObject());
        QList<NumberForm> forms;
        if (!valueForms(*set, forms))
            return QStringLiteral("?");
        NumberForm form;
        for (const NumberForm& value : forms)
            form.add(value);
        return QStringLiteral("%1 values %2").arg(set->count()).arg(form.text());
    }
    return QStringLiteral("kind %1").arg(object.type());
}

QString printedFormOfEachValue(const MMathObject& object)
{
    if (object.type() != kMathObjectSolutionSet)
        return printedForm(object);
    const auto* set = static_cast<const MSolutionSet*>(object.getObject());
    QList<NumberForm> forms;
    if (!valueForms(*set, forms))
        return QStringLiteral("?");
    QStringList texts;
    for (const NumberForm& value : forms) {
        const QString text = value.text();
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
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

MCandidateMaker preferAnswerForm(const MCandidateMaker& next, int answerKey, const QString& answerForm,
                                 const MChoiceForm& form)
{
    using Drawn = QPair<MMathObject, int>;
    auto postponed = std::make_shared<QList<Drawn>>();
    return [next, answerKey, answerForm, form, postponed](int position, int& key) -> MMathObject {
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
            if (key == answerKey)
                continue;
            if (form(candidate) == answerForm)
                return candidate;
            postponed->append(qMakePair(candidate, key));
        }
        if (!postponed->isEmpty()) {
            const Drawn drawn = postponed->takeFirst();
            key = drawn.second;
            return drawn.first;
        }
        return candidate;
    };
}

MExpression randomNumberInFormOf(const MExpression& answer, int low, int top, int kind)
{
    if (answer.isExactInteger())
        return randomNumber(low, top, kRandomInteger, true);
    const int places = answer.getMaxDecimalPlaces();
    if (places <= 0 || kind != kRandomDecimal)
        return randomNumber(low, top, kind, true);
    // A last digit 0 would drop a place: drawn again.
    MExpression drawn;
    for (int draw = 0; draw < kSameFormDraws; ++draw) {
        drawn = randomNumber(low, top, kRandomDecimal, true, 0, 0, places);
        if (drawn.getMaxDecimalPlaces() == places)
            break;
    }
    return drawn;
}

} // namespace choiceforms
