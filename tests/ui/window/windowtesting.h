#pragma once

// The program's document emptied and its preferences kept around each test
// of the window and its page view; the program log pointed at a file of the
// test's own.

#include "support/fixedblocks.h"
#include "support/preferencesguard.h"

#include "ui/mapplication.h"

#include "foundation/cstring.h"

#include "../shell/logtesting.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProgramDocumentTest : public ::testing::Test
{
protected:
    // The program's names and file types, as start-up sets them.
    static void SetUpTestSuite()
    {
        ProgramInfo& info = app().programInfo();
        info.initEdition();
        info.setEdition(info.edition());
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_savedLogName = app().log().fileName();
        app().log().setFileName(CString(logPath()));
        setUpTestPage(doc());
        doc().setHeading(MHeading());
        doc().setModified(false);
    }
    void TearDown() override
    {
        doc().deleteAllSets();
        doc().reset();
        doc().setModified(false);
        app().log().setFileName(m_savedLogName);
    }

    static MApplication& app() { return *MApplication::instance(); }
    static MDocument& doc() { return app().document(); }
    QString logPath() const { return m_folder.filePath(QStringLiteral("test.log")); }
    QString tempPath(const QString& name) const { return m_folder.filePath(name); }

    QStringList logLines() const { return logLinesWithoutTimeStamps(logPath()); }

    MFixedLayoutSet* addSet(int questions, int height)
    {
        auto* set = new MFixedLayoutSet("");
        for (int i = 0; i < questions; ++i)
            set->add(10080, height);
        doc().appendSet(set);
        doc().renumberQuestions();
        return set;
    }

    MPreferencesGuard m_preferences;
    QTemporaryDir m_folder;
    CString m_savedLogName;
};
