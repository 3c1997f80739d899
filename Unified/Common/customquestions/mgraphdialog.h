#pragma once

// The graph paper utility: a free-standing window that draws a coordinate
// plane from typed graph commands, with a live preview, and prints it once
// in the middle of a page or as many times as fit (graph paper). Two menu
// commands fill it with examples of the command language. The main window
// opens any number of them, each deleted when it closes.

#include "mgraphoptionsform.h"
#include "mgraphsettings.h"

#include "foundation/mintgeometry.h"

#include <QMainWindow>
#include <QVector>

#include <memory>

class MMathList;
class MPrintableWidget;
class MUserGraphElementListWidget;
class QAction;
class QMenu;
class QPainter;
class QScrollArea;

// The window's form, built in code; the controls keep the object names the
// slots are bound by.
struct MGraphDialogForm
{
    QWidget* centralwidget = nullptr;
    MGraphOptionsForm options;
    MUserGraphElementListWidget* graphElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* graphPreview = nullptr;
    QMenu* menuPrint = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* actionPrint_one_graph = nullptr;
    QAction* actionPrint_as_many_as_possible = nullptr;
    QAction* actionSimple_example = nullptr;
    QAction* actionAdvanced_example = nullptr;
    QAction* actionHelp = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

class MGraphDialog : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kSimpleExampleCount = 11;
    static constexpr int kAdvancedExampleCount = 9;
    // The face: never the first advanced example of a run.
    static constexpr int kNotFirstAdvancedExample = 6;

    explicit MGraphDialog(QWidget* parent = nullptr);
    ~MGraphDialog() override;

    MGraphSettings& settings() { return m_settings; }
    MGraphDialogForm* form() const { return m_ui; }
    MUserGraphElementListWidget* graphElements() const { return m_ui->graphElements; }
    MPrintableWidget* graphPreview() const { return m_ui->graphPreview; }

    // The graph with every command drawn, in a math list that owns it.
    MMathList buildGraphList();
    void printGraphs(bool asMany);
    // Paints the list at each origin of the layout (page units) on a painter
    // set up for page units.
    static void paintGraphCopies(QPainter* painter, MMathList& list, const QVector<MIntPoint>& origins);

    // Fills the window with that example (1 based); the menu commands draw n.
    void showSimpleExample(int n);
    void showAdvancedExample(int n);
    // The picks the menus remember, most recent first (program-wide).
    static void lastSimplePicks(int& last, int& beforeLast);
    static void lastAdvancedPicks(int& last, int& beforeLast);
    static void resetExamplePicks();

protected slots:
    void redrawPreview();

private slots:
    void on_actionPrint_one_graph_triggered();
    void on_actionPrint_as_many_as_possible_triggered();
    void on_actionSimple_example_triggered();
    void on_actionAdvanced_example_triggered();
    void on_actionHelp_triggered();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void resetForExample();
    void ensureRows(int count);
    void setRow(int index, const char* text, int colour = -1, double widthFactor = 0.0);
    void finishExample();

    MGraphDialogForm* m_ui;
    MGraphSettings m_settings;
};

// Opens a new graph paper window of the parent, modeless and deleted when it
// closes; the main window's menu command calls it through its services.
QWidget* openGraphPaperWindow(QWidget* parent);
// Installs that opener into the main window's services.
void installGraphPaperWindow();
