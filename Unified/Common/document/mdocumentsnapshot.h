#pragma once

// An undo snapshot of the document in pieces (MDocument::toSnapshot): the
// payload without its question sets, and each set's stored form on its own.
// Pieces are implicitly shared byte arrays, so snapshots that hold the same
// piece hold it once.

#include <QByteArray>
#include <QVector>

struct MDocumentSnapshot
{
    QByteArray frame;
    QVector<QByteArray> sets;
    bool isEmpty() const { return frame.isEmpty(); }
};
