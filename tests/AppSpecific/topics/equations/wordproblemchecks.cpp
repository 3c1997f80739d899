#include "wordproblemchecks.h"

#include "topics/equations/mwordproblemtext.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

QString templateDirectives(const char* text)
{
    QString kinds;
    for (const char* p = text; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        if (*p == 's' || *p == 'g' || *p == 'i')
            kinds += QLatin1Char(*p);
        else
            kinds += QLatin1Char('?');
        if (!*p)
            break;
    }
    return kinds;
}

QString checkSentenceTable(const MStorySentence* table, int count)
{
    for (int i = 0; i < count; ++i) {
        if (templateDirectives(table[i].text) != QLatin1String(table[i].fills))
            return QStringLiteral("template %1 \"%2\" has the directives %3, filled with %4")
                .arg(i)
                .arg(QString::fromUtf8(table[i].text), templateDirectives(table[i].text),
                     QString::fromLatin1(table[i].fills));
    }
    return QString();
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\$?(-?[0-9]*\\.?[0-9]+(e[-+]?[0-9]+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}
