/*
 * Looks up class records by name in the runtime class registry and checks what the records say
 * about their classes and the objects they make. The registry is state shared by the tests, so
 * each one registers the names it needs, and those that replace or empty entries fill them in
 * again before ending.
 */
#include "testobjects.h"

#include "ui/staticsetup.h"

#include <gtest/gtest.h>

#include <memory>

namespace cobject_test {

TEST(CObjectTest, RegistryLookUps)
{
    registerTestObjects();
    EXPECT_EQ(findRuntimeClass("CObList"), CObList::classRecord());
    EXPECT_EQ(findRuntimeClass("coblist"), nullptr);
    EXPECT_EQ(findRuntimeClass("MConicSection"), nullptr);
    EXPECT_EQ(findRuntimeClass(""), nullptr);
}

TEST(CObjectTest, RecordsDescribeTheirClasses)
{
    CRuntimeClass* root = CObject::classRecord();
    EXPECT_EQ(root->getClassName(), "CObject");
    EXPECT_TRUE(root->getBaseClassName().isEmpty());
    EXPECT_EQ(root->schema(), -1);
    // The root record makes no object; CreateObject returns null instead of failing.
    EXPECT_EQ(root->CreateObject(), nullptr);

    CRuntimeClass* list = CObList::classRecord();
    EXPECT_EQ(list->getBaseClassName(), "CObject");
    EXPECT_EQ(list->schema(), 0);
    // The caller owns what CreateObject returns, hence the unique_ptr.
    std::unique_ptr<CObject> made(list->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRuntimeClass(), list);
    EXPECT_TRUE(made->isKindOf(root));
    EXPECT_FALSE(made->isKindOf(MTestRecord::classRecord()));
}

TEST(CObjectTest, ASecondRegistrationReplacesTheFirst)
{
    // Registered here, not by an earlier test: the registry may also have
    // been released and filled again before this test runs.
    registerRuntimeClass("MTestRecord", MTestRecord::classRecord());
    CRuntimeClass* original = findRuntimeClass("MTestRecord");
    ASSERT_NE(original, nullptr);
    // The registry hands back this very address, so the record is static. Lookup goes by the name
    // passed at registration: this record calls itself MTestRecordTwin yet is found as
    // MTestRecord.
    static CRuntimeClass replacement("MTestRecordTwin", "CObject", nullptr, 1);
    registerRuntimeClass("MTestRecord", &replacement);
    EXPECT_EQ(findRuntimeClass("MTestRecord"), &replacement);
    registerRuntimeClass("MTestRecord", original);
    EXPECT_EQ(findRuntimeClass("MTestRecord"), original);
}

TEST(CObjectTest, ReleasedRegistryFindsNothing)
{
    releaseRuntimeClassRegistry();
    EXPECT_EQ(findRuntimeClass("CObList"), nullptr);
    // This brings CObList back, while the test classes are registered one by one below.
    registerClassRecords();
    registerRuntimeClass("MTestRecord", MTestRecord::classRecord());
    registerRuntimeClass("MTestVersioned", MTestVersioned::classRecord());
    registerRuntimeClass("MTestTransient", MTestTransient::classRecord());
    EXPECT_EQ(findRuntimeClass("CObList"), CObList::classRecord());
}

}  // namespace cobject_test
