/*
 * Builds the test setups of four factoring topics and the checks that run on their questions. Each
 * topic function ties a generator class to the multiply-out check, a set of out-of-range settings
 * and a test of what those settings become once loaded; the matching case function adds named
 * option cases to the presets, and a caller passes the two together. Questions then go either to
 * SymPy as lines under the rule "factored", or through the two cue searches, which look for
 * choices that can be told apart by appearance alone. The functions share no state, so a result
 * depends on the topic, options, seed and count passed in.
 */
#include "factoringtopics.h"

#include "topics/factoring/mfactorbygroupinggenerator.h"
#include "topics/factoring/mfactorcommonfactorgenerator.h"
#include "topics/factoring/mfactorgenerator.h"
#include "topics/factoring/mfactorspecialgenerator.h"
#include "topicsupport/choiceforms.h"

#include "choicecuereasons.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "sympyline.h"
#include "topicclasssets.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <QHash>

namespace {

// Gives null for an empty list, for two or more items and for a single item that is not an
// expression, so callers need only one test. Callers here read through the pointer and never free
// it.
const MExpression* onlyExpression(const MMathList& list)
{
    const MMathObject* object = list.count() == 1 ? list.at(0) : nullptr;
    // The type test has to come before the cast, since static_cast does no check at run time.
    if (!object || object->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<const MExpression*>(object->getObject());
}

// The stated factorization, multiplied out, is the body.
QString checkMultipliesOut(const MExpQuestion& question)
{
    const MExpression* body = onlyExpression(question.bodyList());
    const MMathList& stated = question.choiceAt(question.getCorrectIndex());
    // "Not factorable" is SymPy's to judge.
    if (stated.count() == 1 && stated.at(0)->type() == kMathObjectText)
        return QString();
    const MExpression* answer = onlyExpression(stated);
    // A null on either side is reported as a failure, not skipped, and the return keeps the
    // dereferences below from being reached with one.
    if (!body || !answer)
        return QStringLiteral("the body or the answer is not one expression");
    // Works on copies because simplify changes its object, while the message below quotes the body
    // and answer as the question shows them. Both sides get the same call, so like is compared
    // with like: an answer 3(x + 2) has to match a body 3x + 6.
    MExpression expanded(*answer);
    expanded.simplify(600);
    MExpression shown(*body);
    shown.simplify(600);
    if (!expanded.isEquivalentTo(shown))
        return QStringLiteral("the answer %1 does not multiply out to %2")
            .arg(answer->toText().toQString(), body->toText().toQString());
    // An empty string means the question passed; any other text is the failure message.
    return QString();
}

// The topics' only text choice is "Not factorable".
std::string factorChoice(const MMathList& choice)
{
    // The text itself is not read: any single text choice becomes this fixed wording. A topic with
    // a second text choice would need a branch of its own here.
    if (choice.count() == 1 && choice.at(0)->type() == kMathObjectText)
        return "Not factorable";
    return choiceToSympy(choice);
}

} // namespace

void writeFactoredLines(MSympyRun& run, const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    run.visit(topic, cases, [](const QString& name, const MExpQuestion& q) {
        return MSympyLine("factored", q, name).field("body", firstBodyExpression(q)).choices(q, factorChoice);
    });
}

MTopicKitTopic commonFactorTopic()
{
    using G = MFactorCommonFactorGenerator;
    // The two functions work as a pair and must change together with the generator's ranges. The
    // first writes values past the ends, the second holds only if loading pulled them back: size
    // 42 to 9, variables 7 to 3, terms -2 to 0, both flags 5 to 1.
    return kitTopic<G>(
        "MFactorCommonFactorGenerator", checkMultipliesOut,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = 42;
            g.p_nNumVariables = 7;
            g.p_nNumTerms = -2;
            g.p_bCanFactorFurther = 5;
            g.p_bAllowNoCommonFactor = 5;
        },
        [](const G& g) {
            // As written, the question maker reads the counts as "Any"; a set loads
            // each value at the nearer end of its control (a flag set).
            return g.p_nNumberSize == 9 && g.p_nNumVariables == 3 && g.p_nNumTerms == 0
                && g.p_bCanFactorFurther == 1 && g.p_bAllowNoCommonFactor == 1;
        });
}

QList<MTopicOptions> commonFactorCases()
{
    using G = MFactorCommonFactorGenerator;
    // Case names serve as keys as well as labels: the common factor SymPy check drops a case by
    // its name, and looksApart looks up cue reasons by it.
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("any variables, any terms, no common factor allowed", [](G& g) {
        g.p_nNumVariables = 3;
        g.p_nNumTerms = 3;
        g.p_bAllowNoCommonFactor = 1;
    }) << topicCase<G>("three variables, two terms, up to 250", [](G& g) {
        // These settings are indexes, not amounts: here 2 selects three variables, 0 selects two
        // terms and 9 selects numbers up to 250.
        g.p_nNumVariables = 2;
        g.p_nNumTerms = 0;
        g.p_nNumberSize = 9;
    });
    return cases;
}

