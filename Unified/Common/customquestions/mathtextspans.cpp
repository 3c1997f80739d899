/*
 * Finds the bracketed maths in typed text and reports which pieces the notation parser cannot
 * read. One scanner does the bracket counting; mathSpansOf() collects its spans, and
 * unreadableMathSpans() parses each by itself.
 */
#include "mathtextspans.h"

#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

// Reports outermost spans only: in "a[b[c]]d" it calls span(1, 6) once. The returned depth can be
// passed in with the next piece of text, where an open span then starts at 0.
int scanMathSpans(const QString& text, int depth, const std::function<void(int start, int length)>& span)
{
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the one character before "[" is looked at, so "\\[" counts as escaped too.
        if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                span(start, i - start + 1);
            else if (depth < 0)
                depth = 0;
        }
    }
    // A bracket left open still counts as a span, up to the end of the text.
    if (depth > 0)
        span(start, text.size() - start);
    return depth;
}

QStringList mathSpansOf(const CString& typed)
{
    const QString text = typed.toQString();
    QStringList spans;
    scanMathSpans(text, 0, [&](int start, int length) { spans << text.mid(start, length); });
    return spans;
}

namespace {

// The notation writes what it cannot read as error text, or keeps an
// expression it could only partly read.
bool isUnreadable(const MMathObject& object)
{
    if (object.type() == kMathObjectFancyText) {
        const auto* fancy = static_cast<const MFancyText*>(object.getObject());
        return fancy && fancy->color() == MFancyText::kErrorColor;
    }
    return object.hasError();
}

} // namespace

QStringList unreadableMathSpans(const CString& text)
{
    QStringList unreadable;
    for (const QString& span : mathSpansOf(text)) {
        MMathList parsed;
        parsed.splitNotation(CString(span));
        for (int i = 0; i < parsed.count(); ++i) {
            const MMathObject* object = parsed.at(i);
            if (object && isUnreadable(*object)) {
                // One bad object is enough, and stopping here lists the span once.
                unreadable << span;
                break;
            }
        }
    }
    return unreadable;
}
