// The letters are renamed over the whole text at once, so that a letter
// keeps its new name wherever it stands again. The code is FNV-1a over the
// text's UTF-8 bytes: short, stable, and spread well enough for the twenty
// or so questions of a set.

#include "signaturetext.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>

namespace signaturetext {

namespace {

constexpr quint32 kFnvOffset = 2166136261u;
constexpr quint32 kFnvPrime = 16777619u;
// Runs of this many letters or more are words ("No solution", function names).
constexpr int kWordLength = 3;
constexpr QChar kPartSeparator = QChar(0x1F);

bool isAsciiLetter(QChar c)
{
    return c.unicode() <= 0x7f && c.isLetter();
}

} // namespace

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
        int end = i;
        while (end < text.size() && isAsciiLetter(text.at(end)))
            ++end;
        if (end - i >= kWordLength) {
            out += text.mid(i, end - i);
        } else {
            for (int k = i; k < end; ++k) {
                auto it = names.find(text.at(k));
                if (it == names.end())
                    it = names.insert(text.at(k), QChar('a' + names.size() % 26));
                out += *it;
            }
        }
        i = end;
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
