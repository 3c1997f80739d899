#pragma once

// Keeps each test's settings and global preferences apart: the settings group
// "Defaults" is cleared before and after, and the application's preferences
// are put back afterwards.

#include "ui/mapplication.h"

#include <QSettings>

#include <gtest/gtest.h>

class PreferencesTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app().programInfo().initialize();
        m_saved = app().preferences();
        clearSettings();
    }
    void TearDown() override
    {
        clearSettings();
        app().preferences() = m_saved;
    }
    static MApplication& app() { return *MApplication::instance(); }
    static void clearSettings()
    {
        QSettings settings;
        settings.remove(QStringLiteral("Defaults"));
    }
    static QVariant stored(const char* key)
    {
        QSettings settings;
        return settings.value(QStringLiteral("Defaults/") + QLatin1String(key));
    }

private:
    MPreferences m_saved;
};
