#pragma once

// The "General" preference page: page numbers, update checks, what merging
// two assignments does, the thickness of lines in diagrams with a preview,
// and the link to the proxy settings.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageGeneral;
} // namespace Ui

class MPreferencePageGeneral : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageGeneral(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageGeneral() override;

    Ui::MPreferencePageGeneral* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_showNotifications_clicked(bool checked);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_proxySettings_linkActivated(const QString& link);

private:
    void loadControls();
    void updatePreview();

    Ui::MPreferencePageGeneral* m_ui;
};
