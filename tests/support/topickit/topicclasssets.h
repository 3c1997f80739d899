#pragma once

// Sets of one topic class for that topic's tests, from the catalogue of
// topics (the kit itself asks its callers to register the topics; these
// register them first). A new set: the topics are registered (a set's
// dialog and reloads look classes up by name), then the options are set on
// the set's fields and handed to its dialog. question: the question the set
// makes, owned by the caller. All templates, so that only the chapters'
// tests that use them link the catalogue's topics.

#include "topicchecks.h"

#include "generators/generatortesting.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <functional>
#include <memory>
#include <utility>

template <class T>
SetPtr<T> newTopicSet(const std::function<void(T&)>& options = nullptr)
{
    registerAlgebra1Topics();
    SetPtr<T> set(new T);
    if (options)
        options(*set);
    set->settingsToDialog();
    return set;
}

// The topic as the kit sees it (topicKitTopic), the topics registered first.
template <class G>
MTopicKitTopic kitTopic(const char* className, std::function<QString(const MExpQuestion&)> rule,
                        std::function<void(G&)> outOfRange, std::function<bool(const G&)> loadedAsTheTopicSays,
                        const char* otherwise = "the out-of-range values did not load within their controls")
{
    registerAlgebra1Topics();
    return topicKitTopic<G>(className, std::move(rule), std::move(outOfRange), std::move(loadedAsTheTopicSays),
                            otherwise);
}

// A new set of T and its options dialog, the controls loaded from the fields.
template <class T>
struct MTopicSetDialog : MTopicDialogFixture<T>
{
    MTopicSetDialog()
        : MTopicDialogFixture<T>((registerAlgebra1Topics(), new T))
    {
    }
};

template <class T>
std::unique_ptr<MExpQuestion> question(T& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}
