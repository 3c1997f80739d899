/*
 * Boils a choice's text down to one string of its number forms, so that two looks can be compared
 * as plain strings.
 */
#include "choicelook.h"

#include "math/mmathobject.h"

#include <QRegularExpression>
#include <QStringList>

QString choiceNumberLook(const MMathObject& choice)
{
    static const QRegularExpression decimal(QStringLiteral("\\d\\.(\\d+)"));
    const QString text = choice.toText().toQString();
    QStringList forms;
    if (text.contains(QLatin1Char('/')))
        forms << QStringLiteral("fraction");
    QRegularExpressionMatchIterator it = decimal.globalMatch(text);
    while (it.hasNext())
        forms << QStringLiteral("decimal %1").arg(it.next().captured(1).size());
    // Order and repeats do not count: the text 3/4 + 1.25 - 0.75 gives "decimal 2 fraction".
    forms.removeDuplicates();
    forms.sort();
    return forms.join(QLatin1Char(' '));
}
