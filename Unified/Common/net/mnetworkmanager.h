#pragma once

// The program's network manager: every https request it is given goes out
// as an MHttpReply (mhttpreply.h), whose own reader bounds the answer's
// head; anything else is left to the network library, though the program
// sends nothing but https.

#include <QNetworkAccessManager>

class MNetworkManager : public QNetworkAccessManager
{
public:
    explicit MNetworkManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;
};
