#pragma once

// The "Default Page Settings" preference page: paper size, orientation and
// margins of a new assignment. Margins are kept in twips and shown in inches
// or centimetres; the unit is kept in the settings key "Defaults/MarginUnits",
// which the page writes itself when it goes. Turning the page between
// portrait and landscape turns the margins with it.

#include "mpreferencepage.h"

class QDoubleSpinBox;

namespace Ui {
class MPreferencePageMargins;
} // namespace Ui

class MPreferencePageMargins : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageMargins(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageMargins() override;

    Ui::MPreferencePageMargins* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_leftMargin_valueChanged(double value);
    void on_topMargin_valueChanged(double value);
    void on_rightMargin_valueChanged(double value);
    void on_bottomMargin_valueChanged(double value);
    void on_unitsCombo_currentIndexChanged(const QString& text);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);

private:
    void loadControls();
    // Twips per unit shown.
    double unitFactor() const;
    qint32 toTwips(double value) const;

    Ui::MPreferencePageMargins* m_ui;
};
