/*
 * Describes the generator for multiplying rational numbers to the topic kit: its class name, its
 * answer check and the option settings to try. Two functions of the topic belong together: one
 * writes out-of-range settings, the other confirms that a loaded generator still holds them, so a
 * value changed in one must be changed in the other. The cases are the presets followed by six
 * more, two for each number format. Fields are set first and settingsToDialog() is called after
 * them, so that the call sees the new values.
 */
#include "multiplyrationaltopic.h"

#include "orderofoptopic.h"

#include "topics/beginning-algebra/mmultiplyrationalgenerator.h"

#include "topics/algebra1topics.h"

MTopicKitTopic multiplyRationalTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MMultiplyRationalGenerator";
    topic.checkAnswer = checkBodyEvaluatesToAnswer;
    // A size outside the slider means 13; a format and a complexity that no
    // control offers read as integers and the default.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MMultiplyRationalGenerator&>(set);
        g.m_nNumberSize = 99;
        g.m_nNumberFormat = 7;
        g.m_nMultiplicationStyle = 9;
        g.m_nComplexity = 42;
        g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MMultiplyRationalGenerator&>(set);
        const bool same = g.m_nNumberSize == 99 && g.m_nNumberFormat == 7 && g.m_nMultiplicationStyle == 9
            && g.m_nComplexity == 42 && g.m_bCanUseZero == 5 && g.largestNumber() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions multiplyRationalCase(const char* name, const std::function<void(MMultiplyRationalGenerator&)>& set)
{
    // The setter is captured by value because the case is run after this function has returned,
    // when the reference parameter may be gone.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MMultiplyRationalGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> multiplyRationalCases()
{
    using G = MMultiplyRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        const QByteArray name = QStringLiteral("format %1, four factors with zero").arg(format).toLatin1();
        cases << multiplyRationalCase(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_nComplexity = 2;
            g.m_bCanUseZero = 1;
            // The style follows the format, so three cases cover the three styles as well: format
            // 2 goes with style 2.
            g.m_nMultiplicationStyle = format;
        });
        const QByteArray positive = QStringLiteral("format %1, all positive, three factors").arg(format).toLatin1();
        cases << multiplyRationalCase(positive.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_bAvoidAllPositive = 1;
            g.m_nComplexity = 1;
        });
    }
    return cases;
}
