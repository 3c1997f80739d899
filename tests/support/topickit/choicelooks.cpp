// The rule of choicelooks.h. Each format is read into one stream of tokens
// (choicelooks_text.cpp, choicelooks_layout.cpp); then, in both formats
// alike: a sign is unary after nothing, a relation, an opening bracket, a
// comma or an operator, and between terms otherwise; a side's terms are
// counted on its own line outside brackets (the members of a pair or a set
// each a side of their own), and the looks follow from the tokens.

#include "choicelooks.h"

#include "choicelooks_tokens.h"
#include "choicerules.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "topicsupport/choiceforms.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace printedlooks {

// A page must show at least this many choices for one to stand apart.
constexpr int kFewestChoices = 3;

bool isSign(const Token& t)
{
    return t.kind == Token::kPlus || t.kind == Token::kMinus;
}

// Whether a sign follows nothing it could stand between: nothing, a
// relation, an opening bracket, a comma, an operator, a function, an
// opening bar, a word; in the layout also a token of another part of the
// drawing (a numerator before its denominator's first sign) but for an
// exponent or a stroke, which end what comes before the sign.
bool unarySign(const QList<Token>& tokens, int at, bool openingBar)
{
    if (at == 0)
        return true;
    const Token& before = tokens.at(at - 1);
    const Token& sign = tokens.at(at);
    switch (before.kind) {
    case Token::kRelation:
    case Token::kOpen:
    case Token::kComma:
    case Token::kOperator:
    case Token::kFunction:
    case Token::kExponentMark:
    case Token::kWord:
    case Token::kPlus:
    case Token::kMinus:
        return true;
    case Token::kAbsoluteBar:
        return openingBar;
    case Token::kBar:
        return !before.placed;
    case Token::kRadical:
        return true;
    default:
        break;
    }
    // A sign on its side's line after an exponent follows a power, however
    // high a tall base (a fraction in brackets) lifts the exponent.
    if (before.exponent && !sign.exponent && !sign.offLine)
        return false;
    // A jump of more than a line (from a numerator to its denominator)
    // starts another part; an exponent sits less than a line above its base.
    return sign.placed && before.placed && std::fabs(before.y - sign.y) > sign.lineHeight;
}

// Signs' roles, brackets' depths, and which brackets group what a student
// sees: in the text format a bracket that holds a sign between terms or a
// comma (not the writer's bracket around a product or a quotient); in the
// layout every bracket drawn. A bracket that holds a comma (a pair) is a
// list, whose members count as sides.
void finishTokens(QList<Token>& tokens, MChoiceFormat format)
{
    int bars = 0;
    for (int k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (isSign(t))
            t.unary = unarySign(tokens, k, bars % 2 == 0);
        if (t.kind == Token::kAbsoluteBar && t.text == QLatin1String("|"))
            ++bars;
    }
    const auto endsOperand = [&tokens](int k) {
        if (k < 0)
            return false;
        const Token& t = tokens.at(k);
        return t.kind == Token::kNumber || t.kind == Token::kLetter || t.kind == Token::kClose
            || t.kind == Token::kOperator || (t.kind == Token::kMinus && t.unary);
    };
    const auto startsOperand = [&tokens](int k) {
        if (k >= tokens.size())
            return false;
        const Token& t = tokens.at(k);
        return t.kind == Token::kNumber || t.kind == Token::kLetter || t.kind == Token::kOpen
            || t.kind == Token::kRadical || t.kind == Token::kFunction || t.kind == Token::kAbsoluteBar
            || t.kind == Token::kOperator || t.kind == Token::kExponentMark;
    };
    QList<int> open;
    // Brackets whose content counts at the level around them: a list's (a
    // pair's), and in the text format the writer's around a whole term.
    QVector<bool> transparent(tokens.size(), false);
    for (int k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind == Token::kOpen) {
            open << k;
        } else if (t.kind == Token::kClose && !open.isEmpty()) {
            const int from = open.takeLast();
            bool comma = false;
            bool sign = false;
            int inner = 0;
            for (int j = from + 1; j < k; ++j) {
                const Token& u = tokens.at(j);
                inner += u.kind == Token::kOpen ? 1 : u.kind == Token::kClose ? -1 : 0;
                if (inner != 0 || u.nest != tokens.at(from).nest)
                    continue;
                comma = comma || u.kind == Token::kComma;
                sign = sign || (isSign(u) && !u.unary);
            }
            bool shows = true;
            bool through = comma;
            if (format == MChoiceFormat::kText && !comma) {
                // A quotient's parts print stacked, without brackets; a
                // bracket around a whole term groups nothing printed; a
                // factor's bracket prints where it holds a sum.
                const bool quotientPart = (from > 0 && tokens.at(from - 1).kind == Token::kBar)
                    || (k + 1 < tokens.size() && tokens.at(k + 1).kind == Token::kBar);
                const bool factor = endsOperand(from - 1) || startsOperand(k + 1);
                const bool base
                    = k + 1 < tokens.size() && tokens.at(k + 1).kind == Token::kExponentMark && k - from > 2;
                shows = base || (factor && !quotientPart && sign);
                through = !factor && !quotientPart;
            }
            transparent[from] = through;
            transparent[k] = through;
            tokens[from].groups = shows;
        }
    }
    int depth = 0;
    for (int k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.kind == Token::kClose && !transparent.at(k))
            depth = std::max(0, depth - 1);
        t.depth = depth + t.nest + (t.offLine ? 1 : 0) + (t.exponent ? 1 : 0);
        if (t.kind == Token::kOpen && !transparent.at(k))
            ++depth;
    }
}

