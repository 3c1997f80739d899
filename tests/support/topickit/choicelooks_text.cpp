// The text format of choicelooks.h: each object's text form. A text object
// is prose (words and numbers); a math object is read as the expression
// writer writes it (root(2, x), abs(x), x ^ 2, a / b, 4 * x), and then as
// the page prints it: the writer's unit coefficients (1 * x), negative terms
// added (x + (-11)) and powers of a letter written as the letter repeated
// (pp) read as the page shows them, and its grouping that the page does not
// show (a bracket around a product, a lone quotient or a whole term, the
// [ ] around a set's members) is set aside (finishTokens, choicelooks.cpp).

#include "choicelooks_tokens.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace printedlooks {

bool isRelation(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2264)
        || c == QChar(0x2265) || c == QChar(0x2260);
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

bool isFunctionName(const QString& name)
{
    static const QSet<QString> names { QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
        QStringLiteral("csc"), QStringLiteral("sec"), QStringLiteral("cot"), QStringLiteral("log"),
        QStringLiteral("ln"), QStringLiteral("exp"), QStringLiteral("root"), QStringLiteral("sqrt"),
        QStringLiteral("abs") };
    return names.contains(name);
}

// A number as printed: digits with thousands commas and a decimal point.
int numberEnd(const QString& s, int i)
{
    int end = i;
    while (end < s.size()) {
        const QChar c = s.at(end);
        const bool digitAfter = end + 1 < s.size() && s.at(end + 1).isDigit();
        if (c.isDigit() || ((c == QLatin1Char('.') || c == QLatin1Char(',')) && digitAfter && end > i))
            ++end;
        else if (c == QLatin1Char('.') && digitAfter && end == i)
            ++end;
        else
            break;
    }
    return end;
}

// A comma between numbers groups thousands only in threes ("1,000", not "3,4").
int proseNumberEnd(const QString& s, int i)
{
    int end = numberEnd(s, i);
    const QString number = s.mid(i, end - i);
    const int comma = number.indexOf(QLatin1Char(','));
    if (comma < 0)
        return end;
    const QStringList groups = number.section(QLatin1Char('.'), 0, 0).split(QLatin1Char(','));
    for (int g = 1; g < groups.size(); ++g) {
        if (groups.at(g).size() != 3)
            return i + comma;
    }
    return end;
}

void append(QList<Token>& tokens, Token::Kind kind, const QString& text, bool prose)
{
    Token t;
    t.kind = kind;
    t.text = text;
    t.prose = prose;
    tokens << t;
}

namespace {

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

// Words, numbers, signs and relations of a text as it reads.
void readProse(const QString& s, QList<Token>& tokens)
{
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            const int end = proseNumberEnd(s, i);
            append(tokens, Token::kNumber, s.mid(i, end - i), true);
            i = end;
        } else if (c.isLetter()) {
            int end = i;
            while (end < s.size() && s.at(end).isLetter())
                ++end;
            append(tokens, Token::kWord, s.mid(i, end - i).toLower(), true);
            i = end;
        } else {
            // A hyphen joins words; a minus sign stands before its number.
            const bool numberAfter = i + 1 < s.size()
                && (s.at(i + 1).isDigit()
                    || (s.at(i + 1) == QLatin1Char('.') && i + 2 < s.size() && s.at(i + 2).isDigit()));
            if (isMinus(c) && (numberAfter || c == QChar(0x2212)))
                append(tokens, Token::kMinus, c, true);
            else if (c == QLatin1Char('+'))
                append(tokens, Token::kPlus, c, true);
            else if (isRelation(c))
                append(tokens, Token::kRelation, c, true);
            else if (c == QLatin1Char('%') || c == QLatin1Char('$'))
                append(tokens, Token::kWord, c, true);
            else if (c == QLatin1Char('(') || c == QLatin1Char(')'))
                append(tokens, c == QLatin1Char('(') ? Token::kOpen : Token::kClose, c, true);
            else if (c == QLatin1Char(','))
                append(tokens, Token::kComma, c, true);
            // " ;  " parts an answer from the next (an expression from its
            // excluded values): what follows starts a side of its own.
            else if (c == QLatin1Char(';'))
                append(tokens, Token::kComma, c, false);
            ++i;
        }
    }
}

