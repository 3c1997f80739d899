// The kit's cue rule (choicelooks.h) over topics and presets, as a table
// for a survey rather than a test: for each class named (every declared
// topic when none is) and each preset, the questions the preset's sweep
// makes (sets of 20 from seed 1, the question types in turn) and, for each
// look in which some choice stood alone, one tab-separated line:
//
//   class  preset  look  cues  questions  percent  answer  wrong  text-only  layout-only  reason
//
// where answer and wrong count the questions whose answer, or some wrong
// choice, stood alone, and reason is the kit's table's entry for the look
// (with the side it names), empty when none.
//
//   topics_choice_cue_survey [--questions N] [--examples] [--list] [CLASS...]
//
// --list prints the class names instead.

#include "choicecuereasons.h"
#include "choicerules.h"
#include "topickit.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"
#include "ui/staticsetup.h"

#include <QApplication>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    registerAlgebra1Topics();
    int questions = 1000;
    bool examples = false;
    bool list = false;
    QStringList classes;
    const QStringList arguments = application.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--questions") && i + 1 < arguments.size())
            questions = arguments.at(++i).toInt();
        else if (arguments.at(i) == QLatin1String("--examples"))
            examples = true;
        else if (arguments.at(i) == QLatin1String("--list"))
            list = true;
        else
            classes << arguments.at(i);
    }
    if (classes.isEmpty()) {
        for (int i = 0; i < algebra1TopicCount(); ++i)
            classes << QString::fromLatin1(algebra1TopicClassName(i));
    }
    if (list) {
        for (const QString& name : classes)
            std::printf("%s\n", name.toLatin1().constData());
        return EXIT_SUCCESS;
    }
    for (const QString& name : classes) {
        const QByteArray className = name.toLatin1();
        MTopicKitTopic topic;
        topic.className = className.constData();
        for (const MTopicOptions& preset : topicPresets()) {
            MGiveawayCount count;
            forEachTopicQuestion(
                topic, preset, 1, questions, [&count](const MExpQuestion& q) { count.count(q); }, true);
            count.finish();
            QStringList looks = count.byKind.keys();
            looks.sort();
            for (const QString& look : looks) {
                QStringList reasons;
                for (const MChoiceCueReason* entry : choiceCueReasons(topic.className, preset.name, look)) {
                    const QString side = entry->side == MCueSide::kAnswer ? QStringLiteral("the answer's side: ")
                        : entry->side == MCueSide::kWrong                 ? QStringLiteral("the wrong choices' side: ")
                                                                          : QString();
                    reasons << side + QString::fromUtf8(entry->reason);
                }
                const QString reason = reasons.join(QStringLiteral("; "));
                const QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\t%11")
                                         .arg(name, preset.name, look)
                                         .arg(count.byKind.value(look))
                                         .arg(count.withChoices)
                                         .arg(100.0 * count.share(look), 0, 'f', 1)
                                         .arg(count.answerAlone.value(look))
                                         .arg(count.wrongAlone.value(look))
                                         .arg(count.textOnly.value(look))
                                         .arg(count.layoutOnly.value(look))
                                         .arg(reason);
                std::printf("%s\n", line.toUtf8().constData());
                if (examples) {
                    for (const QString& example : count.examples.value(look))
                        std::printf("#\t%s\n", example.toUtf8().constData());
                }
            }
            std::fflush(stdout);
        }
    }
    return EXIT_SUCCESS;
}
