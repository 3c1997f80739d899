#pragma once

// Revisions of stored content. A question and a question set each carry one
// and take a new value with every change of what their stored form holds, so
// that code keeping a stored copy (the undo history) can tell an unchanged
// set from a changed one without storing it again. Values come from one
// counter for the whole process: no two objects or changes share one, so a
// revision also tells one object from another that took its address later.

#include <QtGlobal>

// A value that no earlier call returned, on any thread; never 0.
quint64 nextContentRevision();
// The value the last call returned (0 before the first): while it stays,
// no question or set anywhere has changed.
quint64 lastContentRevision();
