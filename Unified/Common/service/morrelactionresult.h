#pragma once

// The outcome of one call to the online service, as a reply handler hands
// it on: the HTTP status (0 when it was not read), whether the call failed
// with its failure text, and the reply's content type, lower-cased and cut
// before any parameter.

#include <QMetaType>
#include <QString>

struct MOrrelActionResult
{
    int httpStatus = 0;
    bool failed = false;
    QString message;
    QString contentType;

    // Failing and its text always go together.
    void setError(const QString& text)
    {
        failed = true;
        message = text;
    }
};

Q_DECLARE_METATYPE(MOrrelActionResult)

// The service's endpoints, by their index in the request table.
enum class MOrrelEndpoint { QueryImages = 0, UploadImages, PostAssignment, SignIn, RefreshToken, GetCourses, AddCourse };
