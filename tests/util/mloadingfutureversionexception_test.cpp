/*
 * Checks that data marked with too new a version is refused by a dedicated exception, and that
 * this exception keeps its type and text when cloned or copied. Version and value are written and
 * read in the same order through an archive, and the reader throws before it reaches the value.
 */
#include "util/mloadingfutureversionexception.h"

#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace mloadingfutureversionexception_test {

namespace {

constexpr qint32 kHighestVersion = 3;

// The loaders' convention: the version first, refused when newer than known.
qint32 loadVersioned(const QByteArray& bytes)
{
    qint32 value = 0;
    loadWith(bytes, [&](CArchive& ar) {
        qint32 version = 0;
        ar.readInt32(version);
        // Equality passes: version 3 loads and 4 is refused.
        if (version > kHighestVersion)
            throwLoadingFutureVersion();
        ar.readInt32(value);
    });
    return value;
}

QByteArray storeVersioned(qint32 version, qint32 value)
{
    return storeWith([&](CArchive& ar) { ar.writeInt32(version).writeInt32(value); });
}

} // namespace

TEST(MLoadingFutureVersionExceptionTest, NewerVersionIsRefusedWithItsMessage)
{
    EXPECT_EQ(loadVersioned(storeVersioned(kHighestVersion, 42)), 42);
    EXPECT_THROW(loadVersioned(storeVersioned(kHighestVersion + 1, 42)),
                 MLoadingFutureVersionException);
    try {
        loadVersioned(storeVersioned(kHighestVersion + 1, 42));
        FAIL() << "no exception";
    } catch (const MException& e) {
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
    }
}

TEST(MLoadingFutureVersionExceptionTest, CloneKeepsClassAndMessage)
{
    const MLoadingFutureVersionException original("message from a worker");
    std::unique_ptr<QException> copy(original.clone());
    try {
        // Qt carries exceptions between threads by clone() and raise(). Both must keep the derived
        // class, or the handler below would not match and the exception would escape the test.
        copy->raise();
        FAIL() << "no exception";
    } catch (const MLoadingFutureVersionException& e) {
        EXPECT_STREQ(e.what(), original.what());
    }
    const MLoadingFutureVersionException copied(original);
    EXPECT_STREQ(copied.what(), "message from a worker");
}

}  // namespace mloadingfutureversionexception_test
