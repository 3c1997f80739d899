/*
 * Deletes the worker copies with the job and finds an idle one by scanning their in-use flags.
 */
#include "mgenerationjob.h"

#include "mgenerator.h"

MGenerationJob::~MGenerationJob()
{
    for (auto it = copies.cbegin(); it != copies.cend(); ++it)
        delete it.key();
}

MGenerator* MGenerationJob::freeCopy() const
{
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        if (!it.value())
            return it.key();
    }
    return nullptr;
}
