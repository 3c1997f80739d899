// The rules of choicerules.h.
//
// A printed form is read from the objects, not from the page: each number
// of an expression says whether it is an integer, a fraction, a mixed
// number or a decimal with how many places; a root or a quotient of more
// than two integers shows; a text is "text" unless it holds numbers, whose
// places and surrounding words (units, "$") then are its form. Equivalence
// sets each letter to the same fixed values in both choices and compares
// every expression's value at three such points; texts and relations must
// match as they are. The canonical question is built from the objects' text
// forms, so that it needs no drawing.

#include "choicerules.h"

#include "choicecuereasons.h"
#include "choicelooks.h"
#include "choicevalues.h"

#include "questions/mexpquestion.h"
#include "generators/mgenerator.h"
#include "util/mrandom.h"
#include "topicsupport/choiceforms.h"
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
#include "math/mverticallist.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Giveaway examples kept for the failure message.
constexpr int kExamplesKept = 3;
// The fixed points at which choices are compared.
constexpr int kPoints = 3;

QString text(const CString& s)
{
    return s.toQString();
}

} // namespace

// A list counts as made as soon as one object in it is neither null, nor of the empty type, nor an
// expression of the empty kind, so an empty list is not made. The form, giveaway and equivalence
// checks below use this to leave out the blanks of choices that were never filled.
bool madeChoice(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object || object->type() == kMathObjectEmpty)
            continue;
        if (object->type() == kMathObjectExpression
            && static_cast<const MExpression*>(object->getObject())->kind() == kExpressionEmpty)
            continue;
        return true;
    }
    return false;
}