QString giveawayBesideNotFactorable(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed,
                                    int count)
{
    QString found;
    // The result is what kitGiveaways writes through the pointer, so it stays empty if nothing is
    // written; the call's own return value is not used.
    kitGiveaways(topic, options, seed, count, &found, [](const MExpQuestion& q) {
        // Compares the whole text exactly, so a change of the wording in the generator has to be
        // made here too.
        return q.getChoiceText(q.getCorrectIndex()) == "Not factorable";
    });
    return found;
}

// Searches for two kinds of cue. A look value that wrong choices show at least "least" times and
// the answer never shows goes to wrongOnly; a question whose answer stands alone in some look adds
// to answerAlone.
MLooksApart looksApart(const MTopicKitTopic& topic, const MTopicOptions& options, const QList<int>& looks,
                       unsigned seed, int count, int least)
{
    MLooksApart apart;
    QHash<QString, int> answers;
    QHash<QString, int> wrong;
    QHash<QString, QString> examples;
    // A side the kit's table of reasons names for the options is left to it.
    QList<int> wrongLooks;
    QStringList answerLooks;
    // A reason for the answer side takes the look out of answerLooks only, one for the wrong side
    // out of wrongLooks only, and one for any other side out of both. The first list holds names,
    // to match what answerAloneInLooks returns; the second holds indexes into the values of a
    // choice.
    for (int look : looks) {
        bool wrongNamed = false;
        bool answerNamed = false;
        for (const MChoiceCueReason* reason : choiceCueReasons(topic.className, options.name, choiceLookName(look))) {
            wrongNamed = wrongNamed || reason->side != MCueSide::kAnswer;
            answerNamed = answerNamed || reason->side != MCueSide::kWrong;
        }
        if (!wrongNamed)
            wrongLooks << look;
        if (!answerNamed)
            answerLooks << choiceLookName(look);
    }
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (q.getQuestionType() != kQuestionMultipleChoice)
            return;
        // The format is not part of the key, so a choice with the same value in both formats adds
        // 2 to its tally, and "least" is compared with that sum.
        for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
            const MShownLooks shown = shownLooks(q, format);
            for (int i = 0; i < shown.choices.size(); ++i) {
                if (!shown.choices.at(i).read)
                    continue;
                for (int look : wrongLooks) {
                    const QString& value = shown.choices.at(i).values.at(look);
                    if (value.isEmpty())
                        continue;
                    const QString key = choiceLookName(look) + QLatin1Char(' ') + value;
                    // Both tallies use the same key, look name plus value, so they can be compared
                    // directly after the run. The index operator starts a new key at 0.
                    ++(i == shown.answer ? answers : wrong)[key];
                    if (i != shown.answer)
                        examples.insert(key, describeChoices(q));
                }
            }
        }
        for (const QString& look : answerAloneInLooks(q)) {
            if (answerLooks.contains(look)) {
                ++apart.answerAlone;
                apart.example = describeChoices(q) + QStringLiteral(" (") + look + QLatin1Char(')');
                // Stops at the first match so that answerAlone counts questions, not looks: an
                // answer alone in three looks still adds 1.
                break;
            }
        }
    }, true);
    for (auto it = wrong.constBegin(); it != wrong.constEnd(); ++it) {
        // One sighting on an answer is enough to clear a value. With least at 30, a value seen 40
        // times on wrong choices is reported if answers has no such key, since value() then gives
        // 0, but not if one answer showed it.
        if (it.value() >= least && answers.value(it.key()) == 0)
            apart.wrongOnly << it.key() + QStringLiteral(" (") + QString::number(it.value()) + QStringLiteral("): ")
                    + examples.value(it.key());
    }
    // QHash iterates in no fixed order, so sorting keeps the report the same from run to run.
    apart.wrongOnly.sort();
    return apart;
}

MTopicKitTopic quadraticFactorTopic()
{
    using G = MFactorGenerator;
    // Loading has to bring size 99 to 7, common factor 7 to 2, complexity -4 to 0 and the tested
    // flags from 3 to 1.
    return kitTopic<G>(
        "MFactorGenerator", checkMultipliesOut,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = 99;
            g.p_nCommonFactor = 7;
            g.p_nComplexity = -4;
            g.p_bIncludeDiffSquares = g.p_bIncludePerfectSquares = g.p_bLeadCoefNeg = 3;
            g.p_bTwoVariables = g.p_bCanBeBinomial = g.p_bCanBeUnfactorable = 3;
        },
        [](const G& g) {
            return g.p_nNumberSize == 7 && g.p_nCommonFactor == 2 && g.p_nComplexity == 0
                && g.p_bTwoVariables == 1 && g.p_bCanBeUnfactorable == 1;
        });
}

