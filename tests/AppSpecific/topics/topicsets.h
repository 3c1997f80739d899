#pragma once

// Sets of one topic class for that topic's tests. A new set: the topics are
// registered first (a set's dialog and reloads look classes up by name),
// then the options are set on the set's fields and handed to its dialog.
// question: the question the set makes, owned by the caller.

#include "generators/generatortesting.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <functional>
#include <memory>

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

template <class T>
std::unique_ptr<MExpQuestion> question(T& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}
