/*
 * Turns page views and events into form-encoded POST requests and reports how each one ended. The
 * track methods build the fields of one hit; send() puts the common fields in front, encodes the
 * whole and posts it. The count of pending hits rises at the post and falls in the reply's
 * finished handler, which then emits hitFinished.
 */
#include "platform/analytics/AnalyticsTracker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include "platform/runtime/AppSettings.h"

namespace nimbi::analytics {

Q_LOGGING_CATEGORY(lcAnalytics, "nimbi.analytics")

QUrl AnalyticsTracker::collectorFromSettings() {
    const QString text = runtime::AppSettings::instance()
                             .text(QStringLiteral("analytics"), QStringLiteral("collectorUrl"))
                             .trimmed();
    if (text.isEmpty()) return {};
    const QUrl url(text, QUrl::StrictMode);
    // A value typed without a scheme can still parse as a valid relative URL, so validity alone is
    // not enough. QUrl lowercases the scheme, so HTTP in capitals passes.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") ||
        url.host().isEmpty()) {
        qCWarning(lcAnalytics) << "the analytics collector address of the settings is not an "
                                  "http(s) address; analytics stay off";
        return {};
    }
    return url;
}

AnalyticsTracker::AnalyticsTracker(const QString& propertyId, const QUrl& collector,
                                   QNetworkAccessManager* network, QObject* parent)
    : QObject(parent),
      m_propertyId(propertyId),
      m_collector(collector),
      m_clientId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_network(network) {
    if (!m_network) m_network = new QNetworkAccessManager(this);
    if (!isEnabled()) qCInfo(lcAnalytics) << "no analytics collector configured; nothing is sent";
}

void AnalyticsTracker::trackPageView(const QString& path) {
    send({{QStringLiteral("t"), QStringLiteral("pageview")}, {QStringLiteral("dp"), path}});
}

void AnalyticsTracker::trackEvent(const QString& category, const QString& action,
                                  const QString& label, int value) {
    Fields hit{{QStringLiteral("t"), QStringLiteral("event")},
               {QStringLiteral("ec"), category},
               {QStringLiteral("ea"), action}};
    if (!label.isEmpty()) hit.append({QStringLiteral("el"), label});
    // Zero counts as a value and goes out as ev=0.
    if (value >= 0) hit.append({QStringLiteral("ev"), QString::number(value)});
    send(hit);
}

void AnalyticsTracker::send(const Fields& fields) {
    // m_network is a QPointer: a shared manager destroyed before the tracker reads as null here,
    // and the hit is dropped without a hitFinished.
    if (!isEnabled() || !m_network) return;
    Fields all{{QStringLiteral("v"), QStringLiteral("1")},
               {QStringLiteral("tid"), m_propertyId},
               {QStringLiteral("cid"), m_clientId}};
    all.append(fields);
    QByteArray body;
    for (const auto& [name, value] : all) {
        if (!body.isEmpty()) body += '&';
        // Encoding both sides keeps a & or = inside a value from splitting the body: dp with
        // /login becomes dp=%2Flogin, and a&b becomes a%26b.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    QNetworkRequest request(m_collector);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // A transfer stalled for 30 seconds is aborted, which still ends in finished, so m_pending
    // comes down again.
    request.setTransferTimeout(30000);
    QNetworkReply* reply = m_network->post(request, body);
    ++m_pending;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        --m_pending;
        // Without an HTTP response the attribute is unset and toInt() gives 0, so the log falls
        // back to the error string.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
        if (!ok) {
            qCWarning(lcAnalytics).noquote()
                << "an analytics hit was not accepted:"
                << (status ? QStringLiteral("HTTP status %1").arg(status) : reply->errorString());
        }
        emit hitFinished(ok);
    });
}

}  // namespace nimbi::analytics