namespace {

// --- printed forms ----------------------------------------------------------------------

void addNumberForm(const MNumber& n, QSet<QString>& forms)
{
    // Only the kinds that look different from a whole number add a form. Integers reach the
    // default case and add nothing, which formOf later reads as "int".
    switch (n.kind()) {
    case kNumberDecimal:
        // A decimal without places prints as the whole number it is.
        if (n.getDecimalPlaces() > 0)
            forms << QStringLiteral("dec%1").arg(n.getDecimalPlaces());
        break;
    case kNumberFraction:
        forms << QStringLiteral("frac");
        break;
    case kNumberMixed:
        forms << QStringLiteral("mixed");
        break;
    default:
        break;
    }
}

// Walks the expression tree and gathers the forms met on the way into one set, so a form counts
// once however often it occurs. A term is a leaf here and gives only its coefficient's form; its
// letters do not matter, so 3 * x and 5 * y have the same form.
void addExpressionForms(const MExpression& e, QSet<QString>& forms)
{
    switch (e.kind()) {
    case kExpressionTerm:
        addNumberForm(e.term().coefficient(), forms);
        return;
    case kExpressionRoot:
        forms << QStringLiteral("root");
        break;
    case kExpressionQuotient: {
        int top = 0;
        int bottom = 0;
        // Two integers one above the other look like a fraction number, so both get "frac": 3 / 4
        // reads alike whether it is held as a quotient or as a number. With any other part above
        // or below, such as x / 2, the form is "quot".
        if (e.childCount() == 2 && e.child(0).getInteger(top) && e.child(1).getInteger(bottom))
            forms << QStringLiteral("frac");
        else
            forms << QStringLiteral("quot");
        break;
    }
    default:
        break;
    }
    // The children of roots and quotients are walked as well, so the form also tells what stands
    // inside: a root over a fraction gives both "root" and "frac".
    for (int k = 0; k < e.childCount(); ++k)
        addExpressionForms(e.child(k), forms);
}

QString formOf(const QSet<QString>& forms)
{
    // A QSet has no fixed order, so the names are sorted before they are joined; otherwise two
    // equal sets could give two different strings. For example { root, dec2 } becomes "dec2+root",
    // and an empty set becomes "int".
    QStringList sorted(forms.begin(), forms.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted.isEmpty() ? QStringLiteral("int") : sorted.join(QLatin1Char('+'));
}

QString expressionForm(const MExpression& e)
{
    QSet<QString> forms;
    addExpressionForms(e, forms);
    return formOf(forms);
}

// The two sides keep their places, separated by a comma, so a fraction on the left and one on the
// right are different forms. The relation sign itself is not part of the form.
QString relationForm(const MBinaryRelation& r)
{
    return expressionForm(r.left()) + QLatin1Char(',') + expressionForm(r.right());
}

// Each type gets its own prefix, so that an equation and an expression with the same numbers never
// share a form. The held pointer has no type of its own: each cast is valid only under the case of
// the matching object type, and a new case must keep to that.
QString objectForm(const MMathObject& object)
{
    const void* held = object.getObject();
    switch (object.type()) {
    case kMathObjectExpression:
        return QStringLiteral("e(") + expressionForm(*static_cast<const MExpression*>(held)) + QLatin1Char(')');
    case kMathObjectEquation:
        return QStringLiteral("eq(") + relationForm(*static_cast<const MEquation*>(held)) + QLatin1Char(')');
    case kMathObjectInequality:
        return QStringLiteral("ineq(") + relationForm(*static_cast<const MInequality*>(held)) + QLatin1Char(')');
    case kMathObjectCompoundInequality: {
        const auto* c = static_cast<const MCompoundInequality*>(held);
        return QStringLiteral("compound(") + relationForm(c->first()) + QLatin1Char(';') + relationForm(c->second())
            + QLatin1Char(')');
    }
    case kMathObjectSolutionSet: {
        const auto* set = static_cast<const MSolutionSet*>(held);
        // "No solutions" and "All real numbers" are alike to the eye: two
        // special texts.
        if (set->count() == 0 && (set->kind() == kSolutionList || set->kind() == kSolutionAllReals))
            return QStringLiteral("set(special)");
        // The forms of all members are pooled in one set, and a member that solutionAt does not
        // deliver is passed over. The count goes into the form too: two members 1 and 1/2 end in
        // ":2(frac)", which differs from the ":1(frac)" of a single fraction.
        QSet<QString> forms;
        MExpression value;
        for (int k = 0; k < set->count(); ++k) {
            if (set->solutionAt(k, value))
                addExpressionForms(value, forms);
        }
        return QStringLiteral("set%1:%2(").arg(set->kind()).arg(set->count()) + formOf(forms) + QLatin1Char(')');
    }
    case kMathObjectOrderedPair: {
        const auto* pair = static_cast<const MOrderedPair*>(held);
        return QStringLiteral("pair(") + expressionForm(pair->first()) + QLatin1Char(',')
            + expressionForm(pair->second()) + QLatin1Char(')');
    }
    case kMathObjectText:
        return choiceforms::printedTextForm(text(*static_cast<const CString*>(held)));
    case kMathObjectFancyText:
        return choiceforms::printedTextForm(text(object.toText()));
    // Every other type is reduced to its type name, so two objects of such a type have the same
    // form whatever they hold.
    default:
        return QString::fromLatin1(mathObjectTypeName(object.type()));
    }
}

// --- values at fixed points -------------------------------------------------------------

// The value each letter takes at a point: away from small integers and
// from each other, so that different expressions rarely meet.
// Values near 1 keep high powers from drowning the lower terms (x^16 + 81
// against x^16 - 81), at which the comparison would see no difference.
double letterValue(char letter, int point)
{
    static const double kBase[kPoints] = { 0.61, 0.83, 1.27 };
    // Lowercase letters take the indexes 0 to 25 and uppercase ones 26 to 51, so x and X get
    // different values. The mask keeps the second index within 26 to 57 for any other character.
    const int index = (letter >= 'a' && letter <= 'z') ? letter - 'a' : 26 + ((letter - 'A') & 31);
    // The value grows with the index, so no two letters share one at a point: x has index 23 and
    // gives 0.61 + 0.3979 + 0.5819 = 1.5898 at the first point. The square term keeps the steps
    // uneven; with even steps a + c would equal 2 * b at every point, while here they are 1.259
    // and 1.2568.
    return kBase[point] + 0.0173 * index + 0.0011 * index * index;
}

// Replaces each letter by its value for the point and evaluates what is left. The result is false
// when the evaluation fails or ends in infinity or NaN; callers use the number only after a true
// result.
bool valueAt(const MExpression& e, int point, double& out)
{
    // The letters are replaced in a copy, so the choice itself stays as it was for the next point.
    MExpression bound(e);
    const QByteArray letters = text(e.listVariableLetters(false)).toLatin1();
    for (char letter : letters)
        bound.substituteVariable(letter, MExpression(MNumber(letterValue(letter, point))), 0);
    return bound.evaluate(&out) != 0 && std::isfinite(out);
}

// What must match as it is (kinds, relations, texts) and the expressions
// whose values must match, of one choice. False when some object cannot be
// compared by value.
bool comparable(const MMathList& list, QString& shape, std::vector<const MExpression*>& values,
                std::vector<MExpression>& owned)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        const void* held = object->getObject();
        shape += QString::number(object->type()) + QLatin1Char(':');
        switch (object->type()) {
        case kMathObjectExpression:
            // These pointers lead into the list's own objects, so the list must stay alive and
            // unchanged for as long as the values are used.
            values.push_back(static_cast<const MExpression*>(held));
            break;
        case kMathObjectEquation: {
            // The sides go in one by one and are later compared left with left and right with
            // right. An equation multiplied through or turned around, such as 2 * x = 4 against x
            // = 2, is therefore not the same choice.
            const auto* r = static_cast<const MEquation*>(held);
            values.push_back(&r->left());
            values.push_back(&r->right());
            break;
        }
        case kMathObjectInequality: {
            const auto* r = static_cast<const MInequality*>(held);
            // The relation is written into the shape, so x < 3 and x <= 3 already differ there,
            // although the values of their sides agree.
            shape += QString::number(r->relation());
            values.push_back(&r->left());
            values.push_back(&r->right());
            break;
        }
        case kMathObjectCompoundInequality: {
            const auto* c = static_cast<const MCompoundInequality*>(held);
            shape += QStringLiteral("%1,%2,%3").arg(c->connector()).arg(c->first().relation()).arg(c->second().relation());
            for (const MInequality* r : { &c->first(), &c->second() }) {
                values.push_back(&r->left());
                values.push_back(&r->right());
            }
            break;
        }
        case kMathObjectOrderedPair: {
            const auto* pair = static_cast<const MOrderedPair*>(held);
            values.push_back(&pair->first());
            values.push_back(&pair->second());
            break;
        }
        case kMathObjectSolutionSet: {
            // Compared in the order of their values at the first point.
            const auto* set = static_cast<const MSolutionSet*>(held);
            shape += QStringLiteral("%1,%2").arg(set->kind()).arg(set->count());
            std::vector<std::pair<double, int>> order;
            // The shape names the solutions by their index in owned, and owned may already hold
            // the members of an earlier set in the same list. Starting from its present size keeps
            // the indexes right for every set.
            const size_t first = owned.size();
            for (int k = 0; k < set->count(); ++k) {
                MExpression value;
                if (!set->solutionAt(k, value))
                    return false;
                double v = 0;
                // A member without a value at the first point is placed as if it were 0; its index
                // k settles ties. For {3, -2} the order is (-2, 1), (3, 0), and with nothing in
                // owned before it the shape receives "[1 0 ]".
                order.push_back({ valueAt(value, 0, v) ? v : 0.0, k });
                // The member lives only in a local variable, so a copy is kept. Only its index is
                // noted here, because a growing vector may move its elements; the addresses are
                // taken by the caller once all members are in.
                owned.push_back(value);
            }
            std::sort(order.begin(), order.end());
            shape += QLatin1Char('[');
            for (const auto& entry : order)
                shape += QString::number(first + size_t(entry.second)) + QLatin1Char(' ');
            shape += QLatin1Char(']');
            break;
        }
        case kMathObjectText:
            // A text has no value to compare, so its full wording becomes part of the shape and
            // has to match exactly.
            shape += text(*static_cast<const CString*>(held));
            break;
        case kMathObjectFancyText:
            shape += text(object->toText());
            break;
        default:
            // One object of any other type ends the comparison by value for the whole choice;
            // equivalentChoices then falls back on isEqual.
            return false;
        }
        shape += QLatin1Char('|');
    }
    return true;
}

