/*
 * Loads the demo portal's JSON data file into AMF value trees and provides the lenient conversions
 * used to read them back. load parses the file and lets a Builder turn each node into a QVariant:
 * value handles the JSON types and hands objects that name a class to record, which calls value
 * again for their members. A required record that is absent, or a file without users, ends the
 * load with an Error. Once the lists are filled, countNotices writes the notice counters into the
 * shipment records. The conversion functions return an empty or fallback value on a type mismatch
 * instead of throwing.
 */
#include "DemoData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace nimbi::demoportal {

namespace {

// Keeps a reference to the caller's alias table, so a Builder must not outlive the hash it was
// given; load uses it as a local.
struct Builder {
    const QHash<QString, QString>& aliases;
    QDate today;

    // Takes a day count with "d" and an optional time. With today at 10 March, "-3d 09:30" gives 7
    // March 09:30 local time, and "0d" gives today's local midnight; both are then converted to
    // UTC. Other text throws.
    QDateTime relativeDate(const QString& spec) const {
        static const QRegularExpression pattern(
            QStringLiteral(R"(^\s*(-?\d+)d(?:\s+(\d{1,2}):(\d{2}))?\s*$)"));
        const QRegularExpressionMatch m = pattern.match(spec);
        if (!m.hasMatch()) throw DemoData::Error("bad relative date '" + spec.toStdString() + "'");
        const QDate day = today.addDays(m.captured(1).toInt());
        const QTime time = m.captured(2).isEmpty()
                               ? QTime(0, 0)
                               : QTime(m.captured(2).toInt(), m.captured(3).toInt());
        return QDateTime(day, time).toUTC();
    }

    QVariant value(const QJsonValue& json) const {
        switch (json.type()) {
            case QJsonValue::Null:
                return amf::null();
            case QJsonValue::Bool:
                return json.toBool();
            case QJsonValue::Double: {
                const double d = json.toDouble();
                // Whole numbers below 268435456 in magnitude become int, the rest stay double: 12
                // is an int, 12.5 and 300000000 are doubles. The range test comes before the cast,
                // so the cast cannot overflow.
                if (std::floor(d) == d && std::abs(d) < 268435456.0) return static_cast<int>(d);
                return d;
            }
            case QJsonValue::String:
                return json.toString();
            case QJsonValue::Array: {
                QVariantList items;
                for (const QJsonValue& item : json.toArray()) items.append(value(item));
                return QVariant::fromValue(amf::ArrayCollection{items});
            }
            case QJsonValue::Object: {
                const QJsonObject object = json.toObject();
                // "$date" is tested before "$class", so an object with both keys becomes a date
                // and its other members are ignored.
                if (object.contains(QLatin1String("$date")))
                    return relativeDate(object.value(QLatin1String("$date")).toString());
                if (object.contains(QLatin1String("$class")))
                    return QVariant::fromValue(record(object));
                // An object with neither key stays a plain map, with its members converted
                // recursively.
                QVariantMap map;
                for (auto it = object.begin(); it != object.end(); ++it)
                    map.insert(it.key(), value(*it));
                return map;
            }
            case QJsonValue::Undefined:
                break;
        }
        // Reached for an undefined value: an invalid QVariant, whereas a JSON null yields
        // amf::null().
        return {};
    }

    // A class name that the alias table lacks is used as the alias itself.
    amf::ObjectPtr record(const QJsonObject& object) const {
        const QString className = object.value(QLatin1String("$class")).toString();
        auto result = amf::ObjectPtr::create(aliases.value(className, className));
        // JSON objects do not keep their key order; sort for a stable traits order.
        QStringList keys = object.keys();
        // "$class" has already been used for the alias and must not appear as a member.
        keys.removeAll(QStringLiteral("$class"));
        keys.sort();
        for (const QString& key : keys) result->insert(key, value(object.value(key)));
        return result;
    }

    // Also refuses a plain object without "$class", so callers get a non-null record or an
    // exception; `what` names the record in the error text.
    amf::ObjectPtr requireRecord(const QJsonValue& json, const char* what) const {
        if (!json.isObject() || !json.toObject().contains(QLatin1String("$class")))
            throw DemoData::Error(std::string("missing record: ") + what);
        return record(json.toObject());
    }
};

}  // namespace

QString textOf(const QVariant& v) {
    if (amf::isMissing(v)) return {};
    return v.toString();
}

// Compares the exact type, so a string that merely looks like a date gives an invalid QDateTime.
// Callers test isValid().
QDateTime dateOf(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    return {};
}

// Numeric text converts as well: "12" gives 12, while "abc" gives the fallback.
double numberOf(const QVariant& v, double fallback) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : fallback;
}

// A value that is not a bool counts as true when its number is not 0: the text "1" is true, the
// text "true" is false.
bool boolOf(const QVariant& v) {
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    return numberOf(v) != 0;
}

