#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <utility>

class QNetworkAccessManager;

namespace nimbi::analytics {

Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)

// The web-analytics client: page views and events, each sent as one HTTP
// POST (form-encoded: v, tid, cid, t and the hit's fields dp or ec/ea/el/ev)
// to a collector address taken from the settings ([analytics] collectorUrl).
// With no address nothing leaves the device; the hits are dropped silently.
//
// The client id is a random id made for this run, so no hit ties runs of
// one device together. A failed send is logged (status only, never the hit)
// and not retried. Nothing a hit carries is ever logged.
class AnalyticsTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString propertyId READ propertyId CONSTANT)

public:
    // The collector of the settings; empty when none is configured or the
    // value is not an http(s) address (logged).
    static QUrl collectorFromSettings();

    // `network` is shared, not owned; null gives the tracker one of its own.
    explicit AnalyticsTracker(const QString& propertyId,
                              const QUrl& collector = collectorFromSettings(),
                              QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);

    QString propertyId() const { return m_propertyId; }
    QUrl collector() const { return m_collector; }
    bool isEnabled() const { return m_collector.isValid() && !m_collector.isEmpty(); }
    QString clientId() const { return m_clientId; }

    // A page view of `path` ("/login").
    Q_INVOKABLE void trackPageView(const QString& path);
    // An event; a negative value is not sent.
    Q_INVOKABLE void trackEvent(const QString& category, const QString& action,
                                const QString& label = {}, int value = -1);

    // Hits sent and not answered yet.
    int pendingCount() const { return m_pending; }

signals:
    // One hit has been answered (ok: a 2xx status), for whoever watches.
    void hitFinished(bool ok);

private:
    using Fields = QList<std::pair<QString, QString>>;
    void send(const Fields& fields);

    QString m_propertyId;
    QUrl m_collector;
    QString m_clientId;
    QPointer<QNetworkAccessManager> m_network;
    int m_pending = 0;
};

}  // namespace nimbi::analytics
