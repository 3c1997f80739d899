#pragma once

// "Change Directions": edits the directions text of a question set, with a
// preview that wraps and sets it in bold as the page will. The text is kept
// as set until the dialog is accepted, so a cancelled dialog changes nothing.

#include "foundation/cstring.h"

#include <QDialog>

namespace Ui {
class MChangeDirectionsDlg;
} // namespace Ui

class MChangeDirectionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent);
    ~MChangeDirectionsDlg() override;

    CString getDirections() const { return m_directions; }

    Ui::MChangeDirectionsDlg* form() const { return m_ui; }

public slots:
    void setDirections(const CString& str);

private slots:
    void on_plainTextEdit_textChanged();
    void on_MChangeDirectionsDlg_accepted();

private:
    void refreshPreview(const QString& text);

    CString m_directions;
    Ui::MChangeDirectionsDlg* m_ui;
};