bool sameNumber(double a, double b)
{
    // The tolerance is relative to the larger of the two numbers: near 1000 a difference up to
    // 1e-8 passes, near 1 only one up to 1e-11. It absorbs the rounding of two differently written
    // forms, such as 2 * (x + 1) and 2 * x + 2.
    return a == b || std::fabs(a - b) <= 1e-11 * std::max(std::fabs(a), std::fabs(b));
}

// --- canonical questions ----------------------------------------------------------------

// Sorts the parenthesised factors of a product written as text ("(x + 6)(x + 1)"),
// leaving a leading coefficient in front.
QString sortedFactors(const QString& side)
{
    // One pass over the characters: depth counts the open brackets, firstGroup marks where the
    // first factor begins, and start marks where the present or next factor has to begin. "2(x +
    // 6)(x + 1)" yields the groups "(x + 6)" and "(x + 1)" and comes back as "2(x + 1)(x + 6)".
    // Whatever is not a plain product comes back trimmed but otherwise unchanged.
    const QString s = side.trimmed();
    QStringList groups;
    int depth = 0;
    int start = -1;
    int firstGroup = -1;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (depth == 0 && start >= 0 && i == start && c.isSpace()) {
            ++start; // the blank a product leaves between its factors
            continue;
        }
        if (c == QLatin1Char('(')) {
            if (depth == 0) {
                if (start >= 0 && i != start)
                    return s; // something between two groups: not a plain product
                if (firstGroup < 0)
                    firstGroup = i;
                start = i;
            }
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Only the bracket that brings the depth back to 0 ends a factor, so nested brackets
            // stay inside their group. The next factor is then expected right after it.
            if (--depth == 0) {
                groups << s.mid(start, i - start + 1);
                start = i + 1;
            }
        } else if (depth == 0 && firstGroup >= 0) {
            // An exponent written after a group belongs to it.
            if (!groups.isEmpty() && (c == QLatin1Char('^') || c.isDigit() || c == QChar(0x00B2) || c == QChar(0x00B3))
                && start == i) {
                // Moving start along with the exponent lets the following character be read as
                // part of it too, or as the next factor. In "(x + 1)^2(x - 3)" both "^" and "2"
                // join the first group, so the power moves together with its base when the groups
                // are sorted.
                groups.last() += c;
                start = i + 1;
                continue;
            }
            // Any other character after a factor means a sum or something else whose order must
            // stay: "(x + 1) + 4" stops here at the plus sign.
            return s;
        }
    }
    // A single group has nothing to sort, and a bracket left open means the groups were not read
    // to their end.
    if (groups.size() < 2 || depth != 0)
        return s;
    std::sort(groups.begin(), groups.end());
    // The coefficient before the first group stays in front, and the factors are joined without
    // blanks, so a product written with blanks between its factors ends up the same as one
    // without.
    return s.left(firstGroup) + groups.join(QString());
}

// Cuts the text at its relation signs, sorts the factors of each part by itself and joins the
// parts again with one blank on each side of a sign. "(x + 6)(x + 1)=0" becomes "(x + 1)(x + 6) =
// 0". The sides themselves are not swapped, and a text without a sign is treated as one side.
QString sortedRelation(const QString& t)
{
    static const QRegularExpression relation(QStringLiteral("\\s*(=|<|>|≤|≥|<=|>=)\\s*"));
    QStringList sides;
    QStringList relations;
    int from = 0;
    QRegularExpressionMatchIterator it = relation.globalMatch(t);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sides << sortedFactors(t.mid(from, m.capturedStart() - from));
        relations << m.captured(1);
        from = m.capturedEnd();
    }
    // The rest after the last sign is a side as well, so there is always one side more than there
    // are relations. The joining below relies on that when it reads side i + 1.
    sides << sortedFactors(t.mid(from));
    QString joined = sides.first();
    for (int i = 0; i < relations.size(); ++i)
        joined += QLatin1Char(' ') + relations.at(i) + QLatin1Char(' ') + sides.at(i + 1);
    return joined;
}

