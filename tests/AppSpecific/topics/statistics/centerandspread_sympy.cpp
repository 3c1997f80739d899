// "Center and spread" and its eleven variants against SymPy: every measure
// asked recomputed exactly from the values as shown (after the dot plot's
// and the stem-and-leaf plot's rounding), and the answer's text compared
// with the one the topic promises, through the kit's rule measures. 2,000
// questions on a fixed seed over the topic's presets and option cases and
// each variant's own preset; a question that rejects itself is made again,
// as generation does. Every wrong choice must fail the same rule.
//
// The sets are made here rather than through the kit's visit: the values
// shown are read from the set after each question, since a chart does not
// give them back as text.

#include "statisticstopics.h"

#include "topics/algebra1topics.h"
#include "topics/statistics/mcenterandspreadgenerator.h"
#include "topics/statistics/mcenterandspreadoptions.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "sympyline.h"
#include "util/mrandom.h"

#include <iterator>
#include <memory>
#include <string>

namespace {

// A question is remade at most this many more times, as generation does.
constexpr int kRemakes = 5;

// The find flags' measures as the rule names them, in the flags' order.
const char* const kMeasures[] = { "mode", "median", "mean", "q1", "q3", "iqr", "s", "sigma" };

std::string choiceText(const MMathList& choice)
{
    return choice.toSourceText().toQString().simplified().toStdString();
}

void writeQuestions(MSympyRun& run, const QString& caseName, MCenterAndSpreadGenerator& set, int count)
{
    const MCenterAndSpreadFields& f = *set.options();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MExpQuestion> q;
        MCenterAndSpreadGenerator::Draw draw;
        for (int attempt = 0; attempt <= kRemakes; ++attempt) {
            const bool drawn = set.drawData(f, draw);
            q.reset(static_cast<MExpQuestion*>(set.questionFor(f, draw, drawn)));
            if (!q->isRejected())
                break;
        }
        std::string values;
        for (double v : draw.values)
            values += (values.empty() ? "" : ", ") + QString::number(v, 'g', 12).toStdString();
        MSympyLine line("measures", q->getInstructionText().toQString(), caseName);
        line.field("values", "(" + values + ",)");
        for (int k = 0; k < int(std::size(kMeasures)); ++k) {
            if (f.m_find[k])
                line.field("find", kMeasures[k]);
        }
        run.write(line.choices(*q, choiceText));
    }
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    registerAlgebra1Topics();
    QList<const char*> classes{ "MCenterAndSpreadGenerator" };
    classes += centerAndSpreadVariants();
    QList<MTopicOptions> cases = topicPresets();
    cases += centerAndSpreadCases();
    // The topic over its cases, each variant on its own preset.
    const int runs = int(cases.size() + classes.size()) - 1;
    const int perRun = (run.count() + runs - 1) / runs;
    int index = 0;
    for (const char* name : classes) {
        const QList<MTopicOptions> runCases = name == classes.first() ? cases : QList<MTopicOptions>{ MTopicOptions() };
        for (const MTopicOptions& options : runCases) {
            MTopicSetPtr made = newTopicSet(name, options);
            auto* set = dynamic_cast<MCenterAndSpreadGenerator*>(made.get());
            if (!set)
                continue;
            // Odd runs multiple choice, so that the wrong choices are checked too.
            set->setQuestionType(index % 2 ? kQuestionMultipleChoice : kQuestionFreeResponse);
            threadSrand(run.seed() + 1000u * unsigned(index++));
            writeQuestions(run, options.name.isEmpty() ? QString::fromLatin1(name) : options.name, *set, perRun);
        }
    }
    run.expectWritten(run.count());
}
