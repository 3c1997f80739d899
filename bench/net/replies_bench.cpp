// The answer's head and the upload over a slow line, against the tests'
// local HTTPS server on 127.0.0.1 (its certificates made by openssl):
//
// - BM_EndlessHead/<reader>: a server sends one header line that never
//   ends, as fast as the connection takes it. Reader 0 is the network
//   library's own (QNetworkAccessManager), which holds a head of any size
//   until it is whole, stopped here by a head deadline of 2 s; reader 1 is
//   the program's (MNetworkManager), which refuses the head at its bound.
//   Counters: the growth of the resident memory while the reply ran, at its
//   peak (MiB), and the seconds until it ended.
// - BM_SlowUpload/<kind>/<scale>: kind 0 uploads 12 MiB of pictures over a
//   line of 100 KiB/s, kind 1 posts an assignment with a 1 MiB file over a
//   line of 20 KiB/s, through the throttled forwarder of the tests; the
//   line, the least upload rate and every limit run `scale` times faster
//   (1: the real line, about two minutes for the 12 MiB). Counters: the
//   seconds to the answer and whether the service's acceptance came (1) or
//   the call failed (0).
//
// Settings go to a folder of the bench's own, never the user's.

#include "../support/processmemory.h"

#include "net/mnetworkmanager.h"
#include "net/mnetworkrequesthelper.h"
#include "net/mnetworkshell.h"
#include "net/networkreplies.h"
#include "service/morrelinterface.h"
#include "ui/mapplication.h"

#include "../../tests/net/throttledforwarder.h"
#include "../../tests/support/localhttpsserver.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEndlessHeadDeadlineMs = 2000;
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kKiB = 1024;

// The application's network and a local server, with the settings in a
// folder of their own; false with the reason when they cannot be had.
bool setUp(MLocalHttpsServer& server, QString* problem)
{
    static QTemporaryDir settingsFolder;
    static bool ready = false;
    if (!ready) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        MApplication::instance()->programInfo().initialize();
        MApplication::instance()->startNetwork();
        ready = true;
    }
    QSettings().clear();
    if (!MLocalHttpsServer::trustTestAuthority() || !server.start()) {
        *problem = MLocalHttpsServer::setUpError();
        return false;
    }
    MApplication::instance()->networkManager()->setProxy(QNetworkProxy::NoProxy);
    return true;
}

void BM_EndlessHead(benchmark::State& state)
{
    MLocalHttpsServer server;
    QString problem;
    if (!setUp(server, &problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    MScriptedReply endless;
    endless.endlessHead = true;
    server.script("/endless", endless);
    setHeadDeadlineOverride(kEndlessHeadDeadlineMs);
    std::unique_ptr<QNetworkAccessManager> manager;
    if (state.range(0) == 0)
        manager = std::make_unique<QNetworkAccessManager>();
    else
        manager = std::make_unique<MNetworkManager>();
    manager->setProxy(QNetworkProxy::NoProxy);
    double growth = 0;
    double seconds = 0;
    for (auto _ : state) {
        MNetworkRequestHelper helper(manager.get());
        helper.url = hostUrl(server.hostSetting(), QStringLiteral("/endless"));
        helper.useHttpsIfPossible();
        const double before = processMemoryMiB("VmRSS:");
        double peak = before;
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QNetworkReply> reply(helper.get());
        waitUntil([&] {
            peak = qMax(peak, processMemoryMiB("VmRSS:"));
            return reply && reply->isFinished();
        }, 4 * kEndlessHeadDeadlineMs);
        seconds = double(clock.elapsed()) / 1000.0;
        growth = peak - before;
    }
    setHeadDeadlineOverride(0);
    state.counters["peak_growth_MiB"] = growth;
    state.counters["seconds"] = seconds;
}
BENCHMARK(BM_EndlessHead)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

void BM_SlowUpload(benchmark::State& state)
{
    MLocalHttpsServer server;
    QString problem;
    if (!setUp(server, &problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    const bool pictures = state.range(0) == 0;
    const int scale = int(state.range(1));
    MScriptedReply accepted;
    accepted.contentType = "application/json";
    accepted.body = "{}";
    server.script("/assignment_/uploadimages", accepted);
    server.script("/assignment_/post", accepted);
    // The signing values of the tests' own deployment.
    QSettings settings;
    settings.setValue("Orrel/SigningKeyBlock", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021222324");
    settings.setValue("Orrel/SigningSuffixBlock",
                      "f0e1d2c3b4a5968778695a4b3c2d1e0f00112233445566778899aabbccddeeff0102030405");
    settings.setValue("Orrel/SigningCycles", "0503070b0200020914");
    settings.setValue("Orrel/SigningTailAt", "0c");
    MThrottledForwarder line(server.serverPort(), (pictures ? 100 : 20) * kKiB * scale);
    if (!line.start()) {
        state.SkipWithError("no line");
        return;
    }
    settings.setValue("Orrel/ApiHost", line.hostSetting());
    setStallTimeoutOverride(MOrrelInterface::kStallMs / scale);
    setDeadlineOverride(MOrrelInterface::kDeadlineMs / scale);
    setHeadDeadlineOverride(MReplyLimits::kDefaultHeadMs / scale);
    setUploadFloorOverride(MReplyLimits::kDefaultMinUploadBytesPerSecond * scale);
    MOrrelInterface client;
    double seconds = 0;
    bool acceptedAnswer = false;
    for (auto _ : state) {
        bool done = false;
        QObject::connect(&client, &MOrrelInterface::doneUploadImages, [&](MOrrelActionResult result) {
            acceptedAnswer = !result.failed;
            done = true;
        });
        QObject::connect(&client, &MOrrelInterface::donePostAssignment, [&](MOrrelActionResult result) {
            acceptedAnswer = !result.failed;
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        if (pictures) {
            QMap<QByteArray, QByteArray> sent;
            for (int i = 0; i < 12; ++i) {
                const QByteArray bytes = randomBytes(int(kMiB), quint32(91 + i));
                sent.insert(MOrrelInterface::signRequestBody(bytes), bytes);
            }
            client.uploadImages(sent);
        } else {
            client.postAssignment(QJsonObject{ { "Title", "Week 3" } }, randomBytes(int(kMiB), 7));
        }
        waitUntil([&] { return done; }, 600000);
        seconds = double(clock.elapsed()) / 1000.0;
    }
    setStallTimeoutOverride(0);
    setDeadlineOverride(0);
    setHeadDeadlineOverride(0);
    setUploadFloorOverride(0);
    state.counters["seconds"] = seconds;
    state.counters["accepted"] = acceptedAnswer ? 1 : 0;
}
BENCHMARK(BM_SlowUpload)
    ->Args({ 0, 30 })
    ->Args({ 1, 20 })
    ->Args({ 0, 1 })
    ->Args({ 1, 1 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
