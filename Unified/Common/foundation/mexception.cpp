/*
 * Turns each failure into an exception that carries its text. An archive class looks up its
 * translated message and passes it through MArchiveException to MException, which keeps it as a
 * CString, so the pointer from what() lasts only as long as the exception object.
 */
#include "mexception.h"

#include <QCoreApplication>

MException::MException(const QString& message)
    : m_message(message)
{
}

// The messages are translated in the general object context.
#define M_DEFINE_ARCHIVE_EXCEPTION(Name, text)                                \
    Name::Name() : MArchiveException(QCoreApplication::translate("QObject", text)) {}

// The lookup runs when the exception is constructed, so the translation installed at that moment
// applies. The English text is the lookup key: rewording it loses its translation and shows the
// English.
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveWrongMode,
                           "Attempting to read from archive in write mode or write in read mode")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveMapFull, "Archive's object map is full")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveNullClass, "Called WriteClass() with NULL value")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveInvalidSchema,
                           "Invalid schema: Attempt to read/write a class that is not serializable")
M_DEFINE_ARCHIVE_EXCEPTION(
    MArchiveUnknownSchema,
    "Schema being loaded does not match that of runtime class and class is not versionable")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType, "Object tag found when class tag was expected")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveUnknownClass, "Unknown class stored in archive")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveInvalidIndex, "Class or object index not in array")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveBadIndex, "Class or object index refers to incorrect type")
M_DEFINE_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed, "Failed to create object from class name")
