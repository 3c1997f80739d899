#include "svgvalues.h"

#include "svgsyntax.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cmath>

// The path rewriting trusts the shape that the generator writes for painter
// paths: one absolute moveto, then "L x,y" and "C x,y x,y x,y" commands with
// single blanks between them. Every command is checked before anything is
// rewritten; data of any other shape, or with a number that does not read,
// is returned as it came, so a relative command is never computed from a
// wrong current point.

namespace {

const QChar kNoBreakSpace(0x00A0);

// The program's approximate equality; the simplifier sits below the library
// that holds the shared one.
bool approxEqual(double a, double b)
{
    constexpr double kFactor = 4;
    constexpr double kAbsoluteFloor = 1e-13;
    const double d = std::fabs(a - b);
    return d < std::max(std::fabs(a + b) * DBL_EPSILON * kFactor, kAbsoluteFloor) || d < DBL_MIN;
}

double readNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool isNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// "x,y" with both numbers readable.
bool isCoordinatePair(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() == 2 && isNumber(parts[0]) && isNumber(parts[1]);
}

bool isWellFormedCommand(const QString& command)
{
    const QChar letter = command.at(0);
    const QString parameters = command.mid(1);
    if (letter == QLatin1Char('M') || letter == QLatin1Char('L'))
        return isCoordinatePair(parameters);
    if (letter == QLatin1Char('C')) {
        const QStringList pairs = parameters.split(QLatin1Char(' '));
        return pairs.size() == 3 && isCoordinatePair(pairs[0]) && isCoordinatePair(pairs[1]) &&
               isCoordinatePair(pairs[2]);
    }
    return false;
}

bool rejectsPathData(const QString& data)
{
    static const QString kRejected = QStringLiteral("vhzsqteVHZSQTE");
    if (!data.startsWith(QLatin1Char('M')) || !data.contains(QLatin1Char(' ')))
        return true;
    for (int i = 0; i < data.size(); ++i) {
        const QChar c = data.at(i);
        if (kRejected.contains(c))
            return true;
        if ((c == QLatin1Char('m') || c == QLatin1Char('M')) && i > 0)
            return true;
        if (c == QLatin1Char('l') || c == QLatin1Char('c'))
            return true;
        // Arcs and any other command would move the current point in ways
        // that the relative forms do not follow.
        if (c.isLetter() && c != QLatin1Char('M') && c != QLatin1Char('L') && c != QLatin1Char('C'))
            return true;
    }
    return false;
}

QStringList splitCommands(const QString& data)
{
    QStringList commands;
    int start = 0;
    for (int i = 1; i < data.size(); ++i) {
        if (data.at(i).isLetter()) {
            commands << data.mid(start, i - start).trimmed();
            start = i;
        }
    }
    commands << data.mid(start).trimmed();
    return commands;
}

QString shorter(const QString& candidate, const QString& fallback)
{
    return candidate.size() < fallback.size() ? candidate : fallback;
}

} // namespace

QString formatSvgNumber(double value)
{
    // QString::number is locale-independent and writes "%g" as C does.
    return QString::number(value, 'g', 6);
}

QString shortestLineTo(const QString& command, double& currentX, double& currentY)
{
    const QStringList parts = command.mid(1).split(QLatin1Char(','));
    if (parts.size() != 2)
        return command;
    const double x = readNumber(parts[0]);
    const double y = readNumber(parts[1]);
    const double dx = x - currentX;
    const double dy = y - currentY;
    currentX = x;
    currentY = y;
    if (dx != 0 && dy != 0) {
        QString absolute = command;
        if (parts[1].startsWith(QLatin1Char('-')))
            absolute.replace(QLatin1String(",-"), QLatin1String("-"));
        const QString dyText = formatSvgNumber(dy);
        const QString relative = QLatin1Char('l') + formatSvgNumber(dx) +
                                 (dyText.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(",")) + dyText;
        return shorter(relative, absolute);
    }
    if (dx != 0)
        return shorter(QLatin1Char('h') + formatSvgNumber(dx), QLatin1Char('H') + parts[0]);
    return shorter(QLatin1Char('v') + formatSvgNumber(dy), QLatin1Char('V') + parts[1]);
}

QString shortestCurveTo(const QString& command, double& currentX, double& currentY)
{
    const QStringList pairs = command.mid(1).split(QLatin1Char(' '));
    if (pairs.size() != 3)
        return command;
    double values[6];
    for (int i = 0; i < 3; ++i) {
        const QStringList xy = pairs[i].split(QLatin1Char(','));
        if (xy.size() != 2)
            return command;
        values[2 * i] = readNumber(xy[0]);
        values[2 * i + 1] = readNumber(xy[1]);
    }
    QString absolute = command;
    absolute.replace(QLatin1String(" -"), QLatin1String("-")).replace(QLatin1String(",-"), QLatin1String("-"));
    QString relative = QStringLiteral("c");
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            relative += QLatin1Char(' ');
        relative += formatSvgNumber(values[2 * i] - currentX) + QLatin1Char(',') +
                    formatSvgNumber(values[2 * i + 1] - currentY);
    }
    relative.replace(QLatin1String(",-"), QLatin1String("-")).replace(QLatin1String(" -"), QLatin1String("-"));
    currentX = values[4];
    currentY = values[5];
    return shorter(relative, absolute);
}

