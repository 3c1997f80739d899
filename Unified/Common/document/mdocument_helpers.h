#pragma once

// Small steps that the document's own source files share: walking its list
// of sets, and its messages in the document's translation context. Private
// to the document files.

#include "foundation/cptrlist.h"
#include "generators/mgenerator.h"

#include <QCoreApplication>
#include <QString>

// Calls f with each set of the list, in order.
template <typename F>
void eachSet(const CObList& sets, F&& f)
{
    for (POSITION pos = sets.getHeadPosition(); pos;)
        f(static_cast<MGenerator*>(sets.getNext(pos)));
}

// A message of the document, translated in its context.
inline QString trDocument(const char* text)
{
    return QCoreApplication::translate("MDocument", text);
}
