#pragma once

// Takes the addresses the program hands to the web browser (secure ones),
// for as long as it lives, so that tests see them and no browser starts.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class MBrowserStandIn : public QObject
{
    Q_OBJECT

public:
    MBrowserStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~MBrowserStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};
