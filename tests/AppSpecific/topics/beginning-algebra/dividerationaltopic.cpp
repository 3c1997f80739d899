/*
 * Describes the division topic to the kit without an answer rule of its own: the shared check that
 * evaluates the body and compares it with the answer is enough for a quotient of numbers. What is
 * specific here is the set of odd field values with their expected fallbacks, and the option
 * cases, which are functions applied to a set before its dialog is refreshed.
 */
#include "dividerationaltopic.h"

#include "orderofoptopic.h"

#include "topics/beginning-algebra/mdividerationalgenerator.h"

#include "topics/algebra1topics.h"

MTopicKitTopic divideRationalTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MDivideRationalGenerator";
    topic.checkAnswer = checkBodyEvaluatesToAnswer;
    // A size outside the slider means 13 and a format outside the group
    // means decimals; a style no control offers writes a fraction line.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MDivideRationalGenerator&>(set);
        g.m_nNumberSize = 99;
        g.m_nNumberFormat = 7;
        g.m_nDivisionStyle = -3;
        g.m_bAvoidAllPositive = g.m_bCanUseZero = 5;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MDivideRationalGenerator&>(set);
        // The stored numbers must survive unchanged while largestNumber() and numberKind() turn
        // them into something usable: 99 stays 99 but is read as 13.
        const bool same = g.m_nNumberSize == 99 && g.m_nNumberFormat == 7 && g.m_nDivisionStyle == -3
            && g.m_bCanUseZero == 5 && g.largestNumber() == 13 && g.numberKind() == 1;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions divideRationalCase(const char* name, const std::function<void(MDivideRationalGenerator&)>& set)
{
    // The copy of the function keeps the case usable after the caller's lambda is gone.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MDivideRationalGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> divideRationalCases()
{
    using G = MDivideRationalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int style = 0; style < 2; ++style) {
            const QByteArray name =
                QStringLiteral("format %1, style %2, zero allowed, avoid positive").arg(format).arg(style).toLatin1();
            // Format and style are captured by value, since both loop variables are gone when the
            // case is applied.
            cases << divideRationalCase(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nDivisionStyle = style;
                g.m_bCanUseZero = 1;
                g.m_bAvoidAllPositive = 1;
                // Style 0 runs at size index 4 and style 1 at 5, so the two styles also differ in
                // their range.
                g.m_nNumberSize = 4 + style;
            });
        }
        const QByteArray name = QStringLiteral("format %1, all positive, small size").arg(format).toLatin1();
        cases << divideRationalCase(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            // Whole numbers get the next larger size, index 2 instead of 1.
            g.m_nNumberSize = format == 0 ? 2 : 1;
        });
    }
    // The two positive options pull against each other: with only positive numbers, a pair of
    // nonzero numbers is just what the second one avoids. The case makes the generator settle
    // this, with zero allowed as well.
    cases << divideRationalCase("all positive and avoiding both positive, zero allowed", [](G& g) {
        g.m_bAllPositive = 1;
        g.m_bAvoidAllPositive = 1;
        g.m_bCanUseZero = 1;
    });
    return cases;
}
