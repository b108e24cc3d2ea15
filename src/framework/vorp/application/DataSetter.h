#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace nimbi::framework {

// A result sink: writing `data` assigns the value to the property `setter` of `host`.
class DataSetter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant data WRITE setData)

public:
    DataSetter(QObject* host, const QString& setter, QObject* parent = nullptr)
        : QObject(parent), host(host), setter(setter) {}

    QPointer<QObject> host;
    QString setter;

    void setData(const QVariant& value) {
        if (host) host->setProperty(setter.toUtf8().constData(), value);
    }
};

}  // namespace nimbi::framework
