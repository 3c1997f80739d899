// The letters are renamed over the whole text at once, so that a letter
// keeps its new name wherever it stands again. The code is FNV-1a over the
// text's UTF-8 bytes: short, stable, and spread well enough for the twenty
// or so questions of a set.

#include "signaturetext.h"

#include "math/mexpression.h"
#include "util/textutilities.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <vector>

namespace signaturetext {

namespace {

constexpr quint32 kFnvOffset = 2166136261u;
constexpr quint32 kFnvPrime = 16777619u;
// The words of the engine's texts, longest first where one starts another.
// A letter written twice is a power ("xx"), so words cannot be told by length.
const QLatin1String kWords[] = {
    QLatin1String("arcsin"), QLatin1String("arccos"), QLatin1String("arctan"), QLatin1String("sqrt"),
    QLatin1String("root"),   QLatin1String("sin"),    QLatin1String("cos"),    QLatin1String("tan"),
    QLatin1String("sec"),    QLatin1String("csc"),    QLatin1String("cot"),    QLatin1String("log"),
    QLatin1String("abs"),    QLatin1String("ln"),
};
constexpr QChar kPartSeparator = QChar(0x1F);

QString maskedLetters(QString text)
{
    for (QChar& c : text) {
        if (isAsciiLetter(c))
            c = QLatin1Char('?');
    }
    return text;
}

// Sorts the factors of every product of e, the innermost first; see withFactorsInOrder.
void orderFactors(MExpression& e)
{
    for (int k = 0; k < e.childCount(); ++k)
        orderFactors(e.child(k));
    if (e.kind() != kExpressionProduct || e.childCount() < 2)
        return;
    const bool sign = e.child(0).equalsInteger(1) || e.child(0).equalsInteger(-1);
    struct Factor
    {
        QString masked;
        QString text;
        MExpression* node;
    };
    std::vector<Factor> factors;
    for (int k = sign ? 1 : 0; k < e.childCount(); ++k) {
        const QString text = e.child(k).toText().toQString();
        factors.push_back({ maskedLetters(text), text, e.getChild(k) });
    }
    std::stable_sort(factors.begin(), factors.end(), [](const Factor& a, const Factor& b) {
        return a.masked != b.masked ? a.masked < b.masked : a.text < b.text;
    });
    for (size_t i = 0; i < factors.size(); ++i)
        e.children().replaceAt(int(i) + (sign ? 1 : 0), factors[i].node);
}

} // namespace

QString withFactorsInOrder(const MExpression& e)
{
    MExpression ordered(e);
    ordered.flatten();
    orderFactors(ordered);
    return ordered.toText().toQString();
}

QString withLettersInOrder(const QString& text)
{
    QHash<QChar, QChar> names;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size();) {
        if (!isAsciiLetter(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        const QLatin1String* word = std::find_if(std::begin(kWords), std::end(kWords), [&](const QLatin1String& w) {
            return QStringRef(&text, i, std::min(int(w.size()), text.size() - i)) == w;
        });
        if (word != std::end(kWords)) {
            out += *word;
            i += word->size();
            continue;
        }
        auto it = names.find(text.at(i));
        if (it == names.end())
            it = names.insert(text.at(i), QChar('a' + names.size() % 26));
        out += *it;
        ++i;
    }
    return out;
}

qint32 textCode(const QString& text)
{
    quint32 code = kFnvOffset;
    for (char byte : text.toUtf8()) {
        code ^= quint32(quint8(byte));
        code *= kFnvPrime;
    }
    return qint32(code);
}

qint32 unorderedCode(QStringList parts)
{
    std::sort(parts.begin(), parts.end());
    return textCode(parts.join(kPartSeparator));
}

} // namespace signaturetext
