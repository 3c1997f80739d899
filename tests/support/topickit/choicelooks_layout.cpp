// The layout format of choicelooks.h: the runs and strokes as drawn. An
// italic run is letters, an upright one digits, signs and words; a run in a
// smaller font above the line is an exponent (or a root's index, when the
// radical sign follows over it), one below it a subscript, which labels its
// letter; a level stroke is a fraction bar, an upright one an
// absolute-value bar, a path ending in a level overbar a radical sign.

#include "choicelooks_tokens.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <cmath>

namespace printedlooks {

namespace {

// A run whose font is below this share of the line's font is a script (an
// exponent, an index or a subscript).
constexpr double kScriptShare = 0.8;
// Runs whose baselines differ by less than this share of the font's height
// sit on one line.
constexpr double kSameLineShare = 0.25;
// A stroke that moves less than this share of its length across is level (or upright).
constexpr double kStraightShare = 0.1;

bool levelStroke(const MPrintedMark& m)
{
    const double dx = std::fabs(m.end.x() - m.start.x());
    const double dy = std::fabs(m.end.y() - m.start.y());
    return dx > 0 && dy <= kStraightShare * dx;
}

bool uprightStroke(const MPrintedMark& m)
{
    const double dx = std::fabs(m.end.x() - m.start.x());
    const double dy = std::fabs(m.end.y() - m.start.y());
    return dy > 0 && dx <= kStraightShare * dy;
}

// One run of upright text: digits, signs and relations, and words; a run
// that holds a word is prose.
void readUprightRun(const QString& s, QList<Token>& tokens)
{
    bool prose = false;
    for (int i = 0; i < s.size();) {
        if (!s.at(i).isLetter()) {
            ++i;
            continue;
        }
        int end = i;
        while (end < s.size() && s.at(end).isLetter())
            ++end;
        prose = prose || (end - i > 1 && !isFunctionName(s.mid(i, end - i)));
        i = end;
    }
    const int first = int(tokens.size());
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            const int end = prose ? proseNumberEnd(s, i) : numberEnd(s, i);
            append(tokens, Token::kNumber, s.mid(i, end - i));
            i = end;
            continue;
        }
        if (c.isLetter()) {
            int end = i;
            while (end < s.size() && s.at(end).isLetter())
                ++end;
            const QString run = s.mid(i, end - i);
            append(tokens, isFunctionName(run) ? Token::kFunction : Token::kWord, run.toLower());
            i = end;
            continue;
        }
        // In prose a hyphen between letters joins words.
        const bool hyphen = prose && c == QLatin1Char('-') && i > 0 && s.at(i - 1).isLetter();
        if (isMinus(c) && !hyphen)
            append(tokens, Token::kMinus, c);
        else if (c == QLatin1Char('+'))
            append(tokens, Token::kPlus, c);
        else if (isRelation(c))
            append(tokens, Token::kRelation, c);
        else if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            append(tokens, c == QLatin1Char('(') ? Token::kOpen : Token::kClose, c);
        else if (c == QLatin1Char(',') || c == QLatin1Char(';'))
            append(tokens, Token::kComma, c);
        else if (c == QLatin1Char('|'))
            append(tokens, Token::kAbsoluteBar, c);
        else if (c == QChar(0x221A))
            append(tokens, Token::kRadical, c);
        else if (c == QChar(0x22C5) || c == QChar(0x00D7) || c == QChar(0x00B7) || c == QLatin1Char('*'))
            append(tokens, Token::kOperator, c);
        else if (c == QLatin1Char('%') || c == QLatin1Char('$'))
            append(tokens, Token::kWord, c);
        else if ((c == QLatin1Char('/') || c == QChar(0x00F7)) && !prose)
            append(tokens, Token::kBar, c);
        ++i;
    }
    for (int k = first; k < tokens.size(); ++k)
        tokens[k].prose = prose;
}

} // namespace

