// Writes 2,000 one-step equations with their stated answers, made on a fixed
// seed over the topic's presets and option cases, for the SymPy check
// (tests/support/topickit/check_answers_against_sympy.py): one line per
// question, as equationanswers.h describes.
//
// Usage: onestep_answers [seed] [count]

#include "onesteptopic.h"

#include "equationanswers.h"
#include "expressioncorpus.h"

#include "ui/staticsetup.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 20261215u;
    const int count = argc > 2 ? std::atoi(argv[2]) : 2000;

    const MTopicKitTopic topic = oneStepTopic();
    const QList<MTopicOptions> cases = oneStepCases();
    int written = 0;
    for (int i = 0; i < cases.size(); ++i) {
        // The count shared out over the cases, the last taking the rest.
        const int share = i + 1 < cases.size() ? count / cases.size() : count - written;
        forEachTopicQuestion(topic, cases.at(i), seed + 1000u * unsigned(i), share, [&](const MExpQuestion& question) {
            std::printf("%s\n", equationAnswerLine(cases.at(i).name, question).c_str());
            ++written;
        });
    }
    return corpusRunExitCode();
}
