#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

namespace nimbi::ui {

// What the views ask of the device, for C++ and as the QML singleton Device:
// whether the app takes its mobile branches (the runtime version string starts
// with "IOS", "AND" or "QNX", read afresh each time) and the density class
// (160, 240 or 320) with pickers for the sizes given per class, and the
// opening of a web page in the device's browser.
class Device : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isMobile READ mobile NOTIFY changed)
    Q_PROPERTY(int densityClass READ density NOTIFY changed)
    Q_PROPERTY(QString versionString READ version NOTIFY changed)

public:
    explicit Device(QObject* parent = nullptr);

    static bool isMobile();
    static int densityClass();

    // The value for the present density class: 320, 240, anything else.
    static QVariant pick(const QVariant& at320, const QVariant& at240, const QVariant& other);
    // The same where 160 is told apart: 320, 240, 160, anything else.
    static QVariant pick(const QVariant& at320, const QVariant& at240, const QVariant& at160,
                         const QVariant& other);

    Q_INVOKABLE QVariant byDensity(const QVariant& at320, const QVariant& at240,
                                   const QVariant& other) const {
        return pick(at320, at240, other);
    }
    Q_INVOKABLE QVariant byDensity4(const QVariant& at320, const QVariant& at240,
                                    const QVariant& at160, const QVariant& other) const {
        return pick(at320, at240, at160, other);
    }

    // Opens `url` (http or https) in the browser through the runtime's system
    // services; false when nothing took it (no browser, or another scheme): the
    // caller then tells the user.
    Q_INVOKABLE static bool openUrl(const QString& url);

    bool mobile() const { return isMobile(); }
    int density() const { return densityClass(); }
    QString version() const;

signals:
    void changed();
};

}  // namespace nimbi::ui
