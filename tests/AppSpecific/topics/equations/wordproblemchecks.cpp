/*
 * Reads printf directives and leading numbers out of texts, and walks over the questions of one
 * seeded set. The table check rests on the directive reader: it compares each template's
 * directives with the fills declared beside it and stops at the first mismatch.
 */
#include "wordproblemchecks.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"
#include "topics/equations/mwordproblemtext.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <memory>

QString templateDirectives(const char* text)
{
    QString kinds;
    for (const char* p = text; *p; ++p) {
        if (*p != '%')
            continue;
        // Steps onto the letter, so that %% is consumed as a pair: "50%% of %g" gives "g". A
        // width, as in %5g, gives "?".
        ++p;
        if (*p == '%')
            continue;
        if (*p == 's' || *p == 'g' || *p == 'i')
            kinds += QLatin1Char(*p);
        else
            kinds += QLatin1Char('?');
        // A lone % at the end has put p on the terminator, and the loop's own step would run past
        // it.
        if (!*p)
            break;
    }
    return kinds;
}

QString checkSentenceTable(const MStorySentence* table, int count)
{
    for (int i = 0; i < count; ++i) {
        if (templateDirectives(table[i].text) != QLatin1String(table[i].fills))
            return QStringLiteral("template %1 \"%2\" has the directives %3, filled with %4")
                .arg(i)
                .arg(QString::fromUtf8(table[i].text), templateDirectives(table[i].text),
                     QString::fromLatin1(table[i].fills));
    }
    return QString();
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\$?(-?[0-9]*\\.?[0-9]+(e[-+]?[0-9]+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

void forEachWordProblem(const char* className, const MTopicOptions& options, int count, unsigned seed,
                        const std::function<void(const MGenerator&, const MExpQuestion&)>& visit)
{
    registerAlgebra1Topics();
    MTopicSetPtr made = newTopicSet(className, options);
    ASSERT_TRUE(made) << className;
    made->setQuestionType(kQuestionMultipleChoice);
    // Seeded after the set is made, so that random numbers drawn while making it cannot shift the
    // questions.
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> question(made->makeQuestion());
        const auto& q = static_cast<const MExpQuestion&>(*question);
        ASSERT_FALSE(q.isRejected()) << q.getQuestionText().constData();
        visit(*made, q);
    }
}
