#pragma once

// The "Notation" preference page: how the greatest-integer function,
// permutations and combinations, and vectors are printed, each choice shown
// as a picture of the notation.

#include "mpreferencepage.h"

namespace Ui {
class MPreferencePageFunctions;
} // namespace Ui

class MPreferencePageFunctions : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageFunctions(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageFunctions() override;

    Ui::MPreferencePageFunctions* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();

private:
    void loadControls();

    Ui::MPreferencePageFunctions* m_ui;
};
