#pragma once

// The line writer of the topics' SymPy checks. A topic's check program
// writes one line per visited question, naming a rule and its fields;
// check_answers_against_sympy.py beside this file reads all of a topic's
// lines in one process and applies each line's rule with SymPy (its opening
// comment lists the rules and the fields each reads). The line:
//
//     <rule> TAB <question text> TAB key=value TAB key=value ...
//
// with the values as SymPy input: a key may repeat (letter, given, wrong,
// equation, inequality, excluded). The fields most rules share are body=,
// answer= (the correct choice), wrong= (each wrong choice; the checker
// fails a wrong choice that satisfies the rule too), letter=, given=x=3 and
// case= (the option case, shown in failures).
//
// Adding a topic's check: a source that defines writeTopicSympyLines, and in
// the topic's CMakeLists.txt
//
//     omnaro_topic_sympy_check(NAME topics_polynomials_factoring_sympy
//                              SOURCES factoring_sympy.cpp factoringtopic.cpp
//                              LIBRARIES topics)
//
// which builds the program (with the kit's main: seed and count from the
// command line, 2,000 questions on a fixed seed by default) and the CTest
// entry that runs the checker on it. The source, one line of C++ per rule:
//
//     void writeTopicSympyLines(MSympyRun& run)
//     {
//         run.visit(factoringTopic(), factoringCases(), [](const QString& name, const MExpQuestion& q) {
//             return MSympyLine("factored", q, name).field("body", firstExpression(q)).choices(q);
//         });
//     }
//
// choices() writes answer= and wrong= through choiceToSympy (expressions and
// solution sets); a topic whose choices are other objects passes its own
// conversion, or writes answer() and wrong() itself.

#include <QList>
#include <QString>

#include <functional>
#include <string>

class MEquation;
class MExpQuestion;
class MExpression;
class MMathList;
class MSolutionSet;
struct MTopicKitTopic;
struct MTopicOptions;

class MSympyLine
{
public:
    // The rule and the question's text (and the option case when named).
    MSympyLine(const char* rule, const MExpQuestion& question, const QString& caseName = QString());
    MSympyLine(const char* rule, const QString& questionText, const QString& caseName = QString());

    MSympyLine& field(const char* key, const std::string& sympy);
    MSympyLine& field(const char* key, const MExpression& expression);
    // equation=L = R
    MSympyLine& field(const char* key, const MEquation& equation);
    MSympyLine& letter(char name);
    MSympyLine& given(char name, const MExpression& value);
    MSympyLine& answer(const std::string& sympy) { return field("answer", sympy); }
    MSympyLine& wrong(const std::string& sympy) { return field("wrong", sympy); }
    // answer= the correct choice and, for multiple choice, wrong= every other.
    MSympyLine& choices(const MExpQuestion& question);
    MSympyLine& choices(const MExpQuestion& question, const std::function<std::string(const MMathList&)>& toSympy);

    // Without its line feed.
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// A choice of one expression or one solution set as SymPy input; "?" for
// anything else (the checker reports it as unreadable).
std::string choiceToSympy(const MMathList& choice);
// FiniteSet(...), Reals or Complement(Reals, FiniteSet(...)).
std::string solutionSetToSympy(const MSolutionSet& set);
// The first expression of the question's body (an invalid one when none).
MExpression firstBodyExpression(const MExpQuestion& question);

// What the kit's main hands the topic: the seed and the number of questions.
class MSympyRun
{
public:
    MSympyRun(unsigned seed, int count) : m_seed(seed), m_count(count) {}

    // count questions shared out over the cases (each on its own seed; odd
    // seeds' sets multiple choice, even ones free response), one line each
    // on the standard output.
    void visit(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
               const std::function<MSympyLine(const QString& caseName, const MExpQuestion&)>& line);
    // One line on the standard output, counted.
    void write(const MSympyLine& line);
    int written() const { return m_written; }
    // For a topic that makes its own sets to read more than a question shows.
    unsigned seed() const { return m_seed; }
    int count() const { return m_count; }

    // Fails the run (the program exits 1, saying so) when fewer lines were
    // written: a check must not pass on questions it never saw.
    void expectWritten(int lines);
    bool failed() const { return m_failed; }

private:
    unsigned m_seed;
    int m_count;
    int m_written = 0;
    bool m_failed = false;
};

// Defined by each topic's check program.
void writeTopicSympyLines(MSympyRun& run);
