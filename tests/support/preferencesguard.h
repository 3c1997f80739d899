#pragma once

// The application's preferences record, put back as it was when the guard
// goes; tests change fields through it.

#include "ui/mapplication.h"

class MPreferencesGuard
{
public:
    MPreferencesGuard() : m_saved(MApplication::instance()->preferences()) {}
    ~MPreferencesGuard() { MApplication::instance()->preferences() = m_saved; }
    MPreferencesGuard(const MPreferencesGuard&) = delete;
    MPreferencesGuard& operator=(const MPreferencesGuard&) = delete;

    MPreferences* operator->() { return &MApplication::instance()->preferences(); }

private:
    MPreferences m_saved;
};