QString compactPathData(const QString& data, bool closingAllowed)
{
    if (rejectsPathData(data))
        return data;
    QStringList commands = splitCommands(data);
    for (const QString& command : qAsConst(commands)) {
        if (command.isEmpty() || !isWellFormedCommand(command))
            return data;
    }
    const int last = commands.size() - 1;
    if (closingAllowed && last > 0 && commands[last].startsWith(QLatin1Char('L')) &&
        commands[last].mid(1) == commands[0].mid(1))
        commands[last] = QStringLiteral("z");

    const QStringList start = commands[0].mid(1).split(QLatin1Char(','));
    double x = readNumber(start[0]);
    double y = readNumber(start[1]);
    for (int i = 1; i < commands.size(); ++i) {
        if (commands[i].startsWith(QLatin1Char('L')))
            commands[i] = shortestLineTo(commands[i], x, y);
        else if (commands[i].startsWith(QLatin1Char('C')))
            commands[i] = shortestCurveTo(commands[i], x, y);
    }
    // A repeated command letter is implied when the minus sign of the next
    // numbers separates them from the previous ones.
    for (int i = 1; i + 1 < commands.size(); ++i) {
        const QString& current = commands[i];
        QString& next = commands[i + 1];
        if (!current.isEmpty() && next.size() > 1 && next.at(0) == current.at(0) && next.at(1) == QLatin1Char('-'))
            next.remove(0, 1);
    }
    // After a moveto, further pairs are linetos.
    if (commands.size() > 1 && commands[1].size() > 1 && commands[1].at(0) == QLatin1Char('L') &&
        commands[1].at(1) == QLatin1Char('-'))
        commands[1].remove(0, 1);
    commands[0].replace(QLatin1String(",-"), QLatin1String("-"));
    return commands.join(QString());
}

QString pointsToPathData(const QString& points)
{
    QStringList items = points.trimmed().split(QLatin1Char(' '));
    for (int i = 0; i < items.size(); ++i)
        items[i].prepend(QLatin1Char(i == 0 ? 'M' : 'L'));
    return items.join(QLatin1Char(' '));
}

namespace {

// A number of an attribute, "0.5" as ".5" and "-0.5" as "-.5".
QString attributeNumberWithoutLeadingZero(QString text)
{
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

} // namespace

QString simplifyTransform(const QString& transform)
{
    QString s = transform;
    s.remove(QLatin1Char(' '));
    if (!s.startsWith(QLatin1String("matrix(")) || s.count(QLatin1Char('(')) != 1 ||
        s.count(QLatin1Char(')')) != 1 || !s.endsWith(QLatin1Char(')')) || s.count(QLatin1Char(',')) != 5)
        return transform;
    const int open = s.indexOf(QLatin1Char('('));
    const QStringList parts = s.mid(open + 1, s.size() - open - 2).split(QLatin1Char(','));
    double values[6];
    for (int i = 0; i < 6; ++i) {
        // Only numbers as SVG writes them: "inf" or "nan" would read here.
        if (!isSvgNumber(parts[i]))
            return transform;
        values[i] = parts[i].toDouble();
    }
    if (!approxEqual(values[1], 0) || !approxEqual(values[2], 0) || !approxEqual(values[4], 0) ||
        !approxEqual(values[5], 0))
        return transform;
    const QString a = attributeNumberWithoutLeadingZero(parts[0]);
    const QString d = attributeNumberWithoutLeadingZero(parts[3]);
    if (approxEqual(values[0], values[3]))
        return QStringLiteral("scale(%1)").arg(a);
    return QStringLiteral("scale(%1,%2)").arg(a, d);
}

QString shortenColor(const QString& color)
{
    const QString u = color.toUpper();
    if (u == QLatin1String("BLACK"))
        return QStringLiteral("#000");
    if (u == QLatin1String("#FF0000") || u == QLatin1String("#F00"))
        return QStringLiteral("red");
    // Exactly seven characters: a longer hex colour carries an alpha that
    // the short form would lose.
    // A value that is no colour stays as it is.
    if (u.size() == 7 && u.at(0) == QLatin1Char('#') && u.at(1) == u.at(2) && u.at(3) == u.at(4) &&
        u.at(5) == u.at(6) && isReadablePresentationValue(QStringLiteral("fill"), u))
        return QString(QLatin1Char('#')) + u.at(1) + u.at(3) + u.at(5);
    return color;
}

bool needsPreservedSpace(const QString& text)
{
    auto isWhite = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == kNoBreakSpace;
    };
    if (text.isEmpty())
        return false;
    if (isWhite(text.at(0)))
        return true;
    for (int i = 0; i < text.size(); ++i) {
        // Collapsing drops line breaks and tabs altogether, joining the words
        // on either side.
        if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\t') || text.at(i) == QLatin1Char('\r'))
            return true;
        if (i + 1 < text.size() && isWhite(text.at(i)) && isWhite(text.at(i + 1)))
            return true;
    }
    return false;
}
