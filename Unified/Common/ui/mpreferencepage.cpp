#include "mpreferencepage.h"

#include <QtGlobal>

MPreferencePage::MPreferencePage(MPreferences* preferences, QWidget* parent)
    : QWidget(parent)
    , m_preferences(preferences)
{
}

void MPreferencePage::restoreDefaults()
{
}

bool MPreferencePage::okToAccept()
{
    return true;
}

// The resource's registration must be named from the global namespace.
static void registerPreferencePictures()
{
    Q_INIT_RESOURCE(preferencepictures);
}

void loadPreferencePictures()
{
    // A static library drops a resource that nothing names, so the pages
    // register theirs explicitly, once.
    static const bool registered = (registerPreferencePictures(), true);
    Q_UNUSED(registered);
}
