#pragma once

// The About box: the edition's logo, the product name and version, the
// maker's rights notice and the notice of the toolkit the program is built
// with, whose link opens the toolkit's own about box.

#include "net/mfixedsizedialog.h"

class QString;

namespace Ui {
class MAboutBox;
} // namespace Ui

class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent);
    ~MAboutBox() override;

    Ui::MAboutBox* form() const { return m_ui; }

private slots:
    void on_qtLabel_linkActivated(const QString& link);

private:
    Ui::MAboutBox* m_ui;
};
