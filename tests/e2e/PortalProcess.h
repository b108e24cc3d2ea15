#pragma once

// Runs the demo portal as its own process on an ephemeral loopback port, for
// the end-to-end tests.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#endif

#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/RemoteObject.h"

namespace e2e {

class PortalProcess : public QObject {
public:
    ~PortalProcess() override { stop(); }

    // Starts the portal with `args` (plus --port 0) and waits for its URL.
    bool start(const QStringList& args) {
        connect(&process_, &QProcess::readyReadStandardOutput, this,
                [this] { output_ += process_.readAllStandardOutput(); });
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
        // The portal goes with the process that started it, also when that
        // one crashes: an orphan would keep serving, and keep the output
        // pipe of whoever ran the crashed program open.
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
        process_.start(qEnvironmentVariable("NIMBI_DEMO_PORTAL"),
                       QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args);
        if (!process_.waitForStarted()) return false;
        if (!QTest::qWaitFor([this] { return output_.contains('\n'); }, 20000)) return false;
        const QString first = QString::fromUtf8(output_.left(output_.indexOf('\n')));
        if (!first.startsWith(QLatin1String("listening on http://127.0.0.1:"))) return false;
        url_ = first.mid(13);
        return true;
    }

    // Starts the portal as the app's own settings describe it, with the demo
    // data set (what `scripts/demo` runs); with `logCalls`, one line of its
    // output per call answered, which a test can count.
    bool startWithDemoData(bool logCalls = false) {
        const QString src = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        QStringList args{QStringLiteral("--settings"), src + QStringLiteral("/config/nimbi.ini"),
                         QStringLiteral("--data"),
                         src + QStringLiteral("/tools/demo-portal/data/demo.json")};
        if (!logCalls) args << QStringLiteral("--quiet");
        return start(args);
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }

    const QString& url() const {
        return url_;
    }
    const QByteArray& output() const {
        return output_;
    }

    // Sends one fault switch to the admin route; true on HTTP 200.
    bool admin(const QString& query) {
        QUrl url(url_);
        url.setPath(QStringLiteral("/admin/faults"));
        url.setQuery(query);
        QNetworkAccessManager nam;
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        QNetworkReply* reply = nam.post(request, QByteArray());
        const bool finished = QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        delete reply;
        return finished && status == 200;
    }

    // A remote object on its own channel to this portal.
    nimbi::remoting::RemoteObject* service(const QString& destination, QObject* owner) const {
        auto* object = new nimbi::remoting::RemoteObject(destination, owner);
        auto* set = new nimbi::remoting::ChannelGroup;
        set->addChannel(new nimbi::remoting::AMFChannel(QStringLiteral("my-amf"), url_));
        object->setChannelGroup(set);
        return object;
    }

private:
    QProcess process_;
    QString url_;
    QByteArray output_;
};

// Counts every completion of every call, so a second one would show.
struct Tracker {
    struct Entry {
        nimbi::remoting::PendingCallPtr token;
        int completions = 0;
        QVariant event;
    };
    QList<std::shared_ptr<Entry>> entries;

    std::shared_ptr<Entry> track(const nimbi::remoting::PendingCallPtr& token) {
        auto entry = std::make_shared<Entry>();
        entry->token = token;
        Entry* raw = entry.get();
        token->addResponder(
            [raw](const nimbi::remoting::ResultEvent& e) {
                ++raw->completions;
                raw->event = QVariant::fromValue(e);
            },
            [raw](const nimbi::remoting::FaultEvent& e) {
                ++raw->completions;
                raw->event = QVariant::fromValue(e);
            });
        entries.append(entry);
        return entry;
    }

    // Makes the call and waits for its completion event (invalid on timeout).
    QVariant call(nimbi::remoting::RemoteObject* object, const QString& operation,
                  const QVariantList& args) {
        auto entry = track(object->call(operation, args));
        if (!QTest::qWaitFor([&] { return entry->completions > 0; }, 20000)) return {};
        return entry->event;
    }

    bool eachCompletedOnce() const {
        for (const auto& entry : entries)
            if (entry->completions != 1) return false;
        return true;
    }
};

}  // namespace e2e