QList<MTopicOptions> quadraticFactorCases()
{
    using G = MFactorGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("two variables, composite, always a factor, negative", [](G& g) {
        g.p_bTwoVariables = 1;
        // Complexity 2 is the composite kind and 1, in the next case, the prime kind.
        g.p_nComplexity = 2;
        g.p_nCommonFactor = 2;
        g.p_bLeadCoefNeg = 1;
        g.p_bCanBeUnfactorable = 1;
    }) << topicCase<G>("up to 50, prime, binomials, unfactorable", [](G& g) {
        g.p_nNumberSize = 7;
        g.p_nComplexity = 1;
        g.p_bCanBeBinomial = 1;
        g.p_bCanBeUnfactorable = 1;
    }) << topicCase<G>("smallest composite", [](G& g) {
        g.p_nNumberSize = 0;
        g.p_nComplexity = 2;
    });
    return cases;
}

MTopicKitTopic specialFactorTopic()
{
    using G = MFactorSpecialGenerator;
    // Here the ends are 2 for common factor and factor degree, 0 for complexity and 7 for size,
    // reached from 9, 12, -3 and 40.
    return kitTopic<G>(
        "MFactorSpecialGenerator", checkMultipliesOut,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nCommonFactor = 9;
            g.p_nComplexity = -3;
            g.p_nFactorDegree = 12;
            g.p_nNumberSize = 40;
            g.p_bCommonFactorVariable = g.p_bTwoVariables = g.p_bUnfactorable = g.p_bVariableLast = 4;
        },
        [](const G& g) {
            // As written, the question maker reads the radio indexes as their
            // defaults and the size as 10; a set loads each value at the nearer end
            // of its control (a flag set).
            return g.p_nCommonFactor == 2 && g.p_nComplexity == 0 && g.p_nFactorDegree == 2
                && g.p_nNumberSize == 7 && g.p_bUnfactorable == 1;
        });
}

QList<MTopicOptions> specialFactorCases()
{
    using G = MFactorSpecialGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("quadratic factors, unfactorable sums, never a common factor", [](G& g) {
        // The degree is an index as well: 1 gives quadratic factors and 2 cubic ones.
        g.p_nFactorDegree = 1;
        g.p_bUnfactorable = 1;
        g.p_bVariableLast = 1;
        g.p_nNumberSize = 3;
    }) << topicCase<G>("cubic factors, coefficient 1, always a factor with a variable", [](G& g) {
        g.p_nFactorDegree = 2;
        g.p_bCoefficientNot1 = 0;
        g.p_nCommonFactor = 2;
        g.p_bCommonFactorVariable = 1;
        g.p_bUnfactorable = 1;
    }) << topicCase<G>("two variables, variable last, differences, up to 50", [](G& g) {
        g.p_bTwoVariables = 1;
        g.p_bVariableLast = 1;
        // Complexity 0 selects differences; the last case uses 1 for perfect squares.
        g.p_nComplexity = 0;
        g.p_bUnfactorable = 1;
        g.p_nCommonFactor = 1;
        g.p_bCommonFactorVariable = 1;
        g.p_nNumberSize = 7;
    }) << topicCase<G>("quadratic perfect squares in two variables", [](G& g) {
        g.p_bTwoVariables = 1;
        g.p_nComplexity = 1;
        g.p_nFactorDegree = 1;
        g.p_nNumberSize = 2;
    });
    return cases;
}

MTopicKitTopic groupingFactorTopic()
{
    using G = MFactorByGroupingGenerator;
    return kitTopic<G>(
        "MFactorByGroupingGenerator", checkMultipliesOut,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            // Size is the one value tested from below its range, -5 coming back as 0; the other
            // settings start above theirs.
            g.p_nNumberSize = -5;
            g.p_nCommonFactor = 3;
            g.p_nNumVariables = 8;
            g.p_nComplexity = 6;
            g.p_bCommonFactorVariable = g.p_bNoNegative = 2;
        },
        [](const G& g) {
            // As written, the question maker reads the radio indexes as their
            // defaults and the size as 13; a set loads each value at the nearer end
            // of its control (a flag set).
            return g.p_nNumberSize == 0 && g.p_nCommonFactor == 2 && g.p_nNumVariables == 3
                && g.p_nComplexity == 2 && g.p_bNoNegative == 1;
        });
}

QList<MTopicOptions> groupingFactorCases()
{
    using G = MFactorByGroupingGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("four variables in an order to change, always a factor with letters", [](G& g) {
        g.p_nComplexity = 2;
        // The index runs behind the number of variables: 0 is two, 1 is three and 2 is four.
        g.p_nNumVariables = 2;
        g.p_nCommonFactor = 2;
        g.p_bCommonFactorVariable = 1;
    }) << topicCase<G>("three variables in grouping order, up to 3", [](G& g) {
        // Complexity 1 keeps the terms in grouping order, while 2 gives an order the student has
        // to change.
        g.p_nComplexity = 1;
        g.p_nNumVariables = 1;
        g.p_nNumberSize = 0;
        g.p_nCommonFactor = 1;
    }) << topicCase<G>("one variable up to 100, no negative", [](G& g) {
        g.p_nNumberSize = 8;
        g.p_bNoNegative = 1;
        g.p_nCommonFactor = 2;
        g.p_bCommonFactorVariable = 1;
    }) << topicCase<G>("two variables, order to change", [](G& g) {
        g.p_nComplexity = 2;
        g.p_nNumVariables = 0;
    });
    return cases;
}
