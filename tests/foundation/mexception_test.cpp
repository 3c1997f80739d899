/*
 * Checks that exceptions survive being cloned and raised again through a base pointer, and that
 * their texts stay as they are. Cloning matters because Qt carries a QException across threads as
 * a clone and raises that. The tests compare the dynamic class and the UTF-8 bytes from what().
 */
#include "foundation/mexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace mexception_test {

TEST(MExceptionTest, ClonesKeepTheirClassAndMessage)
{
    const MArchiveBadIndex original;
    std::unique_ptr<QException> copy(original.clone());
    // The pointer's static type is QException, so raise() must throw the object's real class; a
    // throw of a sliced base would miss these handlers.
    EXPECT_THROW(copy->raise(), MArchiveBadIndex);
    EXPECT_THROW(copy->raise(), MArchiveException);
    EXPECT_THROW(copy->raise(), MException);
    try {
        copy->raise();
    } catch (const MException& e) {
        EXPECT_STREQ(e.what(), original.what());
    }
}

TEST(MExceptionTest, EnglishMessages)
{
    struct Case {
        std::unique_ptr<MArchiveException> e;
        const char* text;
    };
    Case cases[] = {
        { std::make_unique<MArchiveWrongMode>(),
          "Attempting to read from archive in write mode or write in read mode" },
        { std::make_unique<MArchiveMapFull>(), "Archive's object map is full" },
        { std::make_unique<MArchiveNullClass>(), "Called WriteClass() with NULL value" },
        { std::make_unique<MArchiveInvalidSchema>(),
          "Invalid schema: Attempt to read/write a class that is not serializable" },
        { std::make_unique<MArchiveUnknownSchema>(),
          "Schema being loaded does not match that of runtime class and class is not versionable" },
        { std::make_unique<MArchiveUnexpectedTagType>(), "Object tag found when class tag was expected" },
        { std::make_unique<MArchiveUnknownClass>(), "Unknown class stored in archive" },
        { std::make_unique<MArchiveInvalidIndex>(), "Class or object index not in array" },
        { std::make_unique<MArchiveBadIndex>(), "Class or object index refers to incorrect type" },
        { std::make_unique<MArchiveCreateObjectFailed>(), "Failed to create object from class name" },
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.e->what(), c.text);
        // typeid looks at the object behind the pointer, so a class that inherited its parent's
        // clone() would fail here even with the right text.
        std::unique_ptr<MArchiveException> clone(c.e->clone());
        EXPECT_EQ(typeid(*clone), typeid(*c.e));
    }
}

TEST(MExceptionTest, MessageIsUtf8)
{
    // The bytes C3 A4 must come back unchanged, not converted to a local encoding.
    const MException e(QString::fromUtf8("Fehler \xc3\xa4"));
    EXPECT_STREQ(e.what(), "Fehler \xc3\xa4");
}

}  // namespace mexception_test
