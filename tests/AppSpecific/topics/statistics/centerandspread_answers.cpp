// Writes 2,000 centre-and-spread questions made on a fixed seed over the
// presets, the option cases and the variants, for the independent check
// (check_centerandspread_answers.py): one line per question,
//   <representation> | <find flags, eight digits> | <values as shown> | <answer>
// with the values in "%.17g" (exact doubles) separated by blanks and the
// answer as the question prints it. A question that rejects itself is made
// again, as generation does; the count of such questions goes to stderr.
//
// Usage: centerandspread_answers [seed] [count]

#include "statisticstopics.h"

#include "topics/algebra1topics.h"
#include "topics/statistics/mcenterandspreadgenerator.h"
#include "topics/statistics/mcenterandspreadoptions.h"

#include "foundation/cobject.h"
#include "questions/mexpquestion.h"
#include "ui/staticsetup.h"
#include "util/mrandom.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A question is remade at most this many more times, as generation does.
constexpr int kRemakes = 5;

QList<MTopicOptions> allCases()
{
    QList<MTopicOptions> cases = topicPresets();
    cases += centerAndSpreadCases();
    return cases;
}

void writeQuestions(MCenterAndSpreadGenerator& set, int count, int& rejected)
{
    const MCenterAndSpreadFields& f = *set.options();
    std::string flags;
    for (qint32 flag : f.m_find)
        flags += flag ? '1' : '0';
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MExpQuestion> q;
        for (int attempt = 0; attempt <= kRemakes; ++attempt) {
            q.reset(static_cast<MExpQuestion*>(set.makeQuestion()));
            if (!q->isRejected())
                break;
            ++rejected;
        }
        std::string values;
        for (double v : set.shownValues()) {
            char text[40];
            std::snprintf(text, sizeof text, "%s%.17g", values.empty() ? "" : " ", v);
            values += text;
        }
        const QString answer = q->getChoiceText(q->getCorrectIndex()).toQString().simplified();
        std::printf("%d | %s | %s | %s\n", set.representation(), flags.c_str(), values.c_str(),
                    answer.toUtf8().constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    runStaticSetUp();
    QApplication app(argc, argv);
    registerAlgebra1Topics();
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 2026;
    const int count = argc > 2 ? std::atoi(argv[2]) : 2000;

    QList<const char*> classes{ "MCenterAndSpreadGenerator" };
    classes += centerAndSpreadVariants();
    const QList<MTopicOptions> cases = allCases();
    const int runs = cases.size() + classes.size() - 1;
    const int perRun = (count + runs - 1) / runs;
    int rejected = 0;
    threadSrand(seed);
    for (const char* name : classes) {
        const QList<MTopicOptions> runCases = name == classes.first() ? cases : QList<MTopicOptions>{ MTopicOptions() };
        for (const MTopicOptions& options : runCases) {
            MTopicSetPtr made = options.apply ? newTopicSet(name, options) : newTopicSet(name);
            auto* set = dynamic_cast<MCenterAndSpreadGenerator*>(made.get());
            if (!set) {
                std::fprintf(stderr, "%s is not a centre-and-spread set\n", name);
                return 1;
            }
            writeQuestions(*set, perRun, rejected);
        }
    }
    std::fprintf(stderr, "%d rejected question(s) made again\n", rejected);
    return 0;
}