void readLayout(const QList<MPrintedMark>& marks, QList<Token>& tokens)
{
    // The line's font is the largest a letter or digit is drawn in (a
    // stretched bracket is drawn larger, a script smaller).
    double lineFont = 0;
    for (const MPrintedMark& m : marks) {
        if (m.kind == MPrintedMark::kText
            && std::any_of(m.text.begin(), m.text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            lineFont = std::max(lineFont, m.fontHeight);
    }
    const double tolerance = kSameLineShare * lineFont;
    // The line a side is drawn on: where its first full-size run sits, and
    // after that each full-size run that starts left of the one before on
    // a lower line (the next line of a wrapped answer).
    bool haveLine = false;
    // The pen draws the first line on the device's baseline 0.
    double lineY = 0;
    double lastStartX = 0;
    double lastFullY = 0;
    // The overbars of the radicals drawn so far (their radicands lie below
    // them) and the absolute-value bars still open.
    QList<QPair<double, double>> overbars;
    int openBars = 0;
    // Whether the run before was a script, and its baseline.
    bool inScript = false;
    double scriptY = 0;
    const auto place = [&](int first, const MPrintedMark& m, bool offLine, bool script) {
        for (int k = first; k < tokens.size(); ++k) {
            Token& t = tokens[k];
            t.placed = true;
            t.x = m.start.x();
            t.y = m.start.y();
            t.offLine = offLine;
            t.lineHeight = lineFont;
            t.exponent = t.exponent || script;
            t.nest = openBars;
            for (const auto& bar : overbars)
                t.nest += m.start.x() >= bar.first && m.start.x() < bar.second ? 1 : 0;
        }
    };
    for (int k = 0; k < marks.size(); ++k) {
        const MPrintedMark& m = marks.at(k);
        const int first = int(tokens.size());
        if (m.kind != MPrintedMark::kText)
            inScript = false;
        if (m.kind == MPrintedMark::kLine) {
            if (levelStroke(m)) {
                append(tokens, Token::kBar, QStringLiteral("/"));
            } else if (uprightStroke(m)) {
                append(tokens, Token::kAbsoluteBar, QStringLiteral("|"));
                // A closing bar is outside what it closes.
                if (openBars > 0)
                    --openBars;
                else
                    openBars = -1;
            }
            place(first, m, false, false);
            if (openBars < 0)
                openBars = 1;
            continue;
        }
        if (m.kind == MPrintedMark::kPath) {
            // A radical sign ends in its level overbar; other paths are brackets drawn as strokes.
            MPrintedMark last;
            last.start = m.lastSegmentStart;
            last.end = m.end;
            const bool radical = levelStroke(last);
            append(tokens, radical ? Token::kRadical : Token::kOther, QStringLiteral("√"));
            place(first, m, false, false);
            if (radical)
                overbars << qMakePair(std::min(last.start.x(), last.end.x()), std::max(last.start.x(), last.end.x()));
            continue;
        }
        if (m.text.trimmed().isEmpty())
            continue;
        const bool script = m.fontHeight < kScriptShare * lineFont;
        if (script) {
            // Below its letter a subscript labels it; above, a root's index when the radical follows.
            if (m.start.y() > lastFullY)
                continue;
            if (k + 1 < marks.size() && marks.at(k + 1).kind == MPrintedMark::kPath
                && m.start.x() >= marks.at(k + 1).start.x() - tolerance)
                continue;
            // An exponent drawn in runs (x, then - 1) is marked once.
            if (!inScript || std::fabs(m.start.y() - scriptY) > tolerance)
                append(tokens, Token::kExponentMark, QStringLiteral("^"));
            inScript = true;
            scriptY = m.start.y();
        } else {
            inScript = false;
            if (haveLine && m.start.x() < lastStartX && m.start.y() > lineY + lineFont)
                lineY = m.start.y();
            haveLine = true;
            lastStartX = m.start.x();
            lastFullY = m.start.y();
        }
        const bool offLine = std::fabs(m.start.y() - lineY) > tolerance;
        if (m.italic) {
            for (const QChar c : m.text) {
                if (c.isLetter())
                    append(tokens, Token::kLetter, c);
            }
        } else {
            readUprightRun(m.text, tokens);
        }
        place(first, m, offLine, script);
    }
}

} // namespace printedlooks
