// Numbers are read from the choices' texts as they print: digits with
// thousands' commas and a decimal point, a minus sign before them.

#include "choicevalues.h"

#include "choicerules.h"

#include "questions/mexpquestion.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// A slack for doubles beside half a unit of the last place.
constexpr double kTieSlack = 1e-9;

// The form with commas is tried first. With the plain form first, "1,000" would be read as two
// numbers, 1 and 000. It needs at least one group of a comma and three digits, so "1000" falls
// through to the plain form. A hyphen right before a digit counts as its sign: "3-5" is read as 3
// and -5.
const QRegularExpression& numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("-?\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?|-?\\d+(?:\\.\\d+)?"));
    return pattern;
}

// Works on the digits as text, so no rounding of doubles can change a value: "1,000.50" becomes
// "1000.50" and then "1000.5".
QString shortest(QString number)
{
    number.remove(QLatin1Char(','));
    const int point = number.indexOf(QLatin1Char('.'));
    // Only a number with a point loses its end zeros; without this test 100 would become 1. From
    // "8.0" the loop leaves "8.", and the bare point goes next.
    if (point >= 0) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    int start = number.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Leading zeros go while another digit follows, after any sign: "-007" becomes "-7", but "0.5"
    // keeps its zero because a point comes next.
    while (number.size() > start + 1 && number.at(start) == QLatin1Char('0') && number.at(start + 1).isDigit())
        number.remove(start, 1);
    // Comes last, since "-0.00" is "-0" only once its end zeros and point are gone.
    if (number == QStringLiteral("-0"))
        number = QStringLiteral("0");
    return number;
}

// The one number of a text and the text around it ("#" where it stood);
// false when the text holds none or several.
bool oneNumber(const QString& text, double& value, int& places, QString& around)
{
    QRegularExpressionMatchIterator it = numberPattern().globalMatch(text);
    if (!it.hasNext())
        return false;
    const QRegularExpressionMatch match = it.next();
    if (it.hasNext())
        return false;
    QString digits = match.captured();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    value = digits.toDouble(&ok);
    const int point = digits.indexOf(QLatin1Char('.'));
    places = point < 0 ? 0 : int(digits.size()) - point - 1;
    around = text.left(match.capturedStart()) + QLatin1Char('#') + text.mid(match.capturedEnd());
    return ok;
}

// Runs of spaces are collapsed, so choices that differ only in spacing count as the same text.
QString choiceText(const MExpQuestion& question, int i)
{
    return question.getChoiceText(i).toQString().simplified();
}

} // namespace

QString numbersAsValues(const QString& text)
{
    // Copies the text between the matches as it stands and replaces only the numbers; a text
    // without numbers comes back unchanged.
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = numberPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(at, match.capturedStart() - at) + shortest(match.captured());
        at = match.capturedEnd();
    }
    return out + text.mid(at);
}

QStringList choicesOfOneValue(const MChoiceRulesAllowance& allowance, const MExpQuestion& question)
{
    QStringList problems;
    const QString body = question.getQuestionText().toQString();
    const int choices = question.getNumChoices();
    QStringList texts;
    for (int i = 0; i < choices; ++i)
        texts << choiceText(question, i);
    for (int i = 0; i < choices; ++i) {
        for (int j = 0; j < i; ++j) {
            // Identical texts are passed over here; this check reports only texts that differ in
            // how their numbers are written.
            if (texts.at(i).isEmpty() || texts.at(i) == texts.at(j))
                continue;
            if (numbersAsValues(texts.at(i)) == numbersAsValues(texts.at(j)))
                problems << QStringLiteral("%1: the choices %2 (%3) and %4 (%5) name one value as written")
                                .arg(body)
                                .arg(j)
                                .arg(texts.at(j))
                                .arg(i)
                                .arg(texts.at(i));
        }
    }
    double exact = 0;
    const int correct = question.getCorrectIndex();
    // The tie check needs a topic that can tell the exact value for this question, and a marked
    // correct choice; otherwise the pairs found above are the whole result.
    if (!allowance.exactValue || correct < 0 || correct >= choices || !allowance.exactValue(question, exact))
        return problems;
    double answer = 0;
    int places = 0;
    QString around;
    // An answer that is the exact value rounds nothing: a wrong choice near
    // it is another value.
    if (!oneNumber(texts.at(correct), answer, places, around) || std::fabs(answer - exact) <= kTieSlack)
        return problems;
    // Half a unit of the answer's last place: for 2.63 that is 0.005. With the exact value 2.625,
    // the choice 2.62 is 0.005 away and is reported, while 2.61 is 0.015 away and is not. The
    // slack keeps an exact tie from being lost to the rounding of doubles.
    const double half = 0.5 * std::pow(10.0, -places) + kTieSlack;
    for (int i = 0; i < choices; ++i) {
        double wrong = 0;
        int wrongPlaces = 0;
        QString wrongAround;
        // Only a choice with the same words around its one number is a rival rounding; under
        // another label the same number says something else.
        if (i == correct || !oneNumber(texts.at(i), wrong, wrongPlaces, wrongAround) || wrongAround != around)
            continue;
        if (std::fabs(wrong - exact) <= half)
            problems << QStringLiteral("%1: the choice %2 (%3) rounds the answer's value %4 as the answer %5 does")
                            .arg(body)
                            .arg(i)
                            .arg(texts.at(i))
                            .arg(exact, 0, 'g', 12)
                            .arg(texts.at(correct));
    }
    return problems;
}
