// The kit's own digests program: the planted disorder topics and the
// fixture topic, for the kit's test of its seed-bytes rule.

#include "planteddisorder.h"

QList<MSeedDigestTopic> seedDigestTopics()
{
    return plantedDisorderDigestTopics();
}
