#include "chapterkit.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"

#include <QRegularExpression>

namespace {

constexpr int kPresetQuestions = 1000;
constexpr int kCaseQuestions = 250;
constexpr int kThreadedQuestions = 50;
// AsciiMath markup.
constexpr int kPrintedMarkup = 1;

QString printedProblem(const MMathList& list)
{
    // A 1 that starts a factor (not a digit of a number), "+-" and a zero with a sign.
    static const QRegularExpression unit(QStringLiteral("(^|[^0-9./])1([a-z(]|\\)\\()"));
    static const QRegularExpression wrong(QStringLiteral("\\+-|-0($|[^.0-9])"));
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->type() != kMathObjectExpression)
            continue;
        const auto& e = *static_cast<const MExpression*>(list.at(i)->getObject());
        const QString text = QString::fromUtf8(e.getMarkup(kPrintedMarkup).constData());
        if (text.contains(unit) || text.contains(wrong))
            return text;
    }
    return QString();
}

} // namespace

void expectPresetsAndCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    const int presets = topicPresets().size();
    for (int i = 0; i < cases.size(); ++i)
        expectSweepPasses(topic, cases.at(i), i < presets ? kPresetQuestions : kCaseQuestions);
}

void expectOptionsRoundTrips(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(topic, options);
}

void expectThreadedSets(const MTopicKitTopic& topic, const QList<MTopicOptions>& further)
{
    for (const MTopicOptions& options : topicPresets() + further)
        expectThreadedSet(topic, options, kThreadedQuestions);
}

QList<MTopicOptions> exactCases(const QList<MTopicOptions>& cases)
{
    QList<MTopicOptions> exact;
    for (const MTopicOptions& options : cases) {
        if (!options.name.startsWith(QLatin1String("format 2")))
            exact << options;
    }
    return exact;
}

QString printedFormProblem(const MExpQuestion& question)
{
    QString text = printedProblem(question.bodyList());
    for (int c = 0; text.isEmpty() && c < question.getNumChoices(); ++c)
        text = printedProblem(question.choiceAt(c));
    return text.isEmpty() ? QString() : QStringLiteral("prints ") + text;
}
