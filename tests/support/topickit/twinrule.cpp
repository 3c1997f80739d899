// The twin rule of twinrule.h. The key is the canonical question of
// choicerules.h taken of a copy of the question whose choices are cleared,
// so that the answer is no part of it, and whose products have their
// factors in one order: the text forms alone would tell "11n" from "n · 11".

#include "twinrule.h"

#include "printedtext.h"

#include "generators/mgenerator.h"
#include "generators/msynchronousfill.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "util/mrandom.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Puts the factors of every product of the expression in the order of their
// texts, the innermost first, so that a product's text follows from its
// factors whatever order they were drawn in. A factor 1 or -1 keeps its
// place: it prints as a sign or not at all, so that 6 + 1 · (-1) and
// 6 + (-1) · 1 are "6 + (-1)" and "6 - 1" on the page.
void orderFactors(MExpression& e)
{
    for (int k = 0; k < e.childCount(); ++k)
        orderFactors(e.child(k));
    if (e.kind() != kExpressionProduct || e.childCount() < 2)
        return;
    std::vector<int> places;
    std::vector<std::pair<QString, MExpression*>> factors;
    for (int k = 0; k < e.childCount(); ++k) {
        if (e.child(k).equalsInteger(1) || e.child(k).equalsInteger(-1))
            continue;
        places.push_back(k);
        factors.emplace_back(e.child(k).toText().toQString(), e.getChild(k));
    }
    std::stable_sort(factors.begin(), factors.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < places.size(); ++i)
        e.children().replaceAt(places[i], factors[i].second);
}

void orderFactors(MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        MMathObject* object = list.at(i);
        if (!object)
            continue;
        void* held = object->getObject();
        switch (object->type()) {
        case kMathObjectExpression:
            orderFactors(*static_cast<MExpression*>(held));
            break;
        case kMathObjectEquation:
            orderFactors(static_cast<MEquation*>(held)->left());
            orderFactors(static_cast<MEquation*>(held)->right());
            break;
        case kMathObjectInequality:
            orderFactors(static_cast<MInequality*>(held)->left());
            orderFactors(static_cast<MInequality*>(held)->right());
            break;
        case kMathObjectCompoundInequality: {
            auto* compound = static_cast<MCompoundInequality*>(held);
            for (MInequality* part : { &compound->first(), &compound->second() }) {
                orderFactors(part->left());
                orderFactors(part->right());
            }
            break;
        }
        case kMathObjectOrderedPair: {
            auto* pair = static_cast<MOrderedPair*>(held);
            orderFactors(pair->first());
            orderFactors(pair->second());
            break;
        }
        case kMathObjectVerticalList: {
            auto* rows = static_cast<MVerticalList*>(held);
            for (int r = 0; r < rows->count(); ++r) {
                if (MMathList* row = rows->rowAt(r, 0))
                    orderFactors(*row);
            }
            break;
        }
        default:
            break;
        }
        // The object's cached text and extent follow its old content.
        object->invalidateLayout();
    }
}

} // namespace

QString printedQuestionKey(const MExpQuestion& question, const QString& keptLetters)
{
    // Where the question or its answer draws the plane, x and y name its axes.
    QString kept = keptLetters;
    if (question.hasGraph() || question.hasAnswerGraph() || question.answerHasGraph())
        kept += QStringLiteral("xy");
    MExpQuestion printed(question);
    MMathList body = question.bodyList();
    orderFactors(body);
    printed.setQuestion(std::move(body));
    printed.resetChoices();
    return canonicalQuestion(printed, kept);
}

QStringList checkPrintedTwins(const MChoiceRulesAllowance& allowance, const QList<const MExpQuestion*>& questions)
{
    QStringList problems;
    QHash<QString, int> seen;
    for (int i = 0; i < questions.size(); ++i) {
        const QString key = printedQuestionKey(*questions.at(i), allowance.keptLetters);
        const auto it = seen.constFind(key);
        if (it == seen.constEnd()) {
            seen.insert(key, i);
            continue;
        }
        // As the page prints them: the failure shows what a student reads twice.
        auto printed = [](const MExpQuestion& question) {
            MMathList body = question.bodyList();
            MMathList answer;
            question.getChoice(question.getCorrectIndex(), answer);
            return QStringLiteral("%1 %2 (answer %3; as text %4)")
                .arg(question.getInstructionText().toQString().simplified(), printedText(body), printedText(answer),
                     question.getQuestionText().toQString());
        };
        problems << QStringLiteral("questions %1 and %2 are twins: %3 / %4")
                        .arg(*it + 1)
                        .arg(i + 1)
                        .arg(printed(*questions.at(*it)), printed(*questions.at(i)));
    }
    return problems;
}

MTwinSweep sweepTwins(const MTopicKitTopic& topic, const MTopicOptions& options, int sets, unsigned firstSeed)
{
    MTwinSweep sweep;
    const int perSet = options.setSize > 0 ? std::min(kTwinSetSize, options.setSize) : kTwinSetSize;
    // The options go in once; each set is a copy, as the worker threads make theirs.
    const MTopicSetPtr model = newTopicSet(topic.className, options);
    if (!model) {
        sweep.problems << QStringLiteral("the class %1 is not registered").arg(QString::fromLatin1(topic.className));
        return sweep;
    }
    for (unsigned seed = firstSeed; sweep.sets < sets; ++seed) {
        const QList<MGenerator*> copies = model->makeWorkerCopies(1);
        if (copies.isEmpty())
            break;
        const MTopicSetPtr set(copies.first());
        set->setStartNumber(1);
        set->setQuestionType(seed % 2 ? kQuestionMultipleChoice : kQuestionFreeResponse);
        threadSrand(seed);
        acceptNewQuestions(*set, perSet);
        QList<const MExpQuestion*> questions;
        for (int i = 0; i < set->getQuestionCount(); ++i) {
            if (const auto* question = dynamic_cast<const MExpQuestion*>(set->getQuestionAt(i)))
                questions << question;
        }
        const QStringList twins = checkPrintedTwins(topic.choiceRules, questions);
        sweep.twins += twins.size();
        for (const QString& twin : twins)
            sweep.problems << QStringLiteral("seed %1: ").arg(seed) + twin;
        sweep.questions += questions.size();
        ++sweep.sets;
    }
    flushDeferredDeletes();
    return sweep;
}

void MTwinSignatures::add(const QString& key, const MQuestion& question)
{
    const auto found = m_seen.constFind(key);
    if (found == m_seen.constEnd()) {
        m_seen.insert(key, question.getSignature());
        return;
    }
    ++m_twins;
    EXPECT_EQ(found.value(), question.getSignature()) << key.toStdString();
}

int expectTwinsShareASignature(MGenerator& set, int count)
{
    QHash<QString, MQuestionSignature> seen;
    int twins = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        const auto* q = static_cast<const MExpQuestion*>(made.get());
        EXPECT_FALSE(q->isRejected());
        const QString key = canonicalQuestion(*q);
        const auto found = seen.constFind(key);
        if (found == seen.constEnd()) {
            seen.insert(key, q->getSignature());
            continue;
        }
        ++twins;
        EXPECT_EQ(found.value(), q->getSignature()) << q->getQuestionText().toQString().toStdString();
    }
    return twins;
}
