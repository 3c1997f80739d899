/*
 * Loads a default-built object through its own Serialize, returning null when bytes are left over
 * and letting exceptions reach the caller.
 */
#pragma once

#include "support/archivetesting.h"

#include <QBuffer>

template <typename T>
std::unique_ptr<T> reloaded(const QByteArray& bytes)
{
    auto object = std::make_unique<T>();
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    object->Serialize(ar);
    if (buffer.bytesAvailable() != 0)
        return nullptr;
    return object;
}
