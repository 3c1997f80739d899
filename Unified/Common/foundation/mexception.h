#pragma once

// The failure reports of the archive and of loading stored documents. Every
// class overrides raise() and clone() so that a copy carried across threads
// keeps its exact class.

#include "cstring.h"

#include <QException>

class MException : public QException
{
public:
    explicit MException(const QString& message);
    MException(const MException& other) = default;
    ~MException() override = default;

    const char* what() const noexcept override { return m_message.constData(); }
    void raise() const override { throw *this; }
    MException* clone() const override { return new MException(*this); }

private:
    CString m_message;
};

class MArchiveException : public MException
{
public:
    // Archive failures that have no class of their own (a stored length or
    // count that the data cannot hold, nesting beyond the cap) use this.
    explicit MArchiveException(const QString& message) : MException(message) {}
    void raise() const override { throw *this; }
    MArchiveException* clone() const override { return new MArchiveException(*this); }
};

#define M_DECLARE_ARCHIVE_EXCEPTION(Name)                                    \
    class Name : public MArchiveException                                    \
    {                                                                        \
    public:                                                                  \
        Name();                                                              \
        void raise() const override { throw *this; }                         \
        Name* clone() const override { return new Name(*this); }             \
    };

M_DECLARE_ARCHIVE_EXCEPTION(MArchiveWrongMode)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveMapFull)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveNullClass)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidSchema)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownSchema)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveUnknownClass)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveInvalidIndex)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveBadIndex)
M_DECLARE_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed)

#undef M_DECLARE_ARCHIVE_EXCEPTION
