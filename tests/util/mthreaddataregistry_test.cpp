/*
 * Checks that a registry gives each thread one lasting record, and that installing a registry
 * changes which one current() returns. The first test uses a registry of its own without
 * installing it; the second swaps the shared one and has to restore it.
 */
#include "util/mthreaddataregistry.h"

#include "support/testthread.h"

#include <QFont>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace mthreaddataregistry_test {

namespace {

MThreadData* recordOnAnotherThread(MThreadDataRegistry& registry)
{
    MThreadData* record = nullptr;
    const std::unique_ptr<QThread> thread = startTestThread([&] { record = registry.forCurrentThread(); });
    // The lambda writes the local through a reference, so the thread must be done before the
    // record is read.
    waitForTestThread(*thread);
    return record;
}

} // namespace

TEST(MThreadDataRegistryTest, EachThreadKeepsOneRecordOfItsOwn)
{
    MThreadDataRegistry registry;
    EXPECT_EQ(registry.recordCount(), 0);
    MThreadData* mine = registry.forCurrentThread();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->threadFont, nullptr);
    EXPECT_EQ(registry.forCurrentThread(), mine);
    MThreadData* other = recordOnAnotherThread(registry);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, mine);
    // Two, not three: the repeated calls here added nothing, and the finished thread's record
    // still counts.
    EXPECT_EQ(registry.recordCount(), 2);
    // Records stay while the registry lives; it deletes them and their fonts.
    other->threadFont = new QFont(QStringLiteral("Times New Roman"));
    EXPECT_EQ(registry.forCurrentThread(), mine);
}

TEST(MThreadDataRegistryTest, TheInstalledRegistryIsTheOneInForce)
{
    MThreadDataRegistry& before = MThreadDataRegistry::current();
    MThreadDataRegistry mine;
    MThreadDataRegistry::install(&mine);
    EXPECT_EQ(&MThreadDataRegistry::current(), &mine);
    MThreadDataRegistry::install(nullptr);
    // Without one installed a fallback serves, never a dangling registry.
    MThreadDataRegistry& fallback = MThreadDataRegistry::current();
    EXPECT_NE(&fallback, &mine);
    EXPECT_NE(fallback.forCurrentThread(), nullptr);
    // The local registry dies on return, so the one found at the start goes back for later tests.
    MThreadDataRegistry::install(&before);
    EXPECT_EQ(&MThreadDataRegistry::current(), &before);
}

}  // namespace mthreaddataregistry_test
