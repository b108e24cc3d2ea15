#pragma once

// The demo portal's data set as JSON, for tests that start the portal on a
// variant of it of their own.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <optional>

namespace e2e {

// tools/demo-portal/data/demo.json; empty when it cannot be read.
inline QJsonObject demoDataSet() {
    QFile in(qEnvironmentVariable("NIMBI_SOURCE_DIR") +
             QStringLiteral("/tools/demo-portal/data/demo.json"));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(in.readAll()).object();
}

// Gives every user's web parameters the value that `value` answers for their
// key; a parameter it has no answer for keeps its own.
inline void setWebParameters(
    QJsonObject& data, const std::function<std::optional<double>(const QString& key)>& value) {
    QJsonArray users = data.value(QStringLiteral("users")).toArray();
    for (auto u = users.begin(); u != users.end(); ++u) {
        QJsonObject user = u->toObject();
        QJsonObject session = user.value(QStringLiteral("session")).toObject();
        QJsonArray parameters = session.value(QStringLiteral("webParametersDTO")).toArray();
        for (auto p = parameters.begin(); p != parameters.end(); ++p) {
            QJsonObject parameter = p->toObject();
            const QString key = parameter.value(QStringLiteral("paramid"))
                                    .toObject()
                                    .value(QStringLiteral("identifiant"))
                                    .toString();
            if (const std::optional<double> v = value(key))
                parameter.insert(QStringLiteral("valeurNum"), *v);
            *p = parameter;
        }
        session.insert(QStringLiteral("webParametersDTO"), parameters);
        user.insert(QStringLiteral("session"), session);
        *u = user;
    }
    data.insert(QStringLiteral("users"), users);
}

// Writes `data` to `path`: the path, or an empty text when it cannot be written.
inline QString writeDataSet(const QJsonObject& data, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(QJsonDocument(data).toJson());
    return path;
}

}  // namespace e2e
