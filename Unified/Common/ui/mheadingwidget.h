#pragma once

// A preview of an assignment heading: the top of a sheet of paper, as wide
// as the document's paper and 2.5 inches high, on the grey background of
// the page view. The heading is not owned; its owner outlives the widget or
// clears it first.

#include <QFrame>

class MHeading;

class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MHeadingWidget(QWidget* parent = nullptr);

    MHeading* heading() const { return m_heading; }
    QSize sizeHint() const override;

public slots:
    void setHeading(MHeading* pHeading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* m_heading;
};
