/*
 * Adds to the body of each question of the swept fixture a text that the seed does not decide.
 * Both generators let the base make its question first and pass it through withTail, which puts
 * the text at the end of the body. plantedDisorderTopic registers one of the two classes and
 * returns its name in a topic; plantedDisorderDigestTopics registers both and lists them with the
 * right fixture topic.
 */
#include "planteddisorder.h"

#include "wrongfixturetopic.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include <QHash>
#include <QStringList>

#include <atomic>

namespace {

// Enough keys that two hash seeds almost never give one order.
constexpr int kHashedKeys = 16;

// Shared by the sets of both runs and not set back between them: after five calls the next set
// starts at no. 6. Atomic, so that sets filled on several threads do not draw one number twice.
std::atomic<int> g_questionsMade{ 0 };

// The question with a text after its body.
MQuestion* withTail(MQuestion* made, const QString& tail)
{
    // The cast is unchecked and holds only while the base makes an MExpQuestion.
    auto* question = static_cast<MExpQuestion*>(made);
    MMathList body = question->bodyList();
    body.append(MMathObject(CString(tail.toLatin1().constData())));
    question->setQuestion(body);
    return question;
}

class MProcessCountFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MProcessCountFixtureGenerator)

public:
    MQuestion* makeQuestion() override
    {
        return withTail(MSweptFixtureGenerator::makeQuestion(), QStringLiteral(" (no. %1)").arg(++g_questionsMade));
    }
};

class MHashOrderFixtureGenerator : public MSweptFixtureGenerator
{
    M_DECLARE_SERIAL(MHashOrderFixtureGenerator)

public:
    MQuestion* makeQuestion() override
    {
        QHash<QString, int> keys;
        for (int k = 0; k < kHashedKeys; ++k)
            keys.insert(QStringLiteral("k%1").arg(k), k);
        // The iterator walks the buckets, whose order hangs on the process's hash seed. Sorting
        // the keys, or a QMap, would give one order in every process and lose the disorder.
        QStringList order;
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            order << it.key();
        return withTail(MSweptFixtureGenerator::makeQuestion(), QStringLiteral(" in the order ") + order.join(QLatin1Char(',')));
    }
};

} // namespace

M_IMPLEMENT_SERIAL(MProcessCountFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MHashOrderFixtureGenerator, CObject, 1)

MTopicKitTopic plantedDisorderTopic(MPlantedDisorder disorder)
{
    CRuntimeClass* record = disorder == MPlantedDisorder::kInOneProcess ? MProcessCountFixtureGenerator::classRecord()
                                                                         : MHashOrderFixtureGenerator::classRecord();
    registerRuntimeClass(record->className(), record);
    MTopicKitTopic topic;
    // The record lives as long as the program.
    topic.className = record->className().constData();
    return topic;
}

QList<MSeedDigestTopic> plantedDisorderDigestTopics()
{
    const QList<MTopicOptions> defaults{ MTopicOptions{ QStringLiteral("Defaults"), nullptr } };
    QList<MSeedDigestTopic> topics;
    for (const MTopicKitTopic& topic : { plantedDisorderTopic(MPlantedDisorder::kInOneProcess),
                                         plantedDisorderTopic(MPlantedDisorder::kAcrossProcesses), rightFixtureTopic() })
        topics << MSeedDigestTopic{ QString::fromLatin1(topic.className), defaults };
    return topics;
}
