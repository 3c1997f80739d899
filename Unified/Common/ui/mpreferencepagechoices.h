#pragma once

// The "Multiple Choice" preference page: how many choices a question shows,
// whether "None of these" is one of them, the letters that label them (a
// preset or the user's own) and whether scrambling must move the answer.
// Whether the user's own letters are chosen is kept in the settings key
// "Defaults/CustomLetters", which the page writes itself when it goes.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageChoices;
} // namespace Ui

class MPreferencePageChoices : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageChoices(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageChoices() override;

    Ui::MPreferencePageChoices* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;
    // Refuses, with a message, custom letters that are not five or ten.
    bool okToAccept() override;

private slots:
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_presetLettersRadio_clicked(bool checked);
    void on_customLettersRadio_clicked(bool checked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_customLetters_textEdited(const QString& text);

private:
    void loadControls();

    Ui::MPreferencePageChoices* m_ui;
};
