/*
 * Runs the shared checks on a topic's questions, stored bytes and options dialog, and reports
 * through GoogleTest. The storage helpers rest on one layout, the MGenerator part first and the
 * topic's own record after it, and get at either by storing the base part alone. The dialog
 * helpers find controls by object name. A failed ASSERT leaves just the helper it stands in, so
 * the calling test goes on.
 */
#include "topicchecks.h"

#include "presetsweeps.h"

#include "foundation/carchive.h"
#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "questions/mquestion.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

void expectKitChecks(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const MKitChecks& checks)
{
    for (const MTopicOptions& options : cases) {
        // A preset is swept with the full count whatever furtherCaseQuestions says, so a chapter
        // can shorten its further cases only.
        expectSweepPasses(topic, options, isPresetOptions(options) ? kKitSweepQuestions : checks.furtherCaseQuestions,
                          checks.visit);
        expectOptionsRoundTrip(topic, options);
    }
    expectOutOfRangeLoadsCleanly(topic);
    for (const MTopicOptions& options : topicPresets() + checks.furtherThreaded)
        expectThreadedSet(topic, options, checks.threadedQuestions);
}

void expectMadeByName(const char* className, const char* directions, const char* description,
                      const char* dialogTitle, int trailingSpace)
{
    CRuntimeClass* record = findRuntimeClass(className);
    ASSERT_NE(record, nullptr) << className << " is not registered";
    // A registered class that is not an MGenerator gives null in the cast and stops at the next
    // check.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getClassName(), CString(className));
    EXPECT_EQ(made->getDirections(), directions);
    EXPECT_EQ(made->getDescription(), description);
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), QString::fromUtf8(dialogTitle));
    // The caller owns the question that makeQuestion returns, hence the unique_ptr.
    std::unique_ptr<MQuestion> q(made->makeQuestion());
    EXPECT_EQ(q->getTrailingSpace(), trailingSpace);
}

QByteArray storedInts(const qint32* values, std::size_t count)
{
    // The values follow one another in the order given, with no count in front, as in an options
    // record written field by field.
    return storeWith([&](CArchive& ar) {
        for (std::size_t i = 0; i < count; ++i)
            ar.writeInt32(values[i]);
    });
}

QByteArray storedInts(std::initializer_list<qint32> values)
{
    return storedInts(values.begin(), values.size());
}

QByteArray storedSet(MGenerator& set, const QByteArray& record)
{
    // The qualified name bypasses the virtual call, so that the topic's own Serialize does not run
    // and add its record before this one.
    return storeWith([&](CArchive& ar) { set.MGenerator::Serialize(ar); }) + record;
}

QByteArray topicRecord(MGenerator& set)
{
    const QByteArray whole = storeWith([&](CArchive& ar) { set.Serialize(ar); });
    const QByteArray base = storeWith([&](CArchive& ar) { set.MGenerator::Serialize(ar); });
    // The base part is cut off by its length: 120 bytes in all with a base part of 100 leave a
    // record of 20. Where the base part does not lead, the text returned in place of a record
    // makes a comparison fail readably.
    return whole.startsWith(base) ? whole.mid(base.size()) : QByteArray("the set's record does not lead");
}

void expectFutureVersionRefused(MGenerator& stored, const QByteArray& bytes, MGenerator& fresh, qint32 version)
{
    // The version is the first value after the stored set's MGenerator part,
    // whose length follows its texts (a description that names an option).
    const int versionAt = storeWith([&](CArchive& ar) { stored.MGenerator::Serialize(ar); }).size();
    // Guards the write below, which needs an existing byte at that index.
    ASSERT_LT(versionAt, bytes.size()) << "the bytes end before the record";
    QByteArray later = bytes;
    // Only this one byte is replaced, so version must fit in a byte, and the bytes after it stay
    // as stored.
    later[versionAt] = char(version);
    EXPECT_THROW(loadWith(later, [&](CArchive& ar) { fresh.Serialize(ar); }), MLoadingFutureVersionException)
        << "version " << version;
}

// A null object or a control of another type gives an empty string, as qobject_cast returns null
// for both.
QString controlText(QObject* object)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    return QString();
}

void expectControlTexts(const QObject& dialog, const char* const (*controls)[2], std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const char* name = controls[i][0];
        QObject* object = dialog.findChild<QObject*>(QString::fromLatin1(name));
        // A missing control ends the check at once, since its text cannot be read. A wrong text is
        // only recorded, and the rest of the table is still compared.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(controlText(object), QString::fromUtf8(controls[i][1])) << name;
    }
}

void expectButtonGroups(const QList<QList<QAbstractButton*>>& groups)
{
    for (const QList<QAbstractButton*>& group : groups) {
        // Each list needs at least one button, because its first one leads to the group.
        ASSERT_NE(group.first()->group(), nullptr);
        // The whole lists are compared, so a button too many in the group, one missing or a
        // different order fails.
        EXPECT_EQ(group.first()->group()->buttons(), group);
    }
}

void clickPresetOnMultipleChoice(QWidget& dialog, const char* button, const std::function<void()>& prepare)
{
    auto* options = qobject_cast<MQueryOptions*>(&dialog);
    ASSERT_NE(options, nullptr) << "not a topic's options dialog";
    // The fields must be set before updateData(false) loads them into the controls. In the other
    // order the dialog would still show the old question type when the preset is clicked.
    prepare();
    options->updateData(false);
    auto* preset = dialog.findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(preset, nullptr) << button;
    // click() runs the connected slots before it returns when they are connected directly, so the
    // controls can be read right afterwards.
    preset->click();
    auto* multipleChoice = dialog.findChild<QAbstractButton*>(QStringLiteral("multipleChoice"));
    ASSERT_NE(multipleChoice, nullptr);
    EXPECT_TRUE(multipleChoice->isChecked()) << button;
}
