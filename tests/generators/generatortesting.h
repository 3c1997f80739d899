#pragma once

// Shared pieces of the question set tests.

#include "fixturetopic.h"

#include "document/mdocument.h"
#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/preferencesguard.h"

#include <gtest/gtest.h>

#include <memory>

// Deletes the set and the options dialog it handed to the event loop.
struct SetDeleter
{
    void operator()(MGenerator* set) const
    {
        delete set;
        flushDeferredDeletes();
    }
};
template <typename T>
using SetPtr = std::unique_ptr<T, SetDeleter>;

inline SetPtr<MFixtureSumGenerator> fixtureSet(int count, const MFixtureOptions& options = MFixtureOptions(),
                                              int startNumber = 1)
{
    return SetPtr<MFixtureSumGenerator>(makeFixtureSet(count, options, startNumber));
}

inline MExpQuestion* questionAt(const MGenerator& set, int index)
{
    return static_cast<MExpQuestion*>(set.getQuestionAt(index));
}

