#pragma once

// The "Default Heading" preference page: the two titles and the labelled
// lines of the heading that a new assignment starts with. Typing a label
// shows or hides its line to match, until the user sets the line's check
// box by hand.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageHeading;
} // namespace Ui

class MPreferencePageHeading : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageHeading(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageHeading() override;

    Ui::MPreferencePageHeading* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(const QString& text);
    void on_titleLineEdit_textEdited(const QString& text);
    void on_nameLineEdit_textEdited(const QString& text);
    void on_dateLineEdit_textEdited(const QString& text);
    void on_periodLineEdit_textEdited(const QString& text);
    void on_additionalLineEdit_textEdited(const QString& text);

private:
    void loadControls();

    Ui::MPreferencePageHeading* m_ui;
    // Set once the user clicks the line's check box; the label no longer
    // decides whether the line shows.
    bool m_nameTouched;
    bool m_dateTouched;
    bool m_periodTouched;
    bool m_additionalTouched;
};
