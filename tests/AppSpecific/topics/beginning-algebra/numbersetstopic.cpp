/*
 * Gives the topic kit an answer check, out-of-range settings and option cases for questions on
 * sets of numbers. The check classifies the number in the question's body and compares the
 * resulting list, character for character, with the text of the correct choice. Size and wholeness
 * come from the evaluated value, but irrationality comes from walking the expression tree, because
 * a double cannot tell a fraction from an irrational number.
 */
#include "numbersetstopic.h"

#include "topics/beginning-algebra/mnumbersetsgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <cmath>

namespace {

// The tolerance absorbs rounding in evaluated values: 2.9999999999 counts as whole, 2.999 does
// not.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

// Searches the tree depth first, and one irrational part makes the whole irrational. This suits
// expressions whose irrational parts do not cancel out.
bool holdsIrrational(const MExpression& e)
{
    // A root whose radicand's value is not a perfect square, pi or e.
    if (e.getKind() == kExpressionRoot) {
        double radicand = 0;
        // The radicand is the last child, whatever stands before it.
        const MExpression& inside = e.child(e.childCount() - 1);
        if (!inside.evaluate(&radicand))
            return false;
        // A radicand of 49 gives 7 and is not irrational; 50 gives about 7.07 and is.
        const double root = std::sqrt(radicand);
        return !isWhole(root);
    }
    if (e.getKind() == kExpressionTerm) {
        // The letter e must be the whole term, while pi may stand anywhere in it, spelled out or
        // as the Greek letter.
        const CString text = e.toText();
        return text == "e" || text.toQString().contains(QLatin1String("pi"), Qt::CaseInsensitive)
            || text.toQString().contains(QChar(0x03c0));
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsIrrational(e.child(i)))
            return true;
    }
    return false;
}

// Returns an empty string when the answer is right, otherwise the reason it is not.
QString checkAnswer(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectExpression)
        return QStringLiteral("the body is not one number");
    const QString expected = classifyNumber(*static_cast<const MExpression*>(body.at(0)->getObject()));
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    if (answer.count() != 1 || answer.at(0)->type() != kMathObjectText)
        return QStringLiteral("the answer is not a text");
    const QString stated = static_cast<const CString*>(answer.at(0)->getObject())->toQString();
    if (stated != expected)
        return QStringLiteral("stated %1, the number is in %2").arg(stated, expected);
    return QString();
}

} // namespace

QString classifyNumber(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(&v) || !std::isfinite(v))
        return QString();
    // Must come before the tests on the value: the root of 2 is about 1.414 and would otherwise be
    // listed as "Q, R".
    if (holdsIrrational(e))
        return QStringLiteral("I, R");
    if (!isWhole(v))
        return QStringLiteral("Q, R");
    // The value is whole from here on, so limits halfway between integers separate 1, 0 and -1
    // despite rounding.
    if (v > 0.5)
        return QStringLiteral("N, W, Z, Q, R");
    if (v > -0.5)
        return QStringLiteral("W, Z, Q, R");
    return QStringLiteral("Z, Q, R");
}

MTopicKitTopic numberSetsTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MNumberSetsGenerator";
    topic.checkAnswer = checkAnswer;
    // Flags of 5 mean set; the topic has nothing to clamp.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MNumberSetsGenerator&>(set);
        g.m_bMultipleChoice = g.m_bUnsimplified = g.m_bUseRoots = g.m_bUsePi = g.m_bUseE = 5;
        g.settingsToDialog();
    };
    // The stored 5 must come back as 5, not reduced to 1.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MNumberSetsGenerator&>(set);
        const bool same = g.m_bMultipleChoice == 5 && g.m_bUnsimplified == 5 && g.m_bUseRoots == 5 && g.m_bUsePi == 5
            && g.m_bUseE == 5;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// The returned case holds its own copy of the function, so it can run after this call has ended.
MTopicOptions numberSetsCase(const char* name, const std::function<void(MNumberSetsGenerator&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MNumberSetsGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> numberSetsCases()
{
    using G = MNumberSetsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // A case sets just what it changes; "e and roots" relies on roots being on already.
    cases << numberSetsCase("pi only, unsimplified", [](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUsePi = 1;
        g.m_bUnsimplified = 1;
    }) << numberSetsCase("no irrational numbers, unsimplified", [](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUnsimplified = 1;
    }) << numberSetsCase("e and roots", [](G& g) { g.m_bUseE = 1; });
    return cases;
}
