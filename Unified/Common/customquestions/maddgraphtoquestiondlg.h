#pragma once

// "Insert Graph" for a custom question: how the graph is used (the answer
// goes on it, or it is part of the question, above or below the text), its
// options, the commands of the question's graph and of the answer, and two
// live previews. The dialog edits a working copy; the editor takes graph()
// back when the user presses OK.

#include "mgraphoptionsform.h"
#include "muserquestiongraph.h"

#include <QDialog>

class MPrintableWidget;
class MUserGraphElementListWidget;
class QButtonGroup;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;

struct MAddGraphToQuestionDlgForm
{
    QGroupBox* groupBox = nullptr;
    QRadioButton* workShape = nullptr;
    QRadioButton* freeResponseOnly = nullptr;
    QRadioButton* always = nullptr;
    QRadioButton* partOfQuestion = nullptr;
    QRadioButton* above = nullptr;
    QRadioButton* below = nullptr;
    QButtonGroup* primaryMode = nullptr;
    QButtonGroup* workShapeMode = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    MGraphOptionsForm options;
    QLabel* label_7 = nullptr;
    MUserGraphElementListWidget* questionElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* questionPartPreview = nullptr;
    QLabel* answerElementsLabel = nullptr;
    MUserGraphElementListWidget* answerElements = nullptr;
    QScrollArea* scrollArea_2 = nullptr;
    MPrintableWidget* answerPartPreview = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class MAddGraphToQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MAddGraphToQuestionDlg(QWidget* parent = nullptr);
    ~MAddGraphToQuestionDlg() override;

    MAddGraphToQuestionDlgForm* form() const { return m_ui; }
    const MUserQuestionGraph& workingGraph() const { return *m_graph; }

    void setGraph(const MUserQuestionGraph& graph);
    // The edited graph, its element lists taken from the rows; no controls.
    MUserQuestionGraph graph();

public slots:
    void redrawQuestionPreview();
    void redrawAnswerPreview();
    void redrawBothPreviews();
    void updateControls();

private slots:
    void on_workShape_toggled(bool checked);
    void on_partOfQuestion_toggled(bool checked);
    void on_freeResponseOnly_toggled(bool checked);
    void on_always_toggled(bool checked);
    void on_above_toggled(bool checked);
    void on_below_toggled(bool checked);
    void on_buttonBox_helpRequested();

private:
    // Sets the field when the button became checked, then redraws.
    void setModeField(qint32& field, qint32 value, bool checked);

    MAddGraphToQuestionDlgForm* m_ui;
    MUserQuestionGraph* m_graph;
};
