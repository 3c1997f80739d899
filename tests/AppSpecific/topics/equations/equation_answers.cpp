// Writes 2,000 questions of one equation topic with their stated answers,
// made on a fixed seed over the topic's presets and option cases, for the
// SymPy checks beside the topic kit: the kit's equation lines for the
// two-step, multi-step and absolute value equations
// (check_answers_against_sympy.py), and for the literal equations one line
// of the case, the equation's source text, the letter, the two sides and the
// answer's right side (check_literal_answers_against_sympy.py).
//
// Usage: equation_answers twostep|multistep|absvalue|literal [seed] [count]

#include "equationtopics.h"

#include "equationanswers.h"
#include "expressioncorpus.h"

#include "document/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "ui/staticsetup.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


std::string literalAnswerLine(const QString& caseName, const MExpQuestion& question)
{
    std::string line = caseName.toStdString();
    const MMathList& body = question.bodyList();
    const MEquation* equation = bodyOrAnswerEquation(body);
    const MEquation* answer = bodyOrAnswerEquation(question.choiceAt(question.getCorrectIndex()));
    const MMathObject* letter = body.count() == 3 ? body.at(2) : nullptr;
    if (!equation || !answer || !letter || letter->type() != kMathObjectExpression)
        return line + "\t?\t?\t?\t?\t?";
    const char code = static_cast<const MExpression*>(letter->getObject())->getSingleVariable();
    line += "\t" + std::string(equation->toSourceText().constData());
    line += "\t" + std::string(1, code ? code : '?');
    line += "\t" + toSympy(equation->left()) + "\t" + toSympy(equation->right());
    line += "\t" + toSympy(answer->right());
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    runStaticSetUp();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const char* which = argc > 1 ? argv[1] : "";
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 20261216u;
    const int count = argc > 3 ? std::atoi(argv[3]) : 2000;

    MTopicKitTopic topic;
    QList<MTopicOptions> cases;
    const bool literal = std::strcmp(which, "literal") == 0;
    if (std::strcmp(which, "twostep") == 0) {
        topic = twoStepTopic();
        cases = twoStepCases();
    } else if (std::strcmp(which, "multistep") == 0) {
        topic = multiStepTopic();
        cases = multiStepCases();
    } else if (std::strcmp(which, "absvalue") == 0) {
        topic = absValueTopic();
        cases = absValueCases();
    } else if (literal) {
        topic = literalTopic();
        cases = literalCases();
    } else {
        std::fprintf(stderr, "usage: equation_answers twostep|multistep|absvalue|literal [seed] [count]\n");
        return 2;
    }
    int written = 0;
    for (int i = 0; i < cases.size(); ++i) {
        // The count shared out over the cases, the last taking the rest.
        const int share = i + 1 < cases.size() ? count / cases.size() : count - written;
        forEachTopicQuestion(topic, cases.at(i), seed + 1000u * unsigned(i), share, [&](const MExpQuestion& question) {
            const std::string line = literal ? literalAnswerLine(cases.at(i).name, question)
                                             : equationAnswerLine(cases.at(i).name, question);
            std::printf("%s\n", line.c_str());
            ++written;
        });
    }
    return corpusRunExitCode();
}
