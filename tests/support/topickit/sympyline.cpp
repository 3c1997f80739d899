/*
 * Turns questions into tab-separated lines of SymPy input and prints them. A line starts with its
 * rule and question text, and every later value goes through the string form of field, which
 * appends it and returns the line for chaining. The choices are converted by the type of their
 * object, with a question mark for what cannot be converted. A run spreads its questions over the
 * option cases, and counts the lines so that a short run can be failed.
 */
#include "sympyline.h"

#include "topickit.h"

#include "expressioncorpus.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"

#include <cstdio>

namespace {

// A tab or line feed inside a value would split the line.
std::string flattened(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// A solution that cannot be read is written as nan rather than left out, so the list keeps one
// entry for each solution: 2 and an unreadable one give "FiniteSet(2, nan)".
std::string values(const MSolutionSet& set)
{
    std::string out;
    for (int k = 0; k < set.count(); ++k) {
        MExpression value;
        out += (k ? ", " : "") + (set.solutionAt(k, value) ? toSympy(value) : std::string("nan"));
    }
    return "FiniteSet(" + out + ")";
}

} // namespace

MSympyLine::MSympyLine(const char* rule, const MExpQuestion& question, const QString& caseName)
    : MSympyLine(rule, question.getQuestionText().toQString(), caseName)
{
}

MSympyLine::MSympyLine(const char* rule, const QString& questionText, const QString& caseName)
    : m_text(std::string(rule) + "\t" + flattened(questionText.toStdString()))
{
    // With no case name the field is left out altogether instead of being written empty.
    if (!caseName.isEmpty())
        field("case", caseName.toStdString());
}

MSympyLine& MSympyLine::field(const char* key, const std::string& sympy)
{
    // Only the value is flattened. The key goes in as it is, so it must hold no tab, line feed or
    // equals sign.
    m_text += "\t" + std::string(key) + "=" + flattened(sympy);
    return *this;
}

MSympyLine& MSympyLine::field(const char* key, const MExpression& expression)
{
    return field(key, toSympy(expression));
}

MSympyLine& MSympyLine::field(const char* key, const MEquation& equation)
{
    return field(key, toSympy(equation.left()) + " = " + toSympy(equation.right()));
}

MSympyLine& MSympyLine::letter(char name)
{
    return field("letter", std::string(1, name));
}

MSympyLine& MSympyLine::given(char name, const MExpression& value)
{
    // The value has an equals sign of its own: x with 3 is written "given=x=3".
    return field("given", std::string(1, name) + "=" + toSympy(value));
}

MSympyLine& MSympyLine::choices(const MExpQuestion& question)
{
    return choices(question, choiceToSympy);
}

MSympyLine& MSympyLine::choices(const MExpQuestion& question,
                                const std::function<std::string(const MMathList&)>& toSympyText)
{
    const int correct = question.getCorrectIndex();
    // With no valid correct index the line gets "answer=?" and no wrong choices, since none could
    // be told from the answer.
    if (correct < 0 || correct >= question.getNumChoices())
        return answer("?");
    answer(toSympyText(question.choiceAt(correct)));
    // A free-response question gets its answer only.
    if (question.getQuestionType() != kQuestionMultipleChoice)
        return *this;
    for (int i = 0; i < question.getNumChoices(); ++i) {
        if (i != correct)
            wrong(toSympyText(question.choiceAt(i)));
    }
    return *this;
}

std::string choiceToSympy(const MMathList& choice)
{
    // A choice of several objects, or of none, leaves object null and ends as "?".
    const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
    // The type is tested before the cast because static_cast does not check what getObject points
    // to.
    if (object && object->type() == kMathObjectExpression)
        return toSympy(*static_cast<const MExpression*>(object->getObject()));
    if (object && object->type() == kMathObjectSolutionSet)
        return solutionSetToSympy(*static_cast<const MSolutionSet*>(object->getObject()));
    return "?";
}

std::string solutionSetToSympy(const MSolutionSet& set)
{
    switch (set.kind()) {
    case kSolutionAllReals:
        return "Reals";
    case kSolutionAllRealsExcept:
        return "Complement(Reals, " + values(set) + ")";
    case kSolutionList:
        // An empty list has its own name here, so "FiniteSet()" is not written for it.
        return set.count() ? values(set) : "EmptySet";
    default:
        return "?";
    }
}

MExpression firstBodyExpression(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    for (int i = 0; i < body.count(); ++i) {
        const MMathObject* object = body.at(i);
        if (object && object->type() == kMathObjectExpression)
            return *static_cast<const MExpression*>(object->getObject());
    }
    return MExpression();
}

void MSympyRun::visit(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                      const std::function<MSympyLine(const QString& caseName, const MExpQuestion&)>& line)
{
    // Counted from here, so lines written before this visit do not reduce its share.
    const int start = m_written;
    for (int i = 0; i < cases.size(); ++i) {
        // The count shared out over the cases, the last taking the rest.
        const int done = m_written - start;
        // 2,000 questions over three cases are shared as 666, 666 and 668. As done counts lines
        // really written, the last case is also asked for what earlier ones fell short of.
        const int share = i + 1 < cases.size() ? m_count / int(cases.size()) : m_count - done;
        // The seeds of two neighbouring cases start 1,000 apart. The step is even, so each case
        // starts with the same question type, which follows from odd or even seeds.
        forEachTopicQuestion(
            topic, cases.at(i), m_seed + 1000u * unsigned(i), share,
            [&](const MExpQuestion& question) { write(line(cases.at(i).name, question)); }, true);
    }
    std::fflush(stdout);
}

void MSympyRun::write(const MSympyLine& line)
{
    std::printf("%s\n", line.text().c_str());
    ++m_written;
}

void MSympyRun::expectWritten(int lines)
{
    std::fflush(stdout);
    // Compares with the lines of the whole run, over all its visits. Once failed, a run stays
    // failed, whatever a later call finds.
    if (m_written >= lines)
        return;
    // The message goes to the standard error, as the standard output carries the lines for the
    // checker.
    std::fprintf(stderr, "only %d of %d questions written\n", m_written, lines);
    m_failed = true;
}