// A solution set's members in one order: "{3, -2}" and "{-2, 3}" alike.
QString sortedMembers(const QString& t)
{
    // Only the part between the first opening and the last closing brace is sorted; a text without
    // such a pair comes back as it is.
    const int open = t.indexOf(QLatin1Char('{'));
    const int close = t.lastIndexOf(QLatin1Char('}'));
    if (open < 0 || close < open)
        return t;
    QStringList members = t.mid(open + 1, close - open - 1).split(QLatin1Char(','));
    for (QString& m : members)
        m = m.trimmed();
    // The members are sorted as text, not by value, so 10 comes before 3. That is enough, since
    // only the same order for the same members is needed.
    std::sort(members.begin(), members.end());
    return t.left(open + 1) + members.join(QStringLiteral(", ")) + t.mid(close);
}

// The text forms of a list's objects, each in one order; math rows of a
// vertical list (a system's equations) become separate parts.
void canonicalParts(const MMathList& list, QStringList& mathParts, QStringList& textParts)
{
    // A text ending in "=" labels the value after it, with the letter or
    // value just before it ("x" "-intercept = " "5"): the three are one part.
    QString label;
    // True only when the object just before added a part in the default case below. That
    // guarantees that mathParts has a last entry to take back for a label.
    bool afterMath = false;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        // A label serves only the next object: it is taken over and cleared here before the object
        // is looked at, so it cannot reach a later value.
        const QString labelled = label;
        label.clear();
        const bool previousWasMath = afterMath;
        afterMath = false;
        switch (object->type()) {
        case kMathObjectText:
        case kMathObjectFancyText:
            textParts << text(object->toText()).simplified();
            // In the example above, "x" is taken out of mathParts again and the label becomes
            // "x-intercept = ". The value 5 that follows then enters mathParts as "x-intercept =
            // 5".
            if (textParts.last().endsWith(QLatin1Char('=')))
                label = (previousWasMath ? mathParts.takeLast() : QString()) + textParts.last() + QLatin1Char(' ');
            break;
        case kMathObjectVerticalList: {
            auto* rows = static_cast<MVerticalList*>(object->getObject());
            for (int r = 0; r < rows->count(); ++r) {
                // Only the first column of each row is read, and each row goes through the same
                // function with a label state of its own.
                if (const MMathList* row = rows->rowAt(r, 0))
                    canonicalParts(*row, mathParts, textParts);
            }
            break;
        }
        case kMathObjectSolutionSet:
            mathParts << sortedMembers(text(object->toText()));
            break;
        default:
            afterMath = true;
            // An object with a text form is compared by that text. For any other, its type and
            // hash stand in, so two of them count as the same exactly when both agree.
            if (object->isTextRepresentable())
                mathParts << labelled + sortedRelation(text(object->toText()));
            else
                mathParts << QStringLiteral("#%1:%2").arg(object->type()).arg(object->getHash());
            break;
        }
    }
}

// Letters renamed in order of first appearance: every letter of a math
// part but the words of three letters or more (function names). Texts keep
// theirs: "x-intercept" and "y-intercept" are words.
QString renameLetters(const QString& mathPart, const QString& textPart, QHash<QChar, QChar>& names,
                      const QString& keptLetters)
{
    // The map belongs to the caller and is shared by all parts of a question, so a letter keeps
    // its new name from the body to the answer. The first letter met becomes α, the second β: "3x
    // + y" turns into "3α + β", and a later "y" into "β". Kept letters stay as they are and use up
    // no name.
    auto rename = [&names, &keptLetters](QChar c) {
        if (keptLetters.contains(c))
            return c;
        auto it = names.find(c);
        if (it == names.end())
            it = names.insert(c, QChar(0x03B1 + names.size()));
        return *it;
    };
    QString out;
    // Callers pass one part and a null string for the other; the null tells which rules apply. A
    // math part that is empty but not null still counts as math.
    const QString& s = mathPart.isNull() ? textPart : mathPart;
    const bool math = !mathPart.isNull();
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Letters outside ASCII are copied unchanged.
        if (!c.isLetter() || c.unicode() > 0x7f) {
            out += c;
            continue;
        }
        int end = i;
        while (end < s.size() && s.at(end).isLetter() && s.at(end).unicode() <= 0x7f)
            ++end;
        const int run = end - i;
        // Runs of one or two letters in math are read as variables and renamed one by one, while
        // "sin" or the "intercept" of a label stays whole. The label "x-intercept = 5" so becomes
        // "α-intercept = 5".
        if (math && run < 3) {
            for (int k = i; k < end; ++k)
                out += rename(s.at(k));
        } else {
            out += s.mid(i, run);
        }
        // The loop adds one itself, so i is left on the last letter of the run.
        i = end - 1;
    }
    return out;
}

} // namespace

// --- printed forms ----------------------------------------------------------------------------

QString printedForm(const MMathList& choice)
{
    // Joins the forms of the objects in their order, skipping null entries. A whole number
    // followed by a fraction, each an expression, gives "e(int)|e(frac)".
    QStringList parts;
    for (int i = 0; i < choice.count(); ++i) {
        if (const MMathObject* object = choice.at(i))
            parts << objectForm(*object);
    }
    return parts.join(QLatin1Char('|'));
}

int shownChoiceCount(const MExpQuestion& question)
{
    const int made = question.getNumChoices();
    const int shown = question.getNumChoicesShown();
    // The shown count is used only if it leaves at least two choices, is smaller than the number
    // made and still includes the answer. With 5 made and 4 shown, an answer at index 2 gives 4,
    // while one at index 4 gives 5.
    return shown >= 2 && shown < made && question.getCorrectIndex() < shown ? shown : made;
}

