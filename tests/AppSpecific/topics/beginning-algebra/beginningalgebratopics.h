#pragma once

// The kit's checks as this chapter runs them, the rules its topics share,
// and each topic as the topic kit sees it.

#include "topickit.h"
#include "topicchecks.h"
#include "lookcues.h"
#include "topicclasssets.h"
#include "topics/algebra1topics.h"

#include <QString>

class MExpQuestion;

// The kit's checks (expectKitChecks) as this chapter runs them: the presets
// with the kit's full sweep and each further option case with a shorter one,
// so that the suite stays quick while every case is covered; the further
// cases given filled on worker threads after the presets.
MKitChecks beginningAlgebraKitChecks(const QList<MTopicOptions>& furtherThreaded = {});

// Over 40 questions of each number-format case (a name beginning "format"),
// half of them multiple choice, at most mostAlone answers stand alone in
// their printed form.
void expectAnswersShareTheirForm(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int mostAlone = 0);

// What the body or a choice of the question prints wrongly (by its markup,
// which writes what the page shows): a coefficient or unit factor 1 ("1x",
// "1(...)"), "+ -", or "-0"; empty when nothing.
QString printedFormProblem(const MExpQuestion& question);

// The cases without decimals, for the SymPy checks: a decimal answer is a
// double, whose binary value SymPy reads exactly and finds off by about
// 1e-16 from the decimals of the body.
QList<MTopicOptions> exactCases(const QList<MTopicOptions>& cases);

// "Verbal expressions" as the topic kit sees it: its class name, its answer
// rule (a phrase reader of the test's own reads each phrase, and its meaning
// must be the algebra's: the same value at a test value of the variable, the
// same relation and number), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

class MVerbalExpressionGenerator;

// What a phrase (with its relation words, if any) says.
struct MReadPhrase
{
    bool read = false;
    int code = -1;
    // The value of the phrase with its variable (if any) put at kTestValue.
    double value = 0;
    bool hasVariable = false;
    // 1 "is" / "is equal to", 2 <, 3 >, 4 <=, 5 >=, 6 none.
    int relation = 6;
    int number = 0;
};

// The value every variable stands for when meanings are compared.
constexpr double kVerbalTestValue = 1.37;

MReadPhrase readVerbalPhrase(const QString& text);

MTopicKitTopic verbalTopic();
QList<MTopicOptions> verbalCases();

// "Order of operations" as the topic kit sees it: its class name, its answer
// rule (the body, with the values it names put for its letters, evaluates to
// the answer by the test's own walk of the expression), its out-of-range
// values, and the option cases beyond the presets that its checks cover.

class MExpression;
class MExpQuestion;
class MOrderOfOpGenerator;

// The test's own value of an expression: sums, products, quotients, powers
// and absolute values worked out node by node, numbers read from the terms.
bool recomputeValue(const MExpression& e, double& value);
// The body's expression with the values of "; use x = 2, ..." put for its
// letters; false when the body is not of that shape.
bool bodyWithValues(const MExpQuestion& question, MExpression& out, QString& why);

// The answer rule of the topics whose body is a number expression to work
// out (with "; use x = 2, ..." values, if any): the body's value is the answer's.
QString checkBodyEvaluatesToAnswer(const MExpQuestion& question);

MTopicKitTopic orderOfOpTopic();
QList<MTopicOptions> orderOfOpCases();

// "Sets of numbers" as the topic kit sees it: its class name, its answer rule
// (the test classifies the number's value itself: natural, zero, negative
// integer, a fraction, or irrational when the body holds a root of a
// non-square, pi or e, and the stated list must be that class's), and the
// option cases beyond the presets that its checks cover.

class MExpression;
class MNumberSetsGenerator;

// The list of number sets of an expression by the test's own reading;
// empty when the expression is none the topic makes.
QString classifyNumber(const MExpression& e);

MTopicKitTopic numberSetsTopic();
QList<MTopicOptions> numberSetsCases();

// "Adding and subtracting rational numbers" as the topic kit sees it: its
// class name, its answer rule (the body, worked out by the test's own walk
// of the expression, is the answer), its out-of-range values, and the
// option cases beyond the presets that its checks cover.

class MAddRationalGenerator;

MTopicKitTopic addRationalTopic();
QList<MTopicOptions> addRationalCases();

// "Multiplying rational numbers" as the topic kit sees it: its class name,
// its answer rule (the body, worked out by the test's own walk of the
// expression, is the answer), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

class MMultiplyRationalGenerator;

MTopicKitTopic multiplyRationalTopic();
QList<MTopicOptions> multiplyRationalCases();

// "Dividing rational numbers" as the topic kit sees it: its class name, its
// answer rule (the body, worked out by the test's own walk of the
// expression, is the answer), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

class MDivideRationalGenerator;

MTopicKitTopic divideRationalTopic();
QList<MTopicOptions> divideRationalCases();

// "The Distributive Property" as the topic kit sees it: its class name, its
// answer rule (the answer has the body's value wherever the variable is put
// in, by the test's own sampling, and no number times a sum is left; no
// wrong choice has the body's values; nothing prints a unit coefficient),
// its out-of-range values, and the option cases beyond the presets that its
// checks cover.

class MDistributivePropGenerator;

MTopicKitTopic distributivePropTopic();
QList<MTopicOptions> distributivePropCases();
