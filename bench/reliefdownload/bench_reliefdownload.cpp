// Downloads an order of 20 files of 2 MiB from the relief stand-in (on its own thread) through the
// facade's batch download, and fetches the same files one by one with a plain
// QNetworkAccessManager loop in the same run, with answers at once and with 20 ms latency (as over a
// real network). Prints medians, MB/s and the ratio batch/reference
// (goal: at most 1.0).
#include "ApiConsts.h"
#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ReliefSim.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kFiles = 20;
constexpr qsizetype kFileSize = 2 * 1024 * 1024;
constexpr int kRuns = 5;

// Runs the calling thread's events until done() holds or ms have passed. The condition is asked
// once more at the end, so a result that arrives with the last events still counts. Replies and
// facade signals get through only because events run here.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

// Takes a copy, so the caller's samples keep their order. The five samples of a case give v[2],
// the middle one; an even count would give the upper of the two middle values. v must not be
// empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    QThread serverThread;
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    auto *sim = new ReliefSim;
    ReliefSim::Order order;
    QStringList fileIds;
    for (int i = 0; i < kFiles; ++i) {
        QByteArray bytes(kFileSize, Qt::Uninitialized);
        // Fills the uninitialised bytes completely: 2 MiB are 524,288 words of four bytes. Random
        // content leaves nothing for compression to shrink.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), kFileSize / 4);
        fileIds << sim->addFile(QStringLiteral("r%1.png").arg(i), bytes);
    }
    order.generated = fileIds;
    const QString orderId = sim->addOrder(order);
    // Files and order are added by direct calls before this point. From here on the object belongs
    // to the server thread and is reached through invokeMethod.
    sim->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    // Runs listen() on the server's thread and waits for it, so listening is set before it is
    // read. A blocking queued call needs that thread's event loop running and would deadlock if
    // made from the same thread.
    QMetaObject::invokeMethod(sim, [&] { listening = sim->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    const QString config = dir.filePath(QStringLiteral("relief.ini"));
    // The call returns only after writeClientConfig has finished, so fromFile below does not read
    // a file still being written.
    QMetaObject::invokeMethod(sim, [&] { sim->writeClientConfig(config); }, Qt::BlockingQueuedConnection);
    const EmbosaSettings settings = EmbosaSettings::fromFile(config);

    EmbosaWrapper facade(settings);
    int batches = 0;
    bool batchOk = true;
    // batches counts finished batch downloads, and the loop below waits for it to rise. batchOk
    // stays false after one failure, so a later success cannot hide it.
    QObject::connect(&facade, &EmbosaWrapper::apiResult, [&](const ApiResult &r) {
        if (r.apiName == ApiConsts::API_BATCH_DOWNLOAD) {
            ++batches;
            batchOk = batchOk && r.success;
        }
    });
    if (!waitFor([&] { return facade.isReady(); }, 10000)) {
        std::fprintf(stderr, "facade not ready\n");
        return 1;
    }

    // The reference's own token.
    QNetworkAccessManager plain;
    QString token;
    {
        QNetworkRequest request(QUrl(settings.baseUrl() + ApiConsts::API_TOKEN));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = plain.post(request, QJsonDocument(QJsonObject{{ApiConsts::PARAM_APP_KEY, settings.appKey},
                                                                            {ApiConsts::PARAM_APP_SECRET, settings.appSecret}})
                                                        .toJson(QJsonDocument::Compact));
        waitFor([&] { return reply->isFinished(); }, 10000);
        // A reply that is not the expected JSON gives an empty string here, as each step falls
        // back to an empty value.
        token = QJsonDocument::fromJson(reply->readAll()).object().value(ApiConsts::JSON_DATA).toString();
        reply->deleteLater();
    }

    std::printf("%-28s %10s %10s\n", "case (20 x 2 MiB)", "median ms", "MB/s");
    for (const int latency : {0, 20}) {
        // Blocking again, so the new delay is in force before the first request of this case.
        QMetaObject::invokeMethod(sim, [sim, latency] { sim->setAnswerDelayMs(latency); }, Qt::BlockingQueuedConnection);
        std::vector<double> batchMs, plainMs, parallelMs;
        for (int run = 0; run <= kRuns; ++run) { // run 0 warms up
            // Each round runs all three ways in turn, so a change in the machine's load touches
            // them alike. Six rounds run and the last five are counted.
            QElapsedTimer timer;
            timer.start();
            qint64 received = 0;
            for (const QString &fileId : std::as_const(fileIds)) {
                QUrl url(settings.baseUrl() + ApiConsts::API_DOWNLOAD_FILE + QLatin1Char('/') + fileId);
                url.setQuery(QUrlQuery{{ApiConsts::PARAM_TOKEN, token}});
                QNetworkReply *reply = plain.get(QNetworkRequest(url));
                // The next request starts only after this one has finished, so the delay adds up:
                // 20 files at 20 ms each cost at least 400 ms of waiting.
                waitFor([&] { return reply->isFinished(); }, 60000);
                received += reply->readAll().size();
                reply->deleteLater();
            }
            const double plainElapsed = double(timer.nsecsElapsed()) / 1e6;
            // The full 41,943,040 bytes must have arrived; otherwise a failed or cut-off download
            // would count as a fast one.
            if (received != kFiles * kFileSize) {
                std::fprintf(stderr, "reference fetched %lld bytes\n", static_cast<long long>(received));
                return 1;
            }
            timer.restart();
            // Read before the download starts, so that a result reported while the call is still
            // running is noticed as well.
            const int before = batches;
            facade.downloadOrderImages(orderId);
            if (!waitFor([&] { return batches > before; }, 60000) || !batchOk) {
                std::fprintf(stderr, "batch failed\n");
                return 1;
            }
            const double batchElapsed = double(timer.nsecsElapsed()) / 1e6;

            timer.restart();
            // All requests are issued before any wait. QNetworkAccessManager opens at most six
            // connections to one host over HTTP/1.1 and queues the rest.
            QList<QNetworkReply *> replies;
            for (const QString &fileId : std::as_const(fileIds)) {
                QUrl url(settings.baseUrl() + ApiConsts::API_DOWNLOAD_FILE + QLatin1Char('/') + fileId);
                url.setQuery(QUrlQuery{{ApiConsts::PARAM_TOKEN, token}});
                replies << plain.get(QNetworkRequest(url));
            }
            waitFor([&] { return std::all_of(replies.begin(), replies.end(), [](QNetworkReply *r) { return r->isFinished(); }); }, 60000);
            // The bodies are read inside the timed span, as in the one-by-one pass.
            for (QNetworkReply *r : replies) { r->readAll(); r->deleteLater(); }
            const double parallelElapsed = double(timer.nsecsElapsed()) / 1e6;
            if (run > 0) {
                batchMs.push_back(batchElapsed);
                plainMs.push_back(plainElapsed);
                parallelMs.push_back(parallelElapsed);
            }
        }

        // 40 in units of 1024 x 1024 bytes, so a median of 200 ms prints as 200 MB/s.
        const double megabytes = double(kFiles * kFileSize) / (1024.0 * 1024.0);
        const double batch = median(batchMs), reference = median(plainMs);
        std::printf("answer latency %d ms\n", latency);
        std::printf("%-28s %10.1f %10.1f\n", "batch download (facade)", batch, megabytes / (batch / 1000.0));
        std::printf("%-28s %10.1f %10.1f\n", "one by one (plain QNAM)", reference, megabytes / (reference / 1000.0));
        std::printf("%-28s %10.1f %10.1f\n", "all at once (plain QNAM)", median(parallelMs), megabytes / (median(parallelMs) / 1000.0));
        std::printf("ratio batch/reference: %.2f (goal <= 1.00)\n\n", batch / reference);
    }

    // The object is deleted on its own thread, and before quit(): once that event loop has ended,
    // nothing would run the call and it would block for good.
    QMetaObject::invokeMethod(sim, [sim] { delete sim; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    // The thread must have ended before serverThread goes out of scope, since destroying a running
    // QThread aborts the program.
    serverThread.wait();
    return 0;
}