bool answerGivesItselfAway(const MExpQuestion& question)
{
    const int choices = shownChoiceCount(question);
    const int correct = question.getCorrectIndex();
    if (choices < 2 || correct < 0 || correct >= choices)
        return false;
    QHash<QString, int> counts;
    QString answerForm;
    for (int i = 0; i < choices; ++i) {
        // Blanks have no say in what most choices look like. If the answer itself is a blank, its
        // form is never counted and the result is false.
        if (!madeChoice(question.choiceAt(i)))
            continue;
        const QString form = printedForm(question.choiceAt(i));
        ++counts[form];
        if (i == correct)
            answerForm = form;
    }
    // The answer stands out when it is alone in its form while most of the
    // choices share another one; where the forms are scattered (numbers in
    // standard notation, each with its own places) none stands out.
    int made = 0;
    int largest = 0;
    for (int n : counts) {
        made += n;
        largest = std::max(largest, n);
    }
    // Half of the made choices sharing a form is enough. A fraction among three integers gives 2 *
    // 3 >= 4 and stands out; four decimals with four different numbers of places give 2 * 1 >= 4,
    // which fails.
    return counts.value(answerForm) == 1 && 2 * largest >= made;
}

bool equivalentChoices(const MMathList& a, const MMathList& b)
{
    // A choice never made is nothing to compare.
    if (!madeChoice(a) || !madeChoice(b))
        return false;
    // Two stages: the shapes must agree first, which settles types, relations, texts and the size
    // of sets, and then the expressions are compared pair by pair at the fixed points. Agreement
    // at the points is taken as equivalence; it is a numerical test, not an algebraic one.
    QString shapeA;
    QString shapeB;
    std::vector<const MExpression*> valuesA;
    std::vector<const MExpression*> valuesB;
    std::vector<MExpression> ownedA;
    std::vector<MExpression> ownedB;
    ownedA.reserve(64);
    ownedB.reserve(64);
    if (!comparable(a, shapeA, valuesA, ownedA) || !comparable(b, shapeB, valuesB, ownedB))
        return a.isEqual(b);
    // Solution values are compared in the order the shape names them.
    static const QRegularExpression order(QStringLiteral("\\[([0-9 ]*)\\]"));
    // The index lists are cut out before the shapes are compared, because they depend on the order
    // in which a set was written: {3, -2} gives "[1 0 ]" and {-2, 3} gives "[0 1 ]", though the
    // sets are equal.
    if (QString(shapeA).replace(order, QString()) != QString(shapeB).replace(order, QString()))
        return false;
    // Reads the index lists back from the shape and returns the solutions from smallest to largest
    // value at the first point. The pointers lead into owned, which must not grow after this.
    auto sortedSolutions = [](const QString& shape, const std::vector<MExpression>& owned) {
        std::vector<const MExpression*> out;
        QRegularExpressionMatchIterator it = order.globalMatch(shape);
        while (it.hasNext()) {
            for (const QString& index : it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                out.push_back(&owned.at(size_t(index.toInt())));
        }
        return out;
    };
    // Both lists are built alike, plain expressions first and solutions after them, so that entry
    // k of one belongs to entry k of the other.
    std::vector<const MExpression*> allA = valuesA;
    std::vector<const MExpression*> allB = valuesB;
    for (const MExpression* e : sortedSolutions(shapeA, ownedA))
        allA.push_back(e);
    for (const MExpression* e : sortedSolutions(shapeB, ownedB))
        allB.push_back(e);
    if (allA.size() != allB.size())
        return false;
    // With no expressions at all, as in a choice of words only, the shapes decide alone.
    if (allA.empty())
        return shapeA == shapeB;
    int compared = 0;
    for (int point = 0; point < kPoints; ++point) {
        bool defined = true;
        for (size_t k = 0; k < allA.size(); ++k) {
            double va = 0;
            double vb = 0;
            const bool hasA = valueAt(*allA[k], point, va);
            const bool hasB = valueAt(*allB[k], point, vb);
            // A value on one side only means that the two are not defined for the same letters, so
            // they are not equivalent.
            if (hasA != hasB)
                return false;
            if (!hasA) {
                // Where neither has a value, the point says nothing more and does not count as
                // compared; the other points may still decide.
                defined = false;
                break;
            }
            if (!sameNumber(va, vb))
                return false;
        }
        if (defined)
            ++compared;
    }
    // At least one point must have given a value for every pair. Without one there is no evidence,
    // and the choices are not called equivalent.
    return compared > 0;
}

// Returns the reason why a choice makes no sense, or an empty string when neither pattern applies.
QString absurdChoice(const MMathList& choice)
{
    static const QRegularExpression decrease(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*%\\s*decrease"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression noTerms(QStringLiteral("\\bwith 0 terms\\b|\\b0 terms\\b"));
    // The texts of all objects are joined without a gap before searching, so a number in one
    // object and "% decrease" in the next are still found together.
    QString t;
    for (int i = 0; i < choice.count(); ++i) {
        if (const MMathObject* object = choice.at(i))
            t += text(object->toText());
    }
    const QRegularExpressionMatch m = decrease.match(t);
    // The limit includes 100 itself, so "100% decrease" is reported and "99.5% decrease" is not.
    if (m.hasMatch() && m.captured(1).toDouble() >= 100)
        return QStringLiteral("a decrease of %1 %").arg(m.captured(1));
    // The word boundary before the 0 keeps "10 terms" from matching.
    if (t.contains(noTerms))
        return QStringLiteral("a polynomial of 0 terms");
    return QString();
}

// Builds a key that is equal for questions differing only in the letters used, the order of
// factors or the order of the body's equations. "(x + 6)(x + 1) = 0" and "(n + 1)(n + 6) = 0" both
// contribute "(α + 1)(α + 6) = 0". The answer is part of the key, so the same body with another
// answer is another question.
QString canonicalQuestion(const MExpQuestion& question, const QString& keptLetters)
{
    QStringList mathParts;
    QStringList textParts;
    canonicalParts(question.bodyList(), mathParts, textParts);
    // Equations of a system, or several expressions, in one order.
    std::sort(mathParts.begin(), mathParts.end());
    QStringList answerMath;
    QStringList answerText;
    const int correct = question.getCorrectIndex();
    if (correct >= 0 && correct < question.getNumChoices())
        canonicalParts(question.choiceAt(correct), answerMath, answerText);
    // One map for the whole question. The parts must be renamed in this fixed order after sorting,
    // since the names follow from the first appearance of each letter.
    QHash<QChar, QChar> names;
    QStringList out;
    out << renameLetters(QString(), text(question.getInstructionText()).simplified(), names, keptLetters);
    for (const QString& part : mathParts)
        out << renameLetters(part, QString(), names, keptLetters);
    for (const QString& part : textParts)
        out << renameLetters(QString(), part, names, keptLetters);
    // The arrow separates the body from the answer, so a part cannot be mistaken for one of the
    // other side.
    out << QStringLiteral("=>");
    for (const QString& part : answerMath)
        out << renameLetters(part, QString(), names, keptLetters);
    for (const QString& part : answerText)
        out << renameLetters(QString(), part, names, keptLetters);
    // A figure is not in the text: such questions are told apart by their signature.
    if (question.hasGraph() || question.hasNumberLine() || question.getWorkShape()
        || !question.bodyList().isTextRepresentable(1)) {
        // The seven signature values are added to the key, so two questions with the same words
        // but different figures stay apart.
        QStringList values;
        for (int k = 0; k < 7; ++k)
            values << QString::number(question.getSignature()[k]);
        out << values.join(QLatin1Char(','));
    }
    return out.join(QStringLiteral(" ¦ "));
}

QStringList checkChoiceRules(const MChoiceRulesAllowance& allowance, const MExpQuestion& question)
{
    QStringList problems;
    // Other question types have no choices to judge and give an empty list.
    if (question.getQuestionType() != kQuestionMultipleChoice)
        return problems;
    const QString body = text(question.getQuestionText());
    // All choices are checked here, including those beyond the number shown.
    const int choices = question.getNumChoices();
    for (int i = 0; i < choices; ++i) {
        const QString why = absurdChoice(question.choiceAt(i));
        if (!why.isEmpty())
            problems << QStringLiteral("%1: the choice %2 (%3) is absurd: %4")
                            .arg(body)
                            .arg(i)
                            .arg(text(question.getChoiceText(i)), why);
    }
    for (int i = 0; i < choices; ++i) {
        // With j below i, each pair is compared once and no choice is compared with itself.
        for (int j = 0; j < i; ++j) {
            // Equal choices are never both made (the question refuses a
            // repeat): they are the blanks of choices not made.
            if (question.choiceAt(i).isEqual(question.choiceAt(j)))
                continue;
            if (equivalentChoices(question.choiceAt(i), question.choiceAt(j)))
                problems << QStringLiteral("%1: the choices %2 (%3) and %4 (%5) are equivalent")
                                .arg(body)
                                .arg(j)
                                .arg(text(question.getChoiceText(j)))
                                .arg(i)
                                .arg(text(question.getChoiceText(i)));
        }
    }
    problems << choicesOfOneValue(allowance, question);
    return problems;
}

// The first question with a given key is remembered and every later one with that key is reported
// against it, so three alike give two problems. The numbers in the message start at 1. The list
// must hold no null pointers.
QStringList checkTwins(const MChoiceRulesAllowance& allowance, const QList<const MExpQuestion*>& questions)
{
    QStringList problems;
    QHash<QString, int> seen;
    for (int i = 0; i < questions.size(); ++i) {
        const QString key = canonicalQuestion(*questions.at(i), allowance.keptLetters);
        const auto it = seen.constFind(key);
        if (it != seen.constEnd())
            problems << QStringLiteral("questions %1 and %2 are twins: %3 / %4")
                            .arg(*it + 1)
                            .arg(i + 1)
                            .arg(text(questions.at(*it)->getQuestionText()), text(questions.at(i)->getQuestionText()));
        else
            seen.insert(key, i);
    }
    return problems;
}

namespace {

// Joins format, look and value into one key, which finish() splits again by position. A look's
// name must therefore not contain a tab.
const QChar kKeySeparator = QLatin1Char('\t');

QString formatName(MChoiceFormat format)
{
    return format == MChoiceFormat::kText ? QStringLiteral("text") : QStringLiteral("layout");
}

} // namespace

void MGiveawayCount::count(const MExpQuestion& question)
{
    const int correct = question.getCorrectIndex();
    // Questions without a usable answer leave before withChoices is raised, so the shares are
    // taken only over questions that were really read.
    if (correct < 0 || correct >= question.getNumChoices() || !madeChoice(question.choiceAt(correct)))
        return;
    ++withChoices;
    Question record;
    QStringList choices;
    for (int i = 0; i < shownChoiceCount(question); ++i)
        choices << (i == correct ? QStringLiteral("*") : QString()) + text(question.getChoiceText(i));
    record.shown = QStringLiteral("%1 [%2]").arg(text(question.getQuestionText()), choices.join(QStringLiteral("; ")));
    for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
        const MShownLooks shown = shownLooks(question, format);
        for (const MComparedLook& look : comparedLooks(shown)) {
            const QString key = formatName(format) + kKeySeparator + look.name();
            // The cue is stored under the look's general name, while the counts below use the name
            // of the compared look, which can be more specific. finish() brings both back to the
            // general name.
            if (standsAlone(look, shown.answer))
                record.answerCues << formatName(format) + kKeySeparator + choiceLookName(look.look);
            for (int i = 0; i < look.values.size(); ++i) {
                const QString& value = look.values.at(i);
                // An empty value counts neither as read nor as taken, so it does not change the
                // rates used in finish().
                if (value.isEmpty())
                    continue;
                if (i == shown.answer) {
                    ++m_answersRead[key];
                    ++m_answersTaking[key + kKeySeparator + value];
                } else {
                    ++m_wrongRead[key];
                    ++m_wrongTaking[key + kKeySeparator + value];
                    // Whether a value belongs to wrong choices alone is known only after the whole
                    // sweep, so it is merely noted with the question here and judged in finish().
                    record.wrongValues << key + kKeySeparator + value;
                }
            }
        }
    }
    m_questions << record;
}

void MGiveawayCount::finish()
{
    // Call this after the last count(). The results are reset and worked out anew from the stored
    // questions and tallies, so a second call does not add to the first.
    giveaways = 0;
    byKind.clear();
    answerAlone.clear();
    wrongAlone.clear();
    textOnly.clear();
    layoutOnly.clear();
    examples.clear();
    // The values wrong choices alone take, and the look each belongs to.
    QHash<QString, QString> struckOut;
    for (auto it = m_wrongTaking.constBegin(); it != m_wrongTaking.constEnd(); ++it) {
        const QStringList parts = it.key().split(kKeySeparator);
        const QString look = parts.at(0) + kKeySeparator + parts.at(1);
        // How often answers would take this value if they took it at the rate of the wrong
        // choices. With 30 of 300 wrong choices having it and 100 answers read, 100 * 30 / 300 =
        // 10 would be expected.
        const double expected = double(m_answersRead.value(look)) * it.value() / std::max(1, m_wrongRead.value(look));
        // A value is struck out only if enough answers were expected to have it and the real
        // number, times the factor, still does not exceed the expectation. Rare values thus prove
        // nothing, and a few answers with the value need not clear it.
        if (expected >= kStrikeOutExpected && m_answersTaking.value(it.key()) * kStrikeOutFactor <= expected)
            struckOut.insert(it.key(), parts.at(1));
    }
    // A compared look may be named after a general look followed by a blank and more words. It is
    // led back to the general name, or left as it is when none fits.
    const auto parentLook = [](const QString& compared) {
        for (const QString& name : choiceLookNames()) {
            if (compared == name || compared.startsWith(name + QLatin1Char(' ')))
                return name;
        }
        return compared;
    };
    for (const Question& q : m_questions) {
        // Each look once a question, with the sides and formats it shows in.
        struct Seen
        {
            bool answer = false;
            bool wrong = false;
            bool text = false;
            bool layout = false;
            QString why;
        };
        // Keyed by the general look, so several cues of one look in a question, from either format
        // or side, merge into one entry and are counted once.
        QMap<QString, Seen> looks;
        for (const QString& cue : q.answerCues) {
            const QStringList parts = cue.split(kKeySeparator);
            Seen& seen = looks[parts.at(1)];
            seen.answer = true;
            (parts.at(0) == formatName(MChoiceFormat::kText) ? seen.text : seen.layout) = true;
            // The first reason found is kept for the example; answer cues are read first and so
            // take precedence.
            if (seen.why.isEmpty())
                seen.why = QStringLiteral("the answer alone in the %1").arg(parts.at(0));
        }
        for (const QString& value : q.wrongValues) {
            const auto found = struckOut.constFind(value);
            if (found == struckOut.constEnd())
                continue;
            const QStringList parts = value.split(kKeySeparator);
            Seen& seen = looks[parentLook(found.value())];
            seen.wrong = true;
            (parts.at(0) == formatName(MChoiceFormat::kText) ? seen.text : seen.layout) = true;
            if (seen.why.isEmpty())
                seen.why = QStringLiteral("a wrong choice with %1 \"%2\" in the %3, which wrong choices alone take")
                               .arg(parts.at(1), parts.at(2), parts.at(0));
        }
        if (looks.isEmpty())
            continue;
        // The question counts once here, however many looks give it away, while byKind below
        // counts it once for each look.
        ++giveaways;
        for (auto it = looks.constBegin(); it != looks.constEnd(); ++it) {
            const QString& look = it.key();
            const Seen& seen = it.value();
            ++byKind[look];
            // A question can count for both the answer and a wrong choice, so these two tallies
            // may add up to more than byKind.
            answerAlone[look] += seen.answer ? 1 : 0;
            wrongAlone[look] += seen.wrong ? 1 : 0;
            textOnly[look] += seen.text && !seen.layout ? 1 : 0;
            layoutOnly[look] += seen.layout && !seen.text ? 1 : 0;
            QStringList& kept = examples[look];
            if (kept.size() < kExamplesKept)
                kept << QStringLiteral("%1 (%2)").arg(q.shown, seen.why);
        }
    }
}

double MGiveawayCount::share(const QString& look) const
{
    // A fraction from 0 to 1, not a percentage; it is 0 when no question was counted or the look
    // never occurred.
    return withChoices == 0 ? 0.0 : double(byKind.value(look)) / withChoices;
}

namespace {

// Why the look's cues are allowed (the reasons joined) and the sides they
// cover; empty when they are not.
struct MExcuse
{
    QString why;
    bool answerSide = false;
    bool wrongSide = false;
};

MExcuse excuse(const char* className, const QString& options, const MChoiceRulesAllowance& allowance,
               const QString& look)
{
    MExcuse found;
    // A reason in the allowance itself takes precedence over the list of reasons and covers both
    // sides.
    if (allowance.lookReasons.contains(look)) {
        found.why = allowance.lookReasons.value(look);
        found.answerSide = found.wrongSide = true;
        return found;
    }
    QStringList reasons;
    for (const MChoiceCueReason* entry : choiceCueReasons(className, options, look)) {
        reasons << QString::fromUtf8(entry->reason);
        // An entry covers the answer's side unless it is meant for wrong choices only, and the
        // other way round below. Several entries for one look add up, so two one-sided reasons can
        // cover both sides.
        found.answerSide = found.answerSide || entry->side != MCueSide::kWrong;
        found.wrongSide = found.wrongSide || entry->side != MCueSide::kAnswer;
    }
    found.why = reasons.join(QStringLiteral("; "));
    return found;
}

// The questions whose cues in the look no reason covers: all of them without
// a reason; with reasons for one side only, those of the other.
int uncovered(const MGiveawayCount& count, const QString& look, const MExcuse& excused)
{
    if (!excused.answerSide && !excused.wrongSide)
        return count.byKind.value(look);
    // Reasons for the answer's side leave the wrong choices' cues to be counted. A question
    // showing both kinds of cue still counts there.
    if (!excused.wrongSide)
        return count.wrongAlone.value(look);
    if (!excused.answerSide)
        return count.answerAlone.value(look);
    return 0;
}

bool aboveShare(int n, const MGiveawayCount& count)
{
    // One cue in a small sweep says little of the share.
    return n > std::max(1.0, kGiveawayShare * count.withChoices);
}

} // namespace

QStringList checkGiveaways(const char* className, const QString& options, const MChoiceRulesAllowance& allowance,
                           const MGiveawayCount& count)
{
    QStringList problems;
    // Sorted so that the problems come in the same order from run to run. The counts must have
    // been completed by finish() before this is called.
    QStringList looks = count.byKind.keys();
    looks.sort();
    for (const QString& look : looks) {
        // The limit is applied only to the questions that no reason covers, while the message
        // below gives the look's full count and share.
        if (!aboveShare(uncovered(count, look, excuse(className, options, allowance, look)), count))
            continue;
        const int n = count.byKind.value(look);
        problems << QStringLiteral("a choice stands apart by \"%1\" in %2 of %3 questions (%4 %, above %5 %; the "
                                   "answer alone in %6, a wrong choice by a look wrong choices alone take in %7; the "
                                   "text alone shows it in %8, the layout alone in %9), e.g. %10")
                        .arg(look)
                        .arg(n)
                        .arg(count.withChoices)
                        .arg(100.0 * count.share(look), 0, 'f', 1)
                        .arg(kGiveawayShare * 100)
                        .arg(count.answerAlone.value(look))
                        .arg(count.wrongAlone.value(look))
                        .arg(count.textOnly.value(look))
                        .arg(count.layoutOnly.value(look))
                        .arg(count.examples.value(look).join(QStringLiteral(" | ")));
    }
    return problems;
}

void showChoiceRuleAllowance(const char* className, const MChoiceRulesAllowance& allowance,
                             const MGiveawayCount& count, const QString& options)
{
    QStringList looks = count.byKind.keys();
    looks.sort();
    for (const QString& look : looks) {
        const MExcuse excused = excuse(className, options, allowance, look);
        const QString why = excused.why;
        // Here the look's full count is held against the limit, not the uncovered part. A look
        // with a reason for one side is therefore shown even if checkGiveaways also reports it for
        // the other side.
        if (why.isEmpty() || !aboveShare(count.byKind.value(look), count))
            continue;
        const QString line = QStringLiteral("[ choices  ] %1: a choice stands apart by \"%2\" in %3 of %4 (%5 %); %6: %7")
                                 .arg(options, look)
                                 .arg(count.byKind.value(look))
                                 .arg(count.withChoices)
                                 .arg(100.0 * count.share(look), 0, 'f', 1)
                                 .arg(QStringLiteral("allowed because"), why);
        std::printf("%s\n", line.toUtf8().constData());
    }
}

QStringList choiceFormAndTwinFaults(MGenerator& set, unsigned seed, int count)
{
    QStringList faults;
    QHash<QString, MQuestionSignature> seen;
    // Seeded once before the loop, so the questions are one continuous sequence drawn from this
    // seed.
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        // Each question is owned by this pointer and freed at the end of its round. Only texts,
        // keys and signatures are kept beyond it.
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        const auto* question = dynamic_cast<const MExpQuestion*>(made.get());
        // A question of another type, a null one or a rejected one is skipped but still uses up
        // one of the count attempts.
        if (!question || question->isRejected())
            continue;
        const QString body = text(question->getQuestionText());
        if (answerGivesItselfAway(*question))
            faults << QStringLiteral("%1: the answer %2 is alone in its form")
                          .arg(body, text(question->getChoiceText(question->getCorrectIndex())));
        const QString look = answerLoneLook(*question);
        if (!look.isEmpty())
            faults << QStringLiteral("%1: the answer %2 is alone in %3")
                          .arg(body, text(question->getChoiceText(question->getCorrectIndex())), look);
        const QString key = canonicalQuestion(*question);
        // Meeting the same question again under the same signature is an ordinary repeat and no
        // fault. It is one only when the signature differs from the first one stored for this key.
        const auto it = seen.constFind(key);
        if (it == seen.constEnd())
            seen.insert(key, question->getSignature());
        else if (*it != question->getSignature())
            faults << QStringLiteral("%1: one question under two signatures").arg(body);
    }
    return faults;
}