// Accepts a wrapped collection or a bare list. Other values give an empty list, so callers can
// loop over the result without checking it first.
QVariantList listOf(const QVariant& v) {
    if (v.canConvert<amf::ArrayCollection>() &&
        v.metaType() == QMetaType::fromType<amf::ArrayCollection>())
        return v.value<amf::ArrayCollection>().items;
    if (v.metaType().id() == QMetaType::QVariantList) return v.toList();
    return {};
}

DemoData DemoData::load(const QString& path, const QHash<QString, QString>& aliases,
                        const QDate& today) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error("cannot open data file " + path.toStdString());
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull())
        throw Error("data file is not JSON: " + parseError.errorString().toStdString());
    // A document whose root is an array gives an empty object here, and the load then ends with
    // the error about missing users.
    const QJsonObject root = doc.object();
    const Builder builder{aliases, today};

    DemoData data;
    for (const QJsonValue& u : root.value(QLatin1String("users")).toArray()) {
        User user;
        user.login = u[QLatin1String("login")].toString();
        user.password = u[QLatin1String("password")].toString();
        if (user.login.isEmpty() || user.password.isEmpty())
            throw Error("a user without login or password");
        user.session = builder.requireRecord(u[QLatin1String("session")], "user session");
        // The account numbers sit at comptes[].idField.compte in the session record; entries
        // without that shape are skipped. The portal shows a user records of these accounts alone.
        for (const QVariant& c : listOf(user.session->value(QStringLiteral("comptes")))) {
            if (const amf::ObjectPtr account = amf::toObject(c)) {
                if (const amf::ObjectPtr key =
                        amf::toObject(account->value(QStringLiteral("idField"))))
                    user.accounts.append(textOf(key->value(QStringLiteral("compte"))));
            }
        }
        data.users.append(user);
    }
    for (const QJsonValue& s : root.value(QLatin1String("expeditions")).toArray()) {
        data.shipments.append({s[QLatin1String("kind")].toString(),
                               s[QLatin1String("account")].toString(),
                               builder.requireRecord(s[QLatin1String("record")], "shipment")});
    }
    for (const QJsonValue& n : root.value(QLatin1String("notices")).toArray()) {
        data.notices.append({n[QLatin1String("account")].toString(),
                             static_cast<qint64>(n[QLatin1String("refuniexp")].toDouble()),
                             n[QLatin1String("target")].toString(),
                             builder.requireRecord(n[QLatin1String("record")], "notice")});
    }
    for (const QJsonValue& item : root.value(QLatin1String("news")).toArray())
        data.news.append(builder.requireRecord(item, "news item"));
    for (const QJsonValue& p : root.value(QLatin1String("infoPro")).toArray()) {
        data.infoPro.append({p[QLatin1String("account")].toString(),
                             builder.requireRecord(p[QLatin1String("record")], "info pro item")});
    }
    const QJsonValue refused = root.value(QLatin1String("loginRefused"));
    // Without a text in the file, the default message of the member stays in place.
    if (refused.isString()) data.loginRefused = refused.toString();
    if (data.users.isEmpty()) throw Error("the data file has no users");
    // Needs both the shipments and the notices, so it has to follow the loops that fill them.
    data.countNotices();
    return data;
}

void DemoData::countNotices() {
    // A notice went out when its e-mail was sent ("S") or its SMS accepted ("OK").
    QHash<QPair<QString, qint64>, QPair<int, int>> counts;  // account, shipment -> sent, not
    for (const Notice& n : std::as_const(notices)) {
        const QString channel = textOf(n.record->value(QStringLiteral("typeEnvoi"))).trimmed();
        const bool sent =
            (channel == QLatin1String("E") &&
             textOf(n.record->value(QStringLiteral("emailStatut"))) == QLatin1String("S")) ||
            (channel == QLatin1String("S") &&
             textOf(n.record->value(QStringLiteral("smsStatut"))) == QLatin1String("OK"));
        // A key seen for the first time starts at 0 and 0.
        QPair<int, int>& count = counts[{n.account, n.refuniexp}];
        ++(sent ? count.first : count.second);
    }
    for (const Shipment& s : std::as_const(shipments)) {
        // A shipment without a numeric reference looks up -1.
        const qint64 refuniexp =
            static_cast<qint64>(numberOf(s.record->value(QStringLiteral("refuniexp")), -1));
        // A shipment without notices gets 0 and 0, replacing counters the file may hold. With
        // three notices, two of them sent, it gets 2 and 1.
        const QPair<int, int> count = counts.value({s.account, refuniexp});
        s.record->insert(QStringLiteral("compteurNotifEnvoye"), count.first);
        s.record->insert(QStringLiteral("compteurNotifNonEnvoye"), count.second);
    }
}

// The match is case-sensitive and the first of two equal logins wins. The pointer leads into
// `users` and is valid while that list stays unchanged.
const DemoData::User* DemoData::findUser(const QString& login) const {
    for (const User& user : users)
        if (user.login == login) return &user;
    return nullptr;
}

}  // namespace nimbi::demoportal