// --- the text format --------------------------------------------------------------------

// An expression as the writer writes it. A function's brackets are its
// own; a root's index is a script, and a square root's 2 is not printed.
void readMathText(const QString& s, QList<Token>& tokens)
{
    // What each open bracket is.
    enum Bracket { kPlain, kFunction, kRootIndex };
    QList<Bracket> open;
    // An exponent after ^: one number or letter (with its sign), or a bracket's content.
    bool exponentNext = false;
    bool exponentAtom = false;
    int exponentBracket = -1;
    bool hiddenIndex = false;
    const auto add = [&](Token::Kind kind, const QString& text) {
        const bool inIndex = !open.isEmpty() && open.last() == kRootIndex;
        if (inIndex && hiddenIndex)
            return;
        Token t;
        t.kind = kind;
        t.text = text;
        t.exponent = exponentAtom || exponentBracket >= 0 || inIndex;
        t.nest = int(std::count_if(open.begin(), open.end(), [](Bracket b) { return b != kPlain; }));
        tokens << t;
    };
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Digits written onto a letter are its subscript (Q1).
        if (c.isDigit() && i > 0 && s.at(i - 1).isLetter()) {
            while (i < s.size() && s.at(i).isDigit())
                ++i;
            continue;
        }
        if (c == QLatin1Char('*') || c == QChar(0x00D7) || c == QChar(0x00B7)) {
            add(Token::kOperator, c);
            ++i;
            continue;
        }
        if (exponentNext) {
            exponentNext = false;
            if (c == QLatin1Char('('))
                exponentBracket = int(open.size());
            else
                exponentAtom = true;
        }
        bool atomEnds = true;
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            const int end = numberEnd(s, i);
            add(Token::kNumber, s.mid(i, end - i));
            i = end;
        } else if (c.isLetter()) {
            int end = i;
            while (end < s.size() && s.at(end).isLetter())
                ++end;
            const QString run = s.mid(i, end - i);
            if (end < s.size() && s.at(end) == QLatin1Char('(') && isFunctionName(run)) {
                const bool root = run == QLatin1String("root") || run == QLatin1String("sqrt");
                add(root ? Token::kRadical : run == QLatin1String("abs") ? Token::kAbsoluteBar : Token::kFunction, run);
                if (run == QLatin1String("root")) {
                    const int comma = s.indexOf(QLatin1Char(','), end);
                    hiddenIndex = comma > end && s.mid(end + 1, comma - end - 1).trimmed() == QLatin1String("2");
                    open << kRootIndex;
                } else {
                    open << kFunction;
                }
                atomEnds = false;
                i = end + 1;
            } else if (run == QLatin1String("or") || run == QLatin1String("and")) {
                add(Token::kWord, run);
                i = end;
            } else {
                for (const QChar letter : run)
                    add(Token::kLetter, letter);
                i = end;
            }
        } else if (c == QLatin1Char('^')) {
            add(Token::kExponentMark, c);
            exponentNext = true;
            ++i;
        } else if (c == QLatin1Char('/')) {
            add(Token::kBar, c);
            ++i;
        } else if (c == QLatin1Char('+')) {
            add(Token::kPlus, c);
            atomEnds = !exponentAtom;
            ++i;
        } else if (isMinus(c)) {
            add(Token::kMinus, c);
            atomEnds = !exponentAtom;
            ++i;
        } else if (isRelation(c)) {
            int end = i + 1;
            while (end < s.size() && isRelation(s.at(end)))
                ++end;
            add(Token::kRelation, s.mid(i, end - i));
            i = end;
        } else if (c == QLatin1Char(',')) {
            if (!open.isEmpty() && open.last() == kRootIndex) {
                open.last() = kFunction;
                hiddenIndex = false;
            } else {
                add(Token::kComma, c);
            }
            ++i;
        } else if (c == QLatin1Char('|')) {
            add(Token::kAbsoluteBar, c);
            ++i;
        } else if (isOpening(c)) {
            // The brackets of a set's members are the writer's.
            if (c == QLatin1Char('('))
                add(Token::kOpen, c);
            open << kPlain;
            atomEnds = false;
            ++i;
        } else if (isClosing(c)) {
            if (!open.isEmpty()) {
                if (open.last() == kPlain && c == QLatin1Char(')'))
                    add(Token::kClose, c);
                open.removeLast();
            }
            if (exponentBracket == open.size())
                exponentBracket = -1;
            ++i;
        } else {
            ++i;
        }
        if (exponentAtom && atomEnds)
            exponentAtom = false;
    }
}

