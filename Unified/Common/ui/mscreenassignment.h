#pragma once

// The assignment as it will print, in the main window's scroll area: every
// page (assignment pages, then answer pages) as a sheet under the one
// before, at the window's zoom. The view owns the user's selection of
// questions and re-renders only the pages whose highlight changes; it holds
// pointers to questions that their sets own and prunes them after every
// change of the document.

#include "document/mplacement.h"

#include <QList>
#include <QRect>
#include <QWidget>

class MainWindow;
class MDocument;
class MGenerator;
class MQuestion;
class MScreenPage;
class QVBoxLayout;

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
    void redrawPage(int pageNumber);
    QPoint pageToViewPoint(int pageNumber, const MIntPoint& point) const;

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

signals:
    // Only when the zoom changes.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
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
};
