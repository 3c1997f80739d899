#pragma once

// Shared pieces of the preference dialog tests: a fixture that keeps the
// settings, the global preferences, the open document's heading and the
// notation styles apart between tests, and a scripted user who also notes
// the text of every message shown.

#include "ui/testpreferences.h"

#include "math/mnotationstyles.h"
#include "support/scriptedinteraction.h"

#include <QSettings>
#include <QStringList>

class PreferenceDialogTest : public PreferencesTestBase
{
protected:
    void SetUp() override
    {
        PreferencesTestBase::SetUp();
        MDocument& document = app().document();
        m_heading = document.heading();
        m_modified = document.isModified();
        // Every test starts from the factory record, as on a first run.
        app().preferences().setDefaults();
        document.setHeading(app().preferences().makeDefaultHeading());
        document.setModified(false);
    }
    void TearDown() override
    {
        MDocument& document = app().document();
        document.setHeading(m_heading);
        document.setModified(m_modified);
        PreferencesTestBase::TearDown();
        app().preferences().applyNotationStyles();
    }
    static QVariant storedSetting(const char* key)
    {
        QSettings settings;
        return settings.value(QLatin1String(key));
    }

private:
    MHeading m_heading;
    bool m_modified = false;
};

class RecordingInteraction : public MScriptedInteraction
{
public:
    QMessageBox::StandardButton messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override
    {
        messages << text;
        return MScriptedInteraction::messageBox(parent, icon, title, text, buttons, defaultButton);
    }

    QStringList messages;
};
