#pragma once

// A collapsible group: a header of an arrow button with the title and a
// line, over a content area that opens and closes with an animation. The
// animation grows the section and its content area together; clicking
// again while it runs turns it round from where it is.

#include <QWidget>

class QFrame;
class QGridLayout;
class QLayout;
class QParallelAnimationGroup;
class QScrollArea;
class QToolButton;

class Section : public QWidget
{
    Q_OBJECT

public:
    Section(const QString& title, int animationDurationMs, QWidget* parent);

    // Takes the layout over and prepares the animation for its height.
    void setContentLayout(QLayout* layout);

    QToolButton* toggleButton() const { return m_toggleButton; }
    QScrollArea* contentArea() const { return m_contentArea; }
    QParallelAnimationGroup* toggleAnimation() const { return m_toggleAnimation; }

private:
    QGridLayout* m_mainLayout;
    QToolButton* m_toggleButton;
    QFrame* m_headerLine;
    QParallelAnimationGroup* m_toggleAnimation;
    QScrollArea* m_contentArea;
    int m_animationDuration;
};