bool isOperand(const Token& t)
{
    switch (t.kind) {
    case Token::kNumber:
    case Token::kLetter:
    case Token::kFunction:
    case Token::kOpen:
    case Token::kBar:
    case Token::kRadical:
    case Token::kAbsoluteBar:
        return true;
    default:
        return false;
    }
}

// The terms of the math a choice shows: on each side, and each member of a
// list, the parts its signs between terms divide it into at the side's own
// level.
int termCount(const QList<Token>& tokens)
{
    int terms = 0;
    bool termStarts = true;
    for (const Token& t : tokens) {
        if (t.prose || t.depth > 0)
            continue;
        if (t.kind == Token::kRelation || t.kind == Token::kComma || t.kind == Token::kWord
            || (isSign(t) && !t.unary)) {
            termStarts = true;
        } else if (termStarts && isOperand(t)) {
            ++terms;
            termStarts = false;
        }
    }
    return terms;
}

bool isMathMark(const Token& t)
{
    switch (t.kind) {
    case Token::kLetter:
    case Token::kPlus:
    case Token::kMinus:
    case Token::kRelation:
    case Token::kBar:
    case Token::kRadical:
    case Token::kAbsoluteBar:
    case Token::kFunction:
    case Token::kExponentMark:
        return true;
    default:
        return false;
    }
}

QString singular(const QString& word)
{
    return word.size() > 3 && word.endsWith(QLatin1Char('s')) && !word.endsWith(QLatin1String("ss")) ? word.chopped(1)
                                                                                                     : word;
}

