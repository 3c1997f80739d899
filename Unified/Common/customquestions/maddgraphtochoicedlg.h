#pragma once

// "Insert Graph" for one choice of a custom question: the graph above or
// below the choice's text, its options and its commands, with a live preview
// beside a placeholder text. The dialog edits a working copy; the editor
// takes graph() back when the user presses OK.

#include "mgraphoptionsform.h"
#include "muserquestiongraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;

struct MAddGraphToChoiceDlgForm
{
    QGroupBox* groupBox = nullptr;
    QRadioButton* above = nullptr;
    QRadioButton* below = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    MGraphOptionsForm options;
    QLabel* label_7 = nullptr;
    MUserGraphElementListWidget* graphElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* preview = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class MAddGraphToChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToChoiceDlg(QWidget* parent = nullptr);
    ~MAddGraphToChoiceDlg() override;

    MAddGraphToChoiceDlgForm* form() const { return m_ui; }
    const MUserChoiceGraph& workingGraph() const { return *m_graph; }

    void setGraph(const MUserChoiceGraph& graph);
    // The edited graph, its elements taken from the rows; no controls.
    MUserChoiceGraph graph();

public slots:
    void redrawPreview();
    void updateControls();

private slots:
    void on_above_clicked(bool checked);
    void on_below_clicked(bool checked);
    void on_buttonBox_helpRequested();

private:
    MAddGraphToChoiceDlgForm* m_ui;
    MUserChoiceGraph* m_graph;
};
