// The digests program of every declared topic on its presets, for the
// seed-bytes rule across processes (seedbytes_test.cpp).

#include "topics/algebra1topics.h"

#include "seedbytes.h"

QList<MSeedDigestTopic> seedDigestTopics()
{
    registerAlgebra1Topics();
    QList<MSeedDigestTopic> topics;
    for (int i = 0; i < algebra1TopicCount(); ++i)
        topics << MSeedDigestTopic{ QString::fromLatin1(algebra1TopicClassName(i)), topicPresets() };
    return topics;
}
