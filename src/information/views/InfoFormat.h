#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

namespace nimbi::information {

// What the information screens ask of C++: the map search address of a delivery address and its
// opening, the record checks and the date texts of the rows. A QML singleton of Nimbi.Information.
class InfoFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit InfoFormat(QObject* parent = nullptr) : QObject(parent) {}

    // The base address of the map service: `[map] host` of the settings.
    static QString mapHost();
    // `mapHost()`, "/maps?q=" and the address percent-encoded as one query value
    // (UTF-8); empty when the address is empty or the base is not an http(s)
    // address with a host.
    Q_INVOKABLE static QString mapUrl(const QString& address);
    // Opens mapUrl(address) in the browser through the app's opener, which takes
    // http(s) only; false when there is nothing to open or it was refused.
    Q_INVOKABLE static bool openMap(const QString& address);

    Q_INVOKABLE static bool isExpedition(const QVariant& value);
    Q_INVOKABLE static bool isInformationDestinataire(const QVariant& value);
    Q_INVOKABLE static bool isInformationReseau(const QVariant& value);

    // `date` (a date and time) in `pattern`; the empty text for a missing or
    // invalid date.
    Q_INVOKABLE static QString formatDate(const QVariant& date, const QString& pattern);
};

}  // namespace nimbi::information
