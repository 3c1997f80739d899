// The watch over TERM and INT: a signal raised in the process reaches the
// GUI thread as a request to quit, one request a signal, and the handlers
// the watch replaced are back once it goes.

#include "ui/msignalquit.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace msignalquit_test {

namespace {

constexpr int kWaitMs = 5000;

volatile std::sig_atomic_t g_seenByOwnHandler = 0;

extern "C" void ownHandler(int signalNumber)
{
    g_seenByOwnHandler = signalNumber;
}

// The requests that reach the event loop within a while.
QList<int> requestsAfter(MSignalQuit& watch, int expected)
{
    QList<int> requests;
    const QMetaObject::Connection connection =
        QObject::connect(&watch, &MSignalQuit::quitRequested, [&requests](int signalNumber) { requests << signalNumber; });
    QElapsedTimer clock;
    clock.start();
    while (requests.size() < expected && clock.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QObject::disconnect(connection);
    return requests;
}

} // namespace

TEST(MSignalQuitTest, EachSignalBecomesOneRequestOnTheEventLoopAndTheOldHandlersComeBack)
{
    struct sigaction own = {};
    own.sa_handler = ownHandler;
    sigemptyset(&own.sa_mask);
    struct sigaction before[2];
    ASSERT_EQ(::sigaction(SIGTERM, &own, &before[0]), 0);
    ASSERT_EQ(::sigaction(SIGINT, &own, &before[1]), 0);
    {
        MSignalQuit watch;
        ASSERT_TRUE(watch.isWatching());
        // One watch at a time: a second leaves the signals to the first.
        MSignalQuit second;
        EXPECT_FALSE(second.isWatching());

        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_EQ(::raise(SIGINT), 0);
        EXPECT_EQ(requestsAfter(watch, 2), QList<int>({ SIGTERM, SIGINT }));
        EXPECT_EQ(g_seenByOwnHandler, 0) << "the watch took the signals";
        EXPECT_EQ(MSignalQuit::signalName(SIGTERM), QStringLiteral("SIGTERM"));
        EXPECT_EQ(MSignalQuit::signalName(SIGINT), QStringLiteral("SIGINT"));
    }
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(g_seenByOwnHandler, SIGTERM) << "the handler in place before is back";
    {
        // A new watch after the first has gone takes the signals again.
        MSignalQuit again;
        EXPECT_TRUE(again.isWatching());
    }
    ::sigaction(SIGTERM, &before[0], nullptr);
    ::sigaction(SIGINT, &before[1], nullptr);
}

} // namespace msignalquit_test
