/*
 * Swaps the letters of short runs for Greek placeholders and hashes the result; a body takes the
 * same path through its source text.
 */
#include "letterfreekey.h"

#include "math/mmathlist.h"

#include <QHash>

int letterFreeTextKey(const QString& text)
{
    auto isLetter = [](QChar c) { return c.unicode() <= 0x7f && c.isLetter(); };
    QHash<QChar, QChar> names;
    QString renamed;
    renamed.reserve(text.size());
    for (int i = 0; i < text.size();) {
        if (!isLetter(text.at(i))) {
            renamed += text.at(i++);
            continue;
        }
        int end = i;
        while (end < text.size() && isLetter(text.at(end)))
            ++end;
        if (end - i >= 3) {
            renamed += text.mid(i, end - i);
        } else {
            // Each letter is renamed on its own: 2xy + x and 2ab + a both become 2αβ + α.
            for (int k = i; k < end; ++k) {
                auto it = names.find(text.at(k));
                if (it == names.end())
                    it = names.insert(text.at(k), QChar(0x03B1 + names.size()));
                renamed += *it;
            }
        }
        i = end;
    }
    // Different texts can share a hash, and the cast to int can make the key negative.
    return int(qHash(renamed));
}

int letterFreeBodyKey(const MMathList& body)
{
    return letterFreeTextKey(body.toSourceText().toQString());
}
