// Writes 2,000 questions of each scientific-notation topic, made on a fixed
// seed over its presets and option cases, for the exact check
// (check_scinotation_answers.py): one line per question,
//   write <direction> | <shown> | <answer>
//   operate <mul|div|pow> | <m1> <e1> | <m2> <e2> or <n> | <m> <e>
// where a number in scientific notation is written as its mantissa (%.12g)
// and exponent, and a decimal text as itself.
//
// Usage: scinotation_answers [seed] [count]

#include "exponentstopics.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "ui/staticsetup.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string sciText(const MExpression& e)
{
    double m = 0;
    int exponent = 0;
    if (!readSciNumber(e, m, exponent))
        return "?";
    char text[64];
    std::snprintf(text, sizeof text, "%.12g %d", m, exponent);
    return text;
}

std::string numberText(const MMathObject* o)
{
    if (!o)
        return "?";
    if (o->type() == kMathObjectText)
        return o->toText().toQString().toStdString();
    if (o->type() == kMathObjectExpression)
        return sciText(*static_cast<const MExpression*>(o->getObject()));
    return "?";
}

const MMathObject* answerOf(const MExpQuestion& q)
{
    const MMathList& list = q.choiceAt(q.getCorrectIndex());
    return list.count() == 1 ? list.at(0) : nullptr;
}

void writeLine(const MExpQuestion& q)
{
    const MMathObject* body = q.bodyList().count() == 1 ? q.bodyList().at(0) : nullptr;
    if (q.getSignature()[0] == 147) {
        std::printf("write %d | %s | %s\n", q.getSignature()[1], numberText(body).c_str(), numberText(answerOf(q)).c_str());
        return;
    }
    const MExpression* e = body && body->type() == kMathObjectExpression
        ? static_cast<const MExpression*>(body->getObject())
        : nullptr;
    if (!e || e->childCount() != 2) {
        std::printf("operate ? | ? | ? | ?\n");
        return;
    }
    const char* op = e->kind() == kExpressionPower ? "pow" : e->kind() == kExpressionQuotient ? "div" : "mul";
    std::string second;
    if (e->kind() == kExpressionPower) {
        double n = 0;
        e->child(1).evaluate(&n);
        second = std::to_string(int(n));
    } else {
        second = sciText(e->child(1));
    }
    std::printf("operate %s | %s | %s | %s\n", op, sciText(e->child(0)).c_str(), second.c_str(),
                numberText(answerOf(q)).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const unsigned seed = argc > 1 ? unsigned(std::strtoul(argv[1], nullptr, 10)) : 20261216u;
    const int count = argc > 2 ? std::atoi(argv[2]) : 2000;

    const std::pair<MTopicKitTopic, QList<MTopicOptions>> topics[] = {
        { scientificNotationTopic(), scientificNotationCases() },
        { sciNotOperationsTopic(), sciNotOperationsCases() },
    };
    for (const auto& topic : topics) {
        const QList<MTopicOptions>& cases = topic.second;
        int written = 0;
        for (int i = 0; i < cases.size(); ++i) {
            // The count shared out over the cases, the last taking the rest.
            const int share = i + 1 < cases.size() ? count / cases.size() : count - written;
            forEachTopicQuestion(topic.first, cases.at(i), seed + 1000u * unsigned(i), share,
                                 [&](const MExpQuestion& question) {
                                     writeLine(question);
                                     ++written;
                                 });
        }
    }
    return 0;
}
