#pragma once

// "Verbal expressions" as the topic kit sees it: its class name, its answer
// rule (a phrase reader of the test's own reads each phrase, and its meaning
// must be the algebra's: the same value at a test value of the variable, the
// same relation and number), its out-of-range values, and the option cases
// beyond the presets that its checks cover.

#include "topickit.h"

#include <QString>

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
MTopicOptions verbalCase(const char* name, const std::function<void(MVerbalExpressionGenerator&)>& set);
