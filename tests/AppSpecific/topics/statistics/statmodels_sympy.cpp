// "Using statistical models" against SymPy: every value answer of every
// question re-evaluated from the model equation that its text states (the
// interpolated and extrapolated values at the prompts' numbers, the x
// values as SymPy's real solutions of model = y inside the scenario's
// domain), within the rounding each prompt asks for. Wrong choices whose
// values differ from the answer's must fail the same test.
//
// The sets are made here rather than through the kit's visit, so that the
// scenario's domain of x, which the question does not print, can be read.

#include "statisticstopics.h"

#include "topics/statistics/mapplyingstatmodelsgenerator.h"

#include "expressioncorpus.h"
#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "sympyline.h"
#include "util/mrandom.h"


#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string number(double v)
{
    return QString::number(v, 'g', 12).toStdString();
}

// The numbers of a choice's value line, as the rule reads them: one part
// per value question, the x values of a part joined by ", ".
QString valueParts(const MMathList& choice, int valueQuestions)
{
    const QStringList lines = choiceLines(choice);
    if (valueQuestions == 0 || lines.isEmpty())
        return QString();
    QStringList parts;
    for (const QString& part : lines.last().split(QLatin1String(", "))) {
        QStringList numbers;
        for (double v : numbersIn(part))
            numbers << QString::fromStdString(number(v));
        parts << (numbers.isEmpty() ? QStringLiteral("none") : numbers.join(QLatin1String(", ")));
    }
    return parts.join(QLatin1String(" ; "));
}

} // namespace

void writeTopicSympyLines(MSympyRun& run)
{
    // The cases that ask for values; the meanings alone leave nothing to recompute.
    QList<MStatModelsCase> cases;
    for (const MStatModelsCase& c : statModelsCases()) {
        if (c.asked.interpolate || c.asked.extrapolate || c.asked.findX)
            cases << c;
    }
    const MTopicKitTopic topic = statModelsTopic();
    for (int i = 0; i < cases.size(); ++i) {
        const MStatModelsCase& c = cases.at(i);
        const int share = run.count() / int(cases.size());
        MTopicSetPtr made = newTopicSet(topic.className, c.options);
        auto* set = dynamic_cast<MApplyingStatModelsGenerator*>(made.get());
        if (!set)
            continue;
        threadSrand(run.seed() + 1000u * unsigned(i));
        for (int n = 0; n < share; ++n) {
            const MApplyingStatModelsGenerator::MadeWithData kept = set->makeQuestionWithData();
            const std::unique_ptr<MExpQuestion>& q = kept.question;
            const MRealWorldScatterPlotData& made = kept.dataSet;
            MStatModelsReading r;
            if (q->isRejected() || !readStatModelsQuestion(*q, r)) {
                std::printf("model\tunreadable or rejected question\tcase=%s\n", c.options.name.toUtf8().constData());
                continue;
            }
            const MRealWorldScatterPlotData& data = made;
            MSympyLine line("model", *q, c.options.name);
            line.field("model", toSympy(r.model))
                .field("offset", number(r.xOffset))
                .field("domain", "(" + number(data.inverseRange.low) + ", " + number(data.inverseRange.high) + ")");
            // The value prompts follow the meaning prompts in the order
            // interpolate, extrapolate, find x.
            QStringList kinds;
            if (c.asked.interpolate)
                kinds << "y";
            if (c.asked.extrapolate)
                kinds << "y";
            if (c.asked.findX)
                kinds << "x";
            int k = 0;
            for (const QString& prompt : r.prompts) {
                if (isMeaningPrompt(prompt))
                    continue;
                const QList<double> asked = numbersIn(prompt.mid(r.prompts.size() > 1 ? 3 : 0));
                line.field("ask", QStringLiteral("%1:%2:%3")
                                      .arg(kinds.value(k++), QString::fromStdString(number(asked.value(0))),
                                           QString::fromStdString(number(promptStep(prompt))))
                                      .toStdString());
            }
            const QString answer = valueParts(q->choiceAt(q->getCorrectIndex()), k);
            if (k == 0)
                continue;
            line.answer(answer.toStdString());
            for (int choice = 0; choice < q->getNumChoices(); ++choice) {
                const QString wrong = valueParts(q->choiceAt(choice), k);
                if (choice != q->getCorrectIndex() && wrong != answer)
                    line.wrong(wrong.toStdString());
            }
            std::printf("%s\n", line.text().c_str());
        }
    }
    std::fflush(stdout);
}
