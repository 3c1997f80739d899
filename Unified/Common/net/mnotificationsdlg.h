#pragma once

// One notification of the maker's feed: its picture and a Close button.
// When the notification links to a page over https, the picture acts as the
// link: a pointing hand over it, and a click opens the page in the browser.

#include "mfixedsizedialog.h"

#include <QLabel>
#include <QUrl>

class QPixmap;

class MClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MClickableLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(const QPixmap& picture, const QUrl& link, QWidget* parent);

    // Only an https address counts as a link.
    bool hasLink() const;
    MClickableLabel* imageLabel() const { return m_imageLabel; }

private slots:
    void imageLabel_clicked();

private:
    QUrl m_link;
    MClickableLabel* m_imageLabel;
};
