/*
 * Computes the box of a path's points and a lower limit for the scale of a transform list. Both
 * functions go through their text from left to right and share readNumbers, which collects numbers
 * up to the next letter or the end. The path side carries a current point and the start of the
 * subpath from command to command; the transform side multiplies one factor per function. A result
 * counts only when the function returns true.
 */
#include "svgpathbounds.h"

#include "svgsyntax.h"

#include <QVector>

#include <cmath>

namespace {

// Reads the numbers of one command's parameters, SVG's way: a sign or a
// second decimal point starts the next number.
bool readNumbers(const QString& text, int& pos, QVector<double>& numbers)
{
    const int size = text.size();
    for (;;) {
        while (pos < size && (text.at(pos).isSpace() || text.at(pos) == QLatin1Char(',')))
            ++pos;
        if (pos >= size ||
            (text.at(pos).isLetter() && text.at(pos) != QLatin1Char('e') && text.at(pos) != QLatin1Char('E')))
            return true;
        // Takes the longest number that starts here, so 1.5.5-2 splits into 1.5, .5 and -2 without
        // separators.
        const int start = pos;
        if (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))
            ++pos;
        bool digits = false;
        while (pos < size && isAsciiDigit(text.at(pos))) {
            ++pos;
            digits = true;
        }
        if (pos < size && text.at(pos) == QLatin1Char('.')) {
            ++pos;
            while (pos < size && isAsciiDigit(text.at(pos))) {
                ++pos;
                digits = true;
            }
        }
        if (!digits)
            return false;
        if (pos < size && (text.at(pos) == QLatin1Char('e') || text.at(pos) == QLatin1Char('E'))) {
            // The exponent is taken only if digits follow the e. Otherwise pos stays on the e, and
            // the next round of the loop fails there for want of digits.
            int p = pos + 1;
            if (p < size && (text.at(p) == QLatin1Char('+') || text.at(p) == QLatin1Char('-')))
                ++p;
            if (p < size && isAsciiDigit(text.at(p))) {
                while (p < size && isAsciiDigit(text.at(p)))
                    ++p;
                pos = p;
            }
        }
        bool ok = false;
        const double value = text.mid(start, pos - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        numbers << value;
    }
}

} // namespace

bool pathDataBounds(const QString& data, QRectF* bounds)
{
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    auto add = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    double x = 0, y = 0, startX = 0, startY = 0;
    int pos = 0;
    bool first = true;
    QVector<double> numbers;
    while (pos < data.size()) {
        if (data.at(pos).isSpace()) {
            ++pos;
            continue;
        }
        const QChar command = data.at(pos++);
        numbers.clear();
        if (!readNumbers(data, pos, numbers))
            return false;
        const bool relative = command.isLower() && !first;
        const char c = command.toUpper().toLatin1();
        if (first && c != 'M')
            return false;
        first = false;
        const int n = numbers.size();
        switch (c) {
        case 'Z':
            if (n != 0)
                return false;
            x = startX;
            y = startY;
            break;
        case 'M':
        case 'L':
            if (n == 0 || n % 2 != 0)
                return false;
            for (int i = 0; i < n; i += 2) {
                x = relative ? x + numbers[i] : numbers[i];
                y = relative ? y + numbers[i + 1] : numbers[i + 1];
                add(x, y);
                // Only the first pair of a moveto starts a subpath; further pairs are linetos.
                // After M 0 0 10 0, a closepath goes back to 0,0 and not to 10,0.
                if (c == 'M' && i == 0) {
                    startX = x;
                    startY = y;
                }
            }
            break;
        case 'H':
        case 'V':
            if (n == 0)
                return false;
            for (int i = 0; i < n; ++i) {
                if (c == 'H')
                    x = relative ? x + numbers[i] : numbers[i];
                else
                    y = relative ? y + numbers[i] : numbers[i];
                add(x, y);
            }
            break;
        case 'C':
            if (n == 0 || n % 6 != 0)
                return false;
            for (int i = 0; i < n; i += 6) {
                // All three points of a relative segment are measured from where the segment
                // began, so x and y move on only after this loop.
                for (int k = 0; k < 6; k += 2)
                    add(relative ? x + numbers[i + k] : numbers[i + k],
                        relative ? y + numbers[i + k + 1] : numbers[i + k + 1]);
                x = relative ? x + numbers[i + 4] : numbers[i + 4];
                y = relative ? y + numbers[i + 5] : numbers[i + 5];
            }
            break;
        default:
            return false;
        }
    }
    // Blank data has no points, and the box would still have its infinite limits. A line such as M
    // 0 0 H 10 does give a box, 10 wide and 0 high, which QRectF regards as empty.
    if (first)
        return false;
    *bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return true;
}

// The bound errs on the low side: for scale(2 1) scale(1 2) the parts give 1 and 1, so the result
// is 1, although the product enlarges every length by 2.
bool transformLeastScale(const QString& transform, double* scale)
{
    // The product's least singular value is at least the product of the
    // parts' least singular values.
    double least = 1;
    int pos = 0;
    const QString text = transform.trimmed();
    if (text == QLatin1String("none")) {
        *scale = 1;
        return true;
    }
    while (pos < text.size()) {
        if (text.at(pos).isSpace() || text.at(pos) == QLatin1Char(',')) {
            ++pos;
            continue;
        }
        const int open = text.indexOf(QLatin1Char('('), pos);
        const int close = text.indexOf(QLatin1Char(')'), pos);
        if (open < 0 || close < open)
            return false;
        const QString name = text.mid(pos, open - pos).trimmed();
        QVector<double> v;
        const QString inner = text.mid(open + 1, close - open - 1);
        int p = 0;
        // readNumbers also returns true when it stops at a letter, so the second test is what
        // refuses scale(2px).
        if (!readNumbers(inner, p, v) || p < inner.size())
            return false;
        double a, b, c, d;
        if (name == QLatin1String("matrix") && v.size() == 6) {
            a = v[0], b = v[1], c = v[2], d = v[3];
        } else if (name == QLatin1String("scale") && (v.size() == 1 || v.size() == 2)) {
            a = v[0], b = 0, c = 0, d = v.size() == 2 ? v[1] : v[0];
        } else if (name == QLatin1String("translate") && (v.size() == 1 || v.size() == 2)) {
            // Moving and turning keep lengths, so translate and rotate both count as the identity
            // and their numbers are ignored.
            a = 1, b = 0, c = 0, d = 1;
        } else if (name == QLatin1String("rotate") && (v.size() == 1 || v.size() == 3)) {
            a = 1, b = 0, c = 0, d = 1;
        } else {
            // Skews land here too, so a list that contains one gets no bound.
            return false;
        }
        // Singular values of [a c; b d] from the eigenvalues of its Gram matrix.
        const double p2 = a * a + b * b + c * c + d * d;
        // The two squared singular values add up to p2 and multiply to det squared, which makes
        // them the roots of a quadratic. For scale(2 0.5), p2 is 4.25, det is 1 and disc is 3.75,
        // so the smaller square is 0.25 and the factor 0.5.
        const double det = a * d - b * c;
        // With equal scales the difference is zero in theory, and rounding can push it just below;
        // the square root would then be NaN.
        const double disc = std::sqrt(std::max(0.0, p2 * p2 - 4 * det * det));
        least *= std::sqrt(std::max(0.0, (p2 - disc) / 2));
        pos = close + 1;
    }
    *scale = least;
    return std::isfinite(least);
}