QString yesNo(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

QList<QString> looksOf(const QList<Token>& tokens)
{
    bool digits = false;
    bool leading = false;
    bool minusBetween = false;
    bool plusBetween = false;
    bool decimalPoint = false;
    bool trailingZeros = false;
    bool math = false;
    bool worded = false;
    int numbers = 0;
    QSet<QString> letters;
    QSet<int> places;
    QSet<QString> words;
    QSet<int> kinds;
    for (const Token& t : tokens) {
        kinds << t.kind;
        // Terms are counted where letters, signs or operators show, and
        // no words (a lone number, a product of numbers, a text have none);
        // the sign that leads a number is its value (-4 is as lone as 4).
        worded = worded || t.kind == Token::kWord || t.prose;
        math = math || (isMathMark(t) && !(isSign(t) && t.unary));
        switch (t.kind) {
        case Token::kNumber:
            if (t.exponent)
                break;
            digits = true;
            ++numbers;
            {
                const int point = t.text.indexOf(QLatin1Char('.'));
                places << (point < 0 ? 0 : int(t.text.size()) - point - 1);
                decimalPoint = decimalPoint || point >= 0;
                trailingZeros = trailingZeros || (point >= 0 && t.text.endsWith(QLatin1Char('0')));
            }
            break;
        case Token::kLetter:
            letters << t.text;
            break;
        case Token::kWord:
            words << singular(t.text);
            break;
        case Token::kMinus:
            leading = leading || t.unary;
            minusBetween = minusBetween || !t.unary;
            break;
        case Token::kPlus:
            plusBetween = plusBetween || !t.unary;
            break;
        default:
            break;
        }
    }
    bool parentheses = false;
    for (const Token& t : tokens)
        parentheses = parentheses || (t.kind == Token::kOpen && t.groups);
    QStringList letterList(letters.begin(), letters.end());
    letterList.sort();
    QList<int> placeList(places.begin(), places.end());
    std::sort(placeList.begin(), placeList.end());
    QStringList placeTexts;
    for (int p : placeList)
        placeTexts << QString::number(p);
    QStringList wordList(words.begin(), words.end());
    wordList.sort();

    QList<QString> values;
    for (int look = 0; look < kChoiceLookCount; ++look)
        values << QString();
    values[kLookDigits] = yesNo(digits);
    values[kLookLetters] = yesNo(!letters.isEmpty());
    values[kLookEachLetter] = letterList.join(QString());
    values[kLookLeadingSign] = yesNo(leading);
    values[kLookMinusBetweenTerms] = yesNo(minusBetween);
    values[kLookPlusBetweenTerms] = yesNo(plusBetween);
    values[kLookFractionBars] = yesNo(kinds.contains(Token::kBar));
    values[kLookRadicals] = yesNo(kinds.contains(Token::kRadical));
    values[kLookAbsoluteValueBars] = yesNo(kinds.contains(Token::kAbsoluteBar));
    values[kLookParentheses] = yesNo(parentheses);
    values[kLookExponents] = yesNo(kinds.contains(Token::kExponentMark));
    values[kLookDecimalPoint] = yesNo(decimalPoint);
    values[kLookTrailingZeros] = yesNo(trailingZeros);
    values[kLookDecimalPlaces] = placeTexts.join(QLatin1Char(' '));
    values[kLookTermCount] = math && !worded ? QString::number(termCount(tokens)) : QString();
    values[kLookNumberCount] = QString::number(numbers);
    values[kLookWords] = wordList.isEmpty() ? QStringLiteral("none") : wordList.join(QLatin1Char(' '));
    return values;
}

// Whether every object of the choice prints as text and math.
bool readable(const MMathList& choice)
{
    bool any = false;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        if (!object)
            continue;
        switch (object->type()) {
        case kMathObjectExpression:
        case kMathObjectEquation:
        case kMathObjectInequality:
        case kMathObjectSolutionSet:
        case kMathObjectText:
        case kMathObjectCompoundInequality:
        case kMathObjectOrderedPair:
        case kMathObjectFancyText:
        case kMathObjectTuple:
        case kMathObjectApproximation:
            any = true;
            break;
        case kMathObjectVerticalList:
            if (!object->isTextRepresentable())
                return false;
            any = true;
            break;
        case kMathObjectEmpty:
            break;
        default:
            return false;
        }
    }
    return any;
}

} // namespace printedlooks

QString choiceLookName(int look)
{
    switch (look) {
    case kLookDigits:
        return QStringLiteral("digits");
    case kLookLetters:
        return QStringLiteral("letters");
    case kLookEachLetter:
        return QStringLiteral("each letter");
    case kLookLeadingSign:
        return QStringLiteral("a leading sign");
    case kLookMinusBetweenTerms:
        return QStringLiteral("a minus between terms");
    case kLookPlusBetweenTerms:
        return QStringLiteral("a plus between terms");
    case kLookFractionBars:
        return QStringLiteral("fraction bars");
    case kLookRadicals:
        return QStringLiteral("radicals");
    case kLookAbsoluteValueBars:
        return QStringLiteral("absolute-value bars");
    case kLookParentheses:
        return QStringLiteral("parentheses");
    case kLookExponents:
        return QStringLiteral("exponents");
    case kLookDecimalPoint:
        return QStringLiteral("a decimal point");
    case kLookTrailingZeros:
        return QStringLiteral("trailing zeros");
    case kLookDecimalPlaces:
        return QStringLiteral("the count of decimal places");
    case kLookTermCount:
        return QStringLiteral("the count of terms");
    case kLookNumberCount:
        return QStringLiteral("the count of numbers");
    case kLookWords:
        return QStringLiteral("words");
    default:
        return QString();
    }
}

QStringList choiceLookNames()
{
    QStringList names;
    for (int look = 0; look < kChoiceLookCount; ++look)
        names << choiceLookName(look);
    return names;
}

