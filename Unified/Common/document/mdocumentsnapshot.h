#pragma once

// An undo snapshot of the document in pieces (MDocument::toSnapshot): the
// payload without its question sets, and each set's stored form on its own.
// Pieces are implicitly shared byte arrays, so snapshots that hold the same
// piece hold it once. Beside each piece, the revisions (mcontentrevision.h)
// of the set and of its questions, in order, when the piece was stored: a
// set whose revisions are all still those keeps its piece without being
// stored again.

#include <QByteArray>
#include <QVector>

struct MDocumentSnapshot
{
    QByteArray frame;
    QVector<QByteArray> sets;
    QVector<QVector<quint64>> revisions;
    bool isEmpty() const { return frame.isEmpty(); }
};
