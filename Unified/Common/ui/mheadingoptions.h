#pragma once

// "Modify Heading": edits a copy of the assignment's heading with a live
// preview. The caller runs it and, when it is accepted, puts `heading` into
// the document; a cancelled dialog leaves the document as it was.

#include "net/mfixedsizedialog.h"

#include "questions/mheading.h"

class MDocument;
class QString;

namespace Ui {
class MHeadingOptions;
} // namespace Ui

class MHeadingOptions : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // Starts from the document's heading, or from an empty one without a
    // document.
    MHeadingOptions(const MDocument* document, QWidget* parent);
    ~MHeadingOptions() override;

    Ui::MHeadingOptions* form() const { return m_ui; }

    // The working copy, read by the caller after the dialog is accepted.
    MHeading heading;

private slots:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool checked);
    void on_showDate_toggled(bool checked);
    void on_showPeriod_toggled(bool checked);
    void on_showAdditional_toggled(bool checked);
    void on_showVersion_toggled(bool checked);

private:
    void fillControls();

    Ui::MHeadingOptions* m_ui;
};
