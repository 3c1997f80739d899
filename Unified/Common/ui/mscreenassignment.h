#pragma once

// The assignment as it will print, in the main window's scroll area: every
// page (assignment pages, then answer pages) as a sheet under the one
// before, at the window's zoom. The view owns the user's selection of
// questions and re-renders only the pages whose highlight changes; it holds
// pointers to questions that their sets own and prunes them after every
// change of the document. Clicks, drags and double clicks on the pages and
// the per-question commands of its context menu and keys act on that
// selection (mscreenassignment_gestures.cpp).

#include "questions/mplacement.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

class MainWindow;
class MDocument;
class MGenerator;
class MQuestion;
class MScreenPage;
class QAction;
class QMenu;
class QMouseEvent;
class QVBoxLayout;

// Windows that the question commands open but that live elsewhere: the
// presentation view (opened and shown with the given parent at a question;
// the presentation view by default) and the custom-question editor's two
// entry points. An entry left empty does nothing: no presentation opens, no
// question is editable as a custom one.
struct MScreenAssignmentServices
{
    std::function<QWidget*(QWidget* parent, const MQuestion* first)> openPresentationView;
    std::function<bool(MQuestion*)> canEditAsCustomQuestion;
    std::function<bool(MQuestion*)> editQuestionAsCustom;
};

class MScreenAssignment : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 1000;

    explicit MScreenAssignment(QWidget* parent = nullptr);
    ~MScreenAssignment() override;

    void setMainWindow(MainWindow* window) { m_mainWindow = window; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    MDocument* document() const { return m_document; }
    int zoom() const { return m_zoom; }
    const QList<MQuestion*>& selectedQuestions() const { return m_selectedQuestions; }

    int pageWidgetCount() const;
    // Null when the layout holds no widget for the page.
    MScreenPage* pageWidget(int pageNumber) const;

    // Page widgets to match the document's page count, answer pages included.
    void syncPageWidgets();
    // Drops selected questions that no set holds any more; compares
    // pointers only.
    void pruneSelection();
    // The page and the point in its twips; page -1 and the point itself
    // when no page is under it.
    MPlacement pageHitAt(int x, int y) const;
    // Marks the page's picture out of date (see MScreenPage).
    void redrawPage(int pageNumber);
    // Whether the page, or the page before or after it, shows in the view.
    bool isNearVisibleArea(int pageNumber) const;
    // Drops the pictures of the pages that are not near the visible area.
    void releaseFarPictures();
    QPoint pageToViewPoint(int pageNumber, const MIntPoint& point) const;

    // The services in force for every view; tests install their own.
    static MScreenAssignmentServices& services();

    // The eleven question commands in menu order; the menu once built.
    QList<QAction*> questionActions() const;
    QMenu* contextMenu() const { return m_contextMenu; }
    // Fills the menu for the selection and sets the commands' enabled
    // states, which the keys then follow too.
    void buildContextMenu();
    bool isDragArmed() const { return m_dragArmed; }
    MQuestion* dragSource() const { return m_dragSource; }

public slots:
    void setDocument(MDocument* pDoc);
    void setZoom(int zoom);
    void docChanged();
    void redrawAllPages();
    void clearAllOutlineRects();
    void clearAllDragDropIndicatorRects();

    void clearSelectedQuestions();
    void selectQuestionAdditional(MQuestion* question);
    void selectQuestionExclusive(MQuestion* question);
    void selectQuestionsExclusive(QList<MQuestion*> newSelection, MQuestion* pPutLast);
    void selectQuestionsExclusive(QList<MQuestion*> newSelection) { selectQuestionsExclusive(newSelection, nullptr); }
    void selectSetAdditional(MGenerator* set);
    void selectSetExclusive(MGenerator* set);
    void selectFromLastToGivenExclusive(MQuestion* question);
    void selectFromLastToGivenAdditional(MQuestion* question);
    void selectPageAdditional(int nPage);
    void selectPageExclusive(int nPage);
    void deselectQuestion(MQuestion* question);
    void toggleSelection(MQuestion* question);

    void ensureVisible(MGenerator* set);
    void ensureVisible(MQuestion* question);
    void ensureVisible(QRect rect);

    void onActionQuestionChangeOptions();
    void onActionQuestionEdit();
    void onActionQuestionRegen();
    void onActionQuestionDelete();
    void onActionQuestionToFreeResponse();
    void onActionQuestionToMultipleChoice();
    void onActionQuestionScrambleChoices();
    void onActionQuestionIncreaseSpace();
    void onActionQuestionDecreaseSpace();
    void onActionQuestionPresentationMode();
    void onActionQuestionExport();

signals:
    // Only when the zoom changes.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // --- gestures and commands (mscreenassignment_gestures.cpp) ---------------
    void createQuestionActions();
    void leftPress(QMouseEvent* event, const MPlacement& hit);
    void rightPress(QMouseEvent* event, const MPlacement& hit);
    void showDragFeedback(const MPlacement& hit);
    void showHoverOutline(const MPlacement& hit);
    // The drag's override cursor: set once, then changed in place, and
    // restored only when it is the drag's own.
    void setDragCursor(Qt::CursorShape shape);
    void endDrag();
    // The question under the hit and its inclusive rectangle in page twips.
    MQuestion* questionAt(const MPlacement& hit, QRect* rect = nullptr) const;
    MGenerator* setOf(const MQuestion* question) const;
    // The only selected question; null unless exactly one is selected.
    MQuestion* singleSelection() const;
    // Forgets the drag when its source is among questions about to go.
    void forgetDragSourceIn(const QList<MQuestion*>& questions);
    void setTrailingSpaceBy(int delta);
    void setSelectedType(int code);
    QWidget* dialogParent();


    // Appends unless present; true when it did.
    bool appendToSelection(MQuestion* question);
    // The numbers between the anchor and the question; false when the
    // selection was empty (the question is then selected) or the question is
    // the anchor.
    bool rangeFromAnchor(MQuestion* question, int& lo, int& hi);
    void redrawPagesOf(const QList<MQuestion*>& questions);
    // The question's placement corners in view pixels, right and bottom
    // inclusive.
    QRect viewRectOf(const MQuestion* question) const;

    MainWindow* m_mainWindow = nullptr;
    QVBoxLayout* m_pageLayout;
    MDocument* m_document = nullptr;
    QList<MQuestion*> m_selectedQuestions;
    int m_zoom = 100;
    bool m_dragArmed = false;
    MQuestion* m_dragSource = nullptr;
    bool m_dragCursorSet = false;
    QAction* m_actionChangeOptions = nullptr;
    QAction* m_actionEdit = nullptr;
    QAction* m_actionRegen = nullptr;
    QAction* m_actionDelete = nullptr;
    QAction* m_actionToFreeResponse = nullptr;
    QAction* m_actionToMultipleChoice = nullptr;
    QAction* m_actionScrambleChoices = nullptr;
    QAction* m_actionIncreaseSpace = nullptr;
    QAction* m_actionDecreaseSpace = nullptr;
    QAction* m_actionPresentationMode = nullptr;
    QAction* m_actionExport = nullptr;
    QMenu* m_contextMenu = nullptr;
};
