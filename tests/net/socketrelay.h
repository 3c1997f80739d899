#pragma once

// The return half of a relay between a client's connection and the
// server's, as the tests' slow line and proxy make them: what the server
// sends goes to the client as it comes, and either side's close closes the
// other. Both are held as QAbstractSocket: a socket's destructor still
// signals (its disconnection) once it is no longer a QTcpSocket.

#include <QPointer>
#include <QTcpSocket>

inline void relayAnswers(QTcpSocket* client, QTcpSocket* server)
{
    const QPointer<QAbstractSocket> toClient(client);
    const QPointer<QAbstractSocket> toServer(server);
    QObject::connect(server, &QTcpSocket::readyRead, [toClient, toServer] {
        if (toClient && toServer)
            toClient->write(toServer->readAll());
    });
    QObject::connect(server, &QTcpSocket::disconnected, [toClient] {
        if (toClient)
            toClient->disconnectFromHost();
    });
    QObject::connect(client, &QTcpSocket::disconnected, [toServer] {
        if (toServer)
            toServer->disconnectFromHost();
    });
}
