#pragma once

// A stack of question views, top to bottom on white, as the options dialogs
// show their sample questions. The views become the stack's children; the
// questions they show are not owned. The questions shown share one zoom,
// the largest at which each fits, so that samples of one topic compare at
// the same size.

#include <QList>
#include <QWidget>

class MQuestion;
class MQuestionWidget;
class QVBoxLayout;

class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 10;
    static constexpr int kMargin = 10;

    explicit MPreviewWidget(QWidget* parent = nullptr);

    QVBoxLayout* previewLayout() const { return m_previewLayout; }
    const QList<MQuestionWidget*>& questionWidgets() const { return m_questionWidgets; }

    // The size the first n views need (0 <= n <= the number of views): the
    // widest of them and their heights with the spacing between them, inside
    // the margins; the bottom margin counts only when n takes all views.
    QSize sizeForCount(int n) const;
    // The width the views need to show their questions at their own zoom,
    // margins included.
    int naturalWidth() const;
    // Every view shows its question whole within this width, margins
    // included, all scaled down alike where one needs it (but no further
    // than a view's readable zoom); 0 or less lets them be as wide as their
    // questions.
    void setFitWidth(int width);
    int fitWidth() const { return m_fitWidth; }

public slots:
    // A view already in the stack is ignored.
    void addWidget(MQuestionWidget* pWidget);
    // Ignored unless 0 <= index < the number of views.
    void setQuestion(int index, MQuestion* pQuestion);

private:
    // Gives every view the smallest zoom that any question shown needs.
    void matchZooms();
    void limitZooms(int zoom);

    QVBoxLayout* m_previewLayout;
    QList<MQuestionWidget*> m_questionWidgets;
    int m_fitWidth = 0;
};
