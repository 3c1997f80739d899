#include "percenttext.h"

#include "math/mmathobject.h"
#include "util/mrandom.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace {

// Far more places than any rounded answer holds, far fewer than a double's digits.
constexpr int kShownPlaces = 6;
// Relative slack of the rounding: values a computation left just below a half
// still round up, while large wholes keep their last digit.
constexpr double kRoundingTolerance = 1e-12;
constexpr double kAboveTwo = 2;

struct UnitNames
{
    const char* singular;
    const char* plural;
};

// Index 0 (money) is written apart.
const UnitNames kUnits[kUnitCount] = {
    { "", "" },
    { " minute", " minutes" },
    { " ft", " ft" },
    { " m", " m" },
    { " gram", " grams" },
    { " ton", " tons" },
    { " inch", " inches" },
    { " mile", " miles" },
    { " hour", " hours" },
};

// Whole but for a rounding error relative to the size of x.
bool isWholeAmount(double x)
{
    return std::fabs(x - std::round(x)) < kRoundingTolerance * std::max(1.0, std::fabs(x));
}

CString fromQString(const QString& text)
{
    return CString(text.toLatin1().constData());
}

} // namespace

CString formatPlainNumber(double x)
{
    QString text = QString::number(x, 'f', kShownPlaces);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return fromQString(text);
}

double roundHalfAway(double x, int places)
{
    const double scale = std::pow(10.0, places);
    const double scaled = std::fabs(x) * scale;
    const double rounded = std::floor(scaled + 0.5 + kRoundingTolerance * std::max(1.0, scaled));
    return std::copysign(rounded / scale, x);
}

CString formatQuantityWithUnit(double x, int& unit)
{
    if (unit < 0 || unit >= kUnitCount) {
        unit = randomInt(0, kUnitCount - 1);
        // Money only for whole amounts.
        if (!isWholeAmount(x))
            unit = randomInt(1, kUnitCount - 1);
    }
    if (unit == kMoneyUnit) {
        if (isWholeAmount(x))
            return CString("$") + formatPlainNumber(std::round(x));
        return CString("$") + fromQString(QString::number(x, 'f', 2));
    }
    const UnitNames& names = kUnits[unit];
    return formatPlainNumber(x) + CString(x == 1 ? names.singular : names.plural);
}

void roundPercentAnswer(double& x, int unit)
{
    x = roundHalfAway(x, std::fabs(x) > kAboveTwo && unit != kMoneyUnit ? 1 : 2);
}

int percentChoiceKey(const CString& text)
{
    return int(qHash(QByteArray(text.constData())));
}

QString percentChoiceForm(const MMathObject& choice)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.(\\d+))?"));
    const QString text = choice.toText().toQString();
    QString form;
    int from = 0;
    QRegularExpressionMatchIterator it = number.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        form += text.mid(from, m.capturedStart() - from);
        form += m.captured(1).isEmpty() ? QStringLiteral("#") : QStringLiteral("#.%1").arg(m.captured(1).size());
        from = m.capturedEnd();
    }
    return form + text.mid(from);
}
