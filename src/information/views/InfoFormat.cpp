/*
 * Static helpers behind the information rows: they build and open a map search address, test which
 * record class a variant holds, and turn dates into local text. openMap relies on mapUrl for every
 * check and treats its empty result as nothing to open. No state is kept; the map host is read
 * from the settings on each call.
 */
#include "information/views/InfoFormat.h"

#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationReseau.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/SystemServices.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUrl>

namespace nimbi::information {

namespace {
Q_LOGGING_CATEGORY(lcInfoViews, "nimbi.information.views")

template <typename T>
bool holds(const QVariant& value) {
    // A variant without a QObject pointer gives null here, and the cast of null is null, so empty
    // or foreign values answer false.
    return qobject_cast<const T*>(value.value<QObject*>()) != nullptr;
}
}  // namespace

QString InfoFormat::mapHost() {
    return runtime::AppSettings::instance().text(QStringLiteral("map"), QStringLiteral("host"),
                                                 QStringLiteral("https://www.google.com"));
}

QString InfoFormat::mapUrl(const QString& address) {
    if (address.isEmpty()) return {};
    QString host = mapHost().trimmed();
    while (host.endsWith(u'/')) host.chop(1);
    const QUrl base(host);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcInfoViews) << "the map address is not an http(s) address; [map] host:" << host;
        return {};
    }
    return host + QStringLiteral("/maps?q=") +
           QString::fromLatin1(address.toUtf8().toPercentEncoding());
}

bool InfoFormat::openMap(const QString& address) {
    const QString url = mapUrl(address);
    if (url.isEmpty()) return false;
    // The address is already percent-encoded, so strict parsing takes it as it stands instead of
    // correcting it.
    return runtime::systemServices().openUrl(QUrl(url, QUrl::StrictMode));
}

bool InfoFormat::isExpedition(const QVariant& value) {
    return holds<domain::Expedition>(value);
}

bool InfoFormat::isInformationDestinataire(const QVariant& value) {
    return holds<domain::InformationDestinataire>(value);
}

bool InfoFormat::isInformationReseau(const QVariant& value) {
    return holds<domain::InformationReseau>(value);
}

// The time is converted to the local zone before formatting, so a UTC value near midnight can show
// the neighbouring day.
QString InfoFormat::formatDate(const QVariant& date, const QString& pattern) {
    const QDateTime when = date.toDateTime();
    if (!date.isValid() || date.isNull() || !when.isValid()) return {};
    return when.toLocalTime().toString(pattern);
}

}  // namespace nimbi::information
