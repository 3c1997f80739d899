// The title-case normaliser for question set titles: the first letter of
// every word is capitalised, except a fixed list of small words (kept lower
// case unless they start the title), and a fixed list of mathematical
// phrases and abbreviations is written exactly as listed wherever it stands
// as whole words.
//
// Words start at the beginning or after a separator. Both lists are tried in
// descending case-insensitive order, so a longer entry comes before any entry
// that is its prefix ("x-coordinates" before "x"). Replacements keep the
// text's length, so positions stay valid while the text is rewritten.
//
// Worker threads call it while they make questions; one mutex covers the
// whole run, including the lists built on the first call. A set's maker
// hands back the same few descriptions question after question, so each
// thread remembers the last texts it normalised (the lists are fixed, so a
// text's result never changes) and meets those without the mutex.

#include "mgenerator.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <mutex>

namespace {

const char* const kSmallWords[] = {
    "a", "an", "the", "and", "but", "or", "nor", "at", "by", "for", "from", "in",
    "into", "of", "off", "on", "onto", "out", "over", "up", "with", "to", "as", "if",
    "it", "its", "x", "y", "x-coordinate", "y-coordinate", "z-coordinate", "x-coordinates",
    "y-coordinates", "z-coordinates", "f", "g", "h", "f(x)", "g(x)", "h(x)", "w/", "vs",
    "cm", "mm", "km", "b",
    // "e" followed by the modifier letter small x.
    "e\u02E3",
};

const char* const kProtectedPhrases[] = {
    "Base e", "SA + V", "SA", "LCM", "GCF", "MAD", "IQR",
    "Limits - In Form of Definition of Derivative", "Limits - By", "Limits - At",
    "HL", "SSA", "AAS", "SAS", "ASA", "SSS",
    "y\u00B2", "x\u00B2", "r\u00B2", "c\u00B2", "b\u00B2", "a\u00B2",
    "Co-vertices", "Co-vertex", "Descartes' Rule of Signs", "Heron's Formula", "Euler's Formula",
    "The Product Property", "The Quotient Property", "The Distributive Property", "The Distance Formula",
    "The Midpoint Formula", "De Moivre's Theorem", "The Conjugate Root Theorem",
    "The Triangle Inequality Theorem", "The Triangle Angle Bisector Theorem", "The Pythagorean Theorem",
    "The Exterior Angle Theorem", "The Second Fundamental Theorem of Calculus",
    "The First Fundamental Theorem of Calculus", "The Mean Value Theorem", "The Rational Root Theorem",
    "The Remainder Theorem", "The Fundamental Theorem of Algebra", "The Binomial Theorem",
    "Y-Intercepts", "X-Intercepts", "Y-Intercept", "X-Intercept", "Y-Int", "X-Int",
    "l'H\u00F4pital", "L'H\u00F4pital's Rule", "2D", "3D", "nCr", "nPr", "The Quadratic Formula",
};

const QString kSeparators = QStringLiteral(" ()[]{},./:-");

std::mutex g_titleCaseMutex;

struct TitleCaseLists
{
    QStringList smallWords;
    QStringList phrases;
};

QStringList descending(const char* const* entries, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromUtf8(entries[i]);
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::reverse(list.begin(), list.end());
    return list;
}

// Built on the first call, under the mutex.
const TitleCaseLists& titleCaseLists()
{
    static const TitleCaseLists lists = {
        descending(kSmallWords, int(sizeof(kSmallWords) / sizeof(kSmallWords[0]))),
        descending(kProtectedPhrases, int(sizeof(kProtectedPhrases) / sizeof(kProtectedPhrases[0]))),
    };
    return lists;
}

bool isSeparator(QChar c)
{
    return kSeparators.contains(c);
}

// The entry stands in s at p as a whole word or phrase: it fits, compares
// equal and ends at the end of the text or before a separator.
bool standsAt(const QString& s, int p, const QString& entry, Qt::CaseSensitivity cs)
{
    const int end = p + entry.size();
    if (end > s.size())
        return false;
    if (QStringRef(&s, p, entry.size()).compare(entry, cs) != 0)
        return false;
    return end == s.size() || isSeparator(s.at(end));
}

CString normalizedTitleCase(const QString& text)
{
    std::lock_guard<std::mutex> lock(g_titleCaseMutex);
    const TitleCaseLists& lists = titleCaseLists();
    QString s = text.toLower();
    const int n = s.size();
    for (int p = 0; p < n; ++p) {
        if (p > 0 && !isSeparator(s.at(p - 1)))
            continue;
        bool kept = false;
        for (const QString& phrase : lists.phrases) {
            if (standsAt(s, p, phrase, Qt::CaseInsensitive)) {
                s.replace(p, phrase.size(), phrase);
                p += phrase.size() - 1;
                kept = true;
                break;
            }
        }
        if (!kept && p > 0) {
            for (const QString& word : lists.smallWords) {
                if (standsAt(s, p, word, Qt::CaseSensitive)) {
                    p += word.size() - 1;
                    kept = true;
                    break;
                }
            }
        }
        if (!kept)
            s[p] = s.at(p).toUpper();
    }
    return CString(s);
}

// The last texts normalised on this thread with their results, the latest
// first. Few: a set's maker moves between a handful of descriptions.
constexpr int kRememberedTitles = 4;

struct RememberedTitles
{
    CString text[kRememberedTitles];
    CString normalised[kRememberedTitles];
    int count = 0;

    const CString* find(const CString& s) const
    {
        for (int i = 0; i < count; ++i) {
            if (text[i] == s)
                return &normalised[i];
        }
        return nullptr;
    }

    void remember(const CString& s, const CString& result)
    {
        count = qMin(count + 1, kRememberedTitles);
        for (int i = count - 1; i > 0; --i) {
            text[i] = text[i - 1];
            normalised[i] = normalised[i - 1];
        }
        text[0] = s;
        normalised[0] = result;
    }
};

} // namespace

CString MGenerator::normalizeTitleCase(const CString& text)
{
    static thread_local RememberedTitles remembered;
    if (const CString* known = remembered.find(text))
        return *known;
    const CString result = normalizedTitleCase(text.toQString());
    remembered.remember(text, result);
    return result;
}
