/*
 * Describes the adding and subtracting topic to the topic kit: which class to make, how to check
 * an answer, which stored values lie outside the controls and which option cases to run. The cases
 * start from the presets, and addRationalCase wraps each further one so that its settings are
 * copied to the options dialog after they are changed.
 */
#include "addrationaltopic.h"

#include "orderofoptopic.h"

#include "topics/beginning-algebra/maddrationalgenerator.h"

#include "topics/algebra1topics.h"

MTopicKitTopic addRationalTopic()
{
    // The kit is given only a class name, so the class has to be in the registry before a set can
    // be made from it.
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MAddRationalGenerator";
    topic.checkAnswer = checkBodyEvaluatesToAnswer;
    // A size outside the slider means 13; a format, an operation and a
    // complexity that no control offers read as integers and the defaults.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MAddRationalGenerator&>(set);
        g.m_nNumberSize = 99;
        g.m_nNumberFormat = 7;
        g.m_nOperations = -1;
        g.m_nComplexity = 42;
        g.m_bNegInParen = g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MAddRationalGenerator&>(set);
        // The raw numbers must survive loading unchanged; only largestNumber() turns the odd size
        // 99 into 13.
        const bool same = g.m_nNumberSize == 99 && g.m_nNumberFormat == 7 && g.m_nOperations == -1
            && g.m_nComplexity == 42 && g.m_bCanUseZero == 5 && g.largestNumber() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions addRationalCase(const char* name, const std::function<void(MAddRationalGenerator&)>& set)
{
    // The setter is captured by value because the returned case outlives this call.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MAddRationalGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> addRationalCases()
{
    using G = MAddRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int operations = 0; operations < 3; ++operations) {
            // The words "format 2" at the start of a name matter: exactCases drops such cases by
            // that prefix.
            const QByteArray name = QStringLiteral("format %1, operations %2, four numbers with zero")
                                        .arg(format)
                                        .arg(operations)
                                        .toLatin1();
            cases << addRationalCase(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nOperations = operations;
                g.m_nComplexity = 2;
                g.m_bCanUseZero = 1;
                g.m_nNumberSize = 3;
            });
        }
        const QByteArray name = QStringLiteral("format %1, all positive, three numbers").arg(format).toLatin1();
        cases << addRationalCase(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_bAvoidAllPositive = 0;
            g.m_nComplexity = 1;
        });
    }
    // Two flags that pull against each other are set together, so the case covers their conflict.
    cases << addRationalCase("all positive and avoiding all positive, additions only", [](G& g) {
        g.m_bAllPositive = 1;
        g.m_bAvoidAllPositive = 1;
        g.m_nOperations = 0;
    });
    return cases;
}
