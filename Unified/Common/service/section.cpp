/*
 * Builds a collapsible widget whose open and closed heights are driven by one parallel animation
 * group. The constructor lays out the header and a content area of zero height, and creates the
 * animations without values. setContentLayout then measures the content and fills in durations and
 * end points, so it has to run before a click can open to the right height. Clicks only choose the
 * direction and start the group.
 */
#include "section.h"

#include <QFrame>
#include <QGridLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>

Section::Section(const QString& title, int animationDurationMs, QWidget* parent)
    : QWidget(parent)
    , m_mainLayout(new QGridLayout(this))
    , m_toggleButton(new QToolButton(this))
    , m_headerLine(new QFrame(this))
    , m_toggleAnimation(new QParallelAnimationGroup(this))
    , m_contentArea(new QScrollArea(this))
    , m_animationDuration(animationDurationMs)
{
    m_toggleButton->setStyleSheet(QStringLiteral("QToolButton {border: none;}"));
    m_toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggleButton->setArrowType(Qt::RightArrow);
    m_toggleButton->setText(title);
    // Being checkable makes clicked carry the new open state to the handler below.
    m_toggleButton->setCheckable(true);
    m_toggleButton->setChecked(false);

    m_headerLine->setFrameShape(QFrame::HLine);
    m_headerLine->setFrameShadow(QFrame::Sunken);
    m_headerLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    // Closed at first.
    m_contentArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_contentArea->setMinimumHeight(0);
    m_contentArea->setMaximumHeight(0);

    // The order matters: setContentLayout treats the last animation as the content area's and
    // those before it as the section's own.
    m_toggleAnimation->addAnimation(new QPropertyAnimation(this, "minimumHeight"));
    m_toggleAnimation->addAnimation(new QPropertyAnimation(this, "maximumHeight"));
    m_toggleAnimation->addAnimation(new QPropertyAnimation(m_contentArea, "maximumHeight"));

    m_mainLayout->setVerticalSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_toggleButton, 0, 0, 1, 1, Qt::AlignLeft);
    m_mainLayout->addWidget(m_headerLine, 0, 2, 1, 1);
    m_mainLayout->addWidget(m_contentArea, 1, 0, 1, 3);

    connect(m_toggleButton, &QToolButton::clicked, this, [this](bool open) {
        m_toggleButton->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        // A running animation turns round from where it is.
        m_toggleAnimation->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        m_toggleAnimation->start();
    });
}

void Section::setContentLayout(QLayout* layout)
{
    // A widget refuses a second layout while it still has one, so the old one goes first; deleting
    // null does nothing.
    delete m_contentArea->layout();
    m_contentArea->setLayout(layout);
    // Taking off the content's current height limit leaves the header's height. With a closed hint
    // of 24 and content of 200, the section runs from 24 to 224 and the content area from 0 to
    // 200.
    const int closedHeight = sizeHint().height() - m_contentArea->maximumHeight();
    const int contentHeight = layout->sizeHint().height();
    const int last = m_toggleAnimation->animationCount() - 1;
    for (int i = 0; i < last; ++i) {
        auto* animation = static_cast<QPropertyAnimation*>(m_toggleAnimation->animationAt(i));
        animation->setDuration(m_animationDuration);
        animation->setStartValue(closedHeight);
        animation->setEndValue(closedHeight + contentHeight);
    }
    auto* contentAnimation = static_cast<QPropertyAnimation*>(m_toggleAnimation->animationAt(last));
    contentAnimation->setDuration(m_animationDuration);
    contentAnimation->setStartValue(0);
    contentAnimation->setEndValue(contentHeight);
}
