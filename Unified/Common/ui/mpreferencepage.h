#pragma once

// The base of every page of the preferences dialog: a widget on the dialog's
// working copy of the preferences, which answers two requests: put your own
// preferences back to their factory values, and say whether the dialog may
// close with OK. Pages write every edit into the working copy at once, so
// the working copy always holds what the controls show.

#include <QWidget>

class MPreferences;

class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    MPreferencePage(MPreferences* preferences, QWidget* parent);

public slots:
    // Nothing to restore in the base.
    virtual void restoreDefaults();
    // The base always lets the dialog close.
    virtual bool okToAccept();

protected:
    MPreferences* preferences() const { return m_preferences; }

private:
    MPreferences* m_preferences;
};

// Registers the embedded pictures of the layout and notation pages; the
// pages call it before they show them. Calling it again does nothing.
void loadPreferencePictures();