MChoiceLooks choiceLooks(const MMathList& choice, MChoiceFormat format)
{
    MChoiceLooks looks;
    if (!printedlooks::readable(choice))
        return looks;
    QList<printedlooks::Token> tokens;
    if (format == MChoiceFormat::kText) {
        printedlooks::readText(choice, tokens);
    } else {
        MMathList drawn(choice);
        printedlooks::readLayout(printedMarks(drawn), tokens);
    }
    printedlooks::finishTokens(tokens, format);
    looks.read = true;
    looks.values = printedlooks::looksOf(tokens);
    return looks;
}

MShownLooks shownLooks(const MExpQuestion& question, MChoiceFormat format)
{
    MShownLooks shown;
    const int count = shownChoiceCount(question);
    shown.answer = question.getCorrectIndex() < count ? question.getCorrectIndex() : -1;
    for (int i = 0; i < count; ++i)
        shown.choices << (madeChoice(question.choiceAt(i)) ? choiceLooks(question.choiceAt(i), format)
                                                           : MChoiceLooks());
    return shown;
}

QString MComparedLook::name() const
{
    return letter.isEmpty() ? choiceLookName(look) : choiceLookName(look) + QLatin1Char(' ') + letter;
}

QList<MComparedLook> comparedLooks(const MShownLooks& shown)
{
    QList<MComparedLook> compared;
    int read = 0;
    for (const MChoiceLooks& choice : shown.choices)
        read += choice.read ? 1 : 0;
    if (read < printedlooks::kFewestChoices)
        return compared;
    for (int look = 0; look < kChoiceLookCount; ++look) {
        MComparedLook entry;
        entry.look = look;
        for (const MChoiceLooks& choice : shown.choices)
            entry.values << (choice.read ? choice.values.at(look) : QString());
        if (look != kLookEachLetter) {
            compared << entry;
            continue;
        }
        QSet<QChar> all;
        for (const QString& v : entry.values) {
            for (const QChar c : v)
                all << c;
        }
        QList<QChar> sorted(all.begin(), all.end());
        std::sort(sorted.begin(), sorted.end());
        for (const QChar letter : sorted) {
            MComparedLook one;
            one.look = look;
            one.letter = letter;
            for (int i = 0; i < entry.values.size(); ++i)
                one.values << (shown.choices.at(i).read ? printedlooks::yesNo(entry.values.at(i).contains(letter))
                                                        : QString());
            compared << one;
        }
    }
    return compared;
}

bool standsAlone(const MComparedLook& look, int index)
{
    if (index < 0 || index >= look.values.size() || look.values.at(index).isEmpty())
        return false;
    QHash<QString, int> counts;
    int read = 0;
    for (const QString& v : look.values) {
        if (!v.isEmpty()) {
            ++counts[v];
            ++read;
        }
    }
    int largest = 0;
    for (int n : counts)
        largest = std::max(largest, n);
    return counts.value(look.values.at(index)) == 1 && largest > 1 && 2 * largest >= read;
}

QList<MChoiceCue> answerCues(const MExpQuestion& question)
{
    QList<MChoiceCue> cues;
    for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
        const MShownLooks shown = shownLooks(question, format);
        for (const MComparedLook& look : comparedLooks(shown)) {
            if (standsAlone(look, shown.answer))
                cues << MChoiceCue { look.look, look.letter, format };
        }
    }
    return cues;
}

QStringList answerAloneInLooks(const MExpQuestion& question)
{
    QSet<int> looks;
    for (const MChoiceCue& cue : answerCues(question))
        looks << cue.look;
    QList<int> sorted(looks.begin(), looks.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (int look : sorted)
        names << choiceLookName(look);
    return names;
}

QStringList answerLoneLooks(const MExpQuestion& question)
{
    QList<choiceforms::MPrintedLooks> made;
    int answer = -1;
    for (int i = 0; i < shownChoiceCount(question); ++i) {
        if (!madeChoice(question.choiceAt(i)))
            continue;
        if (i == question.getCorrectIndex())
            answer = int(made.size());
        made << choiceforms::printedLooks(question.choiceAt(i));
    }
    QStringList looks;
    for (int look = made.size() < 2 ? -1 : choiceforms::loneLookOfAnswer(made, answer); look >= 0;
         look = choiceforms::loneLookOfAnswer(made, answer, look + 1))
        looks << choiceforms::printedLookNames().at(look);
    return looks;
}

QString answerLoneLook(const MExpQuestion& question)
{
    return answerLoneLooks(question).value(0);
}
