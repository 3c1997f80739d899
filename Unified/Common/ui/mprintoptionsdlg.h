#pragma once

// "Printing Options": what to print (the assignment with its answers, the
// assignment alone or the answers alone), the form of the answers, and how
// many versions to print and how they differ. The choices persist in the
// settings group "PrintOptions"; the printing code reads them through the
// getters after the dialog has run, while the dialog still exists.

#include "net/mfixedsizedialog.h"

class QString;

namespace Ui {
class MPrintOptionsDlg;
} // namespace Ui

// What the pages carry, as the printing code and the document take it.
enum PrintMode {
    kPrintWithAnswerSheet = 0,
    kPrintWithOddAnswerSheet = 1,
    kPrintAnswersInContext = 2,
    kPrintAssignmentOnly = 3,
};

// How one printed version differs from the one before; bits of one value.
enum VersionVariation {
    kVaryRegenerate = 1,
    kVaryScrambleChoices = 2,
    kVaryScrambleBySet = 4,
    kVaryScrambleByDirections = 8,
    kVaryScrambleAcrossAssignment = 16,
};

class MPrintOptionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent);
    ~MPrintOptionsDlg() override;

    // 1 when the field holds no number.
    int getNumVersions() const;
    PrintMode getPrintMode() const;
    bool includesAssignment() const;
    bool saveEachVersion() const;
    int getVariationFlags() const;

    Ui::MPrintOptionsDlg* form() const { return m_ui; }

private slots:
    void on_numVersions_textChanged(const QString& text);
    void on_toPrint_currentIndexChanged(int index);
    void loadOptions();
    void storeOptions();

private:
    Ui::MPrintOptionsDlg* m_ui;
};