// The writer's ways that the page does not print, read as the page prints
// them: a unit coefficient (1 * x, -1 (n - 7)), a negative term added
// (x + (-11), x + ((-4 / 3) * y)), and a power of a letter written as the letter repeated (pp).
void normalizeText(QList<Token>& tokens)
{
    for (int k = 0; k + 1 < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        const Token& next = tokens.at(k + 1);
        const bool factorBefore = k > 0
            && (tokens.at(k - 1).kind == Token::kBar || tokens.at(k - 1).kind == Token::kExponentMark
                || tokens.at(k - 1).kind == Token::kNumber);
        if (t.kind == Token::kNumber && t.text == QLatin1String("1") && !t.exponent && !factorBefore
            && (next.kind == Token::kOperator || next.kind == Token::kOpen)) {
            tokens.removeAt(k);
            if (tokens.at(k).kind == Token::kOperator)
                tokens.removeAt(k);
            --k;
        }
    }
    for (int k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens.at(k).kind != Token::kPlus)
            continue;
        // x + (-11), and x + ((-4 / 3) * y), a fraction's coefficient in the
        // writer's brackets around the term.
        int open = k + 1;
        while (open < tokens.size() && tokens.at(open).kind == Token::kOpen)
            ++open;
        if (tokens.at(k + 1).kind == Token::kMinus) {
            tokens.removeAt(k);
        } else if (open > k + 1 && open < tokens.size() && tokens.at(open).kind == Token::kMinus) {
            tokens[k].kind = Token::kMinus;
            tokens[k].text = QStringLiteral("-");
            tokens.removeAt(open);
        }
    }
    for (int k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind != Token::kLetter || t.exponent)
            continue;
        int end = k + 1;
        while (end < tokens.size() && tokens.at(end).kind == Token::kLetter && tokens.at(end).text == t.text
            && !tokens.at(end).exponent)
            ++end;
        if (end - k < 2)
            continue;
        const int power = end - k;
        tokens.erase(tokens.begin() + k + 1, tokens.begin() + end);
        Token mark = t;
        mark.kind = Token::kExponentMark;
        mark.text = QStringLiteral("^");
        Token number = t;
        number.kind = Token::kNumber;
        number.text = QString::number(power);
        number.exponent = true;
        tokens.insert(k + 1, number);
        tokens.insert(k + 1, mark);
    }
}

// Each object of a list as it writes itself; a vertical list row by row.
void readObjects(const MMathList& list, QList<Token>& tokens)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object || object->type() == kMathObjectEmpty)
            continue;
        if (object->type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object->getObject());
            for (int r = 0; r < rows->count(); ++r) {
                if (const MMathList* row = rows->row(r))
                    readObjects(*row, tokens);
            }
            continue;
        }
        // A math object may write itself in words ("No solution.", "Undefined").
        static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}\\s+[A-Za-z]{2,}|\\b[A-Z][a-z]{2,}"));
        const QString text = object->toText().toQString();
        if (object->type() == kMathObjectText || object->type() == kMathObjectFancyText || text.contains(words))
            readProse(text, tokens);
        else
            readMathText(text, tokens);
    }
}

} // namespace

void readText(const MMathList& list, QList<Token>& tokens)
{
    readObjects(list, tokens);
    normalizeText(tokens);
}

} // namespace printedlooks
