#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

#include "platform/amf/Value.h"

namespace nimbi::demoportal {

// The seeded data set. Records are built generically: a JSON object with a
// "$class" key becomes an amf::Object whose alias is looked up in the app's
// alias table by that class name; {"$date": "-3d 09:30"} is a date relative to
// today (local time); arrays become list collections. A shipment's notice
// counters are counted from the data set's notices.
class DemoData {
public:
    struct User {
        QString login;
        QString password;
        amf::ObjectPtr session;
        QStringList accounts;  // account numbers of the session's accounts
    };
    struct Shipment {
        QString kind;  // "EXP", "ENL" or "RET"
        QString account;
        amf::ObjectPtr record;
    };
    struct Notice {
        QString account;
        qint64 refuniexp = 0;
        QString target;  // "DEST" or "EXPE"
        amf::ObjectPtr record;
    };
    struct Owned {
        QString account;
        amf::ObjectPtr record;
    };

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // `aliases`: C++ class name -> server alias. Throws Error on a broken file.
    static DemoData load(const QString& path, const QHash<QString, QString>& aliases,
                         const QDate& today = QDate::currentDate());

    QList<User> users;
    QList<Shipment> shipments;
    QList<Notice> notices;
    QList<amf::ObjectPtr> news;
    QList<Owned> infoPro;
    // The portal's message for a refused sign-in ("loginRefused" of the file).
    QString loginRefused = QStringLiteral("Invalid login or password");

    const User* findUser(const QString& login) const;

private:
    // Gives every shipment the counts of its notices in the data set, sent
    // and not sent, as the shipment's notice counters: what the row shows
    // then agrees with the notices it opens.
    void countNotices();
};

// Members of decoded or built objects, with the conversions the services need.
QString textOf(const QVariant& v);
QDateTime dateOf(const QVariant& v);
double numberOf(const QVariant& v, double fallback = 0);
bool boolOf(const QVariant& v);
QVariantList listOf(const QVariant& v);

}  // namespace nimbi::demoportal
